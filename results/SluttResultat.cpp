/*
 * Shows the match's final outcome on the audience screen. On each activation, showOutcome takes
 * the tie-break or regular result from the match state M. It writes the winner line, score and
 * names in the current language and stores the winner's side word in VinnerFarge. Timer1 starts at
 * construction and ticks every 500 ms once Form_Load has run; each tick toggles the marker image
 * that word names, so the winner's marker blinks. A draw clears the word and both markers stay
 * hidden.
 */
#include "results/SluttResultat.h"

#include "assets/Embedded.h"
#include "shell/Language.h"
#include "shell/Startbilde.h"
#include "store/Module1.h"

namespace {

platform::Form::Design design() {
    platform::Form::Design d;
    d.caption = QStringLiteral("Sluttresultat");
    d.widthTwips = 18315;
    d.heightTwips = 9675;
    d.backColor = 0x80000001;  // the desktop colour
    d.kind = platform::Form::Kind::TopLevel;
    return d;
}

constexpr platform::Colour kWhite = 0xFFFFFF;
constexpr platform::Colour kBlack = 0x0;

using lang::Row;

// Regular time: Norsk, Dansk, English, Svenska, Finnish, then any other value (nullptr: the text
// stays as it was).
const Row kRedWins = {"Vinner : Rød spiller",  "Vinner : Rød spiller",        "The Winner : Red athøete",
                      "Vinnare : Röd spelare", "Voittaja: Punainen pelaajat", nullptr};
const Row kBlueWins = {"Vinner : Blå spiller",  "Vinner : Blå spiller",       "The Winner : Blue athlete",
                       "Vinnare : Blå spelare", "Voittaja: Sininen pelaajat", nullptr};
const Row kScore = {
    " Resultat :   ", " Resultat :   ", " Result :   ", " Resultat :   ", " Tulokset :   ", nullptr};
const Row kRedName = {
    "Rød Spiller: ", "Rød Spiller: ", "Red Athlete: ", "Röd Spelare: ", "Punainen pelaaja: ", nullptr};
const Row kBlueName = {
    "Blå Spiller : ", "Blå Spiller : ", "Blue Athlete : ", "Blå Spelare : ", "Sininen pelaaja : ", nullptr};
const Row kDraw = {"Kampen endte uavgjort",
                   "Kampen endte uafgjort",
                   "The match ended in a draw",
                   "Matchen slutade oavgjort",
                   "Tasapeli",
                   nullptr};
const Row kDrawScore = {
    "Resultat    : ", "Resultat    : ", "Result    : ", "Resultat    : ", "Tulokset    : ", nullptr};
const Row kDrawRedName = {
    "Rød spiller : ", "Rød spiller : ", "Red Athlete: ", "Rød spelare : ", "Punainen pelaajat : ", nullptr};
const Row kDrawBlueName = {"Blå spiller  : ", "Blå spiller  : ",      "Blue Athlete : ",
                           "Blå spelare  : ", "Sininen pelaajat  : ", nullptr};
const Row kDrawHeading = {"Sluttresultat", "Slutresultat", "Final result",
                          "Slutresultat",  "lopputulos",   nullptr};

// The side words that make a marker blink. Any other language value blinks with the Norwegian
// word: the winner's marker blinks in every language.
const Row kRedWord = {"Rød", "Rød", "Red", "Röd", "Punainen", "Rød"};
const Row kBlueWord = {"Blå", "Blå", "Blue", "Blå", "Sininen", "Blå"};

// Tie-break.
const Row kTieBreakRedWins = {"Vinner av Tie-Break: Rød spiller",        "Vinner av Tie-Break: Rød spiller",
                              "The Winner of Tie-Break: Red athlete",    "Vinnare av Tie-Break: Röd spelare",
                              "Tie-Breakin voittaja: Punainen pelaajat", nullptr};
// A blue lead in the tie-break is announced in Norwegian where the language has no text of its own.
const Row kTieBreakBlueWins = {"Vinner av Tie-Break: Blå spiller",       "Vinner av Tie-Break: Blå spiller",
                               "The Winner of Tie-Break: Blue athlete",  "Vinnare av Tie-Break: Blå spelare",
                               "Tie-Breakin voittaja: sininen pelaajat", "Vinner av Tie-Break: Blå spiller"};
const Row kTieNotAccepted = {
    "Uavgjort resultat aksepteres ikke", "Uavgjort resultat aksepteres ikke", "A Draw is not accepted",
    "Oavgjord resultat aksepteras inte", "Tasapeli ei ole hyväksytty",        nullptr};

// Design size of the winner line: the constructor gives Label4 this size and fitOnOneLine shrinks
// from it, so both use the same value.
constexpr double kWinnerLinePoints = 48;

// The winner line on one line: a text too wide for the label at the design's size gets a smaller
// size, so that the audience never sees it broken or its second line cut off.
void fitOnOneLine(platform::Label& label) {
    // Starting from the design size on every call lets a shorter winner text get the full size
    // back after a longer one was shrunk.
    const platform::Font design{.family = "Comic Sans MS", .points = kWinnerLinePoints, .bold = true};
    label.setFont(platform::fittedOnOneLine(design, label.caption(), label.width()));
}

// A row without text for the current language leaves the caption as it was.
void setText(platform::Label& label, const Row& row) {
    if (lang::hasText(row)) label.setCaption(lang::text(row));
}

// The value is appended only when the prefix has a text; otherwise the whole caption, value
// included, stays as it was.
void setText(platform::Label& label, const Row& prefix, const QString& value) {
    if (lang::hasText(prefix)) label.setCaption(lang::text(prefix) + value);
}

// Joins the two scores with the given separator, e.g. score(7, "  -  ", 5) gives "7  -  5"; the
// draw line uses the narrower " - ".
QString score(int red, const char* dash, int blue) {
    return QString::number(red) + QString::fromLatin1(dash) + QString::number(blue);
}

// Compares against every language's entry and skips null entries, so a side word stored in any
// language, including the Norwegian one the tie-break sets, still finds its marker. No entry is
// empty, so a cleared word matches neither row.
bool isOneOf(const QString& word, const Row& row) {
    for (const char* w : row)
        if (w && word == QString::fromUtf8(w)) return true;
    return false;
}

}  // namespace

