#include "display/Spillerform.h"

#include <QFrame>
#include <QLabel>

#include "assets/Embedded.h"

using platform::Align;
using platform::Colour;
using platform::Font;

namespace {

constexpr Colour kHvit = 0xFFFFFF;
constexpr Colour kGraa = 0xE0E0E0;
constexpr Colour kRoed = 0xFF;
constexpr Colour kMoerkBlaa = 0xC00000;
constexpr Colour kOransje = 0x80FF;
constexpr Colour kMoerkRoed = 0xC0;
constexpr Colour kMarineBlaa = 0x800000;
constexpr Colour kOliven = 0xC0C0;
constexpr Colour kGul = 0xFFFF;

platform::Form::Design design() {
    platform::Form::Design d;
    d.caption = QStringLiteral("Form2");
    d.widthTwips = 17205;
    d.heightTwips = 8130;
    d.backColor = kGraa;
    d.kind = platform::Form::Kind::TopLevel;
    return d;
}

Font skrift(double punkter, bool fet = true) {
    Font f;
    f.points = punkter;
    f.bold = fet;
    return f;
}

void settOppTekst(platform::TextBox& boks, int venstre, int topp, int bredde, int hoeyde, Colour bak,
                  Colour forgrunn, const Font& font, const QString& tekst) {
    boks.setGeometryTwips(venstre, topp, bredde, hoeyde);
    boks.setBackColor(bak);
    boks.setForeColor(forgrunn);
    boks.setFont(font);
    boks.setAlignment(Align::Center);
    boks.setText(tekst);
}

void settOppBilde(platform::Image& bilde, int venstre, int topp, int bredde, int hoeyde, const char* navn) {
    bilde.setGeometryTwips(venstre, topp, bredde, hoeyde);
    if (navn) bilde.setPicture(assets::embeddedPicture(QString::fromLatin1(navn)));
}

void settOppPanel(platform::SSPanel& panel, int venstre, int topp, int bredde, int hoeyde, Colour bak,
                  const QString& tekst) {
    panel.setGeometryTwips(venstre, topp, bredde, hoeyde);
    panel.setBackColor(bak);
    panel.setForeColor(kHvit);
    panel.setFont(skrift(20.25));
    panel.setCaption(tekst);
}

// The flags stand in a thin frame of their own.
void enkelRamme(platform::Image& bilde) {
    if (auto* l = qobject_cast<QLabel*>(bilde.widget())) l->setFrameStyle(QFrame::Box | QFrame::Plain);
}

}  // namespace

