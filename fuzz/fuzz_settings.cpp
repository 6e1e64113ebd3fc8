// The settings-file reader and writer on any bytes: nothing crashes; each value's text is its bytes
// decoded; a write puts lines 1 to 6 out as the bytes that were read, whatever they are (also a read
// that stopped early, whose missing values are empty); and values that can travel through the file
// (no comma, quote or line end in them, no leading blank, no byte-order mark at the start of the
// file) are read back with the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QFile>
#include <QTemporaryDir>

#include "platform/ProgramFolder.h"
#include "shell/Settings.h"
#include "store/Module1.h"

namespace {

QByteArray fileBytes() {
    QFile file(innstillingerSti());
    if (!file.open(QIODevice::ReadOnly)) std::abort();
    return file.readAll();
}

bool travels(const QByteArray& value) {
    return !value.contains(',') && !value.contains('"') && !value.contains('\r') && !value.contains('\n') &&
           !value.startsWith(' ') && !value.startsWith('\t');
}

}  // namespace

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
    const InnstillingerLest lest = lesInnstillinger();
    if (lest == InnstillingerLest::Mangler) std::abort();

    const auto read = M.InnstillingerBytes;
    QByteArray firstSix;
    bool allTravel = true;
    for (int line = 1; line <= 6; ++line) {
        if (QString::fromUtf8(read[line]) != M.Innstillinger[line]) std::abort();
        firstSix += read[line] + "\r\n";
        allTravel = allTravel && travels(read[line]);
        // At the start of the file a value's own byte-order mark reads as the file's mark.
        if (line == 1 && read[line].startsWith("\xef\xbb\xbf")) allTravel = false;
    }
    if (!skrivInnstillingsfil()) return 0;
    if (!fileBytes().startsWith(firstSix)) std::abort();

    if (!allTravel) return 0;
    M.Innstillinger = {};
    M.InnstillingerBytes = {};
    if (lesInnstillinger() != InnstillingerLest::Lest) std::abort();
    for (int line = 1; line <= 6; ++line) {
        if (M.InnstillingerBytes[line] != read[line]) std::abort();
    }
    return 0;
}
