// The console prepares a match only when the new-match form's Next opens it. Coming back to it
// from any other window, a message box or another application must leave the match alone: its
// stored ends, its clocks and its end-over flag.

#include <functional>

#include <QApplication>
#include <QEvent>
#include <QTest>

#include "results/Korrigering.h"
#include "results/Resultater.h"
#include "results/SluttResultat.h"
#include "shell/Language_Form.h"
#include "shell/Startbilde.h"
#include "tests/console/ConsoleFixture.h"
#include "timeouts/TimeOut.h"
#include "timeouts/TimeOut2.h"

namespace console_test {
namespace {

class ActivationTest : public ConsoleTest {
protected:
    // What an activation would undo: an end stored, a clock the referee has moved, the end over.
    void spillPaagaar(Vemrik* v) {
        kampNr_ = M.AktivKampNr;
        lagreOmgang(kampNr_, 1);
        v->Text3.setText(QStringLiteral("2"));
        v->Text5.setText(QStringLiteral("15"));
        v->OmgangFerdig = true;
    }
    void urort(Vemrik* v) {
        EXPECT_EQ(lagredeOmganger(kampNr_), 1);
        EXPECT_EQ(klokke(v->Text3, v->Text5), u("2:15"));
        EXPECT_TRUE(v->OmgangFerdig);
        EXPECT_EQ(M.AktivKampNr, kampNr_);
    }
    int kampNr_ = 0;
};

void sendTil(QObject* w, QEvent::Type type) {
    QEvent e(type);
    QApplication::sendEvent(w, &e);
}

// The ways back to the main window: the program shows it, the operator clicks the console, the
// window system activates it, and the operator leaves the program and comes back.
const struct {
    const char* navn;
    std::function<void()> tilbake;
} kTilbake[] = {
    {"shown", [] { MDIForm1::show(); }},
    {"click on the console", [] { QTest::mouseClick(Vemrik::get()->Label1.widget(), Qt::LeftButton); }},
    {"window system",
     [] {
         QWidget* hoved = MDIForm1::get()->window();
         hoved->activateWindow();
         sendTil(hoved, QEvent::WindowActivate);
     }},
    {"other application and back",
     [] {
         QWidget* hoved = MDIForm1::get()->window();
         sendTil(qApp, QEvent::ApplicationDeactivate);
         sendTil(hoved, QEvent::WindowDeactivate);
         sendTil(qApp, QEvent::ApplicationActivate);
         sendTil(hoved, QEvent::WindowActivate);
     }},
};

TEST_F(ActivationTest, StoredEndsSurviveEveryReturnToTheConsole) {
    const struct {
        const char* navn;
        std::function<void()> vis;
    } kVinduer[] = {
        {"player display", [] { Spillerform::show(); }},
        {"time-out window", [] { TimeOut::show(); }},
        {"time-out display", [] { TimeOut2::show(); }},
        {"correction window", [] { Korrigering::show(); }},
        {"results window", [] { Resultater::show(); }},
        {"final-result window", [] { SluttResultat::show(); }},
        {"start screen", [] { Startbilde::show(); }},
        {"language window", [] { Language_Form::show(); }},
    };
    Vemrik* v = foersteOmgang(startKamp(Norsk, velg::bc1));
    spillPaagaar(v);
    for (const auto& vindu : kVinduer) {
        for (const auto& t : kTilbake) {
            SCOPED_TRACE(std::string(vindu.navn) + ", back by " + t.navn);
            vindu.vis();
            settle();
            t.tilbake();
            settle();
            ASSERT_TRUE(konsollVises());
            urort(v);
        }
    }
}

TEST_F(ActivationTest, AMessageBoxAndLosingFocusAreNoActivation) {
    Vemrik* v = foersteOmgang(startKamp(Norsk, velg::bc1));
    spillPaagaar(v);
    // New Match asks first; No keeps the match.
    answer(platform::MsgAnswer::No);
    MDIForm1::get()->Command1.click();
    settle();
    ASSERT_EQ(boxes().size(), 1u);
    ASSERT_TRUE(konsollVises());
    urort(v);
    for (const auto& t : kTilbake) {
        SCOPED_TRACE(t.navn);
        t.tilbake();
        settle();
        urort(v);
    }
}

// The only deletion: the console opened for a match by Next, for the number just proposed.
TEST_F(ActivationTest, TheEndsOfTheMatchNumberAreDeletedWhenTheMatchStarts) {
    NyttSpill* f = nyKamp(Norsk);
    const int nr = M.AktivKampNr;
    lagreOmgang(nr, 1);
    lagreOmgang(nr, 2);
    lagreOmgang(nr + 1, 1);  // another match's end stays
    f->Text1.setText(QStringLiteral("A"));
    f->Text2.setText(QStringLiteral("B"));
    velg::bc3(f);
    f->Command11.click();
    settle();
    ASSERT_TRUE(konsollVises());
    EXPECT_EQ(lagredeOmganger(nr), 0);
    EXPECT_EQ(lagredeOmganger(nr + 1), 1);
    EXPECT_EQ(klokke(Vemrik::get()->Text3, Vemrik::get()->Text5), u("6:00"));
}

// Next zeroes the points before the console opens: neither the console nor the player display
// shows a total of the match before.
TEST_F(ActivationTest, ANewMatchOpensWithNoTotalOfTheMatchBefore) {
    Vemrik* v = foersteOmgang(startKamp(Norsk, velg::bc1));
    v->HScroll1.setValue(5);
    v->HScroll2.setValue(3);
    ASSERT_EQ(Spillerform::get()->Text7.text(), u("5"));
    answer(platform::MsgAnswer::Yes);
    MDIForm1::get()->Command1.click();  // New Match
    settle();
    NyttSpill* f = NyttSpill::get();
    f->Text1.setText(QStringLiteral("A"));
    f->Text2.setText(QStringLiteral("B"));
    velg::fri(f);  // a free game shows the player display at once
    f->Command11.click();
    settle();
    v = Vemrik::get();
    EXPECT_EQ(v->Text11.text(), u("0"));
    EXPECT_EQ(v->Text19.text(), u("0"));
    EXPECT_EQ(v->HScroll1.value(), 0);
    EXPECT_EQ(Spillerform::get()->Text7.text(), u("0"));
    EXPECT_EQ(Spillerform::get()->Text8.text(), u("0"));
    EXPECT_EQ(M.RPoengSum, 0);
    EXPECT_EQ(M.RPoengOmgang.get(1), 0);
}

}  // namespace
}  // namespace console_test
