#include "display/Spillerform.h"

namespace {
platform::Form::Design design() {
    platform::Form::Design d;
    d.caption = QStringLiteral("Spillerform");
    d.widthTwips = 15360;
    d.heightTwips = 11520;
    d.kind = platform::Form::Kind::TopLevel;
    return d;
}
}  // namespace

Spillerform::Spillerform() : FormOf(design()) {}
