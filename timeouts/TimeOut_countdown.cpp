// The countdown of the time-out window: Start, Stop, return and the one-second tick with its
// notices and end messages.

#include <optional>

#include "platform/Errors.h"
#include "platform/MsgBox.h"
#include "platform/Numbers.h"
#include "shell/Language.h"
#include "shell/Startbilde.h"
#include "store/Module1.h"
#include "timeouts/TimeOut.h"
#include "timeouts/TimeOut2.h"
#include "timeouts/TimeOutClock.h"

namespace {

// Remaining-time notices.  Norsk, Dansk, English, Svenska, Finnish; any other value keeps the text.
struct Notice {
    // The time at which the notice fires, matched exactly against the counted-down minutes and
    // seconds after each tick.
    int minutter, sekunder;
    // Which kinds get this notice: the penalty gets 1:00, 0:30 and 0:15; the new-end pause only
    // 0:15; every other kind 1:00, 0:30 and 0:10.
    bool forStraffe, forOmgang, forAndre;  // the penalty, the new-end pause, every other kind
    platform::Colour bak, forgrunn;
    lang::Row tekst;
};

// At most one row can match a given tick, since no two rows share a time.
const Notice kNotices[] = {
    {1,
     0,
     true,
     false,
     true,
     0xFFFFC0,
     0x400000,
     {"< 1 minutt gjenstår", "< 1 minutt genstår", "< 1 minute remains", "< 1 minutt genstår",
      "< 1 minuutti pysyy", nullptr}},
    {0,
     30,
     true,
     false,
     true,
     0x80FF,
     0x400000,
     {"< 30 sekunder gjenstår", "< 30 sekunder genstår", "< 30 seconds remains", "< 30 sekunder genstår",
      "< 30 sekuntia on jäljellä", nullptr}},
    {0,
     15,
     true,
     true,
     false,
     0x40C0,
     0xFFFFFF,
     {"< 15 sekunder gjenstår", "< 15 sekunder genstår", "< 15 seconds remains", "< 15 sekunder genstår",
      "< 15 sekuntia on jäljellä", nullptr}},
    {0,
     10,
     false,
     false,
     true,
     0x40C0,
     0xFFFFFF,
     {"< 10 sekunder gjenstår", "< 10 sekunder genstår", "< 10 seconds remains", "< 10 sekunder genstår",
      "< 10 sekuntia on jäljellä", nullptr}},
};

// End messages. With a language value outside the five the time-up still says so, in English.
const lang::Row kSluttStraffe = {
    "-  - Tiden for Straffe er ute -  -",         "-  - Tiden for Straffe er ude -  -",
    "-  - The time for Penalty has expired -  -", "-  - Tiden för Straff är ute -  -",
    "-  - Rangaistuksen aika on loppu -  -",      "-  - The time for Penalty has expired -  -"};
// Chosen only when the kind is exactly "Omgang"; "Straffe" gets the penalty message and any other
// kind, empty included, gets kSluttAndre.
const lang::Row kSluttOmgang = {
    "-  - Tiden for Ny omgang er ute - - ",    "-  - Tiden for Ny omgang er ude - - ",
    "-  - Tiden for New End has expired - - ", "-  - Tiden för Ny omgång är ute - - ",
    "-  - Uuden pelin aika on loppu - - ",     "-  - Tiden for New End has expired - - "};
const lang::Row kSluttAndre = {"-  - Tiden er ute -  -",         "-  - Tiden er ude -  -",
                               "-  - The time has expired -  -", "-  - Tiden är ute -  -",
                               "-  - Aika on loppu -  -",        "-  - The time has expired -  -"};

// Background of the notice box once the time is up.
constexpr platform::Colour kRoed = 0xFF;

// A box's value as Start takes it: its leading number, made a whole number. None when that lies
// outside 0..32767, which Start refuses as silently as it refuses 0:00.
std::optional<int16_t> startVerdi(double verdi) {
    // The negated test also refuses NaN. For example, 2.5 gives 2, 3.5 gives 4, and 32767.5 is
    // refused because it would round to 32768.
    if (!(verdi >= -0.5 && verdi < 32767.5)) return std::nullopt;  // rounds half to even into 0..32767
    return platform::CInt(verdi);
}

}  // namespace

