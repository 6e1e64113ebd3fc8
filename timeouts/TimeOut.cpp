#include "timeouts/TimeOut.h"

#include "assets/Embedded.h"
#include "shell/Language.h"
#include "store/Module1.h"

using platform::Font;

namespace {

platform::Form::Design design() {
    platform::Form::Design d;
    d.caption = QStringLiteral("Time Out");
    d.widthTwips = 15060;
    d.heightTwips = 11505;
    d.backColor = 0x404040;
    d.kind = platform::Form::Kind::TopLevel;
    return d;
}

constexpr platform::Colour kHvit = 0xFFFFFF;
constexpr platform::Colour kMoerkGraa = 0x404040;
constexpr platform::Colour kGraa = 0x808080;

Font skrift(double punkter) {
    return Font{punkter, true, false, {}};
}

void knapp(platform::CommandButton& b, const char* tekst, platform::Colour farge, double punkter, int x,
           int y, int w, int h, const char* ikon) {
    b.setGeometryTwips(x, y, w, h);
    b.setCaption(QString::fromUtf8(tekst));
    b.setBackColor(farge);
    b.setFont(skrift(punkter));
    if (ikon) b.setPicture(assets::embeddedPicture(QString::fromLatin1(ikon)));
}

// The large clock: flat white digits on the window's dark grey.
void klokkeboks(platform::TextBox& t, const char* tekst, int x, int w) {
    t.setGeometryTwips(x, 720, w, 2025);
    t.setText(QString::fromLatin1(tekst));
    t.setBackColor(kMoerkGraa);
    t.setForeColor(kHvit);
    t.setBorder(false);
    t.setAlignment(platform::Align::Center);
    t.setFont(skrift(72));
}

void valg(platform::OptionButton& o, const char* tekst, int y, int h) {
    o.setGeometryTwips(9000, y, 1935, h);
    o.setCaption(QString::fromUtf8(tekst));
    o.setBackColor(kGraa);
    o.setForeColor(kHvit);
    o.setFont(skrift(14.25));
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
    if (window()) window()->move(4, 27);  // left 60, top 405 twips on the primary screen

    Label1.setGeometryTwips(1200, 0, 12495, 1455);
    Label1.setCaption(QStringLiteral("Time Out"));
    Label1.setBackColor(kMoerkGraa);
    Label1.setForeColor(kHvit);
    Label1.setAlignment(platform::Align::Center);
    Label1.setFont(skrift(36));

    knapp(Command1, "  Medisinsk  10 minutter", 0x0000FF, 17.25, 3360, 1800, 3135, 1455, e::IconMedical);
    knapp(Command2, "   Teknisk 10 minutter", 0x0000FF, 17.25, 3360, 3600, 3135, 1575, e::IconTechnical);
    knapp(Command3, "  Medisinsk  10 minutter", 0xFF8080, 17.25, 6960, 1800, 3255, 1455, e::IconMedical);
    knapp(Command4, "  Teknisk  10 minutter", 0xFF8080, 17.25, 6960, 3600, 3255, 1575, e::IconTechnical);
    knapp(Command6, " Oppvarming 2 minutter", 0x00C000, 15, 10800, 1800, 2895, 1455, e::IconWarmUp);
    knapp(Command10, "       Straffe     1 minutt", 0x0080FF, 15, 10800, 3600, 2895, 1455, e::IconPenalty);
    knapp(Command11, "   Ny omgang  1 minutt", 0x00C000, 15, 6960, 5520, 3255, 1455, e::IconNextEnd);
    knapp(Command12, "Tillegg 4 min.", 0xC0FFC0, 15, 3360, 5880, 3135, 1095, e::IconExtraTime);
    knapp(Command13, "Tillegg 6 min.", 0xC0FFC0, 15, 10800, 5880, 2895, 1095, e::IconExtraTime);

    Frame1.setGeometryTwips(360, 7920, 14415, 3255);
    Frame1.setCaption(QStringLiteral("Kontroll av Timere"));
    Frame1.setBackColor(kGraa);
    Frame1.setForeColor(kHvit);
    Frame1.setFont(skrift(12));

    knapp(Command9, "Tilbake til Dommer skjerm", 0x80C0FF, 15.75, 600, 1080, 2895, 1455, e::IconReturn);
    knapp(Command5, "Reset Timere", 0x0080FF, 15.75, 600, 480, 1575, 855, nullptr);
    Command5.setVisible(false);

    klokkeboks(Text7, "0", 4200, 1875);
    klokkeboks(Text1, ": ", 6000, 705);
    klokkeboks(Text8, "00", 6600, 2055);

    valg(Option1, "1 minutt", 720, 375);
    valg(Option2, "2 minutter", 1200, 435);
    Option1.setValue(true);

    knapp(Command7, "Start Timer", 0x00C000, 14.25, 11280, 720, 2415, 1335, e::IconStart);
    knapp(Command8, "Stopp Timer", 0x0080FF, 14.25, 11280, 720, 2415, 1335, e::IconStop);
    Command8.setVisible(false);

    Text11.setGeometryTwips(9120, 2160, 5055, 540);
    Text11.setText(QString::fromUtf8("< 30 sekunder gjenstår"));
    Text11.setBackColor(0xC0C0C0);
    Text11.setAlignment(platform::Align::Center);
    Text11.setFont(skrift(17.25));
    Text11.setVisible(false);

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

void TimeOut::Form_Load() {}
void TimeOut::Form_Activate() {}
void TimeOut::Form_Unload() {
    M.TimeOutAktiv = false;
}
void TimeOut::Option1_Click() {}
void TimeOut::Option2_Click() {}
