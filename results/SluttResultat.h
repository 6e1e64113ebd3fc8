#pragma once
// The final-result window on the audience monitor: the result of a match that ended level, and on
// a later activation the tie-break's or the match's winner with a blinking marker. Every activation
// computes its texts anew from the match state of that moment.

#include <QString>

#include "platform/Controls.h"
#include "platform/Form.h"

class SluttResultat : public platform::FormOf<SluttResultat> {
public:
    SluttResultat();

    void Form_Load() override;
    void Form_Activate() override;
    void Timer1_Timer();

    platform::Label Label6;  // heading, "Sluttresultat" or "Tie-Break"
    platform::Label Label5;  // red name line
    platform::Image Image1;  // red winner marker (blinks)
    platform::Label Label7;  // blue name line
    platform::Image Image2;  // blue winner marker (blinks)
    platform::Label Label3;  // score line; the referee console writes it before showing the window
    platform::Label Label4;  // winner or draw line
    platform::Timer Timer1;  // marker blink, 500 ms once loaded

    // The winner's side word ("Rød", "Red", "Blå", ...) whose marker blinks; empty: none.
    QString VinnerFarge;

private:
    void showOutcome();
    void showMarker(platform::Image& winner, platform::Image& other);
    void noWinner();
};
