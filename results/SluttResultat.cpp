#include "results/SluttResultat.h"

namespace {
platform::Form::Design design() {
    platform::Form::Design d;
    d.caption = QStringLiteral("Resultat");
    d.widthTwips = 15360;
    d.heightTwips = 11520;
    d.kind = platform::Form::Kind::TopLevel;
    return d;
}
}  // namespace

SluttResultat::SluttResultat() : FormOf(design()) {}
