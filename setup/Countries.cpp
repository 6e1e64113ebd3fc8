#include "setup/Countries.h"

#include <QDir>
#include <QSet>

#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"

namespace setup {
namespace {

// List order. The file names are Norwegian and lie beside the program.
struct Land {
    const char* verdi;  // English name: the value stored in RLand and BLand
    const char* flagg;  // UTF-8
};
const Land kLand[] = {
    {"Norway", "Flagg_Norge.jpg"},    {"Denmark", "Flagg_Danmark.jpg"},
    {"England", "Flagg_England.jpg"}, {"Sweden", "Flagg_Sverige.jpg"},
    {"Finland", "Flagg_Finland.jpg"}, {"Estonia", "Flagg_Estonia.jpg"},
    {"Iceland", "Flagg_Island.jpg"},  {"Faroe Islands", "Flagg_Færøyene.jpg"},
};

const Land* finn(const QString& land) {
    for (const Land& l : kLand)
        if (land == QLatin1String(l.verdi)) return &l;
    return nullptr;
}

}  // namespace

QStringList LandListe() {
    QStringList liste{QStringLiteral("Country")};
    for (const Land& l : kLand) liste << QString::fromLatin1(l.verdi);
    return liste;
}

bool erLand(const QString& land) {
    return finn(land) != nullptr;
}

QString FlaggFil(const QString& land) {
    const Land* l = finn(land);
    return l ? QString::fromUtf8(l->flagg) : QString();
}

bool VisFlagg(platform::Image& bilde, const QString& land) {
    const QString fil = FlaggFil(land);
    if (fil.isEmpty()) {
        bilde.clearPicture();
        return false;
    }
    const QString sti = platform::programFile(fil);
    if (bilde.loadPicture(sti)) return true;
    bilde.clearPicture();
    // A clock or a list can ask for the same missing file again and again: say it once.
    static QSet<QString> meldt;
    if (!meldt.contains(sti)) {
        meldt.insert(sti);
        platform::reportToStderr(
            QStringLiteral("Flag picture missing or unreadable: %1").arg(QDir::toNativeSeparators(sti)));
    }
    return false;
}

}  // namespace setup
