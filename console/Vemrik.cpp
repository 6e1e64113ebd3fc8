/*
 * Builds and runs the referee console page. The constructor lays out every control in twips, then
 * connects the event handlers, and connects the clock and end handlers last. Form_Load fills in
 * the names, class boxes and captions for the language in force, and each of its steps is skipped
 * if it fails. Form_Activate runs when the page opens for a match: it sets the class boxes, looks
 * up each side's time per end in kTimePerEnd by class text and language, and sets the common clock
 * of a free game, the logo, the flags and the match's stored ends. Reset_Red and Reset_Blue put a
 * side's clock back for a new end. All of them read the global match record M and write to the
 * player display Spillerform.
 */
#include "console/Vemrik.h"

#include <algorithm>
#include <initializer_list>

#include <QApplication>
#include <QStringList>

#include "assets/Embedded.h"
#include "display/Klokker.h"
#include "display/Spillerform.h"
#include "platform/Errors.h"
#include "setup/Classes.h"
#include "setup/Countries.h"
#include "setup/NyttSpill.h"
#include "shell/Language.h"
#include "shell/MDIForm1.h"
#include "shell/Startbilde.h"
#include "store/MatchStore.h"
#include "store/Module1.h"

using platform::Font;

namespace {

// The page is a child of the main window. mainWindow is a lambda, so MDIForm1::get() runs only
// when the platform calls it, not when the design is built.
platform::Form::Design design() {
    platform::Form::Design d;
    d.caption = QStringLiteral("Dommerskjerm");
    d.widthTwips = 16530;
    d.heightTwips = 10830;
    d.backColor = 0x80C0FF;
    d.kind = platform::Form::Kind::ChildPage;
    d.mainWindow = [] { return static_cast<platform::Form*>(MDIForm1::get()); };
    return d;
}

// kBackground has the same value as the page background in design(), so labels, options and panels
// given it blend into the page.
constexpr platform::Colour kBackground = 0x80C0FF;
constexpr platform::Colour kWhite = 0xFFFFFF;
constexpr platform::Colour kDarkRed = 0xC0;
constexpr platform::Colour kDarkBlue = 0x800000;
constexpr platform::Colour kLightRed = 0xC0C0FF;
constexpr platform::Colour kLightBlue = 0xFFC0C0;
constexpr platform::Colour kGreen = 0xC000;
constexpr platform::Colour kOrange = 0x80FF;
constexpr platform::Colour kOlive = 0xC0C0;
constexpr platform::Colour kDarkGreen = 0x8000;

// Every call in this file leaves bold at its default of true, so all fonts on the console are
// bold.
Font makeFont(double points, bool bold = true) {
    Font f;
    f.points = points;
    f.bold = bold;
    return f;
}

// Turns the Latin-1 asset name into a QString and loads the picture from the embedded assets.
QPixmap pictureOf(const char* name) {
    return assets::embeddedPicture(QString::fromLatin1(name));
}

}  // namespace

// Every control gets the form as its owner. A control that sits inside a frame or panel also gets
// that container, and each container comes before its children in this list.
Vemrik::Vemrik()
    : FormOf(design()),
      Label1(this),
      Command14(this),
      Command15(this),
      Command9(this),
      Command11(this),
      Command5(this),
      Command10(this),
      Frame2(this),
      Text1(this, &Frame2),
      Label6(this, &Frame2),
      Text20(this, &Frame2),
      Image2(this, &Frame2),
      Label2(this, &Frame2),
      HScroll1(this, &Frame2),
      Text11(this, &Frame2),
      Text3(this, &Frame2),
      Text7(this, &Frame2),
      Text5(this, &Frame2),
      Command1(this, &Frame2),
      Command2(this, &Frame2),
      Command12(this, &Frame2),
      Command6(this, &Frame2),
      Text27(this, &Frame2),
      Frame3(this),
      Text2(this, &Frame3),
      Label7(this, &Frame3),
      Text21(this, &Frame3),
      Image3(this, &Frame3),
      Label3(this, &Frame3),
      HScroll2(this, &Frame3),
      Text19(this, &Frame3),
      Text4(this, &Frame3),
      Text8(this, &Frame3),
      Text6(this, &Frame3),
      Command3(this, &Frame3),
      Command4(this, &Frame3),
      Command13(this, &Frame3),
      Command16(this, &Frame3),
      Text26(this, &Frame3),
      Text10(this, &Frame3),
      Text9(this),
      SSPanel1(this),
      Text23(this, &SSPanel1),
      Text24(this, &SSPanel1),
      Text25(this, &SSPanel1),
      Text22(this, &SSPanel1),
      Command18(this),
      Command19(this),
      Frame5(this),
      SSCommand1(this, &Frame5),
      Option5(this),
      Option6(this),
      Option7(this),
      Option8(this),
      Option9(this),
      Option10(this),
      Option11(this),
      Label4(this),
      Label9(this),
      Label10(this),
      Label11(this),
      Label12(this),
      Label13(this),
      Text12(this),
      Text13(this),
      Text14(this),
      Text15(this),
      Text16(this),
      Text17(this),
      Text18(this),
      Frame1(this),
      Label5(this, &Frame1),
      Label8(this, &Frame1),
      Frame4(this),
      Option1(this, &Frame4),
      Option2(this, &Frame4),
      Option4(this, &Frame4),
      Image1(this),
      Image4(this),
      Image5(this),
      Image6(this),
      Image7(this),
      Timer1(this),
      Timer2(this) {
    // The design comes before the handlers, so setting up geometry, captions and visibility cannot
    // set off any handler.
    designWindow();
    connectHandlers();
    // Last: the clock, Next End and tie-break handlers, once every control has its design.
    connectClockAndEndHandlers();
}

