#pragma once
// What the player display's tests share: the referee console loaded as in a match, its boxes
// written without its own handlers (so only the display reads them), and the digits a clock shows.

#include <array>
#include <ostream>
#include <string>

#include <QLabel>
#include <QLineEdit>
#include <QString>

#include "console/Vemrik.h"
#include "display/Klokker.h"
#include "display/Spillerform.h"
#include "platform/Controls.h"
#include "store/Module1.h"
#include "tests/support/Fixture.h"

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace display_test {

enum class Clock { Red, Blue, Common };

inline const char* clockName(Clock c) {
    return c == Clock::Red ? "red" : c == Clock::Blue ? "blue" : "common";
}

class DisplayTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ASSERT_TRUE(openDatabase());
    }

    static Vemrik* console() { return Vemrik::get(); }
    static Spillerform* display() { return Spillerform::get(); }

    // Writes a console box as it stands, without the console's change handler.
    static void put(platform::TextBox& box, const QString& text) { box.edit()->setText(text); }
    static void putClock(Clock c, const QString& minutes, const QString& seconds) {
        Vemrik* v = console();
        put(c == Clock::Blue ? v->Text4 : v->Text3, minutes);
        put(c == Clock::Blue ? v->Text6 : v->Text5, seconds);
    }

    static void draw(Clock c) {
        switch (c) {
            case Clock::Red:
                return VisKlokkeR();
            case Clock::Blue:
                return VisKlokkeB();
            case Clock::Common:
                return VisFellesKlokke();
        }
    }

    static std::array<platform::Image*, 4> images(Clock c) {
        Spillerform* s = display();
        if (c == Clock::Blue) return {&s->Image5[0], &s->Image5[1], &s->Image5[2], &s->Image5[3]};
        const std::size_t first = c == Clock::Red ? 0 : 4;
        return {&s->Image4[first], &s->Image4[first + 1], &s->Image4[first + 2], &s->Image4[first + 3]};
    }

    // The digit each image shows, read from the file it last loaded: "0712" for 7:12; '-' for a
    // picture that came from no file (the design picture).
    static QString digits(Clock c) { return fromFileNames(c, 5); }
    // The digit set of each image: 'R' or 'B'.
    static QString sets(Clock c) { return fromFileNames(c, 6); }

    // One character of each image's file name ("TalletR7.jpg"), counted from its end.
    static QString fromFileNames(Clock c, int fromEnd) {
        QString out;
        for (platform::Image* image : images(c)) {
            const QString file = image->pictureFile();
            out += file.isEmpty() ? QLatin1Char('-') : file.at(file.size() - fromEnd);
        }
        return out;
    }

    static QImage shown(const platform::Image& image) {
        return static_cast<QLabel*>(image.widget())->pixmap().toImage();
    }
};

}  // namespace display_test
