/*
 * Builds the audience's time-out display and restyles it each time it is activated. The
 * constructor lays out the two text lines, the four digit images with their colon, the close
 * button and the small box, showing embedded pictures until the first real drawing. Activation
 * looks up the kind held in the match state in a table of looks, applies that row's captions and
 * colours, and then draws the clock for that kind from the time-out window's boxes. Loading only
 * moves the window to the audience screen, so activation does all the restyling and runs again
 * each time the window comes to the front.
 */
#include "timeouts/TimeOut2.h"

#include <optional>

#include "assets/Embedded.h"
#include "shell/Language.h"
#include "store/Module1.h"
#include "timeouts/TimeOutClock.h"

using platform::Font;

namespace {

// Window size is given in twips; the white background is what the non-side kinds keep, since their
// table rows also use white.
platform::Form::Design design() {
    platform::Form::Design d;
    d.caption = QStringLiteral("TimeOut");
    d.widthTwips = 23895;
    d.heightTwips = 14205;
    d.backColor = 0xFFFFFF;
    d.kind = platform::Form::Kind::TopLevel;
    return d;
}

constexpr platform::Colour kHvit = 0xFFFFFF;
constexpr platform::Colour kRoed = 0xFF;
constexpr platform::Colour kMoerkBlaa = 0xC00000;
constexpr platform::Colour kKnappetekst = platform::kButtonText;
// An empty optional means Label1's text colour is left as it was, as for the warm-up and the
// new-end pause.
constexpr std::optional<platform::Colour> kUendret;

// The two lines of a kind.  Norsk, Dansk, English, Svenska, Finnish; any other value keeps them.
const lang::Row kRoedSide = {"Rød   ", "Rød   ", "Red   ", "Röd   ", "Punainen ", nullptr};
// Each row holds one text per language in the order named above, ending in nullptr.
const lang::Row kBlaaSide = {"Blå   ", "Blå   ", "Blue   ", "Blå   ", "Sininen ", nullptr};
const lang::Row kMedisinsk = {"Medisinsk Time Out  ", "Medicinsk Time Out  ",    "Medical Time Out  ",
                              "Medicinsk Time Out  ", "Lääketieteellinen aika ", nullptr};
const lang::Row kTeknisk = {"Teknisk Time Out  ", "Teknisk Time Out  ", "Technical Time Out  ",
                            "Teknisk Time Out  ", "Tekninen aika  ",    nullptr};
const lang::Row kTekniskBlaa = {"Teknisk Time Out  ", "Teknisk Time Out  ", "Technical Time Out  ",
                                "Teknisk Time Out  ", "Tekninen aika ",     nullptr};
const lang::Row kIngen = {"", "", "", "", "", nullptr};
const lang::Row kOppvarming = {"Oppvarming", "Oppvarming", "Warm Up", "Uppvärmning", "Lämmitellä", nullptr};

// One row per kind: kode is compared exactly with the match state's TimeOutKode, and only the
// first row that matches is applied.
struct KindLook {
    const char* kode;
    lang::Row side;                             // Label2
    const lang::Row* type;                      // Label1; nullptr leaves it
    platform::Colour bakgrunn;                  // the window, both lines and Text1
    platform::Colour sideFarge;                 // Label2's text
    std::optional<platform::Colour> typeFarge;  // Label1's text
};

// Any other kind (none yet, or extra time granted) leaves captions and colours as they are.
const KindLook kKinds[] = {
    {"R_Med", kRoedSide, &kMedisinsk, kRoed, kHvit, kHvit},
    {"R_Tech", kRoedSide, &kTeknisk, kRoed, kHvit, kHvit},
    {"B_Med",
     {"Blå   ", "Blå   ", "Blue   ", "Blå   ", "BSininen ", nullptr},
     &kMedisinsk,
     kMoerkBlaa,
     kHvit,
     kHvit},
    {"B_Tech", kBlaaSide, &kTekniskBlaa, kMoerkBlaa, kHvit, kHvit},
    {"Warm_Up", kOppvarming, &kIngen, kHvit, kKnappetekst, kUendret},
    {"Straffe",
     {"  Straffe    ", "  Straffe    ", "  Penalty    ", "  Straff    ", "  Rangaistus    ", nullptr},
     &kIngen,
     kHvit,
     kKnappetekst,
     kKnappetekst},
    {"Omgang",
     {"Ny omgang", "Ny runde", "New End", "Ny omgång", "Uusi kierros", nullptr},
     &kIngen,
     kHvit,
     kKnappetekst,
     kUendret},
    {"Oppvarming", kOppvarming, nullptr, kHvit, kKnappetekst, kKnappetekst},
};

// Base font of both lines; settLinje may shrink its size for a long text, and linje restores it at
// design time.
const Font kLinjeskrift{.family = "Comic Sans MS", .points = 72, .bold = true};

// A line's text on one line: a text too wide for the line at the design's size gets a smaller
// size, so that the audience never sees it broken or cut off.
void settLinje(platform::Label& l, const QString& tekst) {
    // The caption is set before fitting, and the fit is measured against the label's current
    // width, so the label must already have its geometry.
    l.setCaption(tekst);
    l.setFont(platform::fittedOnOneLine(kLinjeskrift, tekst, l.width()));
}

// Design-time line: centred black text on white at the full line font, replaced on the first
// activation with a matching kind.
void linje(platform::Label& l, const char* tekst, int x, int y, int w, int h) {
    l.setGeometryTwips(x, y, w, h);
    l.setCaption(QString::fromUtf8(tekst));
    l.setAlignment(platform::Align::Center);
    l.setFont(kLinjeskrift);
    l.setBackColor(0xFFFFFF);
    l.setForeColor(0x000000);
}

// The design's digits come from embedded pictures; the clock drawing later loads pictures from the
// program folder over them.
void siffer(platform::Image& i, const char* bilde, int x, int y, int w, int h) {
    i.setGeometryTwips(x, y, w, h);
    i.setPicture(assets::embeddedPicture(QString::fromLatin1(bilde)));
}

}  // namespace