// A name box that still has the focus would lose it while the window is taken apart, after the
// boxes themselves are gone: it loses it now, while the console is whole (the name then counts, as
// on any leaving of the box).
Vemrik::~Vemrik() {
    // The application-wide focus widget is cleared only if it lies inside this console's window.
    // Focus held in another window is left alone.
    QWidget* focused = QApplication::focusWidget();
    if (focused && window() && window()->isAncestorOf(focused)) focused->clearFocus();
    // QWidget::focusWidget is the window's own remembered focus child. It can differ from the
    // application focus while the window is not active, so it is cleared as well.
    if (window() && window()->focusWidget()) window()->focusWidget()->clearFocus();
}

// Only design-time state is set here. Nothing is read from M; Form_Load and Form_Activate fill in
// the match data afterwards.
void Vemrik::designWindow() {
    const Font buttonFont = makeFont(8.25);
    const Font clockFont = makeFont(26);
    const Font name = makeFont(14);
    const Font text = makeFont(9);

    // A null icon leaves the button without a picture, as for Command10. The lambda captures
    // buttonFont by reference, so every button shares the one 8.25-point font.
    auto setButton = [&](platform::CommandButton& b, int left, int top, int width, int height,
                         const char* text, platform::Colour colour, const char* icon) {
        b.setGeometryTwips(left, top, width, height);
        b.setCaption(QString::fromUtf8(text));
        b.setBackColor(colour);
        // Black captions also on the buttons of the red and blue halves, whose other captions are white.
        b.setForeColor(0x000000);
        b.setFont(buttonFont);
        if (icon) b.setPicture(pictureOf(icon));
    };
    auto setBox = [](platform::TextBox& t, int left, int top, int width, int height, const char* text,
                     platform::Colour colour, const Font& f) {
        t.setGeometryTwips(left, top, width, height);
        t.setBackColor(colour);
        t.setFont(f);
        t.setText(QString::fromUtf8(text));
    };
    auto setLabel = [](platform::Label& l, int left, int top, int width, int height, const char* text,
                       platform::Colour fore, platform::Colour back, const Font& f) {
        l.setGeometryTwips(left, top, width, height);
        l.setCaption(QString::fromUtf8(text));
        l.setForeColor(fore);
        l.setBackColor(back);
        l.setFont(f);
    };

    // Title and the right-hand column.
    setLabel(Label1, 120, 120, 16290, 720, "Dommer Skjerm", kDarkBlue, kBackground, makeFont(18));
    Label1.setAlignment(platform::Align::Center);
    setButton(Command14, 14760, 2040, 1695, 1095, "Time Out", kOlive, assets::embedded::IconTimeOut);
    setButton(Command15, 14760, 4200, 1695, 600, "  Oppvarming  2 minutter", 0xC0E0FF,
              assets::embedded::IconWarmUp);
    Command15.setVisible(false);
    // Above Next End, which stays shown (disabled) while the tie-break is offered.
    setButton(Command9, 14760, 4920, 1695, 1095, "Start TieBreak omgang", 0xC0FFC0,
              assets::embedded::IconTieBreak);
    Command9.setVisible(false);
    // Command11 and Command5 share one rectangle. Only Command11 is visible at design, so one
    // button appears to stand in that place.
    setButton(Command11, 14760, 6240, 1695, 1095, "Start Første Omgang", kGreen, assets::embedded::IconStart);
    setButton(Command5, 14760, 6240, 1695, 1095, "Neste Omgang", kOrange, assets::embedded::IconNextEnd);
    Command5.setVisible(false);
    setButton(Command10, 14520, 9720, 1890, 840, "Korrigering omgangsdata", kGreen, nullptr);

    // The two halves: alike but for their controls, colours, captions and the places of the clock.
    struct Half {
        platform::Frame& frame;
        int frameLeft, frameWidth;
        const char *frameCaption, *pointsCaption, *startCaption, *stopCaption;
        platform::Colour dark, light;
        platform::TextBox& name;
        platform::Label& classLabel;
        platform::TextBox& classText;
        platform::Image& flag;
        platform::Label& pointsLabel;
        platform::HScrollBar& points;
        platform::TextBox& total;
        platform::TextBox &minutes, &colon, &seconds;
        int minutesLeft, minutesWidth;  // the colon and the seconds follow the minutes
        platform::CommandButton &start, &stop;
        int startLeft, startTop;
        platform::CommandButton &warning, &release;
        platform::TextBox& counter;
    };
    // Red comes first with the Frame2 controls, blue second with the Frame3 controls. Their clocks
    // differ: red minutes at 4680 and 720 wide, blue at 4800 and 480 wide.
    const Half halves[] = {
        {Frame2,
         120,
         6975,
         "Rødt",
         "Rød Poeng:",
         "Start rød klokke",
         "Stopp rød klokke",
         kDarkRed,
         kLightRed,
         Text1,
         Label6,
         Text20,
         Image2,
         Label2,
         HScroll1,
         Text11,
         Text3,
         Text7,
         Text5,
         4680,
         720,
         Command1,
         Command2,
         4680,
         2040,
         Command12,
         Command6,
         Text27},
        {Frame3,
         7200,
         7455,
         "Blått",
         "Blå Poeng:",
         "Start blå klokke",
         "Stopp blå klokke",
         kDarkBlue,
         kLightBlue,
         Text2,
         Label7,
         Text21,
         Image3,
         Label3,
         HScroll2,
         Text19,
         Text4,
         Text8,
         Text6,
         4800,
         480,
         Command3,
         Command4,
         4800,
         2160,
         Command13,
         Command16,
         Text26},
    };
    for (const Half& h : halves) {
        h.frame.setGeometryTwips(h.frameLeft, 960, h.frameWidth, 6495);
        h.frame.setCaption(QString::fromUtf8(h.frameCaption));
        h.frame.setBackColor(h.dark);
        h.frame.setForeColor(kWhite);
        h.frame.setFont(makeFont(10));
        setBox(h.name, 120, 480, 4500, 495, "", h.light, name);
        setLabel(h.classLabel, 120, 1200, 1065, 375, "Klasse:", kWhite, h.dark, text);
        setBox(h.classText, 1320, 1140, 1935, 435, "", h.light, makeFont(10));
        // The class box only shows the class. The load and the activation fill it, and it cannot
        // be edited.
        h.classText.setEnabled(false);
        h.flag.setGeometryTwips(3360, 1110, 795, 495);
        setLabel(h.pointsLabel, 480, 1800, 975, 495, h.pointsCaption, kWhite, h.dark, text);
        h.points.setGeometryTwips(1680, 1890, 1095, 300);
        // The points bar runs from 0 to 100 and stays disabled, so the referee cannot drag it.
        h.points.setMin(0);
        h.points.setMax(100);
        h.points.setEnabled(false);
        setBox(h.total, 2880, 1800, 720, 495, "0", h.light, name);
        h.total.setAlignment(platform::Align::Center);
        h.total.setEnabled(false);
        // The colon follows the minutes and the seconds follow the 240-twip colon. Red: 4680 + 720
        // = 5400, so seconds at 5640. Blue: 4800 + 480 = 5280, so seconds at 5520.
        const int colon = h.minutesLeft + h.minutesWidth;
        setBox(h.minutes, h.minutesLeft, 480, h.minutesWidth, 1095, "0", h.light, clockFont);
        setBox(h.colon, colon, 480, 240, 1095, ":", h.light, clockFont);
        setBox(h.seconds, colon + 240, 480, 960, 1095, "00", h.light, clockFont);
        h.minutes.setAlignment(platform::Align::Right);
        h.colon.setAlignment(platform::Align::Center);
        // With no borders the three boxes read as one clock.
        for (platform::TextBox* t : {&h.minutes, &h.colon, &h.seconds}) t->setBorder(false);
        // Start and stop share a rectangle, so only one of them can be seen. Stop starts hidden,
        // and start stays disabled.
        setButton(h.start, h.startLeft, h.startTop, 2175, 735, h.startCaption, kGreen,
                  assets::embedded::IconStart);
        h.start.setEnabled(false);
        setButton(h.stop, h.startLeft, h.startTop, 2175, 735, h.stopCaption, kOrange,
                  assets::embedded::IconStop);
        h.stop.setVisible(false);
        // The warning button stays disabled until Form_Activate enables Command12 and Command13.
        // The release button next to it starts hidden.
        setButton(h.warning, 240, 4560, 2175, 735, "Gi Advarsel", h.light, assets::embedded::IconWarning);
        h.warning.setEnabled(false);
        setButton(h.release, 2520, 4560, 2175, 735, "Løs ut Advarsel", kGreen,
                  assets::embedded::IconWarningRelease);
        h.release.setVisible(false);
        // The counter box sits right of the release button, on dark green with white centred text,
        // and starts hidden.
        setBox(h.counter, 4800, 4560, 735, 735, "", kDarkGreen, name);
        h.counter.setForeColor(kWhite);
        h.counter.setAlignment(platform::Align::Center);
        h.counter.setVisible(false);
    }
    // The blue notice banner lies in the blue half; the red one, below, over the red half.
    setBox(Text10, 600, 3600, 5895, 720, "", 0xC00000, name);
    Text10.setForeColor(kWhite);
    Text10.setAlignment(platform::Align::Center);
    Text10.setVisible(false);

    // The red notice banner lies over the lower part of the red half.
    setBox(Text9, 600, 4560, 5895, 720, "", 0xFF, name);
    Text9.setForeColor(kWhite);
    Text9.setAlignment(platform::Align::Center);
    Text9.setVisible(false);

    // The common clock spans the gap between the two halves.
    SSPanel1.setGeometryTwips(6120, 1440, 2055, 1215);
    SSPanel1.setBackColor(kBackground);
    const Font commonFont = makeFont(22);
    setBox(Text23, 60, 90, 840, 735, "00", kLightRed, commonFont);
    setBox(Text24, 900, 90, 240, 735, ":", kLightRed, commonFont);
    setBox(Text25, 1140, 90, 855, 735, "00", kLightRed, commonFont);
    Text23.setAlignment(platform::Align::Right);
    Text24.setAlignment(platform::Align::Center);
    // Like the side clocks, the minutes, colon and seconds lose their borders so they read as one
    // clock face.
    for (platform::TextBox* t : {&Text23, &Text24, &Text25}) t->setBorder(false);
    setBox(Text22, 60, 855, 1935, 300, "Felles Klokke", kLightRed, makeFont(8.25));
    Text22.setAlignment(platform::Align::Center);
    Text22.setBorder(false);
    // Command18 and Command19 share a rectangle and both start hidden. Reset_Red shows Command19
    // in a free game.
    setButton(Command18, 6120, 3000, 2055, 735, "Start Felles Klokke", kGreen, assets::embedded::IconStart);
    Command18.setVisible(false);
    setButton(Command19, 6120, 3000, 2055, 735, "Stopp felles Klokke", kOrange, assets::embedded::IconStop);
    Command19.setVisible(false);
    Frame5.setGeometryTwips(5640, 9480, 3600, 1215);
    Frame5.setCaption(QStringLiteral("Ekstra 4 min. spilletid?"));
    Frame5.setBackColor(0x80FF80);
    Frame5.setFont(text);
    Frame5.setVisible(false);
    setButton(SSCommand1, 240, 360, 3120, 675, "Legg til 4. min. spilletid", 0x80FF80,
              assets::embedded::IconExtraTime);

    // Ends: the options in a column with each end's result beside it, the end boxes in a row above.
    const Font endFont = makeFont(9);
    // The six end options are numbered by position: option i sits at top 8280 + i * 400, so end 1
    // is at 8280 and end 6 at 10280.
    const std::pair<platform::OptionButton*, const char*> options[] = {
        {&Option5, "Omgang 1"}, {&Option6, "Omgang 2"}, {&Option7, "Omgang 3"},
        {&Option8, "Omgang 4"}, {&Option9, "Omgang 5"}, {&Option10, "Omgang 6"}};
    platform::Label* results[] = {&Label4, &Label9, &Label10, &Label11, &Label12, &Label13};
    for (int i = 0; i < 6; ++i) {
        auto& [option, optionCaption] = options[i];
        option->setGeometryTwips(10920, 8280 + i * 400, 1935, 375);
        option->setCaption(QString::fromUtf8(optionCaption));
        option->setBackColor(kBackground);
        option->setFont(endFont);
        // Only the first end's option is enabled at design.
        option->setEnabled(i == 0);
        setLabel(*results[i], 12960, 8280 + i * 400, 1455, 375, "", platform::kButtonText, kBackground,
                 endFont);
        // The numbered caption, "Omg 1 Res" to "Omg 6 Res", replaces the empty caption setLabel
        // gave the label. All six result labels start hidden.
        results[i]->setCaption(QStringLiteral("Omg %1 Res").arg(i + 1));
        results[i]->setVisible(false);
    }
    // The tie-break option sits up and left of the end column, hidden and disabled.
    Option11.setGeometryTwips(9360, 8160, 1455, 375);
    Option11.setCaption(QStringLiteral("TieBreak"));
    Option11.setBackColor(kBackground);
    Option11.setFont(endFont);
    Option11.setVisible(false);
    Option11.setEnabled(false);
    platform::TextBox* endBoxes[] = {&Text12, &Text13, &Text14, &Text15, &Text16, &Text17};
    for (int i = 0; i < 6; ++i) {
        // Box i sits at 9840 + i * 480: box 1 at 9840 and box 6 at 12240. Each is 435 wide, which
        // leaves 45-twip gaps. The text is the end number 1 to 6.
        setBox(*endBoxes[i], 9840 + i * 480, 7680, 435, 435, "", kOlive, makeFont(10));
        endBoxes[i]->setText(QString::number(i + 1));
        endBoxes[i]->setAlignment(platform::Align::Center);
    }
    // Ends 5 and 6 are hidden at design. Form_Activate shows them for a six-end class or when
    // M.TidsValg is 30.
    Text16.setVisible(false);
    Text17.setVisible(false);
    // The tie-break box follows box 6, at 12240 + 435 + 45 = 12720.
    setBox(Text18, 12720, 7680, 1200, 435, "Tie-Break", 0xFFFF, makeFont(10));
    Text18.setAlignment(platform::Align::Center);
    Text18.setVisible(false);

    // Final result.
    Frame1.setGeometryTwips(5400, 7560, 3840, 1815);
    Frame1.setCaption(QStringLiteral("Sluttresultat for kampen:"));
    Frame1.setBackColor(0xC0FFC0);
    Frame1.setFont(text);
    Frame1.setVisible(false);
    setLabel(Label5, 120, 330, 3600, 735, "", platform::kButtonText, 0xC0FFC0, makeFont(16));
    Label5.setBorder(true);
    Label5.setAlignment(platform::Align::Center);
    setLabel(Label8, 120, 1110, 3600, 645, "Tie-Break", 0x40C0, 0xC0FFC0, makeFont(11));
    Label8.setAlignment(platform::Align::Center);

    // Notice options: kept hidden, the first stays selected.
    Frame4.setGeometryTwips(120, 9720, 4695, 1035);
    Frame4.setCaption(QStringLiteral("Opsjoner"));
    Frame4.setBackColor(kBackground);
    Frame4.setVisible(false);
    const std::pair<platform::OptionButton*, const char*> noticeOptions[] = {
        {&Option1, "Varsel om gjenstående tid gis"},
        {&Option2, "Ingen varsel gis for gjenstående tid"},
        {&Option4, "Varsel gis kun ved avsluttet tid"}};
    for (int i = 0; i < 3; ++i) {
        noticeOptions[i].first->setGeometryTwips(120, 240 + i * 255, 4455, 255);
        noticeOptions[i].first->setCaption(QString::fromUtf8(noticeOptions[i].second));
        noticeOptions[i].first->setBackColor(kBackground);
    }
    Option1.setValue(true);

    // One logo per language at one place; the activation shows the one of the language in force.
    const struct {
        platform::Image* logo;
        int width;
        const char* name;
    } logos[] = {{&Image1, 4695, assets::embedded::ConsoleLogoNorsk},
                 {&Image4, 1815, assets::embedded::ConsoleLogoDansk},
                 {&Image5, 3855, assets::embedded::ConsoleLogoEnglish},
                 {&Image6, 4695, assets::embedded::ConsoleLogoNorsk},
                 {&Image7, 4695, assets::embedded::ConsoleLogoFinnish}};
    for (const auto& l : logos) {
        l.logo->setGeometryTwips(120, 7560, l.width, 1215);
        l.logo->setPicture(pictureOf(l.name));
        l.logo->setVisible(false);
    }

    // Both timers stay off until a handler enables them. Form_Load gives them a 1000 ms interval,
    // and Reset_Red enables Timer1 in a free game.
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
}

