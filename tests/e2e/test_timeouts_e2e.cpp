// A time-out during a running match, through clicks as the referee's table does it: Time Out on
// the console, a red medical time-out counted down to its end on the time-out window and the
// audience display, and back to the console with the match as it was.

#include <QAbstractSlider>
#include <QFileInfo>
#include <QScrollBar>
#include <QVariant>

#include "console/Vemrik.h"
#include "platform/Database.h"
#include "setup/NyttSpill.h"
#include "shell/MDIForm1.h"
#include "shell/Startbilde.h"
#include "store/Module1.h"
#include "tests/e2e/Interaction.h"
#include "timeouts/TimeOut.h"
#include "timeouts/TimeOut2.h"

namespace {

class TimeOutsE2E : public InteractionTest {
protected:
    // The points bar stepped `n` times through its own single-step action, not clicked with the
    // mouse as InteractionTest::addPoints does.
    static void stepPoints(platform::HScrollBar& bar, int n) {
        for (int i = 0; i < n; ++i) bar.bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        settle();
    }

    // A BC1 match defined on the new-match form and its console shown.
    Vemrik* startMatch(const char* spraak) {
        EXPECT_TRUE(openDatabase());
        NyttSpill* f = openNewMatchForm(QString::fromLatin1(spraak));
        click(f->Command1);  // BC1
        type(f->Text1, QStringLiteral("Rød Spiller"));
        type(f->Text2, QStringLiteral("Blå Spiller"));
        click(f->Command11);  // Next: the console
        return Vemrik::get();
    }

    // Everything of the match that a time-out must leave alone.
    static QStringList matchState() {
        Vemrik* v = Vemrik::get();
        QStringList s;
        for (platform::TextBox* t : {&v->Text3, &v->Text5, &v->Text4, &v->Text6, &v->Text11, &v->Text19})
            s << t->text();
        s << v->Label4.caption() << QString::number(v->HScroll1.value())
          << QString::number(v->HScroll2.value());
        s << QString::number(M.RKlokkeMin) << QString::number(M.RKlokkeSek) << QString::number(M.BKlokkeMin)
          << QString::number(M.BKlokkeSek) << QString::number(M.RPoengSum) << QString::number(M.BPoengSum)
          << QString::number(M.AktivOmgangNr) << QString::number(M.AktivKampNr) << M.RNavn << M.BNavn;
        for (int omgang = 1; omgang <= 6; ++omgang)
            s << QString::number(*M.RPoengOmgang.get(omgang)) + "-" +
                     QString::number(*M.BPoengOmgang.get(omgang));
        return s;
    }

