#pragma once
// The time-out display on the audience monitor. Its controls and handlers come with the work on this window.

#include "platform/Controls.h"
#include "platform/Form.h"

class TimeOut2 : public platform::FormOf<TimeOut2> {
public:
    TimeOut2();
};
