#pragma once
// The time-out display: the audience's full-screen view of a time-out on the second monitor. It
// shows the side and the kind in large letters on the side's colour and the time left as four
// digit pictures with a colon. It keeps no data of its own: its activation takes the kind and the
// language from the match state, and the clock drawing (TimeOutClock.h) draws the time-out
// window's minute and second boxes into its pictures.

#include "platform/Controls.h"
#include "platform/Form.h"

class TimeOut2 : public platform::FormOf<TimeOut2> {
public:
    TimeOut2();

    void Form_Load() override;
    void Form_Activate() override;
    void Command1_Click();
    // Draws the time with the plain digits; nothing calls it.
    void VisTid();

    platform::Label Label2;  // side line, "Rød /  Blå"
    platform::Label Label1;  // kind line, "Time out "
    // The clock: (0) tens of minutes, (1) units of minutes, (2) tens of seconds, (3) units of seconds.
    platform::ControlArray<platform::Image, 4> Image1;
    platform::Image Image2;            // colon
    platform::CommandButton Command1;  // close, "Lukk"
    platform::TextBox Text1;           // small box "T" whose background follows the window's
};
