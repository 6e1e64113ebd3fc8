#include "timeouts/TimeOut2.h"

#include "assets/Embedded.h"
#include "timeouts/TimeOutClock.h"

using platform::Font;

namespace {

platform::Form::Design design() {
    platform::Form::Design d;
    d.caption = QStringLiteral("TimeOut");
    d.widthTwips = 23895;
    d.heightTwips = 14205;
    d.backColor = 0xFFFFFF;
    d.kind = platform::Form::Kind::TopLevel;
    return d;
}

void linje(platform::Label& l, const char* tekst, int x, int y, int w, int h) {
    l.setGeometryTwips(x, y, w, h);
    l.setCaption(QString::fromUtf8(tekst));
    l.setAlignment(platform::Align::Center);
    l.setFont(Font{72, true, false, {}});
    l.setBackColor(0xFFFFFF);
    l.setForeColor(0x000000);
}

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
    siffer(Image1[1], e::DigitPlain0, 7200, 7080, 3480, 4770);
    siffer(Image2, e::ColonPlain, 11040, 7440, 1065, 3900);
    siffer(Image1[2], e::DigitPlain5, 12600, 7080, 3465, 4770);
    siffer(Image1[3], e::DigitPlain8, 16200, 7080, 3480, 4770);

    Command1.setGeometryTwips(22200, 13200, 855, 495);
    Command1.setCaption(QStringLiteral("Lukk"));
    Command1.setBackColor(0x808080);
    Command1.setFont(Font{14.25, true, false, {}});

    Text1.setGeometryTwips(22320, 480, 615, 495);
    Text1.setText(QStringLiteral("T"));
    Text1.setBorder(false);
    Text1.setAlignment(platform::Align::Center);
    Text1.setFont(Font{8.25, false, false, {}});
    Text1.setBackColor(0x000000);

    Command1.onClick([this] { Command1_Click(); });
}

void TimeOut2::Form_Load() {
    moveToAudienceScreen();
}

void TimeOut2::Form_Activate() {}

void TimeOut2::Command1_Click() {
    unload();
}

void TimeOut2::VisTid() {
    VisTimeOutTid();
}
