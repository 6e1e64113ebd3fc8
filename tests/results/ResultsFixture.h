#pragma once
// What the results, final-result and correction windows' tests share: an open match database with
// stored ends written as the program stores them, and the stored rows read back.

#include <ostream>

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include "platform/Database.h"
#include "results/Korrigering.h"
#include "results/Resultater.h"
#include "results/SluttResultat.h"
#include "store/Module1.h"
#include "tests/support/Fixture.h"

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace results_test {

inline QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// One stored end; a field left as an invalid QVariant is stored without a value.
struct End {
    QVariant KampNr, OmgangNr;
    QVariant KampNavn = QStringLiteral("Boccia Ind. BC3");
    QVariant RSpiller = QStringLiteral("Kari (NOR)"), BSpiller = QStringLiteral("Anna (SWE)");
    QVariant RPoeng = 0, BPoeng = 0, RMin = 0, RSek = 0, BMin = 0, BSek = 0;
    QVariant TieBreak = false, AdvarselR = false, AdvarselB = false;
};

class ResultsTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ASSERT_TRUE(openDatabase());
        M.Spraak = QStringLiteral("Norsk");
    }
    // The windows go as the program unloads them (hidden first), not destroyed whole by the base
    // fixture: a form destroyed while one of its text boxes holds the focus sends that box a focus
    // event after its control is gone.
    void TearDown() override {
        Korrigering::unload();
        Resultater::unload();
        SluttResultat::unload();
        settle();
        GuiTest::TearDown();
    }

    // Yes/no fields are stored as -1 and 0.
    static QVariant flag(const QVariant& v) {
        if (!v.isValid()) return QVariant();
        return v.toBool() ? -1 : 0;
    }
    static void store(const End& e) {
        auto value = [](const QVariant& v) { return v.isValid() ? v : QVariant(); };
        M.KampDb->exec(
            QStringLiteral(
                "INSERT INTO VemrikSystem (KampNr, OmgangNr, KampNavn, RSpiller, BSpiller, RPoeng, "
                "BPoeng, RMin, RSek, BMin, BSek, TieBreak, AdvarselR, AdvarselB) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {value(e.KampNr), value(e.OmgangNr), value(e.KampNavn), value(e.RSpiller), value(e.BSpiller),
             value(e.RPoeng), value(e.BPoeng), value(e.RMin), value(e.RSek), value(e.BMin), value(e.BSek),
             flag(e.TieBreak), flag(e.AdvarselR), flag(e.AdvarselB)});
    }

    // Every stored row as text, in the order stored: what a failed change must leave alone.
    static QStringList storedRows() {
        QStringList rows;
        auto rs =
            platform::Recordset::open(M.KampDb, QStringLiteral("SELECT * FROM VemrikSystem ORDER BY rowid"));
        while (!rs->eof()) {
            QStringList cells;
            for (const QString& f : rs->fieldNames()) cells << rs->field(f).toString();
            rows << cells.join(QLatin1Char('|'));
            rs->moveNext();
        }
        return rows;
    }
    static int storedCount() {
        auto rs =
            platform::Recordset::open(M.KampDb, QStringLiteral("SELECT count(*) AS n FROM VemrikSystem"));
        return rs->field(QStringLiteral("n")).toInt();
    }
    // A field of the stored regular end of a match.
    static QVariant storedField(int kampNr, int omgangNr, const char* field, bool tieBreak = false) {
        auto rs = platform::Recordset::open(
            M.KampDb,
            QStringLiteral("SELECT * FROM VemrikSystem WHERE KampNr = ? AND OmgangNr = ? AND TieBreak = ?"),
            {kampNr, omgangNr, tieBreak ? -1 : 0});
        return rs->eof() ? QVariant() : rs->field(QString::fromLatin1(field));
    }

    // The table under another name: every read of it fails.
    static void hideTable() {
        M.KampDb->exec(QStringLiteral("ALTER TABLE VemrikSystem RENAME TO Elsewhere"));
    }
    // Every change of the named kind ("UPDATE", "DELETE") fails, for rows matching `when`.
    static void refuseChanges(const char* kind, const char* when = "1") {
        M.KampDb->exec(QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON VemrikSystem WHEN %2 "
                                      "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END")
                           .arg(QString::fromLatin1(kind), QString::fromLatin1(when)));
    }
};

}  // namespace results_test
