#include "display/Spillerform.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>

#include "assets/Embedded.h"
#include "console/Vemrik.h"
#include "setup/Countries.h"
#include "store/Module1.h"

using platform::Align;
using platform::Colour;
using platform::Font;

namespace {

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kLightGrey = 0xE0E0E0;
constexpr Colour kRed = 0xFF;
constexpr Colour kDarkBlue = 0xC00000;
constexpr Colour kOrange = 0x80FF;
constexpr Colour kDarkRed = 0xC0;
constexpr Colour kNavy = 0x800000;
constexpr Colour kOlive = 0xC0C0;
constexpr Colour kYellow = 0xFFFF;

platform::Form::Design design() {
    platform::Form::Design d;
    d.caption = QStringLiteral("Form2");
    d.widthTwips = 17205;
    d.heightTwips = 8130;
    d.backColor = kLightGrey;
    d.kind = platform::Form::Kind::TopLevel;
    return d;
}

Font designFont(const char* family, double points, bool bold = true) {
    return Font{.family = QString::fromLatin1(family), .points = points, .bold = bold};
}

void setUpText(platform::TextBox& box, int left, int top, int width, int height, Colour back, Colour fore,
               const Font& font, const QString& text) {
    box.setGeometryTwips(left, top, width, height);
    // Reached by a click only, so that no text cursor blinks on the audience screen.
    box.widget()->setFocusPolicy(Qt::ClickFocus);
    box.setBackColor(back);
    box.setForeColor(fore);
    box.setFont(font);
    box.setAlignment(Align::Center);
    box.setText(text);
}

void setUpImage(platform::Image& image, int left, int top, int width, int height, const char* name) {
    image.setGeometryTwips(left, top, width, height);
    if (name) image.setPicture(assets::embeddedPicture(QString::fromLatin1(name)));
}

void setUpPanel(platform::SSPanel& panel, int left, int top, int width, int height, Colour back,
                const QString& text) {
    panel.setGeometryTwips(left, top, width, height);
    panel.setBackColor(back);
    panel.setForeColor(kWhite);
    panel.setFont(Font{.family = "Comic Sans MS", .points = 20.25, .bold = true, .underline = true});
    panel.setCaption(text);
}

// The flags stand in a thin frame of their own.
// Each half draws its caption in the band above the name, where nothing covers it; in the middle
// of the half the clock pictures would (and in a free game the common clock's panel).
class CaptionAboveName : public QObject {
public:
    CaptionAboveName(const platform::SSPanel& panel, const platform::TextBox& name)
        : QObject(panel.widget()), panel_(panel), name_(name) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return QObject::eventFilter(watched, event);
        auto* half = static_cast<QWidget*>(watched);
        QPainter p(half);
        p.fillRect(half->rect(), half->palette().color(QPalette::Window));
        p.setFont(half->font());
        p.setPen(half->palette().color(QPalette::WindowText));
        p.drawText(QRect(0, 0, half->width(), name_.widget()->y()), Qt::AlignCenter, panel_.caption());
        return true;
    }

private:
    const platform::SSPanel& panel_;
    const platform::TextBox& name_;
};

