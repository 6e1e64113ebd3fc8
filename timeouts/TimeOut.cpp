/*
 * Builds and drives the referee's time-out window. The constructor lays out every control in
 * twips, gives each its design caption, and routes each click and the timer to a named handler.
 * Form_Load reads M.TimeOutKode to set the starting minutes, the title, and whether the kind
 * buttons or the minute options show. Form_Activate applies the language's captions and, for a
 * penalty, sets the penalty title, shows the options and locks the kind buttons once through
 * M.StraffeVenter. Form_Unload clears M.TimeOutAktiv and takes the audience's TimeOut2 display
 * down with the window.
 */
#include "timeouts/TimeOut.h"

#include <QPainter>
#include <QPixmap>

#include "assets/Embedded.h"
#include "shell/Language.h"
#include "store/Module1.h"
#include "timeouts/TimeOut2.h"
#include "timeouts/TimeOutClock.h"

using platform::Font;

namespace {

// The window is 15060 by 11505 twips, which at 15 twips to a pixel is 1004 by 767 pixels. Its
// background matches kMoerkGraa, like the title and the clock boxes.
platform::Form::Design design() {
    platform::Form::Design d;
    d.caption = QStringLiteral("Time Out");
    d.widthTwips = 15060;
    d.heightTwips = 11505;
    d.backColor = 0x404040;
    d.kind = platform::Form::Kind::TopLevel;
    return d;
}

// Captions set at every activation.  Norsk, Dansk, English, Svenska, Finnish; any other value keeps them.
const lang::Row kMedisinsk = {
    "Medisinsk\n10 Minutter", "Medisinsk\n10 Minutter",          "Medical\n10 Minutes",
    "Medisinsk\n10 Minuter",  "Lääketieteellinen\n10 minuuttia", nullptr};
const lang::Row kTeknisk = {"Teknisk\n10 Minutter", "Teknisk\n10 Minutter",   "Technical\n10 Minutes",
                            "Teknisk\n10 Minuter",  "Tekninen\n10 minuuttia", nullptr};
const lang::Row kOppvarming = {"Oppvarming\n2 Minutter", "Oppvarming\n2 Minutter", "Warm Up\n2 Minutes",
                               "Uppvärmning\n2 Minuter", "Lämmitely\n2 minuuttia", nullptr};
const lang::Row kStraffe = {"Straffe\n1 Minutt", "Straffe\n1 Minutt",      "Penalty\n1 Minute",
                            "Straff\n1 Minut",   "Rangaistus\n1 minuutti", nullptr};
const lang::Row kNyOmgang = {"Ny omgang\n1 minutt", "Ny runde\n1 minutt",       "New end\n1 minute",
                             "Ny omgång\n1 minut",  "Uusi kierros\n1 minuutti", nullptr};
const lang::Row kTillegg4 = {"Tillegg 4 min.",   "Tillegg 4 min.", "Add 4 min.",
                             "Lägg till 4 min.", "Lisää 4 min.",   nullptr};
const lang::Row kTillegg6 = {"Tillegg 6 min.",   "Tillegg 6 min.", "Add 6 min.",
                             "Lägg till 6 min.", "Lisää 6 min.",   nullptr};
const lang::Row kReset = {"Resett timere", "Resett timere",  "Reset timer",
                          "Reset timere",  "Nollaa ajastin", nullptr};
const lang::Row kStart = {"Start Timer", "Start Timer",       "Start Timer",
                          "Start Timer", "Käynnistä ajastin", nullptr};
const lang::Row kStopp = {"Stopp Timer", "Stopp Timer",     "Stop Timer",
                          "Stopp Timer", "Pysäytä ajastin", nullptr};
const lang::Row kTilbake = {"Tilbake til Dommer skjerm", "Tilbake til Dommer skærm",
                            "Return to Referee screen",  "Tilbaks till Domar skärm",
                            "Palaa tuomarinäyttöön",     nullptr};
const lang::Row kValg1 = {"1 minutt", "1 minutt", "1 minute", "1 minut", "1 minuuttie", nullptr};
const lang::Row kValg2 = {"2 minutter", "2 minutter", "2 minutes", "2 minuter", "2 minuuttia", nullptr};
// The Swedish entry is empty, so in Swedish the frame keeps its design caption "Kontroll av
// Timere". An empty sixth entry in every row keeps the design captions for any other language
// value.
const lang::Row kFrame1 = {
    "Kontroll av Timere", "Kontroll af Timere", "Control of Timers", nullptr, "Ajastimien hallinta", nullptr};

constexpr platform::Colour kHvit = 0xFFFFFF;
constexpr platform::Colour kMoerkGraa = 0x404040;
constexpr platform::Colour kGraa = 0x808080;

// Every font built here is bold; only the family and size vary.
Font skrift(const char* familie, double punkter) {
    return Font{.family = QString::fromLatin1(familie), .points = punkter, .bold = true};
}

// The button's icon at half the usual size (the picture stands centred in a canvas twice as tall),
// so that the two-line captions keep their room beside it.
QPixmap litenIkon(const char* navn) {
    // For example, a 32 by 32 icon gives a 32 by 64 canvas with the icon drawn from y 16, leaving
    // 16 transparent rows above and below.
    const QPixmap ikon = assets::embeddedPicture(QString::fromLatin1(navn));
    QPixmap lerret(ikon.width(), ikon.height() * 2);
    lerret.fill(Qt::transparent);
    QPainter maler(&lerret);
    maler.drawPixmap(0, ikon.height() / 2, ikon);
    return lerret;
}

// Geometry is in twips. A null ikon leaves the button without a picture, as Command5 has.
void knapp(platform::CommandButton& b, const char* tekst, platform::Colour farge, const char* familie,
           double punkter, int x, int y, int w, int h, const char* ikon) {
    b.setGeometryTwips(x, y, w, h);
    b.setCaption(QString::fromUtf8(tekst));
    b.setBackColor(farge);
    b.setFont(skrift(familie, punkter));
    if (ikon) b.setPicture(litenIkon(ikon));
}

// The large clock: flat white digits on the window's dark grey.
void klokkeboks(platform::TextBox& t, const char* tekst, int x, int w) {
    // All three clock boxes share top 720 and height 2025; only x and width differ, so the
    // minutes, colon and seconds read as one line.
    t.setGeometryTwips(x, 720, w, 2025);
    t.setText(QString::fromLatin1(tekst));
    t.setBackColor(kMoerkGraa);
    t.setForeColor(kHvit);
    t.setBorder(false);
    t.setAlignment(platform::Align::Center);
    t.setFont(skrift("Comic Sans MS", 72));
}

// The options stand at x 9000 and start hidden. Form_Load's warm-up branch or Form_Activate's
// penalty branch shows them.
void valg(platform::OptionButton& o, const char* tekst, int y, int h) {
    o.setGeometryTwips(9000, y, 1935, h);
    o.setCaption(QString::fromUtf8(tekst));
    o.setBackColor(kGraa);
    o.setForeColor(kHvit);
    o.setFont(skrift("Comic Sans MS", 14.25));
    o.setVisible(false);
}

}  // namespace

