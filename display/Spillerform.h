#pragma once
// The player display: the audience window on the second monitor. It keeps no match state of its
// own: the referee console, the correction window and the clock drawing write its controls, and
// its activation takes names, points, layout and clocks anew from the match state and the console.
// While a side has won, its half-second timer blinks that side's marker and holds the console in
// its end-of-match state.

#include "platform/Controls.h"
#include "platform/Form.h"

class Spillerform : public platform::FormOf<Spillerform> {
public:
    Spillerform();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    void Timer1_Timer();
    void Command1_Click();

    // The two halves and the common clock's panel, which lies above both halves.
    platform::SSPanel SSPanel1;  // red half, caption "Rød"
    platform::SSPanel SSPanel2;  // blue half, caption "Blå"
    platform::SSPanel SSPanel3;  // common clock of a free game

    // Names and flags.
    platform::TextBox Text1;  // red name
    platform::TextBox Text2;  // blue name
    platform::Image Image11;  // red flag
    platform::Image Image12;  // blue flag

    // Clocks. Image4(0..3) red clock in the red half, Image4(4..7) common clock in SSPanel3; each
    // four are tens of minutes, units of minutes, tens of seconds, units of seconds.
    platform::ControlArray<platform::Image, 8> Image4;
    platform::Image Image6;                             // colon of the red clock
    platform::ControlArray<platform::Image, 4> Image5;  // blue clock, in the same order
    platform::Image Image7;                             // colon of the blue clock
    platform::Image Image10;                            // colon of the common clock

    // Points and winner.
    platform::TextBox Text7;   // red points
    platform::TextBox Text8;   // blue points
    platform::Image Image8;    // red winner marker (blinks)
    platform::Image Image9;    // blue winner marker (blinks)
    platform::TextBox Text9;   // red winner banner
    platform::TextBox Text10;  // blue winner banner

    // Warning markers: the visible ones, always (0) up to count - 1, are the side's warning count.
    // (0) is the rightmost, each next one further left.
    platform::ControlArray<platform::Image, 6> Image1;  // red warning markers
    platform::ControlArray<platform::Image, 6> Image2;  // blue warning markers

    // End markers of ends 1 to 6 (Text15 and Text16 only for six-end matches) and the tie-break
    // marker. During a tie-break Text11 shows the tie-break end number.
    platform::TextBox Text11;  // end 1
    platform::TextBox Text12;  // end 2
    platform::TextBox Text13;  // end 3
    platform::TextBox Text14;  // end 4
    platform::TextBox Text15;  // end 5
    platform::TextBox Text16;  // end 6
    platform::TextBox Text17;  // "Tie-Break"

    // One logo per language: (0) Norsk, (1) Dansk, (2) English, (3) Svenska, (4) Finnish.
    platform::ControlArray<platform::Image, 5> Image3;

    platform::CommandButton Command1;  // close, "Lukk"
    platform::Timer Timer1;            // winner blink, 500 ms once loaded

private:
    void blinkWinner(platform::Image& marker, platform::TextBox& banner);
    void applyLanguage();
    void layOutClocks();
};
