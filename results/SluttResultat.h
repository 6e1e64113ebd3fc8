#pragma once
// The final-result window on the audience monitor. Its controls and handlers come with the work on this
// window.

#include "platform/Controls.h"
#include "platform/Form.h"

class SluttResultat : public platform::FormOf<SluttResultat> {
public:
    SluttResultat();
};
