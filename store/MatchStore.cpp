/*
 * Stores each closed end as one record in the table VemrikSystem of the match database opened at
 * start-up, and deletes or reads those records. Every query opens its record set into the shared
 * M.KampRs, replacing whatever it held. kampDb throws when no database is open. reportOnFailure
 * turns any thrown failure into a bilingual message and a false result. Deletions walk their
 * record set inside one transaction.
 */
#include "store/MatchStore.h"

#include <optional>

#include <QDir>

#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/MsgBox.h"
#include "platform/ProgramFolder.h"
#include "store/Module1.h"

using platform::Database;
using platform::Recordset;
using platform::RuntimeError;

namespace {

// The SQL strings below spell the table name out literally, so renaming the table means changing
// them as well.
const QString kTabell = QStringLiteral("VemrikSystem");

// The store's messages are shown in Norwegian and English whatever the language: a failed store
// must be understood, and these texts were never translated further.
const QString kLagreFeilet = QStringLiteral(
    "Omgangen ble ikke lagret i kampdatabasen.\n"
    "The end was not stored in the match database.");
const QString kSlettKampFeilet = QStringLiteral(
    "Kampens lagrede omganger ble ikke slettet.\n"
    "The stored ends of the match were not deleted.");
const QString kSlettAlleFeilet = QStringLiteral(
    "Kampdatabasen ble ikke tømt.\n"
    "The match database was not emptied.");
const QString kLesFeilet = QStringLiteral(
    "Høyeste kampnummer kunne ikke leses fra kampdatabasen.\n"
    "The highest match number could not be read from the match database.");

// Throwing here instead of returning null lets every caller inside reportOnFailure turn a missing
// database into its own message.
const std::shared_ptr<Database>& kampDb() {
    if (!M.KampDb) throw RuntimeError(QStringLiteral("The match database is not open."));
    return M.KampDb;
}

// Deletes every record of the set, as one transaction.
void slettAlle(const QString& sql, const QVariantList& params) {
    // The record set goes into M.KampRs, so after a delete the shared set points at the emptied
    // selection.
    const auto& db = kampDb();
    db->transaction([&] {
        M.KampRs = Recordset::open(db, sql, params);
        Recordset& rs = *M.KampRs;
        while (!rs.eof()) {
            rs.deleteCurrent();
            rs.moveNext();
        }
    });
}

}  // namespace

// openMatchDatabase requires every one of these fields, and LagreOmgang writes each of them by
// name.
QStringList OmgangPostFelt() {
    return {QStringLiteral("KampNr"),    QStringLiteral("KampNavn"), QStringLiteral("RSpiller"),
            QStringLiteral("BSpiller"),  QStringLiteral("RPoeng"),   QStringLiteral("BPoeng"),
            QStringLiteral("OmgangNr"),  QStringLiteral("RMin"),     QStringLiteral("RSek"),
            QStringLiteral("BMin"),      QStringLiteral("BSek"),     QStringLiteral("TieBreak"),
            QStringLiteral("AdvarselR"), QStringLiteral("AdvarselB")};
}

// The match is exact and case-sensitive on the English name, and the United Kingdom is keyed as
// "England". A red side from "Sweden" is stored as its name followed by " (SWE)".
QString LandSuffiks(const QString& land) {
    static const struct {
        const char* land;
        const char* suffiks;
    } kSuffiks[] = {
        {"Norway", " (NOR)"}, {"Denmark", " (DEN)"}, {"England", " (UK)"},
        {"Sweden", " (SWE)"}, {"Finland", " (FIN)"}, {"Faroe Islands", " (FAR)"},
    };
    for (const auto& s : kSuffiks)
        if (land == QLatin1String(s.land)) return QString::fromLatin1(s.suffiks);
    return QString();  // Estonia, Iceland, no country: the name alone
}

bool openMatchDatabase() {
    // The path is set before opening so the failure message can name the file. Resetting KampDb
    // first means a failed open leaves no database open.
    M.DatabaseSti = platform::programFile(QString::fromLatin1(kKampDatabaseFil));
    M.KampDb.reset();
    try {
        auto db = Database::open(M.DatabaseSti, Database::Access::ReadWrite,
                                 [](const Database& d) { d.requireTable(kTabell, OmgangPostFelt()); });
        // KampDb is assigned only after the open and its check have both succeeded.
        M.KampDb = db;
        return true;
    } catch (const std::exception& e) {
        const QString fil = QDir::toNativeSeparators(M.DatabaseSti);
        const QString grunn = QString::fromUtf8(e.what());
        platform::reportToStderr(QStringLiteral("Kampdatabasen kan ikke åpnes / The match database cannot be "
                                                "opened: %1: %2")
                                     .arg(fil, grunn));
        platform::MsgBox(QStringLiteral("Kampdatabasen kan ikke åpnes, og programmet avsluttes.\n"
                                        "The match database cannot be opened; the program will close.\n\n"
                                        "%1\n\n%2")
                             .arg(fil, grunn),
                         platform::MsgStyle::Critical);
        return false;
    }
}

