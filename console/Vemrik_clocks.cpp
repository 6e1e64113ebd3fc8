// The side clocks: Start and Stop per side, the boxes that are the clocks' visible state, the
// one-second tick with its remaining-time notices, and the time-up with its hand-over to the other
// side. In a free game the red timer and boxes carry the common clock (Vemrik_commonclock.cpp).

#include <optional>

#include "console/Vemrik.h"
#include "console/Vemrik_parts.h"
#include "display/Klokker.h"
#include "platform/Errors.h"
#include "platform/MsgBox.h"
#include "platform/Numbers.h"
#include "setup/Classes.h"
#include "shell/Language.h"
#include "store/Module1.h"

using platform::TextBox;

namespace {

// Notices of both banners; the blue Finnish one-minute text ends in a blank.
const lang::Row kOneMinuteRed = {"< 1 minutt gjenstår", "< 1 minutt genstår",    "< 1 minute",
                                 "< 1 minut genstår",   "< 1 minuutti jäljellä", "< 1 minutt gjenstår"};
const lang::Row kOneMinuteBlue = {"< 1 minutt gjenstår", "< 1 minutt genstår",     "< 1 minute",
                                  "< 1 minut genstår",   "< 1 minuutti jäljellä ", "< 1 minutt gjenstår"};
const lang::Row kThirtySeconds = {
    "< 30 sekunder gjenstår", "< 30 sekunder genstår",     "< 30 seconds",
    "< 30 sekunder genstår",  "< 30 sekuntia jäännökset ", "< 30 sekunder gjenstår"};
const lang::Row kTenSeconds = {
    "< 10 sekunder gjenstår", "< 10 sekunder genstår",     "< 10 seconds",
    "< 10 sekunder genstår",  "< 10 sekuntia jäännökset ", "< 10 sekunder gjenstår"};

// Refusals of the Start buttons.
const lang::Row kClassFirstRed = {"Du må velge klasse først!",         "Du skal først vælge klasse!",
                                  "You have to choose a class first!", "Du måste välja klass först!",
                                  "Sinun on valittava ensin luokka!",  "Du må velge klasse først!"};
const lang::Row kClassFirstBlue = {"Du må velge klasse først!",         "Du må velge klasse først!",
                                   "You have to choose a class first!", "Du måste välja klass först!",
                                   "Sinun on ensin valittava luokka!",  "Du må velge klasse først!"};
const lang::Row kNameFirst = {
    "Du må oppgi navn på spillerne først!",           "Du må oppgi navn på spillerne først!",
    "You have to write names of the athletes first!", "Du måste uppge namn på spelarne först!",
    "Kirjoita ensin joukkueen/pelaajan nimi!",        "Du må oppgi navn på spillerne først!"};

// The value a Start takes from a box: the leading number, rounded. A value outside 0..32767 is no
// time to run, and refused like a clock at 0:00.
std::optional<int16_t> startValue(const QString& text) {
    try {
        const int16_t n = platform::CInt(platform::Val(text));
        if (n >= 0) return n;
    } catch (const platform::RuntimeError&) {
    }
    return std::nullopt;
}

}  // namespace

namespace vemrik {

const lang::Row kTimeIsUp = {"-  - Tiden er ute -  -",     "-  - Tiden er ude -  -",
                             "-  - Time has expired -  -", "-  - Tiden är ute -  -",
                             "-  - Aika on loppu -  -",    "-  - Tiden er ute -  -"};

bool isFreeGame() {
    return setup::erFriOrd(M.Klasse);
}

void redraw(void (*draw)()) {
    platform::skipOnFailure(QStringLiteral("Redrawing a clock on the player display"), draw);
}

}  // namespace vemrik

Vemrik::SideClock Vemrik::redClock() {
    return {true,  Text3,    Text5,    &Text23,  &Text25,   M.RKlokkeMin, M.RKlokkeSek, Timer1,
            Text9, Command1, Command2, Command3, M.RTidUte, M.BKlokkeMin, M.BKlokkeSek, kClassFirstRed};
}

