/*
 * Finds the monitor that sits directly right of the primary screen, by matching its left edge to
 * the primary's right edge, and moves a widget there maximised, or onto the primary screen when
 * there is no such monitor.
 */
#include "platform/Screens.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace platform {

QScreen* audienceScreen() {
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) return nullptr;
    // A primary screen at x 0 and 1920 wide gives 1920: a screen starting at x 1920 qualifies, but
    // one at 1921 or one stacked below does not.
    const int left = primary->geometry().x() + primary->geometry().width();
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary && screen->geometry().x() == left) return screen;
    }
    return nullptr;
}

void placeOnAudienceScreen(QWidget* window) {
    QScreen* screen = audienceScreen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    window->setAttribute(Qt::WA_NativeWindow, true);  // a window handle to set the screen on
    // winId() creates the native window now, so that windowHandle() is not null when the screen is
    // set.
    window->winId();
    if (QWindow* handle = window->windowHandle()) handle->setScreen(screen);
    window->setGeometry(screen->availableGeometry());
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

}  // namespace platform