namespace {

using lang::Row;

// Captions set when the console loads.       Norsk, Dansk, English, Svenska, Finnish, any other value
const Row kLabel1 = {"Dommer Skjerm", "Dommer Skærm",    "Referee Screen",
                     "Domar Skärm",   "Tuomarin näyttö", "Dommer Skjerm"};
const Row kFrame2 = {"Rødt", "Rødt", "Red", "Röd", "Punainen", "Rødt"};
const Row kFrame3 = {"Blått", "Blått", "Blue", "Blå", "Sininen", "Blått"};
const Row kClassCaption = {"Klasse:", "Klasse:", "Class:", "Klass:", "Luokka", "Kl."};
const Row kLabel2 = {"Rød Poeng", "Rød Poeng", "Red Score", "Röd Poäng", "Punaiset pisteet", "Rød Poeng"};
const Row kLabel3 = {"Blå Poeng", "Blå Poeng", "Blue Score", "Blå Poäng", "Sininen pistteet", "Blå Poeng"};
const Row kCommand1 = {"Start rød klokke",  "Start rød klokke",     "Start red clock",
                       "Starta röd klocka", "Aloita punainen aika", "Start rød klokke"};
const Row kCommand2 = {"Stopp rød klokke",  "Stopp rød klokke",      "Stop red clock",
                       "Stoppa röd klocka", "Pysäytä punainen aika", "Stopp rød klokke"};
const Row kCommand3 = {"Start blå klokke",  "Start blå klokke",    "Start blue clock",
                       "Starta blå klocka", "Aloita sininen aika", "Start blå klokke"};
const Row kCommand4 = {"Stopp blå klokke",  "Stopp blå klokke",     "Stop blue clock",
                       "Stoppa blå klocka", "Pysäytä sininen aika", "Stopp blå klokke"};
const Row kGiveWarning = {"Gi Advarsel", "Giv Advarsel", "Issue Warning",
                          "Ge Varning",  "Varoitus",     "Gi Advarsel"};
const Row kReleaseWarning = {"Løs ut Advarsel", "Løs ut Advarsel",  "Cancel a warning",
                             "Släpp Varning",   "Peruuta varoitus", "Løs ut Advarsel"};
const Row kText22 = {"Felles klokke",   "Fælles klokke",   "Combined clock",
                     "Gemensam klocka", "Yhdistetty aika", "Felles klokke"};
const Row kCommand18 = {"Start felles klokke",    "Start fælles klokke",    "Start combined clock",
                        "Starta gemensam klokke", "Aloita yhdistetty aika", "Start felles klokke"};
const Row kCommand19 = {"Stopp felles klokke",    "Stopp fælles klokke",     "Stop combined clock",
                        "Stoppa gemensam klocka", "Pysäytä yhdistetty aika", "Stopp felles klokke"};
const std::array<Row, 6> kEndOptions = {{
    {"Omgang 1", "Runde 1", "End 1", "Omgång 1", "Erä 1", "Omgang 1"},
    {"Omgang 2", "Runde 2", "End 2", "Omgång 2", "Erä 2", "Omgang 2"},
    {"Omgang 3", "Runde 3", "End 3", "Omgång 3", "Erä 3", "Omgang 3"},
    {"Omgang 4", "Runde 4", "End 4", "Omgång 4", "Erä 4", "Omgang 4"},
    {"Omgang 5", "Runde 5", "End 5", "Omgång 5", "Erä 5", "Omgang 5"},
    {"Omgang 6", "Runde 6", "End 6", "Omgång 6", "Erä 6", "Omgang 6"},
}};
// The last column is null here. setCaptionByLanguage then leaves the caption that designWindow set
// in place.
const Row kCommand11 = {"Start Første Omgang",  "Start Første Runde",     "Start First End",
                        "Starta Första Omgång", "Aloita ensimmäinen erä", nullptr};
const Row kCommand5 = {"Neste Omgang", "Næste Runde",  "Next end",
                       "Nästa Omgång", "Seuraava erä", "Neste Omgang"};
const Row kCommand9 = {"Start Tie-Break Omgang",  "Start Tie-Break Runde", "Start Tie-Break End",
                       "Starta Tie-Break Omgång", "Aloita TieBreak-peli",  "Start Tie-Break Omgang"};
const Row kCommand14 = {"Time Out", "Time Out", "Time Out", "Time Out", "Aikalisä", nullptr};
const Row kCommand10 = {"Korringering omgangsdata", "Korringering rundedata", "Modifying end data",
                        "Korringering omgångsdata", "Muuta pelikirjausta",    "Korringering omgangsdata"};
const Row kFrame1 = {"Sluttresultat for kampen:",
                     "Sluttresultat for kampen:",
                     "Final result of the match:",
                     "Slutresultat för matchen:",
                     "Lopputulos:",
                     "Sluttresultat for kampen:"};

// The control is written only when lang::hasText accepts the current column. Otherwise it keeps
// its design caption. Any control with setCaption fits.
template <class C>
void setCaptionByLanguage(C& control, const Row& row) {
    if (lang::hasText(row)) control.setCaption(lang::text(row));
}

// Class words that the load copies into both class boxes besides "BC1" to "BC4" and the codes
// beginning with "I", "P" or "T", and the words of a mixed game, by language.
struct LoadClassWords {
    QStringList copied;
    QStringList mixed;
};
// Returns the entry for the current language column. The static table is built on the first call;
// its six entries follow the Row column order.
const LoadClassWords& loadClassWords() {
    static const std::array<LoadClassWords, 6> words = {{
        {{"Lag", "Fri", "Free", "Vapaa"}, {"Mixed", "Seka"}},
        {{"Hold", "Fri"}, {"Mixed"}},
        {{"Free"}, {"Mixed"}},
        {{"Lag", "Fri"}, {"Mixed"}},
        {{"Joukkue", "Free", "Vapaa"}, {"Mixed", "Seka"}},
        {{"Lag", "Fri"}, {"Mixed"}},
    }};
    return words[lang::current()];
}

// ---- Time per end ----

// What a row of the red table does besides the time when the console becomes active.
enum class EndCount { Unchanged, Four, Six };

// One bit per lang::Column. kAll has the six low bits set, one for each column of a Row.
constexpr unsigned bit(lang::Column c) {
    return 1u << c;
}
constexpr unsigned kAll = 0x3F;

// One row of the time-per-end table: the whole class box text (or its first character), the
// minutes, the seconds where the row writes them, and the languages in which the row is compared.
struct TimeRow {
    // words is compared either whole or, when firstCharacter is set, as a prefix. A null seconds
    // leaves the seconds box as it was.
    const char* words;
    bool firstCharacter;
    int minutes;
    const char* seconds;
    unsigned languages;
    EndCount ends;
};

// The new-match form stores the English pair and team words for a language value that is none of
// the five, so those rows are compared for it too; the Finnish pair word a mixed game accepts is
// compared in Finnish.
constexpr unsigned kPar = bit(lang::Norsk) | bit(lang::Dansk) | bit(lang::Svenska) | bit(lang::Other);
constexpr unsigned kPair = bit(lang::English) | bit(lang::Finnish) | bit(lang::Other);
constexpr unsigned kLag = bit(lang::Norsk) | bit(lang::Svenska) | bit(lang::Other);
constexpr unsigned kTeam = bit(lang::English) | bit(lang::Other);
constexpr unsigned kNotEnglish = kAll & ~bit(lang::English);

// The first row that matches wins, in table order. For example, "BC3" in any language gives 6
// minutes, leaves the seconds alone, and sets four ends. Any text starting with "I" gives 4
// minutes.
constexpr TimeRow kTimePerEnd[] = {
    {"BC1", false, 4, "30", kAll, EndCount::Four},
    {"BC2", false, 3, "30", kAll, EndCount::Four},
    {"BC3", false, 6, nullptr, kAll, EndCount::Four},
    {"BC4", false, 3, "30", kAll, EndCount::Four},
    {"BC5", false, 3, "30", kAll, EndCount::Four},
    {"I", true, 4, nullptr, kAll, EndCount::Four},
    {"Par BC3", false, 7, nullptr, kPar, EndCount::Four},
    {"Par BC4", false, 4, nullptr, kPar, EndCount::Four},
    {"Par BC5", false, 4, nullptr, kPar, EndCount::Four},
    {"Pair BC3", false, 7, nullptr, kPair, EndCount::Four},
    {"Pair BC4", false, 4, nullptr, kPair, EndCount::Four},
    {"Pair BC5", false, 4, nullptr, kPair, EndCount::Four},
    {"Pari BC3", false, 7, nullptr, bit(lang::Finnish), EndCount::Four},
    {"Pari BC4", false, 4, nullptr, bit(lang::Finnish), EndCount::Four},
    {"Pari BC5", false, 4, nullptr, bit(lang::Finnish), EndCount::Four},
    {"Lag", false, 6, nullptr, kLag, EndCount::Six},
    {"Hold", false, 6, nullptr, bit(lang::Dansk), EndCount::Six},
    {"Team", false, 6, nullptr, kTeam, EndCount::Six},
    {"Joukkue", false, 6, nullptr, bit(lang::Finnish), EndCount::Six},
    {"Par 2", false, 5, nullptr, kNotEnglish, EndCount::Four},
    {"Par 3S", false, 5, nullptr, kNotEnglish, EndCount::Four},
    {"Pair 2", false, 5, nullptr, bit(lang::English), EndCount::Four},
    {"Pair 3S", false, 5, nullptr, bit(lang::English), EndCount::Four},
    {"Team 3", false, 5, nullptr, kAll, EndCount::Unchanged},
    {"Team 4", false, 5, nullptr, kAll, EndCount::Unchanged},
};

// The row for a class box text in the language in force, or none.
const TimeRow* timeRow(const QString& classText) {
    // The current column becomes a single bit, and a row is skipped unless its mask has that bit.
    // In Finnish, "Par BC3" (kPar) is skipped, while "Pari BC3" matches with 7 minutes.
    const unsigned languages = bit(lang::current());
    for (const TimeRow& row : kTimePerEnd) {
        if (!(row.languages & languages)) continue;
        const QString words = QString::fromLatin1(row.words);
        // The comparison is exact and case-sensitive. Only the "I" row compares a prefix.
        if (row.firstCharacter ? classText.startsWith(words) : classText == words) return &row;
    }
    return nullptr;
}

// Writes a side's time per end into its clock boxes; answers the row that matched.
const TimeRow* setTimePerEnd(const QString& classText, platform::TextBox& minutes,
                             platform::TextBox& seconds) {
    const TimeRow* row = timeRow(classText);
    // With no matching row, neither box is touched and null is returned. Form_Activate uses that
    // to fall back to the common clock.
    if (!row) return nullptr;
    minutes.setText(QString::number(row->minutes));
    // Only BC1, BC2, BC4 and BC5 write "30". For the other rows the seconds box keeps its earlier
    // text, so the reset functions write the seconds themselves afterwards.
    if (row->seconds) seconds.setText(QString::fromLatin1(row->seconds));
    return row;
}

// The classes whose ends start at half past a minute.
bool halfMinute(const QString& code) {
    return code == QLatin1String("BC1") || code == QLatin1String("BC2") || code == QLatin1String("BC4") ||
           code == QLatin1String("BC5");
}

// The game counts as free when setup::erFriOrd accepts the match's class word in M.Klasse.
bool freeGame() {
    return setup::erFriOrd(M.Klasse);
}

// Each side of a mixed game plays the time of its own class; otherwise both play the match's class.
QString redClassCode() {
    return setup::erMixedOrd(M.Klasse) ? M.RKlasse : M.Klasse;
}
QString blueClassCode() {
    return setup::erMixedOrd(M.Klasse) ? M.BKlasse : M.Klasse;
}

// Moves a control sideways only, keeping its top, width and height.
void setLeft(platform::Control& c, int left) {
    c.setGeometryTwips(left, c.top(), c.width(), c.height());
}

}  // namespace