Vemrik::SideClock Vemrik::blueClock() {
    return {false,  Text4,    Text6,    nullptr,  nullptr,   M.BKlokkeMin, M.BKlokkeSek, Timer2,
            Text10, Command3, Command4, Command1, M.BTidUte, M.RKlokkeMin, M.RKlokkeSek, kClassFirstBlue};
}

void Vemrik::connectClockAndEndHandlers() {
    Command1.onClick([this] { Command1_Click(); });
    Command2.onClick([this] { Command2_Click(); });
    Command3.onClick([this] { Command3_Click(); });
    Command4.onClick([this] { Command4_Click(); });
    Text3.onChange([this] { Text3_Change(); });
    Text5.onChange([this] { Text5_Change(); });
    Text4.onChange([this] { Text4_Change(); });
    Text6.onChange([this] { Text6_Change(); });
    Timer1.onTimer([this] { Timer1_Timer(); });
    Timer2.onTimer([this] { Timer2_Timer(); });
    connectCommonClockHandlers();
    Command5.onClick([this] { Command5_Click(); });
    Command9.onClick([this] { Command9_Click(); });
}

// ---- The boxes ----

// Every write of a clock box, by the referee or by code, is taken back into the clock's variable.
// Only a text that is no 16-bit number resets the side; a failed redraw is skipped, so nothing
// can loop.
void Vemrik::convertClockBox(TextBox& box, int16_t& value, bool red) {
    const std::optional<int16_t> v = platform::toInt16Strict(box.text());
    if (!v) {
        red ? Reset_Red() : Reset_Blue();
        return;
    }
    value = *v;
    vemrik::redraw(red ? VisKlokkeR : VisKlokkeB);
}

void Vemrik::Text3_Change() {
    convertClockBox(Text3, M.RKlokkeMin, true);
}
void Vemrik::Text5_Change() {
    convertClockBox(Text5, M.RKlokkeSek, true);
}
void Vemrik::Text4_Change() {
    convertClockBox(Text4, M.BKlokkeMin, false);
}
void Vemrik::Text6_Change() {
    convertClockBox(Text6, M.BKlokkeSek, false);
}

// ---- Start and Stop ----

void Vemrik::startSideClock(const SideClock& s) {
    const std::optional<int16_t> min = startValue(s.min.text());
    const std::optional<int16_t> sec = startValue(s.sec.text());
    if (!min || !sec || (*min == 0 && *sec == 0)) {
        s.banner.setVisible(false);
        platform::MsgBox(lang::text(s.classFirst), platform::MsgStyle::Critical);
        return;
    }
    if (s.red) {
        s.banner.setVisible(false);
        if (Text1.text().isEmpty() || Text2.text().isEmpty()) {
            platform::MsgBox(lang::text(kNameFirst), platform::MsgStyle::Critical);
            return;
        }
    }
    s.timer.setEnabled(true);
    s.kMin = *min;
    s.kSek = *sec;
    s.start.setVisible(false);
    s.stop.setVisible(true);
    Command14.setEnabled(false);
    s.otherStart.setEnabled(false);
}

void Vemrik::Command1_Click() {
    startSideClock(redClock());
}

void Vemrik::Command3_Click() {
    startSideClock(blueClock());
}

void Vemrik::Command2_Click() {
    Timer1.setEnabled(false);
    Command1.setVisible(true);
    Command2.setVisible(false);
    Command14.setEnabled(true);
    if (!M.BTidUte) Command3.setEnabled(true);
}

void Vemrik::Command4_Click() {
    Timer2.setEnabled(false);
    if (M.Klasse != QLatin1String("Fri")) Command3.setVisible(true);
    Command4.setVisible(false);
    Command14.setEnabled(true);
    if (!M.RTidUte) Command1.setEnabled(true);
}

// ---- The tick ----

