#pragma once
// Numbers as the old runtime converted them: the leading number of a text, whole 16-bit numbers
// rounded half to even, two-digit seconds and the short date.

#include <cstdint>
#include <optional>

#include <QDate>
#include <QString>

namespace platform {

// The number a text begins with. Blanks, tabs and line feeds are skipped wherever they stand;
// a sign, digits, a decimal point and an exponent (E or D) are read, as are the prefixes "&H"
// (hexadecimal) and "&O" (octal). Reading stops at the first character that cannot continue the
// number; a text that does not begin with a number gives 0. Never fails: a number too large for
// a double gives plus or minus infinity.
double Val(const QString& text);

// A number made a whole 16-bit number: rounded to the nearest, a half to the even neighbour.
// Throws RuntimeError("Overflow") when the result lies outside -32768..32767 (or is not a number).
int16_t CInt(double value);

// The strict conversion of a text box to a 16-bit number: blanks (spaces, tabs) around the number
// are allowed; the number is an optional sign, digits and an optional decimal point with more
// digits; a fraction is rounded half to even. An empty text, any other character or a value
// outside -32768..32767 gives no number.
std::optional<int16_t> toInt16Strict(const QString& text);

// A number with at least two digits: 5 -> "05", 59 -> "59", 125 -> "125", -5 -> "-05".
QString twoDigits(int n);

// A date in the system locale's short format, and today's date so.
QString shortDate(const QDate& date);
QString todayShortDate();

}  // namespace platform
