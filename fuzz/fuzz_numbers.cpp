// Val, CInt and twoDigits on any text: nothing crashes, and where the strict conversion accepts a
// text, the leading-number reading rounded to 16 bits gives the same number.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QString>

#include "platform/Errors.h"
#include "platform/Numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const double v = platform::Val(text);
    int16_t rounded = 0;
    bool fits = true;
    try {
        rounded = platform::CInt(v);
    } catch (const platform::RuntimeError&) {
        fits = false;
    }
    if (const auto strict = platform::toInt16Strict(text)) {
        if (!fits || rounded != *strict) std::abort();
    }
    if (fits) {
        // Two-digit seconds read back as the same number.
        const auto back = platform::toInt16Strict(platform::twoDigits(rounded));
        if (!back || *back != rounded) std::abort();
    }
    return 0;
}
