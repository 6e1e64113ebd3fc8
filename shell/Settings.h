#pragma once
// The settings file "VRK_Config.$_$" in the program folder: eight lines, each ended by CR LF. Lines 1
// to 6 have no meaning to the program and travel unchanged from the read to every write of a run;
// line 7 is the date of the last write; line 8 is the language.

#include <QString>

inline constexpr const char* kInnstillingerFil = "VRK_Config.$_$";

// The settings file's path.
QString innstillingerSti();

enum class InnstillingerLest {
    Lest,     // all eight values read
    Mangler,  // there is no settings file
    Avbrutt,  // the file could not be opened or ended before its eighth value
};

// Reads the eight values into M.Innstillinger(1..8) with the old delimited-field rules (leading
// blanks skipped, a comma ends a value, a quoted value runs to the next quote), and the bytes of
// values 1 to 6 as they stand in the file into M.InnstillingerBytes(1..6). A read that stops early
// keeps what was read so far. When all eight were read and the eighth is not empty, it becomes
// Spraak.
InnstillingerLest lesInnstillinger();

// Writes M.Innstillinger(1..6), today's short date and Spraak, replacing the file at once. Lines 1
// to 6 that are still as read are written as the bytes that were read (M.InnstillingerBytes), also
// when those are not UTF-8; a line changed since is written as UTF-8. A write that fails shows a
// critical message naming the file; the language in force stays as it is for this run. Returns whether the
// file was written.
bool skrivInnstillingsfil();
