#pragma once
// Colours are given as the old runtime's &HBBGGRR numbers: the lowest byte is red, then green,
// then blue. Numbers &H800000xx name system colours.

#include <cstdint>

#include <QColor>

namespace platform {

using Colour = std::uint32_t;

inline constexpr Colour kButtonFace = 0x8000000F;
inline constexpr Colour kButtonText = 0x80000012;
inline constexpr Colour kWindowBackground = 0x80000005;
inline constexpr Colour kWindowText = 0x80000008;

QColor toQColor(Colour colour);

// Twips at the design size: 15 twips make one pixel at 96 dpi.
inline constexpr int kTwipsPerPixel = 15;
inline constexpr double twipsToPixels(double twips) {
    return twips / kTwipsPerPixel;
}

}  // namespace platform
