#pragma once
// The time-out window: the referee's control window for every interruption of play (a side's
// medical or technical time-out, the warm-up, the penalty, the pause before a new end) and for the
// grant of 4 or 6 minutes of extra playing time in the timed free game. It counts the chosen time
// down once a second in its minute and second boxes; the time-out display on the audience monitor
// (TimeOut2) draws what these two boxes hold.
//
// Its handlers are split by concern over several files of this folder:
//   TimeOut.cpp            the window, its load, activation, unload and the minute options
//   TimeOut_kinds.cpp      the kind buttons, the extra playing time and the reset
//   TimeOut_countdown.cpp  Start, Stop, return and the one-second tick

#include <array>

#include "platform/Controls.h"
#include "platform/Form.h"

class TimeOut : public platform::FormOf<TimeOut> {
public:
    TimeOut();

    void Form_Load() override;
    void Form_Activate() override;
    // Tells the console the window is closed, so that the next press of its Time Out button opens
    // it again, and unloads the time-out display with it, however the window was closed.
    void Form_Unload() override;

    // Kind buttons.
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command6_Click();
    void Command10_Click();
    void Command11_Click();
    // Extra playing time.
    void Command12_Click();
    void Command13_Click();
    // Choice of minutes for a penalty.
    void Option1_Click();
    void Option2_Click();
    // Reset (never shown).
    void Command5_Click();
    // The countdown.
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Timer3_Timer();

    platform::Label Label1;  // title, "Time Out"

    // Kind buttons: red side on the left, blue side in the middle, warm-up over penalty on the
    // right, the new-end pause under the middle column.
    platform::CommandButton Command1;   // red medical time-out, 10 minutes
    platform::CommandButton Command2;   // red technical time-out, 10 minutes
    platform::CommandButton Command3;   // blue medical time-out, 10 minutes
    platform::CommandButton Command4;   // blue technical time-out, 10 minutes
    platform::CommandButton Command6;   // warm-up, 2 minutes
    platform::CommandButton Command10;  // penalty, 1 minute
    platform::CommandButton Command11;  // pause before a new end, 1 minute

    // Extra playing time of the timed free game.
    platform::CommandButton Command12;  // "Tillegg 4 min."
    platform::CommandButton Command13;  // "Tillegg 6 min."

    // The control frame across the bottom.
    platform::Frame Frame1;            // "Kontroll av Timere"
    platform::CommandButton Command9;  // return to the referee console
    platform::CommandButton Command5;  // reset, never shown
    platform::TextBox Text7;           // minutes of the time-out ("10", "2", "0"; "04" after extra time)
    platform::TextBox Text1;           // the colon between the boxes
    platform::TextBox Text8;           // seconds of the time-out, two digits
    platform::OptionButton Option1;    // penalty of 1 minute
    platform::OptionButton Option2;    // penalty of 2 minutes
    platform::CommandButton Command7;  // Start
    platform::CommandButton Command8;  // Stop, in Start's place
    platform::TextBox Text11;          // notice: remaining time and the end message
    platform::Timer Timer3;            // countdown, 1000 ms

    // The seven kind buttons, in the order red medical, red technical, blue medical, blue
    // technical, warm-up, penalty, new end.
    std::array<platform::CommandButton*, 7> kindButtons();

private:
    void setKindButtonsEnabled(bool enabled);
    // A kind button: title, kind, full time, and the display shows it.
    void chooseKind(int kind);
    // An extra-time button: N minutes onto the console's red and common clock.
    void grantExtraTime(int kind);
    // The end of a countdown: beeps, 0:00, the end message. Answers whether the window stays.
    bool timeUp();
    void showNotice();
};
