#include "results/Resultater.h"

namespace {

platform::Form::Design design() {
    platform::Form::Design d;
    d.caption = QStringLiteral("Resultater");
    d.widthTwips = 17775;
    d.heightTwips = 8445;
    d.backColor = 0xC0E0FF;
    d.kind = platform::Form::Kind::TopLevel;
    return d;
}

platform::Font font(double points, bool bold) {
    platform::Font f;
    f.points = points;
    f.bold = bold;
    return f;
}

}  // namespace

Resultater::Resultater()
    : FormOf(design()),
      Label1(this),
      MSFlexGrid1(this),
      Command3(this),
      Frame1(this),
      Command1(this, &Frame1),
      Label2(this, &Frame1),
      Combo1(this, &Frame1),
      Command4(this),
      Command2(this) {
    const platform::Font button = font(14.25, true);

    Label1.setGeometryTwips(4560, 0, 4695, 495);
    Label1.setCaption(QStringLiteral("Kamp Resultater"));
    Label1.setBackColor(0xC0E0FF);
    Label1.setFont(font(15.75, true));
    Label1.setAlignment(platform::Align::Center);

    MSFlexGrid1.setGeometryTwips(0, 480, 14615, 7815);

    Command3.setGeometryTwips(14640, 600, 3015, 1455);
    Command3.setCaption(QStringLiteral("Vis  Kampresultater fra database"));
    Command3.setBackColor(0x80C0FF);
    Command3.setFont(button);

    Frame1.setGeometryTwips(14640, 2880, 3015, 2535);
    Frame1.setBackColor(0xFFC0C0);
    Command1.setGeometryTwips(120, 240, 2775, 1455);
    Command1.setCaption(QStringLiteral("Vis  Kampresultater for TieBreak"));
    Command1.setBackColor(0xFFFFC0);
    Command1.setFont(button);
    Label2.setGeometryTwips(120, 1800, 1455, 495);
    Label2.setCaption(QStringLiteral("Velg kamp Nr.:"));
    Label2.setBackColor(0xFFC0C0);
    Label2.setFont(font(9.75, true));
    Combo1.setGeometryTwips(1680, 1800, 1095, 315);
    Combo1.setText(QStringLiteral("Combo1"));

    Command4.setGeometryTwips(14640, 5520, 3015, 1215);
    Command4.setCaption(QStringLiteral("Slett database innehold"));
    Command4.setBackColor(0x80C0FF);
    Command4.setFont(button);

    Command2.setGeometryTwips(14640, 6840, 3015, 975);
    Command2.setCaption(QStringLiteral("Lukk Resultater"));
    Command2.setBackColor(0x80FF);
    Command2.setFont(button);

    Combo1.onChange([this] { Combo1_Change(); });
    Combo1.onClick([this] { Combo1_Click(); });
    Command1.onClick([this] { Command1_Click(); });
    Command2.onClick([this] { Command2_Click(); });
    Command3.onClick([this] { Command3_Click(); });
    Command4.onClick([this] { Command4_Click(); });
}

void Resultater::Form_Load() {}
void Resultater::Form_Activate() {}
void Resultater::Les_DataBase() {}
void Resultater::Vis_Resultater_TB() {}
void Resultater::Combo1_Change() {}
void Resultater::Combo1_Click() {}
void Resultater::Command1_Click() {}
void Resultater::Command2_Click() {}
void Resultater::Command3_Click() {}
void Resultater::Command4_Click() {}
void Resultater::list(const QString&, const QVariantList&, const QString&) {}
void Resultater::setMatchNumber(const QString&) {}
