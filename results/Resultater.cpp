#include "results/Resultater.h"

namespace {
platform::Form::Design design() {
    platform::Form::Design d;
    d.caption = QStringLiteral("Resultater");
    d.widthTwips = 12000;
    d.heightTwips = 8000;
    d.kind = platform::Form::Kind::TopLevel;
    return d;
}
}  // namespace

Resultater::Resultater() : FormOf(design()) {}
