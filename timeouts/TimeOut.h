#pragma once
// The time-out window. Its controls and handlers come with the work on this window.

#include "platform/Controls.h"
#include "platform/Form.h"

class TimeOut : public platform::FormOf<TimeOut> {
public:
    TimeOut();
};
