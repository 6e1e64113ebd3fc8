#pragma once
// Texts by language. Windows compare Spraak with the five languages in this order; a value that is
// none of them takes the column after the five (the fallback).

#include <array>
#include <cstddef>

#include <QString>

#include "store/Module1.h"

namespace lang {

enum Column : int { Norsk, Dansk, English, Svenska, Finnish, Other };
inline constexpr std::size_t kLanguages = 5;

// One text per language, in column order; a text table with the fallback has one more column.
using Row = std::array<const char*, kLanguages + 1>;
using RowWithoutFallback = std::array<const char*, kLanguages>;

// The value Spraak holds for a language.
inline QString value(Column column) {
    static constexpr std::array<const char*, kLanguages> values{"Norsk", "Dansk", "English", "Svenska",
                                                                "Finnish"};
    return column == Other ? QString() : QString::fromLatin1(values[column]);
}

inline Column column(const QString& spraak) {
    for (int c = Norsk; c < Other; ++c) {
        if (spraak == value(Column(c))) return Column(c);
    }
    return Other;
}

// The column of the language in force.
inline Column current() {
    return column(M.Spraak);
}

// Whether the row has a text for the language in force: a column left empty (nullptr) means "no
// text", and the control keeps what it shows.
inline bool hasText(const Row& row) {
    return row[current()] != nullptr;
}

// A row's text for the language in force; empty when its column has none.
inline QString text(const Row& row) {
    return QString::fromUtf8(row[current()]);
}

}  // namespace lang
