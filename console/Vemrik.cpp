#include "console/Vemrik.h"

#include "assets/Embedded.h"
#include "shell/MDIForm1.h"

using platform::Font;

namespace {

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

constexpr platform::Colour kBakgrunn = 0x80C0FF;
constexpr platform::Colour kHvit = 0xFFFFFF;
constexpr platform::Colour kMoerkRoed = 0xC0;
constexpr platform::Colour kMoerkBlaa = 0x800000;
constexpr platform::Colour kLysRoed = 0xC0C0FF;
constexpr platform::Colour kLysBlaa = 0xFFC0C0;
constexpr platform::Colour kGroenn = 0xC000;
constexpr platform::Colour kOransje = 0x80FF;
constexpr platform::Colour kOliven = 0xC0C0;
constexpr platform::Colour kMoerkGroenn = 0x8000;

Font skrift(double punkter, bool fet = true) {
    Font f;
    f.points = punkter;
    f.bold = fet;
    return f;
}

QPixmap bilde(const char* navn) {
    return assets::embeddedPicture(QString::fromLatin1(navn));
}

}  // namespace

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
    designWindow();
    connectHandlers();
    // Last: the clock, Next End and tie-break handlers, once every control has its design.
    connectClockAndEndHandlers();
}

void Vemrik::designWindow() {
    const Font knapp = skrift(8.25);
    const Font klokke = skrift(26);
    const Font navn = skrift(14);
    const Font tekst = skrift(9);

    auto settKnapp = [&](platform::CommandButton& b, int left, int top, int width, int height,
                         const char* tekst, platform::Colour farge, const char* ikon) {
        b.setGeometryTwips(left, top, width, height);
        b.setCaption(QString::fromUtf8(tekst));
        b.setBackColor(farge);
        b.setFont(knapp);
        if (ikon) b.setPicture(bilde(ikon));
    };
    auto settBoks = [](platform::TextBox& t, int left, int top, int width, int height, const char* tekst,
                       platform::Colour farge, const Font& f) {
        t.setGeometryTwips(left, top, width, height);
        t.setBackColor(farge);
        t.setFont(f);
        t.setText(QString::fromUtf8(tekst));
    };
    auto settEtikett = [](platform::Label& l, int left, int top, int width, int height, const char* tekst,
                          platform::Colour fore, platform::Colour back, const Font& f) {
        l.setGeometryTwips(left, top, width, height);
        l.setCaption(QString::fromUtf8(tekst));
        l.setForeColor(fore);
        l.setBackColor(back);
        l.setFont(f);
    };

    // Title and the right-hand column.
    settEtikett(Label1, 120, 120, 16290, 720, "Dommer Skjerm", kMoerkBlaa, kBakgrunn, skrift(18));
    Label1.setAlignment(platform::Align::Center);
    settKnapp(Command14, 14760, 2040, 1650, 1095, "Time Out", kOliven, assets::embedded::IconTimeOut);
    settKnapp(Command15, 14760, 4200, 1650, 600, "  Oppvarming  2 minutter", 0xC0E0FF,
              assets::embedded::IconWarmUp);
    Command15.setVisible(false);
    // Above Next End, which stays shown (disabled) while the tie-break is offered.
    settKnapp(Command9, 14760, 4920, 1650, 1095, "Start TieBreak omgang", 0xC0FFC0,
              assets::embedded::IconTieBreak);
    Command9.setVisible(false);
    settKnapp(Command11, 14760, 6240, 1650, 1095, "Start Første Omgang", kGroenn,
              assets::embedded::IconStart);
    settKnapp(Command5, 14760, 6240, 1650, 1095, "Neste Omgang", kOransje, assets::embedded::IconNextEnd);
    Command5.setVisible(false);
    settKnapp(Command10, 14520, 9720, 1890, 840, "Korrigering omgangsdata", kGroenn, nullptr);

    // Red half.
    Frame2.setGeometryTwips(120, 960, 6975, 6495);
    Frame2.setCaption(QStringLiteral("Rødt"));
    Frame2.setBackColor(kMoerkRoed);
    Frame2.setForeColor(kHvit);
    Frame2.setFont(skrift(10));
    settBoks(Text1, 120, 480, 4500, 495, "", kLysRoed, navn);
    settEtikett(Label6, 120, 1200, 1065, 375, "Klasse:", kHvit, kMoerkRoed, tekst);
    settBoks(Text20, 1320, 1140, 1935, 435, "", kLysRoed, skrift(10));
    Text20.setEnabled(false);
    Image2.setGeometryTwips(3360, 1110, 795, 495);
    Label2.setGeometryTwips(480, 1800, 975, 495);
    settEtikett(Label2, 480, 1800, 975, 495, "Rød Poeng:", kHvit, kMoerkRoed, tekst);
    HScroll1.setGeometryTwips(1680, 1890, 1095, 300);
    HScroll1.setMin(0);
    HScroll1.setMax(100);
    HScroll1.setEnabled(false);
    settBoks(Text11, 2880, 1800, 720, 495, "0", kLysRoed, navn);
    Text11.setAlignment(platform::Align::Center);
    Text11.setEnabled(false);
    settBoks(Text3, 4680, 480, 780, 1095, "0", kLysRoed, klokke);
    settBoks(Text7, 5460, 480, 180, 1095, ":", kLysRoed, klokke);
    settBoks(Text5, 5640, 480, 960, 1095, "00", kLysRoed, klokke);
    Text3.setAlignment(platform::Align::Right);
    Text7.setAlignment(platform::Align::Center);
    for (platform::TextBox* t : {&Text3, &Text7, &Text5}) t->setBorder(false);
    settKnapp(Command1, 4680, 2040, 2175, 735, "Start rød klokke", kGroenn, assets::embedded::IconStart);
    Command1.setEnabled(false);
    settKnapp(Command2, 4680, 2040, 2175, 735, "Stopp rød klokke", kOransje, assets::embedded::IconStop);
    Command2.setVisible(false);
    settKnapp(Command12, 240, 4560, 2175, 735, "Gi Advarsel", kLysRoed, assets::embedded::IconWarning);
    Command12.setEnabled(false);
    settKnapp(Command6, 2520, 4560, 2175, 735, "Løs ut Advarsel", kGroenn,
              assets::embedded::IconWarningRelease);
    Command6.setVisible(false);
    settBoks(Text27, 4800, 4560, 735, 735, "", kMoerkGroenn, navn);
    Text27.setForeColor(kHvit);
    Text27.setAlignment(platform::Align::Center);
    Text27.setVisible(false);

    // Blue half. The class row, points row and name are laid out again for a free game, where the
    // common clock covers the left part of this frame.
    Frame3.setGeometryTwips(7200, 960, 7455, 6495);
    Frame3.setCaption(QStringLiteral("Blått"));
    Frame3.setBackColor(kMoerkBlaa);
    Frame3.setForeColor(kHvit);
    Frame3.setFont(skrift(10));
    settBoks(Text2, 120, 480, 4500, 495, "", kLysBlaa, navn);
    settEtikett(Label7, 120, 1200, 1065, 375, "Klasse:", kHvit, kMoerkBlaa, tekst);
    settBoks(Text21, 1320, 1140, 1935, 435, "", kLysBlaa, skrift(10));
    Text21.setEnabled(false);
    Image3.setGeometryTwips(3360, 1110, 795, 495);
    settEtikett(Label3, 480, 1800, 975, 495, "Blå Poeng:", kHvit, kMoerkBlaa, tekst);
    HScroll2.setGeometryTwips(1680, 1890, 1095, 300);
    HScroll2.setMin(0);
    HScroll2.setMax(100);
    HScroll2.setEnabled(false);
    settBoks(Text19, 2880, 1800, 720, 495, "0", kLysBlaa, navn);
    Text19.setAlignment(platform::Align::Center);
    Text19.setEnabled(false);
    settBoks(Text4, 4800, 480, 540, 1095, "0", kLysBlaa, klokke);
    settBoks(Text8, 5340, 480, 180, 1095, ":", kLysBlaa, klokke);
    settBoks(Text6, 5520, 480, 960, 1095, "00", kLysBlaa, klokke);
    Text4.setAlignment(platform::Align::Right);
    Text8.setAlignment(platform::Align::Center);
    for (platform::TextBox* t : {&Text4, &Text8, &Text6}) t->setBorder(false);
    settKnapp(Command3, 4800, 2160, 2175, 735, "Start blå klokke", kGroenn, assets::embedded::IconStart);
    Command3.setEnabled(false);
    settKnapp(Command4, 4800, 2160, 2175, 735, "Stopp blå klokke", kOransje, assets::embedded::IconStop);
    Command4.setVisible(false);
    settKnapp(Command13, 240, 4560, 2175, 735, "Gi Advarsel", kLysBlaa, assets::embedded::IconWarning);
    Command13.setEnabled(false);
    settKnapp(Command16, 2520, 4560, 2175, 735, "Løs ut Advarsel", kGroenn,
              assets::embedded::IconWarningRelease);
    Command16.setVisible(false);
    settBoks(Text26, 4800, 4560, 735, 735, "", kMoerkGroenn, navn);
    Text26.setForeColor(kHvit);
    Text26.setAlignment(platform::Align::Center);
    Text26.setVisible(false);
    settBoks(Text10, 600, 3600, 5895, 720, "", 0xC00000, navn);
    Text10.setForeColor(kHvit);
    Text10.setAlignment(platform::Align::Center);
    Text10.setVisible(false);

    // The red notice banner lies over the lower part of the red half.
    settBoks(Text9, 600, 4560, 5895, 720, "", 0xFF, navn);
    Text9.setForeColor(kHvit);
    Text9.setAlignment(platform::Align::Center);
    Text9.setVisible(false);

    // The common clock spans the gap between the two halves.
    SSPanel1.setGeometryTwips(6120, 1440, 2055, 1215);
    SSPanel1.setBackColor(kBakgrunn);
    const Font felles = skrift(22);
    settBoks(Text23, 60, 90, 840, 735, "00", kLysRoed, felles);
    settBoks(Text24, 900, 90, 240, 735, ":", kLysRoed, felles);
    settBoks(Text25, 1140, 90, 855, 735, "00", kLysRoed, felles);
    Text23.setAlignment(platform::Align::Right);
    Text24.setAlignment(platform::Align::Center);
    for (platform::TextBox* t : {&Text23, &Text24, &Text25}) t->setBorder(false);
    settBoks(Text22, 60, 855, 1935, 300, "Felles Klokke", kLysRoed, skrift(8.25));
    Text22.setAlignment(platform::Align::Center);
    Text22.setBorder(false);
    settKnapp(Command18, 6120, 3000, 2055, 735, "Start Felles Klokke", kGroenn, assets::embedded::IconStart);
    Command18.setVisible(false);
    settKnapp(Command19, 6120, 3000, 2055, 735, "Stopp felles Klokke", kOransje, assets::embedded::IconStop);
    Command19.setVisible(false);
    Frame5.setGeometryTwips(5640, 9480, 3600, 1215);
    Frame5.setCaption(QStringLiteral("Ekstra 4 min. spilletid?"));
    Frame5.setBackColor(0x80FF80);
    Frame5.setFont(tekst);
    Frame5.setVisible(false);
    settKnapp(SSCommand1, 240, 360, 3120, 675, "Legg til 4. min. spilletid", 0x80FF80,
              assets::embedded::IconExtraTime);

    // Ends: the options in a column with each end's result beside it, the end boxes in a row above.
    const Font ende = skrift(9);
    const std::pair<platform::OptionButton*, const char*> opsjoner[] = {
        {&Option5, "Omgang 1"}, {&Option6, "Omgang 2"}, {&Option7, "Omgang 3"},
        {&Option8, "Omgang 4"}, {&Option9, "Omgang 5"}, {&Option10, "Omgang 6"}};
    platform::Label* resultater[] = {&Label4, &Label9, &Label10, &Label11, &Label12, &Label13};
    for (int i = 0; i < 6; ++i) {
        auto& [opsjon, tekstOpsjon] = opsjoner[i];
        opsjon->setGeometryTwips(10920, 8280 + i * 400, 1935, 375);
        opsjon->setCaption(QString::fromUtf8(tekstOpsjon));
        opsjon->setBackColor(kBakgrunn);
        opsjon->setFont(ende);
        opsjon->setEnabled(i == 0);
        settEtikett(*resultater[i], 12960, 8280 + i * 400, 1455, 375, "", platform::kButtonText, kBakgrunn,
                    ende);
        resultater[i]->setCaption(QStringLiteral("Omg %1 Res").arg(i + 1));
        resultater[i]->setVisible(false);
    }
    Option11.setGeometryTwips(9360, 8160, 1455, 375);
    Option11.setCaption(QStringLiteral("TieBreak"));
    Option11.setBackColor(kBakgrunn);
    Option11.setFont(ende);
    Option11.setVisible(false);
    Option11.setEnabled(false);
    platform::TextBox* omgangsbokser[] = {&Text12, &Text13, &Text14, &Text15, &Text16, &Text17};
    for (int i = 0; i < 6; ++i) {
        settBoks(*omgangsbokser[i], 9840 + i * 480, 7680, 435, 435, "", kOliven, skrift(10));
        omgangsbokser[i]->setText(QString::number(i + 1));
        omgangsbokser[i]->setAlignment(platform::Align::Center);
    }
    Text16.setVisible(false);
    Text17.setVisible(false);
    settBoks(Text18, 12720, 7680, 1200, 435, "Tie-Break", 0xFFFF, skrift(10));
    Text18.setAlignment(platform::Align::Center);
    Text18.setVisible(false);

    // Final result.
    Frame1.setGeometryTwips(5400, 7560, 3840, 1815);
    Frame1.setCaption(QStringLiteral("Sluttresultat for kampen:"));
    Frame1.setBackColor(0xC0FFC0);
    Frame1.setFont(tekst);
    Frame1.setVisible(false);
    settEtikett(Label5, 120, 330, 3600, 600, "", platform::kButtonText, 0xC0FFC0, skrift(16));
    Label5.setBorder(true);
    Label5.setAlignment(platform::Align::Center);
    settEtikett(Label8, 120, 1020, 3600, 735, "Tie-Break", 0x40C0, 0xC0FFC0, skrift(11));
    Label8.setAlignment(platform::Align::Center);

    // Notice options: kept hidden, the first stays selected.
    Frame4.setGeometryTwips(120, 9720, 4695, 1035);
    Frame4.setCaption(QStringLiteral("Opsjoner"));
    Frame4.setBackColor(kBakgrunn);
    Frame4.setVisible(false);
    const std::pair<platform::OptionButton*, const char*> varsler[] = {
        {&Option1, "Varsel om gjenstående tid gis"},
        {&Option2, "Ingen varsel gis for gjenstående tid"},
        {&Option4, "Varsel gis kun ved avsluttet tid"}};
    for (int i = 0; i < 3; ++i) {
        varsler[i].first->setGeometryTwips(120, 240 + i * 255, 4455, 255);
        varsler[i].first->setCaption(QString::fromUtf8(varsler[i].second));
        varsler[i].first->setBackColor(kBakgrunn);
    }
    Option1.setValue(true);

    // One logo per language at one place; the activation shows the one of the language in force.
    const struct {
        platform::Image* logo;
        int width;
        const char* navn;
    } logoer[] = {{&Image1, 4695, assets::embedded::ConsoleLogoNorsk},
                  {&Image4, 1815, assets::embedded::ConsoleLogoDansk},
                  {&Image5, 3855, assets::embedded::ConsoleLogoEnglish},
                  {&Image6, 4695, assets::embedded::ConsoleLogoNorsk},
                  {&Image7, 4695, assets::embedded::ConsoleLogoFinnish}};
    for (const auto& l : logoer) {
        l.logo->setGeometryTwips(120, 7560, l.width, 1215);
        l.logo->setPicture(bilde(l.navn));
        l.logo->setVisible(false);
    }

    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
}

void Vemrik::connectHandlers() {}
void Vemrik::Form_Load() {}
void Vemrik::Form_Activate() {}
void Vemrik::Reset_Red() {}
void Vemrik::Reset_Blue() {}
