#include "timeouts/TimeOut2.h"

namespace {
platform::Form::Design design() {
    platform::Form::Design d;
    d.caption = QStringLiteral("Time Out");
    d.widthTwips = 15360;
    d.heightTwips = 11520;
    d.kind = platform::Form::Kind::TopLevel;
    return d;
}
}  // namespace

TimeOut2::TimeOut2() : FormOf(design()) {}