// Each lambda captures this and forwards to the member handler.
void Vemrik::connectHandlers() {
    Command11.onClick([this] { Command11_Click(); });
    Option5.onClick([this] { Option5_Click(); });
    Option6.onClick([this] { Option6_Click(); });
    Option7.onClick([this] { Option7_Click(); });
    Option8.onClick([this] { Option8_Click(); });
    Option9.onClick([this] { Option9_Click(); });
    Option10.onClick([this] { Option10_Click(); });
    Option11.onClick([this] { Option11_Click(); });
    HScroll1.onChange([this] { HScroll1_Change(); });
    HScroll2.onChange([this] { HScroll2_Change(); });
    Text1.onLostFocus([this] { Text1_LostFocus(); });
    Text2.onLostFocus([this] { Text2_LostFocus(); });
    Command12.onClick([this] { Command12_Click(); });
    Command13.onClick([this] { Command13_Click(); });
    Command6.onClick([this] { Command6_Click(); });
    Command16.onClick([this] { Command16_Click(); });
    Command14.onClick([this] { Command14_Click(); });
    Command10.onClick([this] { Command10_Click(); });
}

// Every step that fails is skipped and the load goes on: the console must open whatever happens.
void Vemrik::Form_Load() {
    using platform::skipOnFailure;
    // Both timers tick once a second. Their intervals are set here, but they stay disabled.
    skipOnFailure(QStringLiteral("Vemrik: timers"), [this] {
        Timer1.setInterval(1000);
        Timer2.setInterval(1000);
    });
    skipOnFailure(QStringLiteral("Vemrik: free-game layout"), [this] {
        // For a game that is not free, the common clock panel is hidden and Text2 goes back to its
        // design left of 120.
        if (!freeGame()) {
            SSPanel1.setVisible(false);
            setLeft(Text2, 120);
            return;
        }
        // The common clock covers the left part of the blue half: its name, class and points move right.
        SSPanel1.setVisible(true);
        // Text2 moves so its right edge stops a tenth of its width short of the frame's width.
        // With 7455 and 4500: 7455 − 4950 = 2505. Each later move builds on the one before it, so
        // the order must stay.
        setLeft(Text2, static_cast<int>(Frame3.width() - 1.1 * Text2.width()));
        setLeft(Label7, Image3.left() + Image3.width() + 20);
        setLeft(Text21, Label7.left() + Label7.width() + 10);
        setLeft(Label3, Text2.left());
        setLeft(HScroll2, Label3.left() + Label3.width() + 20);
        setLeft(Text19, HScroll2.left() + HScroll2.width() + 50);
    });
    skipOnFailure(QStringLiteral("Vemrik: side clocks of a free game"), [this] {
        if (!freeGame()) return;
        // A free game plays on the common clock, so both side clocks and both side start buttons
        // are hidden.
        for (platform::Control* c : std::initializer_list<platform::Control*>{
                 &Text4, &Text6, &Text8, &Text3, &Text5, &Text7, &Command3, &Command1})
            c->setVisible(false);
    });
    skipOnFailure(QStringLiteral("Vemrik: names"), [this] {
        Text1.setText(M.RNavn);
        Text2.setText(M.BNavn);
    });
    skipOnFailure(QStringLiteral("Vemrik: class boxes"), [this] {
        const LoadClassWords& words = loadClassWords();
        const QString& k = M.Klasse;
        // "Par BC3" starts with "P", so it is copied; "Mixed" is in the mixed list. "BC5" in Norsk
        // is in neither, so both class boxes keep their text.
        const bool copied = k == QLatin1String("BC1") || k == QLatin1String("BC2") ||
                            k == QLatin1String("BC3") || k == QLatin1String("BC4") ||
                            k.startsWith(QLatin1Char('I')) || k.startsWith(QLatin1Char('P')) ||
                            k.startsWith(QLatin1Char('T')) || words.copied.contains(k);
        if (copied) {
            Text20.setText(k);
            Text21.setText(k);
        } else if (words.mixed.contains(k)) {
            Text20.setText(M.RKlasse);
            Text21.setText(M.BKlasse);
        }
    });
    skipOnFailure(QStringLiteral("Vemrik: captions"), [this] { setLoadCaptions(); });
    skipOnFailure(QStringLiteral("Vemrik: clock boxes"), [this] {
        // The clocks show zero here. The activation writes the real time per end.
        Text3.setText(QStringLiteral("0"));
        Text5.setText(QStringLiteral("00"));
        Text4.setText(QStringLiteral("0"));
        Text6.setText(QStringLiteral("00"));
    });
    // The page always fills the main window's page area: there is nothing to maximise.
    skipOnFailure(QStringLiteral("Vemrik: start screen"), [] { Startbilde::show(); });
}

