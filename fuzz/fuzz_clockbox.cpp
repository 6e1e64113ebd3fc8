// The clock boxes' strict conversion against a plain second implementation: blanks around an
// optional sign, digits with at most one decimal point, rounded half to even, inside 16 bits.

#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include <QString>

#include "platform/Numbers.h"

namespace {

// Gives no value for any text the strict conversion must refuse: empty after trimming, no digit, a
// second point, any other character, or a rounded value outside -32768..32767.
std::optional<int16_t> reference(const QString& text) {
    const std::u16string s(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size()));
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == u' ' || s[b] == u'\t')) ++b;
    while (e > b && (s[e - 1] == u' ' || s[e - 1] == u'\t')) --e;
    std::string number;
    size_t i = b;
    if (i < e && (s[i] == u'+' || s[i] == u'-')) number += static_cast<char>(s[i++]);
    int digits = 0, points = 0;
    for (; i < e; ++i) {
        if (s[i] >= u'0' && s[i] <= u'9') {
            ++digits;
        } else if (s[i] == u'.') {
            if (++points > 1) return std::nullopt;
        } else {
            return std::nullopt;
        }
        number += static_cast<char>(s[i]);
    }
    if (digits == 0) return std::nullopt;
    // The collected text holds only a sign, digits and at most one point, so strtod reads all of
    // it.
    const double value = std::strtod(number.c_str(), nullptr);
    std::fesetround(FE_TONEAREST);
    // Round-to-nearest mode makes nearbyint round halves to even: "2.5" gives 2 and "-3.5" gives
    // -4.
    const double r = std::nearbyint(value);
    // The range is checked after rounding, so "32767.4" is accepted and "32767.5", which rounds to
    // 32768, is refused.
    if (!std::isfinite(r) || r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<int16_t>(r);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // A different value, or a text that only one side accepts, aborts the run so that the fuzzer
    // keeps the input.
    if (platform::toInt16Strict(text) != reference(text)) std::abort();
    return 0;
}
