#include "timeouts/TimeOut.h"

namespace {
platform::Form::Design design() {
    platform::Form::Design d;
    d.caption = QStringLiteral("Time Out");
    d.widthTwips = 9000;
    d.heightTwips = 6000;
    d.kind = platform::Form::Kind::TopLevel;
    return d;
}
}  // namespace

TimeOut::TimeOut() : FormOf(design()) {}