// Each control gets the caption for the language in force, or keeps its design caption.
void Vemrik::setLoadCaptions() {
    setCaptionByLanguage(Label1, kLabel1);
    setCaptionByLanguage(Frame2, kFrame2);
    setCaptionByLanguage(Frame3, kFrame3);
    setCaptionByLanguage(Label6, kClassCaption);
    setCaptionByLanguage(Label7, kClassCaption);
    setCaptionByLanguage(Label2, kLabel2);
    setCaptionByLanguage(Label3, kLabel3);
    setCaptionByLanguage(Command1, kCommand1);
    setCaptionByLanguage(Command2, kCommand2);
    setCaptionByLanguage(Command3, kCommand3);
    setCaptionByLanguage(Command4, kCommand4);
    setCaptionByLanguage(Command12, kGiveWarning);
    setCaptionByLanguage(Command13, kGiveWarning);
    setCaptionByLanguage(Command6, kReleaseWarning);
    setCaptionByLanguage(Command16, kReleaseWarning);
    // Text22 is a text box, so it gets its text directly rather than through setCaptionByLanguage.
    if (lang::hasText(kText22)) Text22.setText(lang::text(kText22));
    setCaptionByLanguage(Command18, kCommand18);
    setCaptionByLanguage(Command19, kCommand19);
    platform::OptionButton* options[] = {&Option5, &Option6, &Option7, &Option8, &Option9, &Option10};
    // kEndOptions has six rows, one for each of the six end options, taken in order.
    for (std::size_t i = 0; i < kEndOptions.size(); ++i) setCaptionByLanguage(*options[i], kEndOptions[i]);
    setCaptionByLanguage(Command11, kCommand11);
    setCaptionByLanguage(Command5, kCommand5);
    setCaptionByLanguage(Command9, kCommand9);
    setCaptionByLanguage(Command14, kCommand14);
    setCaptionByLanguage(Command10, kCommand10);
    setCaptionByLanguage(Frame1, kFrame1);
}

