#pragma once
// The player display on the audience monitor. Its controls and handlers come with the work on this window.

#include "platform/Controls.h"
#include "platform/Form.h"

class Spillerform : public platform::FormOf<Spillerform> {
public:
    Spillerform();
};
