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
        QByteArray* bytes = linje <= 6 ? &M.InnstillingerBytes[linje] : nullptr;
        if (!fil.readField(M.Innstillinger[linje], bytes)) return InnstillingerLest::Avbrutt;
    }
    if (!M.Innstillinger[8].isEmpty()) M.Spraak = M.Innstillinger[8];
    return InnstillingerLest::Lest;
}

bool skrivInnstillingsfil() {
    QList<QByteArray> linjer;
    for (int linje = 1; linje <= 6; ++linje) {
        // A line still as it was read goes back as the bytes that were read: a file written in an
        // 8-bit code page keeps its letters, which the text holds only as replacement characters.
        const QByteArray& lest = M.InnstillingerBytes[linje];
        linjer << (QString::fromUtf8(lest) == M.Innstillinger[linje] ? lest
                                                                     : M.Innstillinger[linje].toUtf8());
    }
    linjer << platform::todayShortDate().toUtf8() << M.Spraak.toUtf8();
    QString feil;
    if (platform::writeByteLines(innstillingerSti(), linjer, &feil)) return true;
    // In Norwegian and English, as the start-up's file messages.
    platform::MsgBox(
        QStringLiteral("Kan ikke skrive innstillingsfilen\n%1\n\nCannot write the settings file\n%1\n\n%2")
            .arg(innstillingerSti(), feil),
        platform::MsgStyle::Critical);
    return false;
}