bool LagreOmgang() {
    return platform::reportOnFailure(kLagreFeilet, [] {
        // Every save opens the whole table into the shared record set just to append one new
        // record to it.
        M.KampRs = Recordset::open(kampDb(), QStringLiteral("SELECT * FROM VemrikSystem"));
        Recordset& rs = *M.KampRs;
        rs.addNew();
        rs.setField(QStringLiteral("KampNr"), int(M.AktivKampNr));
        rs.setField(QStringLiteral("KampNavn"), M.AktivKampNavn);
        rs.setField(QStringLiteral("RSpiller"), M.RNavn + LandSuffiks(M.RLand));
        rs.setField(QStringLiteral("BSpiller"), M.BNavn + LandSuffiks(M.BLand));
        // In tie-break mode, the tie-break points and tie-break end number replace the regular
        // end's points and number.
        if (M.TieBreakModus) {
            rs.setField(QStringLiteral("RPoeng"), int(M.RPoengTB));
            rs.setField(QStringLiteral("BPoeng"), int(M.BPoengTB));
            rs.setField(QStringLiteral("OmgangNr"), int(M.TieBreakOmgNr));
        } else {
            // No end selected (outside 1..6): the points keep the new record's defaults.
            if (const auto r = M.RPoengOmgang.get(M.AktivOmgangNr))
                rs.setField(QStringLiteral("RPoeng"), int(*r));
            if (const auto b = M.BPoengOmgang.get(M.AktivOmgangNr))
                rs.setField(QStringLiteral("BPoeng"), int(*b));
            rs.setField(QStringLiteral("OmgangNr"), int(M.AktivOmgangNr));
        }
        // The clocks and warning flags are stored as they stand when the end is closed, in both
        // modes.
        rs.setField(QStringLiteral("RMin"), int(M.RKlokkeMin));
        rs.setField(QStringLiteral("RSek"), int(M.RKlokkeSek));
        rs.setField(QStringLiteral("BMin"), int(M.BKlokkeMin));
        rs.setField(QStringLiteral("BSek"), int(M.BKlokkeSek));
        rs.setField(QStringLiteral("TieBreak"), M.TieBreakModus);
        rs.setField(QStringLiteral("AdvarselR"), M.RAdvarsel);
        rs.setField(QStringLiteral("AdvarselB"), M.BAdvarsel);
        rs.update();
    });
}

bool SlettKamp() {
    return platform::reportOnFailure(kSlettKampFeilet, [] {
        slettAlle(QStringLiteral("SELECT * FROM VemrikSystem WHERE KampNr=?"), {int(M.AktivKampNr)});
    });
}

bool SlettAlleKamper() {
    const bool slettet = platform::reportOnFailure(
        kSlettAlleFeilet, [] { slettAlle(QStringLiteral("SELECT * FROM VemrikSystem"), {}); });
    // AktivKampNr goes back to 1 only after the table really was emptied; on failure it keeps its
    // value.
    if (slettet) M.AktivKampNr = 1;
    return slettet;
}

bool HoeyesteKampNrFraDb(int16_t& hoeyeste) {
    std::optional<int16_t> funnet;
    const bool lest = platform::reportOnFailure(kLesFeilet, [&] {
        M.KampRs =
            Recordset::open(kampDb(), QStringLiteral("SELECT max(KampNr) AS KampNr FROM VemrikSystem"));
        const QVariant v = M.KampRs->field(QStringLiteral("KampNr"));
        // max() over an empty table gives null, which counts as 0, so the next match proposed
        // would be 1.
        if (v.isNull()) {  // an empty table
            funnet = 0;
            return;
        }
        if (v.typeId() != QMetaType::Int && v.typeId() != QMetaType::LongLong)
            throw RuntimeError(
                QStringLiteral("A stored match number is not a whole number: %1").arg(v.toString()));
        const qint64 n = v.toLongLong();
        // Match numbers are held in 16 bits, so a larger stored number cannot be represented and
        // is reported as a failure.
        if (n > 32767)
            throw RuntimeError(QStringLiteral("A stored match number is larger than 32767: %1").arg(n));
        funnet = int16_t(n < 0 ? 0 : n);  // the search starts at 0: negative numbers do not count
    });
    if (!lest) return false;
    // funnet is set on every path that completes without throwing, so it holds a value whenever
    // lest is true.
    hoeyeste = *funnet;
    // A highest number of 41 yields 41 and true. A highest of 32767 is still written out, but the
    // result is false because no next number fits.
    return hoeyeste < 32767;
}
