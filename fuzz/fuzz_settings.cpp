// The settings-file reader on any bytes: nothing crashes, a read never yields more than the eight
// values, and what it read is written back and read again unchanged where a value can travel
// through the file (no comma, quote or line end in it).

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QFile>
#include <QTemporaryDir>

#include "platform/ProgramFolder.h"
#include "shell/Settings.h"
#include "store/Module1.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    platform::setProgramFolder(dir.path());
    {
        QFile file(innstillingerSti());
        if (!file.open(QIODevice::WriteOnly)) std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    M = Module1{};
    M.Spraak = QStringLiteral("Norsk");
    if (lesInnstillinger() != InnstillingerLest::Lest) return 0;

    const auto read = M.Innstillinger;
    bool travels = true;
    for (int line = 1; line <= 6; ++line) {
        const QString& v = read[line];
        if (v.contains(QLatin1Char(',')) || v.contains(QLatin1Char('"')) || v.contains(QLatin1Char('\r')) ||
            v.contains(QLatin1Char('\n')) || v.startsWith(QLatin1Char(' ')) ||
            v.startsWith(QLatin1Char('\t')))
            travels = false;
    }
    if (!travels || M.Spraak.contains(QLatin1Char(',')) || M.Spraak.contains(QLatin1Char('"'))) return 0;
    if (!skrivInnstillingsfil()) return 0;
    M.Innstillinger = {};
    if (lesInnstillinger() != InnstillingerLest::Lest) std::abort();
    for (int line = 1; line <= 6; ++line) {
        if (M.Innstillinger[line] != read[line]) std::abort();
    }
    return 0;
}
