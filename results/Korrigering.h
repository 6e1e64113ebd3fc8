#pragma once
// The correction window. Its controls and handlers come with the work on this window.

#include "platform/Controls.h"
#include "platform/Form.h"

class Korrigering : public platform::FormOf<Korrigering> {
public:
    Korrigering();
};
