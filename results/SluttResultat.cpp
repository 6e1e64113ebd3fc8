#include "results/SluttResultat.h"

#include "assets/Embedded.h"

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
        {&Label4, 720, 7920, 13815, 1455, 48, true, "Vinner : Rød Spiller"},
    };
    for (const auto& l : labels) {
        l.label->setGeometryTwips(l.left, l.top, l.width, l.height);
        l.label->setCaption(QString::fromUtf8(l.caption));
        l.label->setForeColor(kWhite);
        l.label->setBackColor(kBlack);
        platform::Font f;
        f.points = l.points;
        f.bold = true;
        l.label->setFont(f);
        l.label->setAlignment(l.centred ? platform::Align::Center : platform::Align::Left);
    }
    const QPixmap marker = assets::embeddedPicture(QString::fromLatin1(assets::embedded::MarkerWinner));
    Image1.setGeometryTwips(360, 2280, 840, 840);
    Image2.setGeometryTwips(360, 4320, 840, 840);
    for (platform::Image* image : {&Image1, &Image2}) {
        image->setPicture(marker);
        image->setVisible(false);
    }
    Timer1.setEnabled(true);
    Timer1.onTimer([this] { Timer1_Timer(); });
}

void SluttResultat::Form_Load() {}
void SluttResultat::Form_Activate() {}
void SluttResultat::Timer1_Timer() {}
void SluttResultat::showMarker(platform::Image&, platform::Image&) {}