// Start takes the time from the boxes rather than from the counters, so after Stop the boxes,
// which the tick keeps in step, make Start resume where the count stopped.
void TimeOut::Command7_Click() {
    const double min = platform::Val(Text7.text());
    const double sek = platform::Val(Text8.text());
    // Val reads a box's leading number, so a box with no number counts as 0; both 0 gives 0:00,
    // and nothing is started without a chosen kind.
    if ((min == 0 && sek == 0) || M.TimeOutKode.isEmpty()) return;
    const std::optional<int16_t> toMin = startVerdi(min);
    const std::optional<int16_t> toSek = startVerdi(sek);
    if (!toMin || !toSek) return;

    // The return button and kind buttons are locked while counting, so the kind and the window
    // cannot change under the tick.
    Timer3.setEnabled(true);
    Command9.setEnabled(false);
    M.TOMin = *toMin;
    M.TOSek = *toSek;
    // Any notice or end message from a previous count is hidden until the next notice.
    Text11.setVisible(false);
    Command7.setVisible(false);
    Command8.setVisible(true);
    setKindButtonsEnabled(false);
    Startbilde::unload();
    TimeOut2::show();
}

// Stop leaves the counters and boxes as they are, so Start can pick up from the same time.
void TimeOut::Command8_Click() {
    Timer3.setEnabled(false);
    Command7.setVisible(true);
    Command8.setVisible(false);
    Command9.setEnabled(true);
    setKindButtonsEnabled(true);
}

void TimeOut::Command9_Click() {
    // The display is unloaded before the window itself.
    TimeOut2::unload();
    unload();
}

bool TimeOut::timeUp() {
    platform::Beep();
    platform::Beep();
    platform::Beep();
    // The boxes are set to 0:00 because the counters have already gone to -1 minutes and 59
    // seconds.
    Text7.setText(QStringLiteral("0"));
    Text8.setText(QStringLiteral("00"));
    Timer3.setEnabled(false);

    const QString& kode = M.TimeOutKode;
    const bool omgang = kode == QLatin1String("Omgang");
    const lang::Row& melding = kode == QLatin1String("Straffe") ? kSluttStraffe
                               : omgang                         ? kSluttOmgang
                                                                : kSluttAndre;
    Text11.setBackColor(kRoed);
    Text11.setText(lang::text(melding));
    Text11.setVisible(true);
    // Returning false tells the tick that the window is gone, so it skips the notice and the
    // drawing.
    if (omgang) {
        // The pause before a new end is over: back to the console.
        TimeOut2::unload();
        unload();
        return false;
    }
    // For any other kind the window stays with the end message, and the controls locked by Start
    // are unlocked.
    setKindButtonsEnabled(true);
    Command7.setVisible(true);
    Command8.setVisible(false);
    Command9.setEnabled(true);
    return true;
}

void TimeOut::showNotice() {
    const QString& kode = M.TimeOutKode;
    const bool straffe = kode == QLatin1String("Straffe");
    const bool omgang = kode == QLatin1String("Omgang");
    for (const Notice& n : kNotices) {
        // With the counters at -1:59 after time-up, no row matches, so the end message is not
        // overwritten.
        if (M.TOMin != n.minutter || M.TOSek != n.sekunder) continue;
        if (!(straffe ? n.forStraffe : omgang ? n.forOmgang : n.forAndre)) continue;
        if (lang::hasText(n.tekst)) Text11.setText(lang::text(n.tekst));
        // The beep and colours come even when the language has no text, which leaves the box's
        // previous text.
        platform::Beep();
        Text11.setBackColor(n.bak);
        Text11.setForeColor(n.forgrunn);
        Text11.setVisible(true);
        return;
    }
}

void TimeOut::Timer3_Timer() {
    // One tick: 1:00 becomes 0:59; 0:00 wraps to 59 seconds and -1 minutes, which is the time-up.
    M.TOSek = static_cast<int16_t>(M.TOSek - 1);
    if (M.TOSek < 0) {
        M.TOSek = 59;
        M.TOMin = static_cast<int16_t>(M.TOMin - 1);
        if (M.TOMin < 0) {
            if (!timeUp()) return;
        } else {
            Text7.setText(QString::number(M.TOMin));
            // The wrapped value is always 59, so no two-digit padding is needed here.
            Text8.setText(QString::number(M.TOSek));
        }
    } else {
        Text7.setText(QString::number(M.TOMin));
        Text8.setText(platform::twoDigits(M.TOSek));
    }
    // Runs after time-up too, when the window stayed; the drawing then shows the 0:00 that timeUp
    // wrote into the boxes.
    showNotice();
    const QString kode = M.TimeOutKode;
    // The kind is copied so the drawing uses the value at this tick; a failure in drawing is
    // skipped so the countdown goes on.
    platform::skipOnFailure(QStringLiteral("Time-out display"), [&kode] { VisTimeOutTidForKode(kode); });
}