SluttResultat::SluttResultat()
    : FormOf(design()),
      Label6(this),
      Label5(this),
      Image1(this),
      Label7(this),
      Image2(this),
      Label3(this),
      Label4(this),
      Timer1(this) {
    // Geometry, font size, alignment and design-time caption of each of the five labels, applied
    // in one loop; the captions stand until showOutcome replaces them.
    const struct {
        platform::Label* label;
        int left, top, width, height;
        double points;
        bool centred;
        const char* caption;
    } labels[] = {
        {&Label6, 960, 120, 13455, 1695, 72, true, "Sluttresultat"},
        {&Label5, 1440, 2160, 12855, 1815, 36, false, "Rød Spiller: "},
        {&Label7, 1320, 4200, 12855, 1815, 36, false, "Blå Spiller : "},
        {&Label3, 1200, 6120, 13455, 1335, 36, false, "Resultat:"},
        {&Label4, 720, 7920, 13815, 1455, kWinnerLinePoints, true, "Vinner : Rød Spiller"},
    };
    for (const auto& l : labels) {
        l.label->setGeometryTwips(l.left, l.top, l.width, l.height);
        l.label->setCaption(QString::fromUtf8(l.caption));
        l.label->setForeColor(kWhite);
        l.label->setBackColor(kBlack);
        // The heading alone is underlined.
        l.label->setFont(platform::Font{
            .family = "Comic Sans MS", .points = l.points, .bold = true, .underline = l.label == &Label6});
        l.label->setAlignment(l.centred ? platform::Align::Center : platform::Align::Left);
    }
    // Both markers show the same picture and start hidden; only showMarker makes one visible.
    const QPixmap marker = assets::embeddedPicture(QString::fromLatin1(assets::embedded::MarkerWinner));
    Image1.setGeometryTwips(360, 2280, 840, 840);
    Image2.setGeometryTwips(360, 4320, 840, 840);
    for (platform::Image* image : {&Image1, &Image2}) {
        image->setPicture(marker);
        image->setVisible(false);
    }
    // The timer runs from construction on; while VinnerFarge names no side, its ticks change
    // nothing.
    Timer1.setEnabled(true);
    Timer1.onTimer([this] { Timer1_Timer(); });
}

