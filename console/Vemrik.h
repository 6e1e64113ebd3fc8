#pragma once
// The referee console. Its controls and handlers come with the work on this window.

#include "platform/Controls.h"
#include "platform/Form.h"

class Vemrik : public platform::FormOf<Vemrik> {
public:
    Vemrik();
};
