#pragma once
// The picture files of the program folder: the 33 clock digits and colons and the 8 country flags.
#include <functional>
#include <vector>

#include <QImage>
#include <QString>
#include <QStringList>

namespace assets {

struct ProgramPicture {
    QString fileName;  // as the program loads it, e.g. "TalletR7.jpg", "Flagg_Færøyene.jpg"
    std::function<QImage()> draw;
};

const std::vector<ProgramPicture>& programPictures();
QStringList programPictureNames();

// Writes every picture file into folder as JPEG, replacing pictures of the same name and leaving
// every other file alone. A file that already holds the same bytes is not rewritten. On failure
// returns false and says which file in *error.
bool writeProgramPictures(const QString& folder, QString* error);

}  // namespace assets
