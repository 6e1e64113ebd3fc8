/*
 * Holds the per-language text tables behind the new-match form's class choices, and the lookups
 * over them. Each Rad row has six columns, in the order Norsk, Dansk, English, Svenska, Finnish
 * and any other value, and a column is picked through lang. The nine button records are reached by
 * their enum value, the group option captions and codes by an option number from 1 to 4, and the
 * free-game texts by one shared record. The word checks compare exactly and case-sensitively.
 */
#include "setup/Classes.h"

#include <QStringList>

namespace setup {
namespace {

// A row with the same text in every language column, for codes that are not translated;
// alle("BC1") gives "BC1" six times.
constexpr Rad alle(const char* t) {
    return {t, t, t, t, t, t};
}

//                                      Norsk, Dansk, English, Svenska, Finnish, any other value
constexpr Rad kLedetekstBC1 = {
    "Angi navn på spillere her:", "Angive navn på spillere her:", "Write name of the athletes here:",
    "Ange namn på spelare här:",  "Anna pelaajien nimi tähän:",   "Write name of the athletes here:"};
// Shared by BC2 and BC3; it differs from the BC1 prompt in the Finnish column only.
constexpr Rad kLedetekstBC23 = {
    "Angi navn på spillere her:", "Angive navn på spillere her:", "Write name of the athletes here:",
    "Ange namn på spelare här:",  "Joukkueen/pelaajan nimi",      "Write name of the athletes here:"};
// Shared by BC4 and BC5; its Danish prompt differs from the BC2/BC3 one.
constexpr Rad kLedetekstBC45 = {
    "Angi navn på spillere her:", "Indtast navn på spillere her:", "Write name of the athletes here:",
    "Ange namn på spelare här:",  "Joukkueen/pelaajan nimi",       "Write name of the athletes here:"};
constexpr Rad kLedetekstParBC3 = {
    "Angi navn på spillere her:", "Intast navn på spillere her:", "Write the names of the athletes here:",
    "Ange namn på spelarna här:", "Joukkueen/pelaajan nimi",      "Write name of the athletes here:"};
constexpr Rad kLedetekstParBC45 = {
    "Angi navn på spillere her:", "Indtast navn på spillere her:", "Write name of the athletes here:",
    "Ange namn på spelarna här:", "Joukkueen/pelaajan nimi",       "Write name of the athletes here:"};
// The last column is nullptr, so a team pick in an unknown language leaves the names prompt as it
// was, as KlasseKnapp::ledetekst allows.
constexpr Rad kLedetekstLag = {
    "Angi navn på lag her:", "Angive navn på hold her:", "Write the name of the team here:",
    "Ange namn på lag här:", "Joukkueen/pelaajan nimi",  nullptr};

// Builds a row from two words: the first goes to the Norwegian, Danish and Swedish columns, the
// second to English, Finnish and any other value; kParOrd("Par BC3", "Pair BC3") stores "Pair BC3"
// for Finnish.
constexpr Rad kParOrd(const char* par, const char* pair) {
    return {par, par, pair, par, pair, pair};
}

// One record per button, in exactly the order of KlasseKnappId, because klasseKnapp indexes this
// array by the enum's value: a record or enum member added out of step hands out another button's
// texts. Only BC1, BC2, BC4 and BC5 set both sekaIAlleSpraak and femMinIAlleSpraak.
const KlasseKnapp kKnapper[] = {
    // BC1
    {alle("BC1"), true, true, alle("Boccia Ind. BC1"), alle("Mixed Ind. BC1"), alle("Boccia Ind. BC1"),
     kLedetekstBC1},
    // BC2
    {alle("BC2"), true, true, alle("Boccia Ind. BC2"), alle("Mixed Ind. BC2"), alle("Boccia Ind. BC2"),
     kLedetekstBC23},
    // BC3
    {alle("BC3"),
     false,
     false,
     alle("Boccia Ind. BC3"),
     {"Mixed Ind. BC3", "Mixed Ind. BC3", "Mixed Ind. BC3", "Mixed Ind. BC3", "seka Ind. BC3",
      "Mixed Ind. BC3"},
     alle("Boccia Ind. BC3"),
     kLedetekstBC23},
    // BC4
    {alle("BC4"), true, true, alle("Boccia Ind. BC4"), alle("Mixed Ind. BC4"), alle("Boccia Ind. BC4"),
     kLedetekstBC45},
    // BC5
    {alle("BC5"), true, true, alle("Boccia Ind. BC5"), alle("Mixed Ind. BC5"), alle("Boccia Ind. BC5"),
     kLedetekstBC45},
    // pair BC3
    {kParOrd("Par BC3", "Pair BC3"),
     false,
     false,
     {"Boccia Par BC3", "Boccia Par BC3", "Boccia Pair BC3", "Boccia Par BC3", "Boccia Pair BC3",
      "Boccia Pair BC3"},
     {"Mixed Par BC3", "MixedPar BC3", "Mixed Pair BC3", "Mixed Par BC3", "Mixed Pari BC3", "Mixed Pair BC3"},
     {"Boccia Par BC3", "Boccia Par BC3", "Boccia Pair BC3", "Boccia Par BC3", "Boccia Pari BC3",
      "Boccia Pair BC3"},
     kLedetekstParBC3},
    // pair BC4
    {kParOrd("Par BC4", "Pair BC4"),
     false,
     false,
     {"Boccia Par BC4", "Boccia Pair BC4", "Boccia Pair BC4", "Boccia Par BC4", "Boccia Pari BC4",
      "Boccia Pair BC4"},
     {"Mixed Par BC4", "Boccia Pair BC4", "Mixed Pair BC4", "Mixed Par BC4", "Mixed Pari BC4",
      "Mixed Pair BC4"},
     {"Boccia Par BC4", "Boccia Pair BC4", "Boccia Pair BC4", "Boccia Par BC4", "Boccia Pari BC4",
      "Boccia Pair BC4"},
     kLedetekstParBC45},
    // pair BC5
    {kParOrd("Par BC5", "Pair BC5"),
     false,
     false,
     {"Boccia Par BC5", "Boccia Pair BC5", "Boccia Pair BC5", "Boccia Par BC5", "Boccia Pari BC5",
      "Boccia Pair BC5"},
     {"Mixed Par BC5", "Boccia Pair BC5", "Mixed Pair BC5", "Mixed Par BC5", "Mixed Pari BC5",
      "Mixed Pair BC5"},
     {"Boccia Par BC5", "Boccia Pair BC5", "Boccia Pair BC5", "Boccia Par BC5", "Boccia Pari BC5",
      "Boccia Pair BC5"},
     kLedetekstParBC45},
    // team BC1/2: an unknown language stores the English word but leaves the prompt as it was
    {{"Lag", "Hold", "Team", "Lag", "Joukkue", "Team"},
     false,
     false,
     alle("Boccia Team BC1/2"),
     alle("Boccia Team BC1/2"),
     alle("Boccia Team BC1/2"),
     kLedetekstLag},
};

// Captions for the "4 min." group; index i belongs to Option(i+1), the same numbering opsjonsKode
// takes from 1.
const std::array<Rad, 4> kOpsjoner4Min = {{
    {"Klasse Ind. 2", "Klasse Ind. 2", "Class Ind. 2", "Klass Ind. 2", "Luokka Ind. 2", "Class Ind. 2"},
    {"Klasse Ind. 3", "Klasse Ind. 3", "Class Ind. 3", "Klass Ind. 3", "Luokka Ind. 3", "Class Ind. 3"},
    {"Klasse Ind. 3S", "Klasse Ind. 3S", "Class Ind. 3S", "Klass Ind. 3S", "Luokka Ind. 3S", "Class Ind. 3S"},
    {"Klasse Ind. 4", "Klasse Ind. 4", "Class Ind. 4", "Klass Ind. 4", "Luokka Ind. 4", "Class Ind. 4"},
}};

// The same four options for the "5 min." group, covering pairs and teams; in Finnish the team
// captions run together as one word.
const std::array<Rad, 4> kOpsjoner5Min = {{
    {"Klasse Par 2", "Klasse Par 2", "Class Pair 2", "Klass Par 2", "Luokka Pari 2", "Class Pair 2"},
    {"Klasse Par 3S", "Klasse Par 3S", "Class Pair 3S", "Klass Par 3S", "Luokka Pari 3S", "Class Pair 3S"},
    {"Klasse Team 3", "Klasse Team 3", "Class Team 3", "Klass Team 3", "Luokkajoukkue 3", "Class Team 3"},
    {"Klasse Team 4", "Klasse Team 4", "Class Team 4", "Klass Team 4", "Luokkajoukkue 4", "Class Team 4"},
}};

// Fields in FriSpill order: class word, names prompt, title.
const FriSpill kFriSpill = {
    {"Fri", "Fri", "Free", "Fri", "Vapaa", "Free"},
    {"Angi navn på lag her:", "Angive navn på hold her:", "Write the name of the team here:",
     "Ange namn på lag här:", "Anna joukkueen nimi tähän:", "Write name of the team here:"},
    {"Boccia Lag Fri", "Boccia Hold Fri", "Boccia Team Free", "Boccia Lag Fri", "Boccia Joukkue Vapaa",
     "Boccia Team Free"},
};

}  // namespace

// No range check: id must be one of the nine KlasseKnappId values, each a valid index into
// kKnapper.
const KlasseKnapp& klasseKnapp(KlasseKnappId id) {
    return kKnapper[static_cast<int>(id)];
}

// Exact match only: "mixed" or "SEKA" is not a mixed game.
bool erMixedOrd(const QString& klasse) {
    return klasse == QLatin1String("Mixed") || klasse == QLatin1String("Seka");
}

// The three words are the class words kFriSpill stores: "Fri" for Norwegian, Danish and Swedish,
// "Free" for English and any other language, and "Vapaa" for Finnish.
bool erFriOrd(const QString& klasse) {
    return klasse == QLatin1String("Fri") || klasse == QLatin1String("Free") ||
           klasse == QLatin1String("Vapaa");
}

// A function-local static list, built on the first call. Membership is case-sensitive and needs
// the whole code, so "bc1", "BC1 " or "BC" alone is refused.
bool erGyldigKlasse(const QString& kode) {
    static const QStringList kGyldige = {
        QStringLiteral("BC1"),      QStringLiteral("BC2"),      QStringLiteral("BC3"),
        QStringLiteral("BC4"),      QStringLiteral("BC5"),      QStringLiteral("Par BC3"),
        QStringLiteral("Pair BC3"), QStringLiteral("Pari BC3"), QStringLiteral("Par BC4"),
        QStringLiteral("Pair BC4"), QStringLiteral("Pari BC4"), QStringLiteral("Par BC5"),
        QStringLiteral("Pair BC5"), QStringLiteral("Lag"),      QStringLiteral("Hold"),
        QStringLiteral("Team"),     QStringLiteral("Joukkue"),  QStringLiteral("Fri"),
        QStringLiteral("Free"),     QStringLiteral("Vapaa"),    QStringLiteral("Mixed"),
        QStringLiteral("Seka")};
    return kGyldige.contains(kode, Qt::CaseSensitive);
}

// Only the Finnish column gives "Seka"; every other language, an unknown one included, gives
// "Mixed".
QString mixedOrd(const QString& spraak) {
    return lang::column(spraak) == lang::Finnish ? QStringLiteral("Seka") : QStringLiteral("Mixed");
}

const std::array<Rad, 4>& opsjoner4Min() {
    return kOpsjoner4Min;
}
const std::array<Rad, 4>& opsjoner5Min() {
    return kOpsjoner5Min;
}

// Maps option 1 to 4 to its stored code by index opsjon-1 into one of three tables. Option 3 with
// klasse "Ind. 2" gives "Ind. 3S"; with klasse "Par 2" it gives "Pair 3S" in English and "Par 3S"
// in any other language.
QString opsjonsKode(int opsjon, const QString& klasse, const QString& spraak) {
    static const char* const kInd[] = {"Ind. 2", "Ind. 3", "Ind. 3S", "Ind. 4"};
    static const char* const kPair[] = {"Pair 2", "Pair 3S", "Team 3", "Team 4"};
    static const char* const kPar[] = {"Par 2", "Par 3S", "Team 3", "Team 4"};
    // Any number outside 1..4 gives an empty code instead of indexing past the tables.
    if (opsjon < 1 || opsjon > 4) return QString();
    const int i = opsjon - 1;
    if (klasse.startsWith(QLatin1Char('I'), Qt::CaseSensitive)) return QString::fromLatin1(kInd[i]);
    // "Pair" only in English; an unknown language takes "Par" here, unlike the captions.
    return QString::fromLatin1(lang::column(spraak) == lang::English ? kPair[i] : kPar[i]);
}

const FriSpill& friSpill() {
    return kFriSpill;
}

}  // namespace setup