TimeOut::TimeOut()
    : FormOf(design()),
      Label1(this),
      Command1(this),
      Command2(this),
      Command3(this),
      Command4(this),
      Command6(this),
      Command10(this),
      Command11(this),
      Command12(this),
      Command13(this),
      Frame1(this),
      Command9(this, &Frame1),
      Command5(this, &Frame1),
      Text7(this, &Frame1),
      Text1(this, &Frame1),
      Text8(this, &Frame1),
      Option1(this, &Frame1),
      Option2(this, &Frame1),
      Command7(this, &Frame1),
      Command8(this, &Frame1),
      Text11(this, &Frame1),
      Timer3(this) {
    namespace e = assets::embedded;
    // The pixel position is the twips position divided by 15: 60 gives 4 and 405 gives 27.
    if (window()) window()->move(4, 27);  // left 60, top 405 twips on the primary screen

    Label1.setGeometryTwips(1200, 0, 12495, 1455);
    Label1.setCaption(QStringLiteral("Time Out"));
    Label1.setBackColor(kMoerkGraa);
    Label1.setForeColor(kHvit);
    Label1.setAlignment(platform::Align::Center);
    Label1.setFont(skrift("Comic Sans MS", 36));

    // The kind buttons stand in three columns by x: 3360 (Command1, Command2, Command12), 6960
    // (Command3, Command4, Command11) and 10800 (Command6, Command10, Command13). Their captions
    // here are the ones the sixth language column keeps.
    knapp(Command1, "  Medisinsk  10 minutter", 0x0000FF, "MS Sans Serif", 17.25, 3360, 1800, 3135, 1455,
          e::IconMedical);
    knapp(Command2, "   Teknisk 10 minutter", 0x0000FF, "MS Sans Serif", 17.25, 3360, 3600, 3135, 1575,
          e::IconTechnical);
    knapp(Command3, "  Medisinsk  10 minutter", 0xFF8080, "MS Sans Serif", 17.25, 6960, 1800, 3255, 1455,
          e::IconMedical);
    knapp(Command4, "  Teknisk  10 minutter", 0xFF8080, "MS Sans Serif", 17.25, 6960, 3600, 3255, 1575,
          e::IconTechnical);
    knapp(Command6, " Oppvarming 2 minutter", 0x00C000, "MS Sans Serif", 15, 10800, 1800, 2895, 1455,
          e::IconWarmUp);
    knapp(Command10, "       Straffe     1 minutt", 0x0080FF, "MS Sans Serif", 15, 10800, 3600, 2895, 1455,
          e::IconPenalty);
    knapp(Command11, "   Ny omgang  1 minutt", 0x00C000, "MS Sans Serif", 15, 6960, 5520, 3255, 1455,
          e::IconNextEnd);
    knapp(Command12, "Tillegg 4 min.", 0xC0FFC0, "MS Sans Serif", 15, 3360, 5880, 3135, 1095,
          e::IconExtraTime);
    knapp(Command13, "Tillegg 6 min.", 0xC0FFC0, "MS Sans Serif", 15, 10800, 5880, 2895, 1095,
          e::IconExtraTime);

    Frame1.setGeometryTwips(360, 7920, 14415, 3255);
    Frame1.setCaption(QStringLiteral("Kontroll av Timere"));
    Frame1.setBackColor(kGraa);
    Frame1.setForeColor(kHvit);
    Frame1.setFont(skrift("Comic Sans MS", 12));

    knapp(Command9, "Tilbake til Dommer skjerm", 0x80C0FF, "Comic Sans MS", 15.75, 600, 1080, 2895, 1455,
          e::IconReturn);
    // The reset button has no icon and starts hidden, so only a direct call to Command5_Click
    // reaches it until something shows it.
    knapp(Command5, "Reset Timere", 0x0080FF, "Comic Sans MS", 15.75, 600, 480, 1575, 855, nullptr);
    Command5.setVisible(false);

    // Minutes "0", a ": " separator and seconds "00" form the clock that Form_Load and the option
    // handlers rewrite.
    klokkeboks(Text7, "0", 4200, 1875);
    klokkeboks(Text1, ": ", 6000, 705);
    klokkeboks(Text8, "00", 6600, 2055);

    valg(Option1, "1 minutt", 720, 375);
    valg(Option2, "2 minutter", 1200, 435);
    // The one-minute choice is marked from construction, so the options appear with one already
    // chosen.
    Option1.setValue(true);

    // Start and stop share one rectangle and only start shows at first, so the two read as one
    // button that changes.
    knapp(Command7, "Start Timer", 0x00C000, "Comic Sans MS", 14.25, 11280, 720, 2415, 1335, e::IconStart);
    knapp(Command8, "Stopp Timer", 0x0080FF, "Comic Sans MS", 14.25, 11280, 720, 2415, 1335, e::IconStop);
    Command8.setVisible(false);
    // Buttons in the frame keep the usual button text, not the frame's white.
    for (platform::CommandButton* b : {&Command9, &Command5, &Command7, &Command8})
        b->setForeColor(platform::kButtonText);

    Text11.setGeometryTwips(9120, 2160, 5055, 540);
    Text11.setText(QString::fromUtf8("< 30 sekunder gjenstår"));
    Text11.setBackColor(0xC0C0C0);
    Text11.setAlignment(platform::Align::Center);
    Text11.setFont(skrift("MS Sans Serif", 17.25));
    // Hidden at start; the window expects it hidden again after a reset.
    Text11.setVisible(false);

    // Each click and the timer go through a named handler, so the handlers can be called directly
    // as well as reached by clicking.
    Command1.onClick([this] { Command1_Click(); });
    Command2.onClick([this] { Command2_Click(); });
    Command3.onClick([this] { Command3_Click(); });
    Command4.onClick([this] { Command4_Click(); });
    Command6.onClick([this] { Command6_Click(); });
    Command10.onClick([this] { Command10_Click(); });
    Command11.onClick([this] { Command11_Click(); });
    Command12.onClick([this] { Command12_Click(); });
    Command13.onClick([this] { Command13_Click(); });
    Option1.onClick([this] { Option1_Click(); });
    Option2.onClick([this] { Option2_Click(); });
    Command5.onClick([this] { Command5_Click(); });
    Command7.onClick([this] { Command7_Click(); });
    Command8.onClick([this] { Command8_Click(); });
    Command9.onClick([this] { Command9_Click(); });
    Timer3.onTimer([this] { Timer3_Timer(); });
}

