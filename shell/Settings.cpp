#include "shell/Settings.h"

#include <QStringList>

#include "platform/MsgBox.h"
#include "platform/Numbers.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFile.h"
#include "store/Module1.h"

QString innstillingerSti() {
    return platform::programFile(QString::fromLatin1(kInnstillingerFil));
}

InnstillingerLest lesInnstillinger() {
    platform::FieldReader fil(innstillingerSti());
    if (fil.status() == platform::FieldReader::Status::Missing) return InnstillingerLest::Mangler;
    for (int linje = 1; linje <= 8; ++linje) {
        if (!fil.readField(M.Innstillinger[linje])) return InnstillingerLest::Avbrutt;
    }
    if (!M.Innstillinger[8].isEmpty()) M.Spraak = M.Innstillinger[8];
    return InnstillingerLest::Lest;
}

bool skrivInnstillingsfil() {
    QStringList linjer;
    for (int linje = 1; linje <= 6; ++linje) linjer << M.Innstillinger[linje];
    linjer << platform::todayShortDate() << M.Spraak;
    QString feil;
    if (platform::writeLines(innstillingerSti(), linjer, &feil)) return true;
    // In Norwegian and English, as the start-up's file messages.
    platform::MsgBox(
        QStringLiteral("Kan ikke skrive innstillingsfilen\n%1\n\nCannot write the settings file\n%1\n\n%2")
            .arg(innstillingerSti(), feil),
        platform::MsgStyle::Critical);
    return false;
}