TimeOut2::TimeOut2()
    : FormOf(design()), Label2(this), Label1(this), Image1(this), Image2(this), Command1(this), Text1(this) {
    namespace e = assets::embedded;
    linje(Label2, "Rød /  Blå", 5400, 720, 13575, 2175);
    linje(Label1, "Time out ", 4920, 3240, 14775, 2055);

    // The design reads 00:58 in plain black digits until the first drawing.
    siffer(Image1[0], e::DigitPlain0, 3480, 7080, 3840, 4770);
    // Image1 index 1 is the units of minutes; together with indexes 2 and 3 the design reads
    // 00:58.
    siffer(Image1[1], e::DigitPlain0, 7200, 7080, 3480, 4770);
    siffer(Image2, e::ColonPlain, 11040, 7440, 1065, 3900);
    siffer(Image1[2], e::DigitPlain5, 12600, 7080, 3465, 4770);
    siffer(Image1[3], e::DigitPlain8, 16200, 7080, 3480, 4770);

    Command1.setGeometryTwips(22200, 13200, 855, 495);
    Command1.setCaption(QStringLiteral("Lukk"));
    Command1.setBackColor(0x808080);
    Command1.setFont(Font{.family = "Comic Sans MS", .points = 14.25, .bold = true});

    // Its background starts black and is set to the kind's background colour on activation.
    Text1.setGeometryTwips(22320, 480, 615, 495);
    Text1.setText(QStringLiteral("T"));
    Text1.setBorder(false);
    Text1.setAlignment(platform::Align::Center);
    Text1.setFont(Font{.family = "MS Sans Serif", .points = 8.25});
    Text1.setBackColor(0x000000);

    Command1.onClick([this] { Command1_Click(); });
}

void TimeOut2::Form_Load() {
    moveToAudienceScreen();
}

void TimeOut2::Form_Activate() {
    // The kind is read on every activation, so showing the window again after a new kind button
    // restyles it.
    const QString& kode = M.TimeOutKode;
    for (const KindLook& k : kKinds) {
        if (kode != QLatin1String(k.kode)) continue;
        // Only when the row has text for the current language is the line replaced; otherwise the
        // previous caption stays.
        if (lang::hasText(k.side)) settLinje(Label2, lang::text(k.side));
        // A nullptr type leaves Label1 untouched without asking for its text.
        if (k.type && lang::hasText(*k.type)) settLinje(Label1, lang::text(*k.type));
        // The form, both lines and the small box all take the row's background, so the side's
        // colour fills the whole screen.
        setBackColor(k.bakgrunn);
        for (platform::Control* c :
             {static_cast<platform::Control*>(&Label1), static_cast<platform::Control*>(&Label2),
              static_cast<platform::Control*>(&Text1)})
            c->setBackColor(k.bakgrunn);
        Label2.setForeColor(k.sideFarge);
        if (k.typeFarge) Label1.setForeColor(*k.typeFarge);
        break;
    }
    // Drawn after the look and for any kind, so a kind with no table row, such as the extra-time
    // codes, still gets plain digits.
    VisTimeOutTidForKode(kode);
}

void TimeOut2::Command1_Click() {
    // Closes only the display; the time-out window and its countdown carry on.
    unload();
}

void TimeOut2::VisTid() {
    VisTimeOutTid();
}