// One second off the clock, written into its boxes (and the common boxes for the red clock).
// Answers true when the time has run out: the tick after 0:00 was shown.
bool Vemrik::countDown(const SideClock& s) {
    const int sec = int(s.kSek) - 1;  // wide: a typed -32768 must not wrap
    if (sec >= 0) {
        s.kSek = int16_t(sec);
        const QString minutes = QString::number(s.kMin);
        const QString seconds = platform::twoDigits(sec);
        s.min.setText(minutes);
        if (s.commonMin) s.commonMin->setText(minutes);
        s.sec.setText(seconds);
        if (s.commonSek) s.commonSek->setText(seconds);
        return false;
    }
    const int min = int(s.kMin) - 1;
    s.kSek = 59;
    if (min < 0) return true;  // the time-up writes 0:00 into the boxes and the variables
    s.kMin = int16_t(min);
    const QString minutes = QString::number(min);
    s.min.setText(minutes);
    if (s.commonMin) s.commonMin->setText(minutes);
    s.sec.setText(QStringLiteral("59"));
    if (s.commonSek) s.commonSek->setText(QStringLiteral("59"));
    return false;
}

void Vemrik::showNotice(TextBox& banner, bool red, const QString& text, platform::Colour back,
                        platform::Colour fore) {
    banner.setText(text);
    // Where the console has room: the timed free game, which plays no tie-break, keeps its notice
    // clear of the offer of extra time.
    if (red)
        banner.setGeometryTwips(M.TieBreakTillatt ? 600 : 4750, banner.top(), banner.width(),
                                banner.height());
    platform::Beep();
    banner.setBackColor(back);
    banner.setForeColor(fore);
    banner.setVisible(true);
}

// The notices at 0:59, 0:30 and 0:10, given while the notice option asks for them.
void Vemrik::giveNotices(const SideClock& s, const Notices& texts) {
    if (!Option1.value() || s.kMin != 0) return;
    if (s.kSek == 59)
        showNotice(s.banner, s.red, lang::text(texts.oneMinute), 0xFFFFC0, 0x400000);
    else if (s.kSek == 30)
        showNotice(s.banner, s.red, lang::text(texts.thirty), 0x80FF, 0x400000);
    else if (s.kSek == 10)
        showNotice(s.banner, s.red, lang::text(texts.ten), 0x40C0, 0xFFFFFF);
}

void Vemrik::tickSideClock(const SideClock& s) {
    if (countDown(s)) sideTimeUp(s);
    giveNotices(s, {s.red ? kOneMinuteRed : kOneMinuteBlue, kThirtySeconds, kTenSeconds});
    if (s.red) {
        vemrik::redraw(VisKlokkeR);
        vemrik::redraw(VisFellesKlokke);
    } else {
        vemrik::redraw(VisKlokkeB);
    }
}

void Vemrik::Timer1_Timer() {
    if (vemrik::isFreeGame())
        commonTick();
    else
        tickSideClock(redClock());
}

void Vemrik::Timer2_Timer() {
    if (vemrik::isFreeGame()) return;
    tickSideClock(blueClock());
}

// ---- Time-up ----

// The first steps of every time-up: the alert, the clock at 0:00 and stopped.
void Vemrik::clockRunOut(const SideClock& s) {
    if (Option1.value() || Option4.value()) {
        for (int i = 0; i < 3; ++i) platform::Beep();
        s.banner.setVisible(true);
    }
    s.min.setText(QStringLiteral("0"));
    if (s.commonMin) s.commonMin->setText(QStringLiteral("0"));
    s.sec.setText(QStringLiteral("00"));
    if (s.commonSek) s.commonSek->setText(QStringLiteral("00"));
    s.timer.setEnabled(false);
    s.banner.setBackColor(0xFF);
}

// The other side plays on when it has time left; otherwise the end is over.
bool Vemrik::handOver(const SideClock& s) {
    if (s.otherMin > 0 || s.otherSek > 0) {
        s.otherStart.setEnabled(true);
        return true;
    }
    OmgangFerdig = true;
    return false;
}

void Vemrik::sideTimeUp(const SideClock& s) {
    clockRunOut(s);
    s.banner.setText(lang::text(vemrik::kTimeIsUp));
    s.start.setEnabled(false);
    handOver(s);
    s.start.setVisible(true);
    s.stop.setVisible(false);
    s.tidUte = true;
}
