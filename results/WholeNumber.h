#pragma once
// What the results and correction windows accept as a typed number: a whole decimal number,
// blanks around it allowed. A point, an exponent, letters or an empty text make no number.

#include <optional>

#include <QString>

namespace results {

// The number, when the text is an optional sign and digits only (blanks and tabs around allowed)
// and lies within lowest..highest.
std::optional<int> wholeNumber(const QString& text, int lowest, int highest);

}  // namespace results