// These are the seven kinds a time-out can be swapped between. Command12 and Command13 are left
// out, so the penalty lock and the new-end warm-up leave the extra-time buttons as they are.
std::array<platform::CommandButton*, 7> TimeOut::kindButtons() {
    return {&Command1, &Command2, &Command3, &Command4, &Command6, &Command10, &Command11};
}

void TimeOut::setKindButtonsEnabled(bool enabled) {
    for (platform::CommandButton* b : kindButtons()) b->setEnabled(enabled);
}

void TimeOut::Form_Load() {
    // 1000 ms ticks, one second each; the countdown does not run until something enables the
    // timer.
    Timer3.setInterval(1000);
    Timer3.setEnabled(false);

    const QString& kode = M.TimeOutKode;
    // The four side codes start at 10 minutes and keep the design title "Time Out".
    if (isSideTimeOut(kode)) {
        Text7.setText(QStringLiteral("10"));
    } else if (kode == QLatin1String("Warm_Up")) {
        Text7.setText(QStringLiteral("2"));
        Label1.setCaption(QStringLiteral("Oppvarming"));
    } else if (kode != QLatin1String("Oppvarming")) {
        Text7.setText(QStringLiteral("0"));
        Label1.setCaption(QStringLiteral("Time Out"));
    } else {
        // The warm-up before a new end: only the choice of minutes.
        Text7.setText(QStringLiteral("1"));
        Label1.setCaption(QStringLiteral("Oppvarming ny omgang"));
        // The kind buttons are hidden rather than disabled, so the referee sees only the two
        // minute options.
        for (platform::CommandButton* b : kindButtons()) b->setVisible(false);
        Option1.setVisible(true);
        Option2.setVisible(true);
    }
}

