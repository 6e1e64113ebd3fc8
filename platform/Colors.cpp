/*
 * Turns a colour number into a QColor. A number with its top bit set picks a role of the
 * application's current palette by its lowest byte. Any other number is split into its red, green
 * and blue bytes.
 */
#include "platform/Colors.h"

#include <QApplication>
#include <QPalette>

namespace platform {

QColor toQColor(Colour colour) {
    if (colour & 0x80000000u) {
        const QPalette palette = QApplication::palette();
        switch (colour & 0xFF) {
            case 0x05:
                return palette.color(QPalette::Base);  // window background
            case 0x08:
                return palette.color(QPalette::Text);  // window text
            case 0x0D:
                return palette.color(QPalette::Highlight);  // highlight
            case 0x0E:
                return palette.color(QPalette::HighlightedText);
            case 0x0F:
                return palette.color(QPalette::Button);  // button face
            case 0x12:
                return palette.color(QPalette::ButtonText);  // button text
            case 0x11:
                return palette.color(QPalette::Disabled, QPalette::Text);
            // Any other system colour number takes the window colour.
            default:
                return palette.color(QPalette::Window);
        }
    }
    // For example, 0xC00000 gives red 0, green 0 and blue 0xC0, a dark blue.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

}  // namespace platform
