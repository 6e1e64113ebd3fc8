#include "platform/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include <QLocale>

#include "platform/Errors.h"

namespace platform {
namespace {

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Rounds half to even; nullopt when the result does not fit in 16 bits.
std::optional<int16_t> roundToInt16(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double f = std::floor(value);
    const double diff = value - f;
    double r = f;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(f, 2.0) != 0.0)) r = f + 1.0;
    if (r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<int16_t>(r);
}

// Whether a decimal number that lies outside a double's range is too small for it rather than too
// large: its first significant digit stands below the units, after the exponent is applied. A run of
// zeros after the decimal point underflows just as a negative exponent does.
bool belowRange(const std::string& s) {
    long long intDigits = 0, fractionZeros = 0;
    bool point = false, significant = false;
    std::size_t i = (!s.empty() && s.front() == '-') ? 1 : 0;
    for (; i < s.size() && s[i] != 'e'; ++i) {
        if (s[i] == '.') {
            point = true;
        } else if (!significant && s[i] == '0') {
            if (point) ++fractionZeros;
        } else {
            significant = true;
            if (!point) ++intDigits;
        }
    }
    long long exponent = 0;
    if (i < s.size()) {
        const bool negative = i + 1 < s.size() && s[i + 1] == '-';
        for (std::size_t j = i + 1; j < s.size(); ++j) {
            if (s[j] >= '0' && s[j] <= '9' && exponent < 1000000000) exponent = exponent * 10 + (s[j] - '0');
        }
        if (negative) exponent = -exponent;
    }
    const long long firstDigit = intDigits > 0 ? intDigits - 1 : -(fractionZeros + 1);
    return firstDigit + exponent < 0;
}

// Parses a decimal number that the callers have already checked; "+" is not accepted by
// from_chars and must be stripped before. Too large gives infinity, too small zero.
double parseDecimal(const std::string& s) {
    double v = 0.0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        const bool negative = s.front() == '-';
        if (belowRange(s)) return negative ? -0.0 : 0.0;
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    if (res.ec != std::errc()) return 0.0;
    return v;
}

}  // namespace

double Val(const QString& text) {
    const qsizetype n = text.size();
    qsizetype i = 0;
    // The old runtime ignored blanks, tabs and line feeds anywhere in the number.
    auto peek = [&]() -> QChar {
        while (i < n &&
               (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t') || text[i] == QLatin1Char('\n')))
            ++i;
        return i < n ? text[i] : QChar();
    };

    if (peek() == QLatin1Char('&')) {
        ++i;
        const QChar p = peek().toUpper();
        int radix = 0;
        if (p == QLatin1Char('H')) radix = 16;
        if (p == QLatin1Char('O')) radix = 8;
        if (radix == 0) return 0.0;
        ++i;
        double big = 0.0;  // exact up to 2^53, enough to tell 16 and 32 bits from more
        for (;;) {
            const QChar c = peek();
            int d = -1;
            if (isDigit(c))
                d = c.unicode() - '0';
            else if (c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('F'))
                d = c.toUpper().unicode() - 'A' + 10;
            if (d < 0 || d >= radix) break;
            big = big * radix + d;
            ++i;
        }
        // As the old runtime's hexadecimal and octal constants: a value that fits in 16 bits is a
        // 16-bit number (&HFFFF is -1), one that fits in 32 bits a 32-bit number.
        if (big <= 65535.0) return static_cast<int16_t>(static_cast<uint16_t>(big));
        if (big <= 4294967295.0) return static_cast<int32_t>(static_cast<uint32_t>(big));
        return big;
    }

    std::string s;
    QChar c = peek();
    if (c == QLatin1Char('+') || c == QLatin1Char('-')) {
        if (c == QLatin1Char('-')) s += '-';
        ++i;
    }
    bool digits = false;
    while (isDigit(c = peek())) {
        s += static_cast<char>(c.unicode());
        digits = true;
        ++i;
    }
    if (peek() == QLatin1Char('.')) {
        s += '.';
        ++i;
        while (isDigit(c = peek())) {
            s += static_cast<char>(c.unicode());
            digits = true;
            ++i;
        }
    }
    if (!digits) return 0.0;

    c = peek().toUpper();
    if (c == QLatin1Char('E') || c == QLatin1Char('D')) {
        ++i;
        std::string e = "e";
        c = peek();
        if (c == QLatin1Char('+') || c == QLatin1Char('-')) {
            e += static_cast<char>(c.unicode());
            ++i;
        }
        bool expDigits = false;
        while (isDigit(c = peek())) {
            e += static_cast<char>(c.unicode());
            expDigits = true;
            ++i;
        }
        if (expDigits) s += e;
    }
    return parseDecimal(s);
}

int16_t CInt(double value) {
    const auto r = roundToInt16(value);
    if (!r) throw RuntimeError(QStringLiteral("Overflow"));
    return *r;
}

std::optional<int16_t> toInt16Strict(const QString& text) {
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    qsizetype b = 0;
    qsizetype e = text.size();
    while (b < e && blank(text[b])) ++b;
    while (e > b && blank(text[e - 1])) --e;

    std::string s;
    qsizetype i = b;
    if (i < e && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        if (text[i] == QLatin1Char('-')) s += '-';
        ++i;
    }
    bool digits = false;
    bool point = false;
    for (; i < e; ++i) {
        const QChar c = text[i];
        if (isDigit(c)) {
            digits = true;
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
        s += static_cast<char>(c.unicode());
    }
    if (!digits) return std::nullopt;
    return roundToInt16(parseDecimal(s));
}

QString twoDigits(int n) {
    const QString digits =
        QString::number(n < 0 ? -static_cast<qint64>(n) : n).rightJustified(2, QLatin1Char('0'));
    return n < 0 ? QLatin1Char('-') + digits : digits;
}

QString shortDate(const QDate& date) {
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

QString todayShortDate() {
    return shortDate(QDate::currentDate());
}

}  // namespace platform