// The console becomes the shown page of the main window: the new-match form's Next has opened it
// for a match. Focus coming back from another window is no activation and runs none of this.
void Vemrik::Form_Activate() {
    // The player display's Text7 and Text8 take the current red and blue totals.
    Spillerform* display = Spillerform::get();
    display->Text7.setText(Text11.text());
    display->Text8.setText(Text19.text());

    // The warning buttons become usable only once a match is opened.
    Command12.setEnabled(true);
    Command13.setEnabled(true);

    if (setup::erMixedOrd(M.Klasse)) {
        Text20.setText(M.RKlasse);
        Text21.setText(M.BKlasse);
    } else {
        // Outside a mixed game both class boxes take the new-match form's Text3. That text, not
        // M.Klasse, is what the time table is matched against below.
        const QString classText = NyttSpill::get()->Text3.text();
        Text20.setText(classText);
        Text21.setText(classText);
    }

    const bool isFree = freeGame();
    SSPanel1.setVisible(isFree);
    // A free game hides the side clock boxes and the blue start button.
    if (isFree) {
        for (platform::Control* c : std::initializer_list<platform::Control*>{&Text3, &Text5, &Text7, &Text4,
                                                                              &Text6, &Text8, &Command3})
            c->setVisible(false);
    }

    // Red: the time per end with its number of ends, or the common clock of a free game.
    if (const TimeRow* row = setTimePerEnd(Text20.text(), Text3, Text5)) {
        if (row->ends == EndCount::Four) {
            Option9.setVisible(false);
            Option10.setVisible(false);
        } else if (row->ends == EndCount::Six) {
            Text16.setVisible(true);
            Text17.setVisible(true);
        }
    } else if (setup::erFriOrd(Text20.text())) {
        setCommonClock();
    }
    showLogo();
    // A TidsValg of 30 shows ends 5 and 6 whatever the red row did. It runs after the red row, so
    // it overrides a Four row's hiding.
    if (M.TidsValg == 30) {
        for (platform::Control* c :
             std::initializer_list<platform::Control*>{&Option9, &Option10, &Text16, &Text17})
            c->setVisible(true);
    }

    // Blue takes its time from the same table, but its row's number of ends is ignored.
    setTimePerEnd(Text21.text(), Text4, Text6);

    // The new match has no finished end yet.
    OmgangFerdig = false;

    // Only here, when the match opens, before any of its ends is stored (the new-match form has
    // just proposed a match number above every stored one).
    SlettKamp();

    // Each side's flag is drawn from the country stored in M.
    setup::VisFlagg(Image2, M.RLand);
    setup::VisFlagg(Image3, M.BLand);
}

