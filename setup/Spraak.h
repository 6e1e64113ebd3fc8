#pragma once
// Texts by language for the new-match form, in the shell's language columns (shell/Language.h):
// one UTF-8 text per language in the order the windows compare Spraak, then one for any other value.
// A column left empty (nullptr) means "no text": the control keeps what it shows.

#include "shell/Language.h"

namespace setup {

using Rad = lang::Row;

}  // namespace setup
