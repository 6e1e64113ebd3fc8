#pragma once
// The results window. Its controls and handlers come with the work on this window.

#include "platform/Controls.h"
#include "platform/Form.h"

class Resultater : public platform::FormOf<Resultater> {
public:
    Resultater();
};
