#pragma once
// What the console's clock, Next End and tie-break files share: one side's clock as its controls
// and variables, the notice texts of a clock, and the helpers they all use.

#include <cstdint>

#include "console/Vemrik.h"
#include "shell/Language.h"

// One clock's controls and variables. The red clock also writes the common clock's boxes.
struct Vemrik::SideClock {
    bool red;
    platform::TextBox& min;
    platform::TextBox& sec;
    platform::TextBox* commonMin;  // red only
    platform::TextBox* commonSek;
    int16_t& kMin;
    int16_t& kSek;
    platform::Timer& timer;
    platform::TextBox& banner;
    platform::CommandButton& start;
    platform::CommandButton& stop;
    platform::CommandButton& otherStart;
    bool& tidUte;
    const int16_t& otherMin;
    const int16_t& otherSek;
    const lang::Row& classFirst;  // the refusal of a Start at 0:00
};

// The notices at 0:59, 0:30 and 0:10.
struct Vemrik::Notices {
    const lang::Row& oneMinute;
    const lang::Row& thirty;
    const lang::Row& ten;
};

namespace vemrik {

// "-  - Tiden er ute -  -": the time-up text of every clock.
extern const lang::Row kTimeIsUp;

// The class is a free game: one common clock in place of the side clocks.
bool isFreeGame();

// Redraws a clock on the player display; a failure is skipped and never resets the clock.
void redraw(void (*draw)());

// The side has won: VinnerSide, and the winner's banner and blinking marker on the player display.
void setWinner(bool red);

}  // namespace vemrik
