/*
 * Turns typed text into a whole number within a range, or into no number: blanks and tabs at both
 * ends are trimmed, one sign is taken, then every remaining character must be a digit; "  -12 "
 * with range -20..20 gives -12, while "-" alone or "1.5" gives none.
 */
#include "results/WholeNumber.h"

namespace results {

std::optional<int> wholeNumber(const QString& text, int lowest, int highest) {
    int begin = 0, end = int(text.size());
    auto blank = [&](int i) { return text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'); };
    while (begin < end && blank(begin)) ++begin;
    while (end > begin && blank(end - 1)) --end;
    int i = begin;
    bool negative = false;
    if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i == end) return std::nullopt;
    long long value = 0;
    for (; i < end; ++i) {
        const QChar c = text[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
        if (value > 1000000) return std::nullopt;  // far past any range asked for
    }
    if (negative) value = -value;
    if (value < lowest || value > highest) return std::nullopt;
    return int(value);
}

}  // namespace results
