#pragma once
// The match database store: one record per closed end in the table VemrikSystem.
// Every procedure works on the shared state M. A failure shows a critical message in Norwegian and
// English saying what failed, changes nothing, and the procedure returns false.

#include <cstdint>

#include <QString>
#include <QStringList>

// The match database's file name in the program folder.
inline constexpr const char* kKampDatabaseFil = "Boccia_Vemrik.vrk";
// The fields of an end record (OmgangPost), all of which the table must have.
QStringList OmgangPostFelt();

// What follows a side's name in a stored record: " (NOR)" for "Norway" and so on; nothing for a
// country without a code of its own.
QString LandSuffiks(const QString& land);

// Start-up: DatabaseSti := the database file of the program folder, KampDb := that database,
// opened for reading and writing. A missing, unreadable or foreign file (no table VemrikSystem with
// every field of an end record) shows a critical message in Norwegian and English naming the file,
// writes it to standard error and returns false; the program cannot run then. Nothing is created.
bool openMatchDatabase();

// Appends the record of the end just closed: a tie-break end in tie-break mode, else the regular
// end AktivOmgangNr. True when the record is stored.
bool LagreOmgang();

// Deletes every record of match AktivKampNr, all or none.
bool SlettKamp();

// Empties the table, all or none, and then sets AktivKampNr to 1.
bool SlettAlleKamper();

// Reads the highest stored match number into `hoeyeste` (0 when none is stored). Returns false
// when no next number can be proposed: the numbers could not be read (a critical message has been
// shown and `hoeyeste` is unchanged), or the highest is 32767, after which no number fits.
bool HoeyesteKampNrFraDb(int16_t& hoeyeste);
