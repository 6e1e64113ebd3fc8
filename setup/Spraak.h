#pragma once
// Texts by language for the new-match form, in the shell's language columns (shell/Language.h):
// one text per language in the order the windows compare Spraak, then one for any other value.
// A column left empty (nullptr) means "no text": the control keeps what it shows.

#include <QString>

#include "shell/Language.h"

namespace setup {

using Rad = lang::Row;  // UTF-8 texts

// Whether the row has a text for this language.
inline bool harTekst(const Rad& rad, const QString& spraak) {
    return rad[lang::column(spraak)] != nullptr;
}

// The row's text for this language; empty when the column has none.
inline QString tekst(const Rad& rad, const QString& spraak) {
    const char* t = rad[lang::column(spraak)];
    return t ? QString::fromUtf8(t) : QString();
}

}  // namespace setup