Spillerform::Spillerform()
    : FormOf(design()),
      SSPanel1(this),
      SSPanel2(this),
      SSPanel3(this),
      Text1(this, &SSPanel1),
      Text2(this, &SSPanel2),
      Image11(this, &SSPanel1),
      Image12(this, &SSPanel2),
      Image4(this, &SSPanel1),
      Image6(this, &SSPanel1),
      Image5(this, &SSPanel2),
      Image7(this, &SSPanel2),
      Image10(this, &SSPanel3),
      Text7(this, &SSPanel1),
      Text8(this, &SSPanel2),
      Image8(this, &SSPanel1),
      Image9(this, &SSPanel2),
      Text9(this, &SSPanel1),
      Text10(this, &SSPanel2),
      Image1(this, &SSPanel1),
      Image2(this, &SSPanel2),
      Text11(this),
      Text12(this),
      Text13(this),
      Text14(this),
      Text15(this),
      Text16(this),
      Text17(this),
      Image3(this),
      Command1(this),
      Timer1(this) {
    settOppPanel(SSPanel1, 0, 0, 8655, 7215, kRoed, QStringLiteral("Rød"));
    settOppPanel(SSPanel2, 8640, 0, 8535, 7215, kMoerkBlaa, QStringLiteral("Blå"));
    settOppPanel(SSPanel3, 4560, 2160, 7935, 2415, kOransje, QString());

    settOppTekst(Text1, 840, 1020, 7455, 1005, kRoed, kHvit, skrift(36), QStringLiteral("Rød"));
    settOppTekst(Text2, 1080, 960, 7095, 1080, kMoerkBlaa, kHvit, skrift(36), QStringLiteral("Blå"));
    Text1.setBorder(false);
    Text2.setBorder(false);

    settOppBilde(Image11, 7440, 120, 1005, 600, nullptr);
    settOppBilde(Image12, 7320, 195, 1005, 600, nullptr);
    enkelRamme(Image11);
    enkelRamme(Image12);

    // The red clock in the red half; the common clock's four digits lie in its own panel.
    const int roedVenstre[] = {480, 2040, 4200, 6000};
    const int blaaVenstre[] = {480, 2040, 4320, 6000};
    const int felles[] = {240, 1920, 4320, 6000};
    const int topp[] = {2280, 2280, 2400, 2400};
    for (int i = 4; i < 8; ++i) {
        Image4[i].widget()->setParent(SSPanel3.widget());
        Image4[i].setVisible(true);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        settOppBilde(Image4[i], roedVenstre[i], topp[i], 1665, 2130, assets::embedded::DigitRed0);
        settOppBilde(Image5[i], blaaVenstre[i], topp[i], 1665, 2130, assets::embedded::DigitBlue0);
        settOppBilde(Image4[i + 4], felles[i], 120, 1665, 2130, assets::embedded::DigitRed0);
    }
    settOppBilde(Image6, 3720, 2640, 570, 1515, assets::embedded::DisplayColonRed);
    settOppBilde(Image7, 3840, 2640, 450, 1515, assets::embedded::DisplayColonBlue);
    settOppBilde(Image10, 3600, 120, 690, 2130, assets::embedded::DisplayColonCommon);

    settOppTekst(Text7, 720, 4800, 1800, 1035, kRoed, kHvit, skrift(72), QString());
    settOppTekst(Text8, 600, 4800, 1800, 1035, kMoerkBlaa, kHvit, skrift(72), QString());

    settOppBilde(Image8, 3360, 4680, 1200, 1080, assets::embedded::MarkerWinner);
    settOppBilde(Image9, 3360, 4560, 1200, 1080, assets::embedded::MarkerWinner);
    Image8.setVisible(false);
    Image9.setVisible(false);

    // Each next warning marker lies 480 further left, overlapping its neighbour.
    for (std::size_t i = 0; i < 6; ++i) {
        const int venstre = 7320 - 480 * static_cast<int>(i);
        settOppBilde(Image1[i], venstre, 4680, 960, 840, assets::embedded::MarkerWarning);
        settOppBilde(Image2[i], i == 0 ? 7200 : venstre, 4680, 960, 840, assets::embedded::MarkerWarning);
        Image1[i].setVisible(false);
        Image2[i].setVisible(false);
    }

    const QString vinner = QStringLiteral("* * * Vinner * * *");
    settOppTekst(Text9, 3360, 6200, 4695, 600, kMoerkRoed, kHvit, skrift(20.25), vinner);
    settOppTekst(Text10, 3120, 6200, 4935, 600, kMarineBlaa, kHvit, skrift(20.25), vinner);
    Text9.setVisible(false);
    Text10.setVisible(false);

    platform::TextBox* omganger[] = {&Text11, &Text12, &Text13, &Text14, &Text15, &Text16};
    for (int i = 0; i < 6; ++i)
        settOppTekst(*omganger[i], 6480 + 480 * i, 7560, 375, 375, kOliven, 0, skrift(13.5, false),
                     QString::number(i + 1));
    Text15.setVisible(false);
    Text16.setVisible(false);
    settOppTekst(Text17, 9600, 7440, 1935, 450, kGul, 0, skrift(17.25), QStringLiteral("Tie-Break"));
    Text17.setVisible(false);

    settOppBilde(Image3[0], 120, 7440, 3375, 615, assets::embedded::DisplayLogoNorsk);
    settOppBilde(Image3[1], 1080, 7200, 1575, 855, assets::embedded::DisplayLogoDansk);
    settOppBilde(Image3[2], 600, 7320, 2415, 735, assets::embedded::DisplayLogoEnglish);
    settOppBilde(Image3[3], 120, 7440, 3375, 615, assets::embedded::DisplayLogoSvenska);
    settOppBilde(Image3[4], 120, 7440, 3375, 615, assets::embedded::DisplayLogoFinnish);
    for (std::size_t i = 0; i < Image3.size(); ++i) Image3[i].setVisible(false);

    Command1.setGeometryTwips(15840, 7560, 615, 375);
    Command1.setFont(skrift(9.75));
    Command1.setCaption(QStringLiteral("Lukk"));
    Command1.onClick([this] { Command1_Click(); });

    // Enabled from design with no interval: it ticks only once the load has given it one.
    Timer1.onTimer([this] { Timer1_Timer(); });
    Timer1.setEnabled(true);
}

void Spillerform::Form_Load() {}
void Spillerform::Form_Activate() {}
void Spillerform::Form_Unload() {}
void Spillerform::Timer1_Timer() {}
void Spillerform::Command1_Click() {}
