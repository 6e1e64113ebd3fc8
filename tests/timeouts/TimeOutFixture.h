#pragma once
// What the time-out tests share: the two time-out windows opened as the console opens them, a
// countdown driven tick by tick, the picture each clock image holds, and texts by language.

#include <array>
#include <ostream>
#include <string>

#include <QFileInfo>
#include <QString>

#include "platform/MsgBox.h"
#include "store/Module1.h"
#include "tests/support/Fixture.h"
#include "timeouts/TimeOut.h"
#include "timeouts/TimeOut2.h"

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace timeout_test {

// The five languages in the order the windows compare them, and a value that is none of them.
inline constexpr std::array<const char*, 6> kSpraak = {"Norsk",   "Dansk",   "English",
                                                       "Svenska", "Finnish", "Deutsch"};
enum Kolonne : int { Norsk, Dansk, English, Svenska, Finnish, Annet };
using Tekster = std::array<const char*, 6>;

inline QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

class TimeOutTest : public GuiTest {
protected:
    // The window as the console's Time Out button opens it: no kind chosen.
    static TimeOut* aapne(const QString& spraak = QStringLiteral("Norsk")) {
        M.Spraak = spraak;
        M.TimeOutKode.clear();
        TimeOut::show();
        settle();
        return TimeOut::get();
    }
    static TimeOut* aapne(int kolonne) { return aapne(QString::fromLatin1(kSpraak[kolonne])); }

    // Both windows as Next End opens them with a warning pending.
    static TimeOut* aapneStraffe(const QString& spraak = QStringLiteral("Norsk")) {
        M.Spraak = spraak;
        M.TimeOutKode = QStringLiteral("Straffe");
        M.StraffeVenter = true;
        TimeOut::show();
        TimeOut2::show();
        settle();
        return TimeOut::get();
    }

    // The operator's click on a button of the time-out window: the click brings the window to the
    // front first (it becomes the active window), then the button runs.
    static void trykk(platform::CommandButton& knapp) {
        TimeOut::show();
        knapp.click();
    }

    // More ticks than any countdown of these tests takes (the longest time-out, 10:00, takes 601): a
    // countdown that never ends fails its test instead of hanging it.
    static constexpr int kMaksTicks = 5000;

    // Whether the countdown still runs after `ticks` ticks; one still running after kMaksTicks
    // fails the test and counts as ended.
    static bool stillCounting(int ticks) {
        if (!TimeOut::isLoaded() || !TimeOut::get()->Timer3.enabled()) return false;
        if (ticks < kMaksTicks) return true;
        ADD_FAILURE() << "the countdown did not end in " << kMaksTicks << " ticks";
        return false;
    }

    // Ticks until the timer stops or the window closes; answers how many ticks it took.
    static int tellNed() {
        int n = 0;
        while (stillCounting(n)) {
            TimeOut::get()->Timer3_Timer();
            ++n;
        }
        return n;
    }

    static QString klokke(TimeOut* t) { return t->Text7.text() + QStringLiteral(":") + t->Text8.text(); }

    // The file name of the picture an image of the display holds ("" for a design picture).
    static QString bilde(platform::Image& i) { return QFileInfo(i.pictureFile()).fileName(); }
    static QString bilder() {
        TimeOut2* v = TimeOut2::get();
        return bilde(v->Image1[0]) + QStringLiteral("|") + bilde(v->Image1[1]) + QStringLiteral("|") +
               bilde(v->Image2) + QStringLiteral("|") + bilde(v->Image1[2]) + QStringLiteral("|") +
               bilde(v->Image1[3]);
    }
};

}  // namespace timeout_test
