#pragma once
class QWidget;
class QScreen;

namespace platform {

// The audience monitor: the screen whose left edge is the primary screen's width, that is the one
// to the right of the primary; null when there is none.
QScreen* audienceScreen();

// Moves a window onto the audience monitor and maximises it there; without a second monitor it
// opens maximised on the primary one.
void placeOnAudienceScreen(QWidget* window);

}  // namespace platform