void SluttResultat::Form_Load() {
    moveToAudienceScreen();
    // Each tick toggles the marker, so it is on for half a second and off for half a second.
    Timer1.setInterval(500);
}

void SluttResultat::Form_Activate() {
    Startbilde::hide();
    showOutcome();
    // Must follow showOutcome, since the fit is measured on the winner line's final caption.
    fitOnOneLine(Label4);
}

void SluttResultat::showOutcome() {
    // In tie-break mode only the tie-break points decide; the heading becomes "Tie-Break" and the
    // two name lines are not rewritten.
    if (M.TieBreakModus) {
        Label6.setCaption(QStringLiteral("Tie-Break"));
        if (M.RPoengTB > M.BPoengTB) {
            setText(Label4, kTieBreakRedWins);
            setText(Label3, kScore, score(M.RPoengTB, "  -  ", M.BPoengTB));
            VinnerFarge = QStringLiteral("Rød");  // the tie-break's side words are Norwegian
            showMarker(Image1, Image2);
        } else if (M.BPoengTB > M.RPoengTB) {
            setText(Label4, kTieBreakBlueWins);
            setText(Label3, kScore, score(M.RPoengTB, "  -  ", M.BPoengTB));
            VinnerFarge = QStringLiteral("Blå");
            showMarker(Image2, Image1);
        } else {
            // Equal tie-break points give no winner, and the heading stays "Tie-Break".
            setText(Label4, kTieNotAccepted);
            noWinner();
        }
        return;
    }
    // Regular time compares the point sums; the score lists red first whichever side won.
    if (M.RPoengSum > M.BPoengSum) {
        setText(Label4, kRedWins);
        setText(Label3, kScore, score(M.RPoengSum, "  -  ", M.BPoengSum));
        setText(Label5, kRedName, M.RNavn);
        setText(Label7, kBlueName, M.BNavn);
        // The side word in the current language; any other language value gets the Norwegian word,
        // so the marker still blinks.
        VinnerFarge = lang::text(kRedWord);
        showMarker(Image1, Image2);
    } else if (M.BPoengSum > M.RPoengSum) {
        setText(Label4, kBlueWins);
        setText(Label3, kScore, score(M.RPoengSum, "  -  ", M.BPoengSum));
        setText(Label5, kRedName, M.RNavn);
        setText(Label7, kBlueName, M.BNavn);
        VinnerFarge = lang::text(kBlueWord);
        showMarker(Image2, Image1);
    } else {
        // Equal sums are a draw: the heading changes to the draw heading, both markers are hidden
        // and nothing blinks.
        setText(Label4, kDraw);
        setText(Label3, kDrawScore, score(M.RPoengSum, " - ", M.BPoengSum));
        setText(Label5, kDrawRedName, M.RNavn);
        setText(Label7, kDrawBlueName, M.BNavn);
        setText(Label6, kDrawHeading);
        noWinner();
    }
}

void SluttResultat::showMarker(platform::Image& winner, platform::Image& other) {
    // One marker at a time: a marker left by an earlier activation would blink against the winner.
    other.setVisible(false);
    winner.setVisible(true);
}

void SluttResultat::noWinner() {
    // Clearing the word stops Timer1_Timer from toggling either marker.
    VinnerFarge.clear();
    Image1.setVisible(false);
    Image2.setVisible(false);
}

void SluttResultat::Timer1_Timer() {
    // Red is tried first; the two rows share no word, so at most one marker matches.
    platform::Image* marker = isOneOf(VinnerFarge, kRedWord)    ? &Image1
                              : isOneOf(VinnerFarge, kBlueWord) ? &Image2
                                                                : nullptr;
    if (marker) marker->setVisible(!marker->visible());
}
