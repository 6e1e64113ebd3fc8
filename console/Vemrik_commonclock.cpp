// The common clock of a free game and the extra time of the timed free game. The clock counts in
// the red clock's variables and boxes (hidden in a free game), which the player display draws; the
// console shows it in its own boxes Text23 and Text25, which the referee may edit.

#include <QLineEdit>

#include "console/Vemrik.h"
#include "console/Vemrik_parts.h"
#include "display/Klokker.h"
#include "platform/Numbers.h"
#include "shell/Language.h"
#include "store/Module1.h"

namespace {

const lang::Row kOneMinute = {"< 1 minutt gjenstår", "< 1 minutt genstår",    "< 1 minute",
                              "< 1 minut genstår",   "< 1 minuutti jäljellä", "< 1 minute remains"};
const lang::Row kThirtySeconds = {
    "< 30 sekunder gjenstår", "< 30 sekunder genstår",   "< 30 seconds",
    "< 30 sekunder genstår",  "< 30 sekuntia jäljellä ", "< 30 sekunder gjenstår"};
const lang::Row kTenSeconds = {"< 10 sekunder gjenstår", "< 10 sekunder genstår",   "< 10 seconds remains",
                               "< 10 sekunder genstår",  "< 10 sekuntia jäljellä ", "< 10 seconds remains"};

const char* const kExtraTimeIsUp = "-  - Den ekstra tiden er ute -";

// The offer of extra time and its expiry exist in Norwegian only; a language value that is none of
// the five takes the Norwegian road, so that the time-up never leaves the clock stuck (D6).
bool norwegianWay() {
    const lang::Column c = lang::current();
    return c == lang::Norsk || c == lang::Other;
}

}  // namespace

void Vemrik::connectCommonClockHandlers() {
    Command18.onClick([this] { Command18_Click(); });
    Command19.onClick([this] { Command19_Click(); });
    Text23.onLostFocus([this] { Text23_LostFocus(); });
    Text25.onLostFocus([this] { Text25_LostFocus(); });
    SSCommand1.onClick([this] { SSCommand1_Click(); });
    // Whether the operator typed the minutes: every write runs the change handler, and only the
    // operator's typing is followed by textEdited.
    Text23.onChange([this] { commonMinutesEdited_ = false; });
    QObject::connect(Text23.edit(), &QLineEdit::textEdited, Text23.edit(),
                     [this] { commonMinutesEdited_ = true; });
}

void Vemrik::Command18_Click() {
    Timer1.setEnabled(true);
    Command14.setEnabled(false);
    Command18.setVisible(false);
    Command19.setVisible(true);
}

void Vemrik::Command19_Click() {
    Timer1.setEnabled(false);
    Command14.setEnabled(true);
    Command18.setVisible(true);
    Command19.setVisible(false);
}

// The referee's minutes go into the clock when the box is left. A text that is no number puts
// back the clock's own minutes; it neither resets nor starts the clock. Only minutes the operator
// typed as exactly "20" make the game a timed free game.
void Vemrik::Text23_LostFocus() {
    const bool edited = commonMinutesEdited_;
    commonMinutesEdited_ = false;
    const QString minutes = Text23.text();
    if (!platform::toInt16Strict(minutes)) {
        Text23.setText(QString::number(M.RKlokkeMin));
        return;
    }
    Text3.setText(minutes);
    if (edited && minutes == QLatin1String("20")) {
        M.FellesKlokkeModus = true;
        Option9.setVisible(false);
        Option10.setVisible(false);
    }
    vemrik::redraw(VisFellesKlokke);
}

void Vemrik::Text25_LostFocus() {
    const QString seconds = Text25.text();
    if (!platform::toInt16Strict(seconds)) {
        Text25.setText(platform::twoDigits(M.RKlokkeSek));
        return;
    }
    Text5.setText(seconds);
    vemrik::redraw(VisFellesKlokke);
}

void Vemrik::commonTick() {
    const SideClock commonFont = redClock();
    if (countDown(commonFont)) commonTimeUp();
    giveNotices(commonFont, {kOneMinute, kThirtySeconds, kTenSeconds});
    vemrik::redraw(VisKlokkeR);
    vemrik::redraw(VisFellesKlokke);
}

void Vemrik::commonTimeUp() {
    const SideClock commonFont = redClock();
    clockRunOut(commonFont);
    if (norwegianWay()) {
        if (M.EkstraTid) {
            // The extra time is over: the clock cannot be started again.
            Text9.setText(QString::fromUtf8(kExtraTimeIsUp));
            Command1.setEnabled(false);
            Command19.setEnabled(false);
            OmgangFerdig = true;
            M.EkstraTidUte = true;
        } else {
            Text9.setText(lang::text(vemrik::kTimeIsUp));
            if (M.FellesKlokkeModus) {
                Frame5.setVisible(true);
                Command19_Click();
                Command1.setEnabled(false);
            }
        }
        if (M.TieBreakTillatt) Command14.setEnabled(true);
    } else {
        Text9.setText(lang::text(vemrik::kTimeIsUp));
    }
    Command1.setEnabled(false);
    if (handOver(commonFont)) {
        Command1.setVisible(true);
        Command2.setVisible(false);
    }
    M.RTidUte = true;
}

// The 4 extra minutes: written into the clock, which the referee then starts; its first tick
// shows 3:59.
void Vemrik::SSCommand1_Click() {
    Text3.setText(QStringLiteral("4"));
    Text5.setText(QStringLiteral("00"));
    Text23.setText(QStringLiteral("4"));
    M.RKlokkeMin = 3;
    M.RKlokkeSek = 60;
    Text25.setText(QStringLiteral("00"));
    vemrik::redraw(VisFellesKlokke);
    Frame5.setVisible(false);
    Text9.setVisible(false);
    Command1.setEnabled(true);
    M.EkstraTid = true;
    M.EkstraTidUte = false;
}