// The common clock's start value: 20 or 30 minutes in the timed free game, else an hour.
void Vemrik::setCommonClock() {
    // With Norsk and the common-clock mode on, only a TidsValg of 20 or 30 is written. Any other
    // value returns at once and leaves Text3 and Text23 as they were. With TidsValg 30, both show
    // "30" and ends 5 and 6 are hidden.
    if (lang::current() == lang::Norsk && M.FellesKlokkeModus) {
        if (M.TidsValg != 20 && M.TidsValg != 30) return;
        Text3.setText(QString::number(M.TidsValg));
        Text23.setText(Text3.text());
        Option9.setVisible(false);
        Option10.setVisible(false);
        return;
    }
    // In every other case the common clock starts at 60.
    Text3.setText(QStringLiteral("60"));
    Text23.setText(Text3.text());
}

void Vemrik::showLogo() {
    // Image1 is the default, used for Norsk and Other. English and Svenska share Image5.
    platform::Image* logo = &Image1;
    switch (lang::current()) {
        case lang::Dansk:
            logo = &Image4;
            break;
        case lang::English:
        case lang::Svenska:
            logo = &Image5;
            break;
        case lang::Finnish:
            logo = &Image7;
            break;
        case lang::Norsk:
        case lang::Other:
            break;
    }
    // Only the chosen logo ends up visible; every other one is hidden.
    for (platform::Image* i : {&Image1, &Image4, &Image5, &Image6, &Image7}) i->setVisible(i == logo);
}

