#include "assets/ProgramPictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "assets/Pictures.h"

namespace assets {
namespace {

// High quality keeps the edges of digits and crosses clean; the files stay small all the same.
constexpr int JpegQuality = 95;

std::vector<ProgramPicture> makeList() {
    std::vector<ProgramPicture> list;
    struct Set {
        DigitSet set;
        QString digitPrefix;
        QString colon;
    };
    const Set sets[] = {
        {DigitSet::Plain, QStringLiteral("Tallet "), QStringLiteral("Kolon.jpg")},
        {DigitSet::Red, QStringLiteral("TalletR"), QStringLiteral("Kolon_R.jpg")},
        {DigitSet::Blue, QStringLiteral("TalletB"), QStringLiteral("Kolon_B.jpg")},
    };
    for (const Set& s : sets) {
        for (int digit = 0; digit < 10; ++digit) {
            list.push_back({s.digitPrefix + QString::number(digit) + QStringLiteral(".jpg"),
                            [set = s.set, digit] { return digitPicture(set, digit); }});
        }
        list.push_back(
            {s.colon, [set = s.set] { return colonPicture(set, ColonSize, ColonFileDigitHeight); }});
    }

    // Flags at one height; the width follows each flag's own proportions. The country "England"
    // shows the flag of England (St George's cross), not the Union Flag of the English language.
    constexpr int FlagHeight = 320;
    const std::pair<const char*, Flag> flags[] = {
        {"Flagg_Norge.jpg", Flag::Norway},          {"Flagg_Danmark.jpg", Flag::Denmark},
        {"Flagg_England.jpg", Flag::England},       {"Flagg_Sverige.jpg", Flag::Sweden},
        {"Flagg_Finland.jpg", Flag::Finland},       {"Flagg_Estonia.jpg", Flag::Estonia},
        {"Flagg_Færøyene.jpg", Flag::FaroeIslands}, {"Flagg_Island.jpg", Flag::Iceland},
    };
    for (const auto& [name, flag] : flags) {
        list.push_back({QString::fromUtf8(name), [flag] { return flagPicture(flag, FlagHeight); }});
    }
    return list;
}

}  // namespace

const std::vector<ProgramPicture>& programPictures() {
    static const std::vector<ProgramPicture> list = makeList();
    return list;
}

QStringList programPictureNames() {
    QStringList names;
    for (const ProgramPicture& picture : programPictures()) names << picture.fileName;
    return names;
}

bool writeProgramPictures(const QString& folder, QString* error) {
    const QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder)) {
        if (error) *error = QStringLiteral("cannot create folder %1").arg(folder);
        return false;
    }
    for (const ProgramPicture& picture : programPictures()) {
        const QString path = dir.filePath(picture.fileName);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!picture.draw().save(&buffer, "JPG", JpegQuality)) {
            if (error) *error = QStringLiteral("cannot encode %1 as JPEG").arg(picture.fileName);
            return false;
        }
        QFile existing(path);
        if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes) continue;
        existing.close();
        // Written to a temporary file and renamed, so a reader never sees half a picture.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            if (error) *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
            return false;
        }
    }
    return true;
}

}  // namespace assets