// The captions are reapplied on each activation, so a change of language shows the next time the
// window comes forward.
void TimeOut::Form_Activate() {
    const std::pair<platform::CommandButton*, const lang::Row*> knapper[] = {
        {&Command1, &kMedisinsk}, {&Command3, &kMedisinsk},  {&Command2, &kTeknisk},
        {&Command4, &kTeknisk},   {&Command6, &kOppvarming}, {&Command10, &kStraffe},
        {&Command11, &kNyOmgang}, {&Command12, &kTillegg4},  {&Command13, &kTillegg6},
        {&Command5, &kReset},     {&Command7, &kStart},      {&Command8, &kStopp},
        {&Command9, &kTilbake}};
    // An entry without text leaves the caption as it is, which is how the sixth language column
    // keeps the design captions.
    for (const auto& [knapp, rad] : knapper)
        if (lang::hasText(*rad)) knapp->setCaption(lang::text(*rad));
    if (lang::hasText(kValg1)) Option1.setCaption(lang::text(kValg1));
    if (lang::hasText(kValg2)) Option2.setCaption(lang::text(kValg2));
    if (lang::hasText(kFrame1)) Frame1.setCaption(lang::text(kFrame1));

    // This branch writes no minutes. The clock keeps what it held, 0:00 on a fresh penalty load or
    // 10:00 if a side kind was chosen before, until an option is clicked.
    if (M.TimeOutKode == QLatin1String("Straffe")) {
        Label1.setCaption(QStringLiteral("Straffe/Penalty"));
        // A penalty asked for by Next End is not a time-out the referee may swap for another kind.
        if (M.StraffeVenter) {
            setKindButtonsEnabled(false);
            // Clearing the flag makes the lock one-time: a later activation with the same code
            // shows the options but leaves the kinds as they are.
            M.StraffeVenter = false;
        }
        // Both options are shown even when StraffeVenter was false, as after Command10.
        Option1.setVisible(true);
        Option2.setVisible(true);
    }
}

void TimeOut::Form_Unload() {
    // However the window closes, the console's next Time Out press opens it again, and the
    // audience's time-out display goes with it: its countdown stops with this window.
    M.TimeOutAktiv = false;
    TimeOut2::unload();
}

// The option handlers write only the clock, one or two minutes and zero seconds. TimeOutKode and
// the title stay as they were.
void TimeOut::Option1_Click() {
    Text7.setText(QStringLiteral("1"));
    Text8.setText(QStringLiteral("00"));
}

void TimeOut::Option2_Click() {
    Text7.setText(QStringLiteral("2"));
    Text8.setText(QStringLiteral("00"));
}