// A flag stands in a thin frame; without a flag no empty frame is left on the audience screen.
void showFlag(platform::Image& image, const QString& land) {
    const bool shown = setup::VisFlagg(image, land);
    if (auto* l = qobject_cast<QLabel*>(image.widget()))
        l->setFrameStyle(shown ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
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
    setUpPanel(SSPanel1, 0, 0, 8655, 7215, kRed, QStringLiteral("Rød"));
    setUpPanel(SSPanel2, 8640, 0, 8535, 7215, kDarkBlue, QStringLiteral("Blå"));
    setUpPanel(SSPanel3, 4560, 2160, 7935, 2415, kOrange, QString());

    SSPanel1.widget()->installEventFilter(new CaptionAboveName(SSPanel1, Text1));
    SSPanel2.widget()->installEventFilter(new CaptionAboveName(SSPanel2, Text2));

    setUpText(Text1, 840, 1020, 7455, 1005, kRed, kWhite, designFont("Comic Sans MS", 36),
              QStringLiteral("Rød"));
    setUpText(Text2, 1080, 960, 7095, 1080, kDarkBlue, kWhite, designFont("Comic Sans MS", 36),
              QStringLiteral("Blå"));
    Text1.setBorder(false);
    Text2.setBorder(false);

    setUpImage(Image11, 7440, 120, 1005, 600, nullptr);
    setUpImage(Image12, 7320, 195, 1005, 600, nullptr);

    // The red clock in the red half; the common clock's four digits lie in its own panel.
    const int redLeft[] = {480, 2040, 4200, 6000};
    const int blueLeft[] = {480, 2040, 4320, 6000};
    const int common[] = {240, 1920, 4320, 6000};
    const int top[] = {2280, 2280, 2400, 2400};
    for (int i = 4; i < 8; ++i) {
        Image4[i].widget()->setParent(SSPanel3.widget());
        Image4[i].setVisible(true);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        setUpImage(Image4[i], redLeft[i], top[i], 1665, 2130, assets::embedded::DigitRed0);
        setUpImage(Image5[i], blueLeft[i], top[i], 1665, 2130, assets::embedded::DigitBlue0);
        setUpImage(Image4[i + 4], common[i], 120, 1665, 2130, assets::embedded::DigitRed0);
    }
    setUpImage(Image6, 3720, 2640, 570, 1515, assets::embedded::DisplayColonRed);
    setUpImage(Image7, 3840, 2640, 450, 1515, assets::embedded::DisplayColonBlue);
    setUpImage(Image10, 3600, 120, 690, 2130, assets::embedded::DisplayColonCommon);

    setUpText(Text7, 720, 4800, 1800, 1035, kRed, kWhite, designFont("Comic Sans MS", 72), QString());
    setUpText(Text8, 600, 4800, 1800, 1035, kDarkBlue, kWhite, designFont("Comic Sans MS", 72), QString());

    setUpImage(Image8, 3360, 4680, 1200, 1080, assets::embedded::MarkerWinner);
    setUpImage(Image9, 3360, 4560, 1200, 1080, assets::embedded::MarkerWinner);
    Image8.setVisible(false);
    Image9.setVisible(false);

    // Each next warning marker lies 480 further left, overlapping its neighbour.
    for (std::size_t i = 0; i < 6; ++i) {
        const int left = 7320 - 480 * static_cast<int>(i);
        setUpImage(Image1[i], left, 4680, 960, 840, assets::embedded::MarkerWarning);
        setUpImage(Image2[i], i == 0 ? 7200 : left, 4680, 960, 840, assets::embedded::MarkerWarning);
        Image1[i].setVisible(false);
        Image2[i].setVisible(false);
    }

    const QString winner = QStringLiteral("* * * Vinner * * *");
    setUpText(Text9, 3360, 6200, 4695, 600, kDarkRed, kWhite, designFont("Comic Sans MS", 20.25), winner);
    setUpText(Text10, 3120, 6200, 4935, 600, kNavy, kWhite, designFont("Comic Sans MS", 20.25), winner);
    Text9.setVisible(false);
    Text10.setVisible(false);

    platform::TextBox* ends[] = {&Text11, &Text12, &Text13, &Text14, &Text15, &Text16};
    for (int i = 0; i < 6; ++i)
        setUpText(*ends[i], 6480 + 480 * i, 7560, 375, 375, kOlive, 0,
                  designFont("MS Sans Serif", 13.5, false), QString::number(i + 1));
    Text15.setVisible(false);
    Text16.setVisible(false);
    setUpText(Text17, 9600, 7440, 1935, 450, kYellow, 0, designFont("MS Sans Serif", 17.25),
              QStringLiteral("Tie-Break"));
    Text17.setVisible(false);

    setUpImage(Image3[0], 120, 7440, 3375, 615, assets::embedded::DisplayLogoNorsk);
    setUpImage(Image3[1], 1080, 7200, 1575, 855, assets::embedded::DisplayLogoDansk);
    setUpImage(Image3[2], 600, 7320, 2415, 735, assets::embedded::DisplayLogoEnglish);
    setUpImage(Image3[3], 120, 7440, 3375, 615, assets::embedded::DisplayLogoSvenska);
    setUpImage(Image3[4], 120, 7440, 3375, 615, assets::embedded::DisplayLogoFinnish);
    for (std::size_t i = 0; i < Image3.size(); ++i) Image3[i].setVisible(false);

    Command1.setGeometryTwips(15840, 7560, 615, 375);
    Command1.setFont(designFont("Comic Sans MS", 9.75));
    Command1.setCaption(QStringLiteral("Lukk"));
    Command1.onClick([this] { Command1_Click(); });

    // Enabled from design with no interval: it ticks only once the load has given it one.
    Timer1.onTimer([this] { Timer1_Timer(); });
    Timer1.setEnabled(true);
}

void Spillerform::Form_Load() {
    moveToAudienceScreen();
    maximize();
    // From now on it ticks every half second until unloaded, shown or hidden.
    Timer1.setInterval(500);
    Image8.setVisible(false);
    Image9.setVisible(false);
    // A flag that cannot be read shows empty and is reported; the load goes on.
    showFlag(Image11, M.RLand);
    showFlag(Image12, M.BLand);
}

void Spillerform::Timer1_Timer() {
    if (M.VinnerSide == QLatin1String("Red")) blinkWinner(Image8, Text9);
    if (M.VinnerSide == QLatin1String("Blue")) blinkWinner(Image9, Text10);
}

// Blinks the winner's marker, keeps its banner up and holds the console in its end-of-match
// state, even when another handler has re-enabled its buttons since the last tick.
void Spillerform::blinkWinner(platform::Image& marker, platform::TextBox& banner) {
    marker.setVisible(!marker.visible());
    banner.setVisible(true);
    // No console to hold (it was unloaded with its match): loading one here would only start it
    // from its design state behind the operator's back.
    if (!Vemrik::isLoaded()) return;
    Vemrik* v = Vemrik::get();
    v->Command5.setEnabled(false);
    v->Command10.setEnabled(false);
    v->Frame1.setVisible(true);
    v->Label8.setVisible(true);
}

void Spillerform::Command1_Click() {
    unload();
}

void Spillerform::Form_Unload() {
    Image8.setVisible(false);
    Image9.setVisible(false);
    Timer1.setEnabled(false);
}