    static QStringList storedEnds() {
        QStringList rows;
        // A set of its own: the program's shared set stays as the console left it.
        auto rs = platform::Recordset::open(
            M.KampDb, QStringLiteral("SELECT * FROM VemrikSystem ORDER BY KampNr, OmgangNr"));
        for (; !rs->eof(); rs->moveNext()) {
            QStringList cells;
            for (const QString& name : rs->fieldNames()) cells << name + "=" + rs->field(name).toString();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
};

TEST_F(TimeOutsE2E, RedMedicalTimeOutFromARunningMatchLeavesTheMatchAsItWas) {
    Vemrik* v = startMatch("Norsk");
    ASSERT_FALSE(v->isHidden());

    // End 1 played and closed, end 2 under way with the red clock run for a while.
    click(v->Command11);  // Start First End
    click(v->Command1);   // red clock
    for (int i = 0; i < 20; ++i) v->Timer1_Timer();
    click(v->Command2);
    stepPoints(v->HScroll1, 3);
    stepPoints(v->HScroll2, 1);
    nextEnd(v);
    click(v->Command3);  // blue clock
    for (int i = 0; i < 7; ++i) v->Timer2_Timer();
    click(v->Command4);
    stepPoints(v->HScroll2, 2);
    ASSERT_EQ(M.AktivOmgangNr, 2);
    const QStringList ends = storedEnds();
    ASSERT_EQ(ends.size(), 1);
    const QStringList before = matchState();

    // Time Out opens the time-out window with no kind chosen.
    ASSERT_TRUE(v->Command14.enabled());
    click(v->Command14);
    ASSERT_TRUE(TimeOut::isLoaded());
    TimeOut* w = TimeOut::get();
    EXPECT_FALSE(w->isHidden());
    EXPECT_TRUE(M.TimeOutAktiv);
    EXPECT_EQ(w->Label1.caption(), QStringLiteral("Time Out"));
    EXPECT_EQ(w->Text7.text() + ":" + w->Text8.text(), QStringLiteral("0:00"));

    // Red medical time-out: the audience display turns red with the full time.
    click(w->Command1);
    ASSERT_TRUE(TimeOut2::isLoaded());
    TimeOut2* d = TimeOut2::get();
    EXPECT_FALSE(d->isHidden());
    EXPECT_EQ(d->backColor(), 0xFFu);
    EXPECT_EQ(d->Label2.caption(), QString::fromUtf8("Rød   "));
    EXPECT_EQ(d->Label1.caption(), QStringLiteral("Medisinsk Time Out  "));
    EXPECT_EQ(QFileInfo(d->Image1[0].pictureFile()).fileName(), QStringLiteral("TalletR1.jpg"));
    EXPECT_EQ(w->Label1.caption(), QString::fromUtf8("Rød - Medisinsk Time Out"));

    click(w->Command7);  // Start
    EXPECT_TRUE(w->Timer3.enabled());
    EXPECT_FALSE(w->Command9.enabled());
    int ticks = 0;
    while (w->Timer3.enabled() && ticks < 1000) {
        w->Timer3_Timer();
        ++ticks;
        if (ticks == 300) {
            EXPECT_EQ(w->Text7.text() + ":" + w->Text8.text(), QStringLiteral("5:00"));
            EXPECT_EQ(QFileInfo(d->Image1[1].pictureFile()).fileName(), QStringLiteral("TalletR5.jpg"));
        }
    }
    EXPECT_EQ(ticks, 601);
    EXPECT_EQ(platform::beepCount(), 3 + 3);  // the notices at 1:00, 0:30 and 0:10, then three at time-up
    EXPECT_EQ(w->Text11.text(), QStringLiteral("-  - Tiden er ute -  -"));
    EXPECT_TRUE(w->Text11.visible());
    EXPECT_EQ(QFileInfo(d->Image1[3].pictureFile()).fileName(), QStringLiteral("TalletR0.jpg"));
    grab(w->window(), QStringLiteral("e2e_timeout_window_time_up"));

    // Back to the console: both time-out windows close, the match is as it was.
    click(w->Command9);
    settle();
    EXPECT_FALSE(TimeOut::isLoaded());
    EXPECT_FALSE(TimeOut2::isLoaded());
    EXPECT_FALSE(M.TimeOutAktiv);
    EXPECT_TRUE(Vemrik::isLoaded());
    EXPECT_EQ(MDIForm1::get()->shownPage(), Vemrik::get());
    EXPECT_EQ(matchState(), before);
    EXPECT_EQ(storedEnds(), ends);
    EXPECT_TRUE(boxes().size() == 1u);  // only Next End's question

    // The next Time Out opens a fresh window.
    click(v->Command14);
    ASSERT_TRUE(TimeOut::isLoaded());
    EXPECT_FALSE(TimeOut::get()->isHidden());
    EXPECT_EQ(TimeOut::get()->Label1.caption(), QStringLiteral("Time Out"));
    EXPECT_TRUE(TimeOut::get()->Command7.enabled());
}

// A warning pending at Next End hands the end over to a penalty: both time-out windows open for
// it, the referee chooses two minutes and runs them, and the end closes once the warning is released.
TEST_F(TimeOutsE2E, PenaltyFromNextEndWithAWarningPending) {
    Vemrik* v = startMatch("English");
    click(v->Command11);  // Start First End
    stepPoints(v->HScroll1, 2);
    click(v->Command12);  // red warning
    ASSERT_TRUE(M.RAdvarsel);

    nextEnd(v);
    ASSERT_TRUE(TimeOut::isLoaded());
    ASSERT_TRUE(TimeOut2::isLoaded());
    TimeOut* w = TimeOut::get();
    TimeOut2* d = TimeOut2::get();
    EXPECT_FALSE(w->isHidden());
    EXPECT_FALSE(d->isHidden());
    EXPECT_FALSE(M.StraffeVenter);
    EXPECT_EQ(w->Label1.caption(), QStringLiteral("Straffe/Penalty"));
    EXPECT_EQ(w->Text7.text() + ":" + w->Text8.text(), QStringLiteral("0:00"));
    for (platform::CommandButton* b : w->kindButtons()) EXPECT_FALSE(b->enabled());
    EXPECT_TRUE(w->Option1.visible() && w->Option1.value());
    EXPECT_TRUE(w->Option2.visible());
    EXPECT_EQ(d->Label2.caption(), QStringLiteral("  Penalty    "));
    EXPECT_EQ(d->backColor(), 0xFFFFFFu);
    EXPECT_EQ(M.AktivOmgangNr, 1);
    EXPECT_TRUE(storedEnds().isEmpty());

    click(w->Option2);
    EXPECT_EQ(w->Text7.text() + ":" + w->Text8.text(), QStringLiteral("2:00"));
    click(w->Command7);  // Start shows the display again with the chosen time
    EXPECT_EQ(QFileInfo(d->Image1[1].pictureFile()).fileName(), QStringLiteral("Tallet 2.jpg"));
    int ticks = 0;
    while (w->Timer3.enabled() && ticks < 1000) {
        w->Timer3_Timer();
        ++ticks;
    }
    EXPECT_EQ(ticks, 121);
    EXPECT_EQ(platform::beepCount(), 3 + 3);  // notices at 1:00, 0:30 and 0:15, then three at time-up
    EXPECT_EQ(w->Text11.text(), QStringLiteral("-  - The time for Penalty has expired -  -"));
    for (platform::CommandButton* b : w->kindButtons()) EXPECT_TRUE(b->enabled());
    click(w->Command9);
    EXPECT_FALSE(TimeOut::isLoaded());
    EXPECT_FALSE(TimeOut2::isLoaded());

    // Still pending: the next Next End opens the penalty again and stores nothing. This time the
    // referee gives one minute with the "1 minutt" that the window opened with selected.
    nextEnd(v);
    ASSERT_TRUE(TimeOut::isLoaded());
    w = TimeOut::get();
    EXPECT_EQ(clockText(w->Text7, w->Text8), QStringLiteral("0:00"));
    for (platform::CommandButton* b : w->kindButtons()) EXPECT_FALSE(b->enabled());
    ASSERT_TRUE(w->Option1.value());
    clickOption(w->Option1);
    settle();
    EXPECT_EQ(clockText(w->Text7, w->Text8), QStringLiteral("1:00"));
    click(w->Command7);  // Start
    ASSERT_TRUE(w->Timer3.enabled());
    w->Timer3_Timer();
    EXPECT_EQ(clockText(w->Text7, w->Text8), QStringLiteral("0:59"));
    click(w->Command8);  // Stop
    click(w->Command9);
    EXPECT_FALSE(TimeOut::isLoaded());
    EXPECT_TRUE(storedEnds().isEmpty());

    // Released: Next End closes the end.
    click(v->Command6);
    EXPECT_FALSE(M.RAdvarsel);
    nextEnd(v);
    EXPECT_FALSE(TimeOut::isLoaded());
    EXPECT_EQ(storedEnds().size(), 1);
    EXPECT_EQ(M.AktivOmgangNr, 2);
}

}  // namespace
