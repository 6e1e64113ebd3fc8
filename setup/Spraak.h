#pragma once
// Texts by language. A table row holds one text per language, in the order the windows compare
// Spraak ("Norsk", "Dansk", "English", "Svenska", "Finnish"), and a last column for any other
// value. A column left empty (nullptr) means "no text": the control keeps what it shows.

#include <array>

#include <QString>

namespace setup {

enum Kolonne : int { Norsk, Dansk, English, Svenska, Finnish, Annet };
inline constexpr int kAntallKolonner = 6;

using Rad = std::array<const char*, kAntallKolonner>;  // UTF-8 texts

inline int kolonne(const QString& spraak) {
    static const char* const kSpraak[] = {"Norsk", "Dansk", "English", "Svenska", "Finnish"};
    for (int k = Norsk; k <= Finnish; ++k)
        if (spraak == QLatin1String(kSpraak[k])) return k;
    return Annet;
}

// Whether the row has a text for this language.
inline bool harTekst(const Rad& rad, const QString& spraak) { return rad[kolonne(spraak)] != nullptr; }

// The row's text for this language; empty when the column has none.
inline QString tekst(const Rad& rad, const QString& spraak) {
    const char* t = rad[kolonne(spraak)];
    return t ? QString::fromUtf8(t) : QString();
}

}  // namespace setup
