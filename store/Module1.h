#pragma once
// The shared match state: every window reads and writes these variables directly, by name.
// Start values are 0, false, "" and none; resetting the whole state is `M = Module1{};`.
// Whole numbers are 16 bits wide as they always were; flags are bool (true is -1 where a value is
// stored).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include <QString>

namespace platform {
class Database;
class Recordset;
}  // namespace platform

// Points per end, one cell for each end 1 to 6. An end number outside 1..6 selects no cell:
// nothing is read or written for it.
class PoengPerOmgang {
public:
    // The cell of end `omgang`, or nullptr when there is none.
    int16_t* cell(int omgang) { return inRange(omgang) ? &cells_[omgang - 1] : nullptr; }
    const int16_t* cell(int omgang) const { return inRange(omgang) ? &cells_[omgang - 1] : nullptr; }
    // The points of end `omgang`; no value outside 1..6.
    std::optional<int16_t> get(int omgang) const {
        if (!inRange(omgang)) return std::nullopt;
        return cells_[omgang - 1];
    }
    // Writes end `omgang`'s cell; does nothing outside 1..6.
    void set(int omgang, int16_t points) {
        if (inRange(omgang)) cells_[omgang - 1] = points;
    }
    void clear() { cells_.fill(0); }

private:
    static bool inRange(int omgang) { return omgang >= 1 && omgang <= 6; }
    std::array<int16_t, 6> cells_{};
};

struct Module1 {
    // Match definition, written on the new-match form.
    QString Klasse;  // class code of the match; "" until a class is chosen
    QString RKlasse;
    QString BKlasse;                 // each side's class in a mixed game
    bool MixedTilRoed = false;       // in a mixed game the next class button sets the red side's class
    int16_t TidsValg = 0;            // 0, 4, 5, 20 or 30
    bool FellesKlokkeModus = false;  // timed free game with one common clock
    bool TieBreakTillatt = false;    // a drawn match goes to a tie-break
    bool GyldigKlasse = false;
    int16_t HoeyesteKampNr = 0;  // highest stored match number
    int16_t AktivKampNr = 0;     // stored as KampNr of every end written now
    QString AktivKampNavn;
    QString RNavn;
    QString BNavn;
    QString RLand;
    QString BLand;  // country by its English name, or ""

    // Clocks and time-outs.
    int16_t RKlokkeMin = 0;
    int16_t RKlokkeSek = 0;  // red clock; in a free game the common clock
    int16_t BKlokkeMin = 0;
    int16_t BKlokkeSek = 0;
    bool RTidUte = false;
    bool BTidUte = false;       // the side's time has run out in this end
    bool EkstraTid = false;     // extra minutes of the timed free game granted
    bool EkstraTidUte = false;  // and run out
    bool TimeOutAktiv = false;  // the Time Out button has opened the time-out window
    QString TimeOutKode;        // kind of the current time-out
    int16_t TOMin = 0;
    int16_t TOSek = 0;
    bool StraffeVenter = false;  // Next End has asked for a penalty time-out

    // Ends, points, warnings, tie-break and winner.
    int16_t AktivOmgangNr = 0;  // current regular end 1..6; 0 before the first
    PoengPerOmgang RPoengOmgang;
    PoengPerOmgang BPoengOmgang;
    int16_t RPoengSum = 0;
    int16_t BPoengSum = 0;
    bool RAdvarsel = false;
    bool BAdvarsel = false;  // a warning is pending
    bool TieBreakModus = false;
    int16_t TieBreakOmgNr = 0;
    int16_t RPoengTB = 0;
    int16_t BPoengTB = 0;
    int16_t RSumVedTB = 0;
    int16_t BSumVedTB = 0;  // regular-time totals when the tie-break was prepared
    QString VinnerSide;     // "Red", "Blue" or ""

    // Program-wide.
    QString Spraak;  // "Norsk", "Dansk", "English", "Svenska", "Finnish"; "" until the settings say
    // Lines 1..6 of the settings file as read, byte for byte (index 0 unused).
    std::array<QByteArray, 7> InnstillingerBytes;
    std::array<QString, 9> Innstillinger;         // the settings file's lines 1..8 (index 0 unused)
    QString DatabaseSti;                          // the match database file
    std::shared_ptr<platform::Database> KampDb;   // the open match database
    std::shared_ptr<platform::Recordset> KampRs;  // the one shared record set; every query replaces it
};

extern Module1 M;
