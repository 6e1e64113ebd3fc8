// Pictures of the time-out display at full HD, as the audience sees it, and of the time-out window.

#include <QImage>

#include "tests/timeouts/TimeOutFixture.h"

namespace timeout_test {
namespace {

class RenderTest : public TimeOutTest {
protected:
    // The result of grab is wrapped in a QImage so that its size and single pixels can be checked.
    static QImage grabbed(QWidget* window, const QString& name) { return QImage(grab(window, name)); }
};

// Each case picks a language, calls the kind's handler directly, starts the countdown and runs
// some ticks. It then expects the display's pixel at (20, 20): red for the red medical time-out,
// white for penalty and new end.
TEST_F(RenderTest, TimeOutDisplayAtFullHd) {
    const struct {
        const char* navn;
        const char* spraak;
        void (TimeOut::*knapp)();
        int ticks;
        QRgb bakgrunn;
    } kBilder[] = {
        {"timeout_display_red_medical", "Norsk", &TimeOut::Command1_Click, 19, qRgb(255, 0, 0)},
        {"timeout_display_penalty", "English", &TimeOut::Command10_Click, 15, qRgb(255, 255, 255)},
        {"timeout_display_new_end", "Svenska", &TimeOut::Command11_Click, 48, qRgb(255, 255, 255)},
    };
    for (const auto& b : kBilder) {
        SCOPED_TRACE(b.navn);
        TimeOut::unload();
        TimeOut2::unload();
        settle();
        TimeOut* w = aapne(QString::fromLatin1(b.spraak));
        (w->*b.knapp)();
        w->Command7.click();
        for (int i = 0; i < b.ticks; ++i) w->Timer3_Timer();
        settle();
        QWidget* vindu = TimeOut2::get()->window();
        // The display must be 1920 by 1080 both as a widget and as the grabbed picture.
        EXPECT_EQ(vindu->size(), QSize(1920, 1080));
        const QImage bilde = grabbed(vindu, QString::fromLatin1(b.navn));
        ASSERT_EQ(bilde.size(), QSize(1920, 1080));
        EXPECT_EQ(bilde.pixel(20, 20), b.bakgrunn);
        // 48 ticks marks the new-end case, whose time-out window is grabbed as well.
        if (b.ticks == 48) {
            grabbed(w->window(), QStringLiteral("timeout_window_new_end"));
        }
    }
}

TEST_F(RenderTest, TimeOutWindowWithAPenaltyFromNextEnd) {
    TimeOut* w = aapneStraffe();
    settle();
    const QImage bilde = grabbed(w->window(), QStringLiteral("timeout_window_penalty"));
    EXPECT_FALSE(bilde.isNull());
}

}  // namespace
}  // namespace timeout_test
