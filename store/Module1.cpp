#include "store/Module1.h"

#include "platform/Database.h"
#include "platform/MsgBox.h"
#include "shell/Language.h"

Module1 M;

namespace {

// A question box's buttons speak the language in force when the box opens, as the old runtime's
// did. Registered here, with the shared state, so that every program that links the windows gets
// it without a call of its own.
constexpr lang::Row kYes = {"&Ja", "&Ja", "&Yes", "&Ja", "&Kyllä", "&Ja"};
constexpr lang::Row kNo = {"&Nei", "&Nej", "&No", "&Nej", "&Ei", "&Nei"};

[[maybe_unused]] const bool kQuestionsInTheOperatorsLanguage = [] {
    platform::setYesNoCaptions([] { return platform::YesNoCaptions{lang::text(kYes), lang::text(kNo)}; });
    return true;
}();

}  // namespace
