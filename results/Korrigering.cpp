#include "results/Korrigering.h"

namespace {

platform::Form::Design design() {
    platform::Form::Design d;
    d.caption = QStringLiteral("Korrigering");
    d.widthTwips = 13245;
    d.heightTwips = 6855;
    d.backColor = 0xE0E0E0;
    d.resizer = false;  // the controls keep their design size and place
    d.kind = platform::Form::Kind::TopLevel;
    return d;
}

platform::Font font(double points, bool bold) {
    platform::Font f;
    f.points = points;
    f.bold = bold;
    return f;
}

constexpr platform::Colour kWhite = 0xFFFFFF;
constexpr platform::Colour kBlack = 0x0;
constexpr platform::Colour kRed = 0xFF;
constexpr platform::Colour kBlue = 0xC00000;
constexpr platform::Colour kGrey = 0xE0E0E0;

// Frames: left and top on the window.
constexpr int kFrameTop = 1920;
constexpr int kFrame3Left = 4800, kFrame2Left = 7440, kFrame1Left = 9960;

// Top of each row on the window (the gap before end 5 is wider).
constexpr int kRowTop[6] = {3120, 3480, 3840, 4200, 4680, 5040};

// Column boxes: left on the window and width. The boxes of the points and time columns belong to
// their frames in the design; they lie on the window here, in front of the frames at the same
// places, as one control array cannot span several containers.
constexpr struct {
    int left, width;
} kColumn[7] = {
    {3600, 735},                // end number
    {kFrame3Left + 360, 735},   // red points
    {kFrame3Left + 1440, 735},  // blue points
    {kFrame2Left + 240, 975},   // red minutes
    {kFrame2Left + 1320, 975},  // red seconds
    {kFrame1Left + 240, 975},   // blue minutes
    {kFrame1Left + 1320, 975},  // blue seconds
};

}  // namespace

Korrigering::Korrigering()
    : FormOf(design()),
      Label1(this),
      Label2(this),
      Label3(this),
      Label5(this),
      Frame3(this),
      Label6(this, &Frame3),
      Label7(this, &Frame3),
      Frame2(this),
      Label8(this, &Frame2),
      Label9(this, &Frame2),
      Frame1(this),
      Label10(this, &Frame1),
      Label11(this, &Frame1),
      Text1(this),
      Text2(this),
      Text3(this),
      Text4(this),
      Text5(this),
      Text6(this),
      Command2(this),
      Command1(this) {
    const platform::Font line = font(12, false);
    const platform::Font small = font(9.75, false);
    const platform::Font frameCaption = font(12, true);

    Label1.setGeometryTwips(4080, 120, 4695, 375);
    Label1.setCaption(QStringLiteral("Korrigering av data i pågående match..."));
    Label2.setGeometryTwips(840, 960, 6135, 375);
    Label2.setCaption(QStringLiteral("Kamp Nr.:"));
    Label3.setGeometryTwips(840, 1320, 6495, 375);
    Label3.setCaption(QStringLiteral("Kamp Navn:"));
    for (platform::Label* l : {&Label1, &Label2, &Label3}) {
        l->setFont(line);
        l->setBackColor(kGrey);
    }
    Label5.setGeometryTwips(3600, 2400, 855, 615);
    Label5.setCaption(QStringLiteral("Omgang nr"));

    Frame3.setGeometryTwips(kFrame3Left, kFrameTop, 2535, 3615);
    Frame3.setCaption(QStringLiteral("Poeng"));
    Frame3.setBackColor(kGrey);
    Label6.setGeometryTwips(480, 480, 735, 615);
    Label6.setCaption(QStringLiteral("Røde poeng"));
    Label6.setForeColor(kWhite);
    Label6.setBackColor(kRed);
    Label7.setGeometryTwips(1440, 480, 735, 615);
    Label7.setCaption(QStringLiteral("Blå poeng"));
    Label7.setForeColor(kWhite);
    Label7.setBackColor(kBlue);

    Frame2.setGeometryTwips(kFrame2Left, kFrameTop, 2535, 3615);
    Frame2.setCaption(QStringLiteral("Rød Tid:"));
    Frame2.setForeColor(kWhite);
    Frame2.setBackColor(kRed);
    Label8.setGeometryTwips(360, 480, 855, 615);
    Label8.setCaption(QStringLiteral("Rød tid i min."));
    Label9.setGeometryTwips(1440, 480, 855, 615);
    Label9.setCaption(QStringLiteral("Rød tid i sek."));

    Frame1.setGeometryTwips(kFrame1Left, kFrameTop, 2535, 3615);
    Frame1.setCaption(QStringLiteral("Blå Tid:"));
    Frame1.setForeColor(kWhite);
    Frame1.setBackColor(kBlue);
    Label10.setGeometryTwips(360, 480, 855, 615);
    Label10.setCaption(QStringLiteral("Blå tid i min."));
    Label11.setGeometryTwips(1440, 480, 855, 615);
    Label11.setCaption(QStringLiteral("Blå tid i sek."));

    for (platform::Frame* f : {&Frame3, &Frame2, &Frame1}) f->setFont(frameCaption);
    for (platform::Label* l : {&Label5, &Label6, &Label7, &Label8, &Label9, &Label10, &Label11}) {
        l->setFont(small);
        l->setAlignment(platform::Align::Center);
        l->setWordWrap(true);
    }
    for (platform::Label* l : {&Label5, &Label8, &Label9, &Label10, &Label11}) {
        l->setForeColor(kBlack);
        l->setBackColor(kGrey);
    }

    const platform::Font boxFont = font(9.75, true);
    for (int end = 1; end <= 6; ++end) {
        auto& boxes = row(end);
        for (int c = 0; c < 7; ++c) {
            boxes[c].setGeometryTwips(kColumn[c].left, kRowTop[end - 1], kColumn[c].width, 285);
            boxes[c].setAlignment(platform::Align::Center);
            boxes[c].setFont(boxFont);
            if (end > 4) boxes[c].setVisible(false);
        }
        boxes[0].setEnabled(false);
    }

    Command2.setGeometryTwips(6720, 6000, 2775, 615);
    Command2.setCaption(QStringLiteral("Oppdater Data"));
    Command2.setFont(font(13.5, true));
    Command1.setGeometryTwips(11520, 5880, 1455, 615);
    Command1.setCaption(QStringLiteral("Ferdig"));
    Command1.setFont(frameCaption);
    Command1.setBackColor(0xC0C0C0);

    Command1.onClick([this] { Command1_Click(); });
    Command2.onClick([this] { Command2_Click(); });
}

platform::ControlArray<platform::TextBox, 7>& Korrigering::row(int end) {
    switch (end) {
        case 1:
            return Text1;
        case 2:
            return Text2;
        case 3:
            return Text3;
        case 4:
            return Text4;
        case 5:
            return Text5;
        default:
            return Text6;
    }
}

void Korrigering::Form_Load() {}
void Korrigering::Form_Activate() {}
void Korrigering::Les_Omgangsdata() {}
void Korrigering::Lagre_Omgangsdata() {}
void Korrigering::Command1_Click() {}
void Korrigering::Command2_Click() {}