// A new end: the red clock back to the time per end, stopped, and its warning markers off the
// player display. In a free game the common clock keeps its time and runs on.
void Vemrik::Reset_Red() {
    // In a free game the common clock keeps running through the end: Timer1 stays enabled and only
    // the stop-common-clock button is shown. Otherwise the red timer stops and its start button
    // comes back.
    const bool isFree = freeGame();
    if (isFree) {
        Timer1.setEnabled(true);
        Command1.setVisible(false);
        Command18.setVisible(false);
        Command19.setVisible(true);
    } else {
        Timer1.setEnabled(false);
        Command1.setVisible(true);
    }
    Command2.setVisible(false);
    // The red class box picks the minutes. Outside a free game the seconds are then overwritten:
    // BC1 gives 4 and "30", BC3 gives 6 and "00". In a mixed game the code is M.RKlasse.
    setTimePerEnd(Text20.text(), Text3, Text5);
    // Each reset writes its own side's boxes only: a red reset never moves the blue clock.
    if (!isFree) Text5.setText(halfMinute(redClassCode()) ? QStringLiteral("30") : QStringLiteral("00"));
    Spillerform* display = Spillerform::get();
    // Hides each of the display's red Image1 markers.
    for (std::size_t i = 0; i < display->Image1.size(); ++i) display->Image1[i].setVisible(false);
    VisKlokkeR();
}

void Vemrik::Reset_Blue() {
    // The blue timer stops in every game, even a free one. Its start button comes back only
    // outside a free game.
    Timer2.setEnabled(false);
    Command3.setVisible(!freeGame());
    Command4.setVisible(false);
    setTimePerEnd(Text21.text(), Text4, Text6);
    // The seconds are written whatever the game, from M.BKlasse in a mixed game and from M.Klasse
    // otherwise.
    Text6.setText(halfMinute(blueClassCode()) ? QStringLiteral("30") : QStringLiteral("00"));
    Spillerform* display = Spillerform::get();
    // Hides each of the display's blue Image2 markers.
    for (std::size_t i = 0; i < display->Image2.size(); ++i) display->Image2[i].setVisible(false);
    VisKlokkeB();
}
