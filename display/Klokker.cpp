#include "display/Klokker.h"

#include <array>
#include <cmath>

#include <QDir>
#include <QSet>

#include "console/Vemrik.h"
#include "display/Spillerform.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/ProgramFolder.h"
#include "setup/Classes.h"
#include "store/Module1.h"

namespace {

// What one clock on the player display is drawn from and into.
struct Clock {
    const platform::TextBox& minutes;
    const platform::TextBox& seconds;
    std::array<platform::Image*, 4> images;  // tens and units of minutes, tens and units of seconds
    char set;                                // 'R' red digits, 'B' blue digits
    bool tensAllowed;                        // the tens of minutes may show at all
};

// The highest value each clock draws. All three clocks draw the same range, so the blue clock
// never keeps a stale picture of a value the red one would show (the referee can type up to 60
// into either side's boxes).
constexpr int kMaxMinutes = 60;
constexpr int kMaxSeconds = 60;

// The whole number a box's value stands for when the clock draws it; none for a fraction, a
// negative value or one above the clock's range.
bool wholeValue(double value, int max, int* number) {
    if (!(value >= 0 && value <= max) || std::floor(value) != value) return false;
    *number = static_cast<int>(value);
    return true;
}

// Puts one digit picture into its image, read from its file now. A missing or unreadable file
// leaves the image as it was and is named once on standard error; the drawing goes on.
void loadDigit(platform::Image& image, char set, int digit) {
    const QString path = platform::programFile(QStringLiteral("Tallet%1%2.jpg").arg(set).arg(digit));
    if (image.loadPicture(path)) return;
    static QSet<QString> reported;
    if (reported.contains(path)) return;
    reported.insert(path);
    platform::reportToStderr(
        QStringLiteral("Clock digit picture missing or unreadable: %1").arg(QDir::toNativeSeparators(path)));
}

void drawPair(platform::Image& tens, platform::Image& units, char set, int value) {
    loadDigit(tens, set, value / 10);
    loadDigit(units, set, value % 10);
}

void draw(const Clock& k) {
    const double minutes = platform::Val(k.minutes.text());
    const double seconds = platform::Val(k.seconds.text());
    // Written at every call, before any picture, whether or not the minutes are drawn.
    k.images[0]->setVisible(k.tensAllowed && minutes >= 10);
    int number = 0;
    if (wholeValue(minutes, kMaxMinutes, &number)) drawPair(*k.images[0], *k.images[1], k.set, number);
    if (wholeValue(seconds, kMaxSeconds, &number)) drawPair(*k.images[2], *k.images[3], k.set, number);
}

}  // namespace

void VisKlokkeR() {
    Spillerform* s = Spillerform::get();
    const Vemrik* v = Vemrik::get();
    // A free game shows its time on the common clock; the red clock's tens stay hidden there.
    draw({v->Text3,
          v->Text5,
          {&s->Image4[0], &s->Image4[1], &s->Image4[2], &s->Image4[3]},
          'R',
          !setup::erFriOrd(M.Klasse)});
}

void VisKlokkeB() {
    Spillerform* s = Spillerform::get();
    const Vemrik* v = Vemrik::get();
    draw({v->Text4, v->Text6, {&s->Image5[0], &s->Image5[1], &s->Image5[2], &s->Image5[3]}, 'B', true});
}

void VisFellesKlokke() {
    Spillerform* s = Spillerform::get();
    const Vemrik* v = Vemrik::get();
    draw({v->Text3, v->Text5, {&s->Image4[4], &s->Image4[5], &s->Image4[6], &s->Image4[7]}, 'R', true});
}
