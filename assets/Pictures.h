#pragma once
// Drawing of every picture the program shows. Everything here is plain QPainter work on QImage and
// needs a QGuiApplication (for the fonts); nothing is read from disk.
#include <QColor>
#include <QImage>
#include <QSize>

namespace assets {

// The three sets of clock digits: black on white, white on red, white on blue. The red and blue
// backgrounds are the colours of the player display's halves, so the pictures blend into them.
enum class DigitSet { Plain, Red, Blue };

// Every digit file has one size (a tall cell like the digit controls, about 3:4) and every colon
// file another, narrow one (like the time-out display's colon control).
inline constexpr QSize DigitSize(240, 312);
inline constexpr QSize ColonSize(84, 312);

QColor digitBackground(DigitSet set);
QColor digitForeground(DigitSet set);
QImage digitPicture(DigitSet set, int digit, QSize size = DigitSize);
// digitHeight: the height of the digits that stand beside the colon, as a multiple of the colon's
// own height; the dots are placed and sized by the digits so that they line up with them.
QImage colonPicture(DigitSet set, QSize size = ColonSize, double digitHeight = 1.0);
// The colon files are shown between digits 1.22 times their height (the time-out display's layout).
inline constexpr double ColonFileDigitHeight = 4770.0 / 3900.0;

// National flags, drawn in their official proportions; the width follows from the height.
enum class Flag { Norway, Denmark, England, Sweden, Finland, Estonia, FaroeIslands, Iceland, UnitedKingdom };
QImage flagPicture(Flag flag, int height);

// The program's logo in the style of one language edition (colours of that language's flag and a
// tag line in that language), laid out for any size from square to a wide banner.
enum class Language { Norsk, Dansk, English, Svenska, Finnish };
QImage logoPicture(Language language, QSize size);

// Small pictures for graphical buttons and the window icon, on a transparent ground.
enum class Icon {
    App,
    Results,
    Exit,
    Mixed,
    Next,
    Start,
    Stop,
    NextEnd,
    TimeOut,
    WarmUp,
    TieBreak,
    Warning,
    WarningRelease,
    Medical,
    Technical,
    Penalty,
    ExtraTime,
    Return,
};
QImage iconPicture(Icon icon, int size = 64);

// Markers of the audience windows: the blinking winner star (cyan on a transparent ground), the
// final-result window's star (white and cyan on black) and the warning triangle.
enum class Marker { Winner, Result, Warning };
QImage markerPicture(Marker marker, QSize size);

// The pictures above the class columns of the new-match form: one, two or three balls and the jack.
enum class ClassPicture { Individual, Pair, Team, Free };
QImage classPicture(ClassPicture picture, QSize size);

// The referee console's small background picture: the ball emblem on the console's colour.
QImage consoleBackground(QSize size);

}  // namespace assets
