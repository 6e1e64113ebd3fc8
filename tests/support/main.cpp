// Every test program runs on the offscreen platform with two virtual screens side by side
// (primary 1920x1080 at 0,0; audience 1920x1080 at 1920,0), or with one screen when
// TEST_ONE_SCREEN is set. The offscreen platform orders its screens by name, so the names in the
// configuration files sort the primary screen first.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>

int main(int argc, char** argv) {
    const char* config =
        qEnvironmentVariableIsSet("TEST_ONE_SCREEN") ? TEST_ONE_SCREEN_CONFIG : TEST_SCREENS_CONFIG;
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config);
    // A check of window-system behaviour on a real display (TEST_QPA_PLATFORM=xcb with an X server):
    // the screen layout is then that display's.
    if (qEnvironmentVariableIsSet("TEST_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", qgetenv("TEST_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
