#pragma once
// What the tests of the console's clocks, Next End and tie-break share: a match opened on the
// console as the new-match form's Next opens it, the clocks read as "m:ss", ticks, and the rows the
// match database holds for the match.

#include <ostream>
#include <string>

#include <QString>

#include "console/Vemrik.h"
#include "display/Spillerform.h"
#include "platform/Database.h"
#include "platform/MsgBox.h"
#include "setup/NyttSpill.h"
#include "store/Module1.h"
#include "tests/support/Fixture.h"

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace console_test {

inline QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

class ClockAndEndTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ASSERT_TRUE(openDatabase());
    }

    // Opens the console for a match of `klasse` in `spraak`, as Next on the new-match form does.
    // `tidsstyrt` 20 or 30 makes it the timed free game of that many minutes.
    Vemrik* startMatch(const QString& klasse, int tidsstyrt = 0,
                       const QString& spraak = QStringLiteral("Norsk")) {
        M.Spraak = spraak;
        NyttSpill::show();
        settle();
        NyttSpill* n = NyttSpill::get();
        n->Text1.setText(QStringLiteral("Rød"));
        n->Text2.setText(QStringLiteral("Blå"));
        M.Klasse = klasse;
        n->Text3.setText(klasse);
        M.FellesKlokkeModus = tidsstyrt != 0;
        M.TidsValg = int16_t(tidsstyrt);
        M.TieBreakTillatt = tidsstyrt == 0;
        n->Command11.click();
        settle();
        return Vemrik::get();
    }

    // The match opened and its first end started.
    Vemrik* playMatch(const QString& klasse, int tidsstyrt = 0,
                      const QString& spraak = QStringLiteral("Norsk")) {
        Vemrik* v = startMatch(klasse, tidsstyrt, spraak);
        v->Command11.click();
        settle();
        return v;
    }

    static QString clock(const platform::TextBox& min, const platform::TextBox& sek) {
        return min.text() + QLatin1Char(':') + sek.text();
    }
    static QString red(Vemrik* v) { return clock(v->Text3, v->Text5); }
    static QString blue(Vemrik* v) { return clock(v->Text4, v->Text6); }
    static QString common(Vemrik* v) { return clock(v->Text23, v->Text25); }

    static void tickRed(Vemrik* v, int n = 1) {
        for (int i = 0; i < n; ++i) v->Timer1_Timer();
    }
    static void tickBlue(Vemrik* v, int n = 1) {
        for (int i = 0; i < n; ++i) v->Timer2_Timer();
    }

    // Puts a side's clock at a time and starts it.
    static void startRed(Vemrik* v, const char* min, const char* sek) {
        v->Text3.setText(QString::fromLatin1(min));
        v->Text5.setText(QString::fromLatin1(sek));
        v->Command1.click();
    }
    static void startBlue(Vemrik* v, const char* min, const char* sek) {
        v->Text4.setText(QString::fromLatin1(min));
        v->Text6.setText(QString::fromLatin1(sek));
        v->Command3.click();
    }

    // Both side clocks run out in the current end (in a free game: the common clock).
    static void timeUp(Vemrik* v) {
        if (M.Klasse == QLatin1String("Fri")) {
            v->Text3.setText(QStringLiteral("0"));
            v->Text5.setText(QStringLiteral("01"));
            v->Timer1.setEnabled(true);
            tickRed(v, 2);
        } else {
            startRed(v, "0", "01");
            tickRed(v, 2);
            startBlue(v, "0", "01");
            tickBlue(v, 2);
        }
        ASSERT_TRUE(v->OmgangFerdig);
    }

    // Rows stored for the current match: all, and the regular ends as "1,2,3".
    static int rows() {
        auto rs = platform::Recordset::open(
            M.KampDb, QStringLiteral("SELECT count(*) AS n FROM VemrikSystem WHERE KampNr=?"),
            {int(M.AktivKampNr)});
        return rs->field(QStringLiteral("n")).toInt();
    }
    static QString storedEnds(const char* where = "TieBreak=0") {
        auto rs = platform::Recordset::open(
            M.KampDb,
            QStringLiteral(
                "SELECT OmgangNr, RPoeng, BPoeng FROM VemrikSystem WHERE KampNr=? AND %1 ORDER BY rowid")
                .arg(QString::fromLatin1(where)),
            {int(M.AktivKampNr)});
        QString out;
        while (!rs->eof()) {
            out += QStringLiteral("%1:%2-%3 ")
                       .arg(rs->field(QStringLiteral("OmgangNr")).toInt())
                       .arg(rs->field(QStringLiteral("RPoeng")).toInt())
                       .arg(rs->field(QStringLiteral("BPoeng")).toInt());
            rs->moveNext();
        }
        return out.trimmed();
    }

    // The end option selected on the console: 1 to 6, 7 for the tie-break, 0 for none.
    static int selectedEnd(Vemrik* v) {
        platform::OptionButton* o[] = {&v->Option5, &v->Option6,  &v->Option7, &v->Option8,
                                       &v->Option9, &v->Option10, &v->Option11};
        for (int i = 0; i < 7; ++i)
            if (o[i]->value()) return i + 1;
        return 0;
    }
};

}  // namespace console_test
