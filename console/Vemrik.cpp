#include "console/Vemrik.h"

#include "shell/MDIForm1.h"

namespace {
platform::Form::Design design() {
    platform::Form::Design d;
    d.caption = QStringLiteral("Vemrik");
    d.widthTwips = 15360;
    d.heightTwips = 9000;
    d.kind = platform::Form::Kind::ChildPage;
    d.mainWindow = [] { return static_cast<platform::Form*>(MDIForm1::get()); };
    return d;
}
}  // namespace

Vemrik::Vemrik() : FormOf(design()) {
    connectClockAndEndHandlers();
}
