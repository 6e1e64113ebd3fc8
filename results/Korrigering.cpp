#include "results/Korrigering.h"

namespace {
platform::Form::Design design() {
    platform::Form::Design d;
    d.caption = QStringLiteral("Korrigering");
    d.widthTwips = 9000;
    d.heightTwips = 7000;
    d.kind = platform::Form::Kind::TopLevel;
    return d;
}
}  // namespace

Korrigering::Korrigering() : FormOf(design()) {}
