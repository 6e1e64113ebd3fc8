#pragma once
// The class codes of the new-match form: what each class button, group option and the free-game
// and mixed buttons store, with the title and the names prompt they propose, by language.

#include <array>

#include <QString>

#include "platform/Colors.h"
#include "setup/Spraak.h"

namespace setup {

// Back colours of the class and group buttons.
inline constexpr platform::Colour kValgt = 0xC0C0;        // the chosen button
inline constexpr platform::Colour kIkkeValgt = 0xC0E0FF;  // every other one
inline constexpr platform::Colour kMixedAv = 0x80FF;      // "Mixed" switched off

// The nine one-click class buttons.
enum class KlasseKnappId { BC1, BC2, BC3, BC4, BC5, ParBC3, ParBC4, ParBC5, LagBC12 };
inline constexpr KlasseKnappId kAlleKlasseKnapper[] = {
    KlasseKnappId::BC1,    KlasseKnappId::BC2,    KlasseKnappId::BC3,
    KlasseKnappId::BC4,    KlasseKnappId::BC5,    KlasseKnappId::ParBC3,
    KlasseKnappId::ParBC4, KlasseKnappId::ParBC5, KlasseKnappId::LagBC12};

struct KlasseKnapp {
    Rad klasseOrd;           // the class word stored
    bool sekaIAlleSpraak;    // "Seka" makes a mixed pick in every language, not only in Finnish
    bool femMinIAlleSpraak;  // renames "5 min." to "5 min" in every language, not only in Norwegian
    Rad tittel;              // title of a plain pick
    Rad tittelRoed;          // title of the red side's pick in a mixed game
    Rad tittelBlaa;          // title of the blue side's pick
    Rad ledetekst;           // the names prompt; nullptr: the prompt is left as it was
};

const KlasseKnapp& klasseKnapp(KlasseKnappId id);

// "Mixed" or "Seka": the match is a mixed game.
bool erMixedOrd(const QString& klasse);
// "Fri", "Free" or "Vapaa": the match is a free game, timed or not.
bool erFriOrd(const QString& klasse);
// The class codes a side of a mixed game may be given (compared exactly).
bool erGyldigKlasse(const QString& kode);

// The word that switches the mixed game on in this language.
QString mixedOrd(const QString& spraak);

// "4 min." and "5 min.": the captions of Option1 to Option4 (index 0 to 3), by language.
const std::array<Rad, 4>& opsjoner4Min();
const std::array<Rad, 4>& opsjoner5Min();
// The code that Option<opsjon> (1 to 4) stores. The family follows Klasse: a code that begins
// with "I" keeps to the individual classes; the pair word is "Pair" in English only.
QString opsjonsKode(int opsjon, const QString& klasse, const QString& spraak);

// "Fri": the free-game word, the names prompt and the title, by language.
struct FriSpill {
    Rad klasse;
    Rad ledetekst;
    Rad tittel;
};
const FriSpill& friSpill();

}  // namespace setup
