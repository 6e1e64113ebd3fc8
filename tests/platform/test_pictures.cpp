// The generated pictures: the program folder's JPEG files (names, sizes, colours) and the pictures
// compiled into the program.

#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include "assets/Embedded.h"
#include "assets/Pictures.h"
#include "assets/ProgramPictures.h"

namespace {

// The names the windows load, written out here so that a misspelt name in the generator shows.
QStringList digitFiles() {
    QStringList names;
    for (int d = 0; d < 10; ++d) {
        names << QStringLiteral("Tallet %1.jpg").arg(d) << QStringLiteral("TalletR%1.jpg").arg(d)
              << QStringLiteral("TalletB%1.jpg").arg(d);
    }
    return names;
}

const QStringList ColonFiles = {"Kolon.jpg", "Kolon_R.jpg", "Kolon_B.jpg"};

struct FlagFile {
    const char* name;
    double wide, high;  // official proportions
};
const FlagFile FlagFiles[] = {
    {"Flagg_Norge.jpg", 22, 16},    {"Flagg_Danmark.jpg", 37, 28}, {"Flagg_England.jpg", 5, 3},
    {"Flagg_Sverige.jpg", 16, 10},  {"Flagg_Finland.jpg", 18, 11}, {"Flagg_Estonia.jpg", 11, 7},
    {"Flagg_Færøyene.jpg", 22, 16}, {"Flagg_Island.jpg", 25, 18},
};

QImage loadJpeg(const QString& path) {
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), QByteArray("jpeg")) << qPrintable(path);
    return reader.read();
}

// JPEG shifts colours a little; a picture's colour counts when every channel is this close.
bool near(QColor a, QColor b, int tolerance = 28) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

TEST(ProgramPictures, TheBuildPutEveryPictureFileIntoTheProgramFolderAtItsSize) {
    const QDir folder(QStringLiteral(TEST_PICTURES_DIR));
    for (const QString& name : digitFiles()) {
        EXPECT_EQ(loadJpeg(folder.filePath(name)).size(), assets::DigitSize) << qPrintable(name);
    }
    for (const QString& name : ColonFiles) {
        EXPECT_EQ(loadJpeg(folder.filePath(name)).size(), assets::ColonSize) << qPrintable(name);
    }
    for (const FlagFile& flag : FlagFiles) {
        const QImage image = loadJpeg(folder.filePath(QString::fromUtf8(flag.name)));
        ASSERT_FALSE(image.isNull()) << flag.name;
        EXPECT_NEAR(image.width(), image.height() * flag.wide / flag.high, 1.0) << flag.name;
    }
    EXPECT_EQ(assets::programPictureNames().size(), digitFiles().size() + ColonFiles.size() + 8);
}

TEST(ProgramPictures, WritingReplacesPicturesAndLeavesOtherFilesAlone) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto put = [&](const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    put(QStringLiteral("Kolon.jpg"), "not a picture");
    put(QStringLiteral("Boccia_Vemrik.vrk"), "match data");

    QString error;
    ASSERT_TRUE(assets::writeProgramPictures(dir.path(), &error)) << qPrintable(error);
    EXPECT_EQ(loadJpeg(dir.filePath(QStringLiteral("Kolon.jpg"))).size(), assets::ColonSize);
    QFile other(dir.filePath(QStringLiteral("Boccia_Vemrik.vrk")));
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), QByteArray("match data"));
    QStringList expected = assets::programPictureNames();
    expected << QStringLiteral("Boccia_Vemrik.vrk");
    expected.sort();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), expected);
}

TEST(ProgramPictures, FlagsShowTheirColoursAtTheRightPlaces) {
    const QColor white(255, 255, 255), black(0, 0, 0);
    const struct {
        const char* file;
        double x, y;  // share of width and height
        QColor colour;
    } samples[] = {
        // Nordic crosses: field in the hoist corner, the cross (and its border) off the middle.
        {"Flagg_Norge.jpg", 0.1, 0.1, QColor(0xBA, 0x0C, 0x2F)},
        {"Flagg_Norge.jpg", 8.0 / 22, 8.0 / 16, QColor(0x00, 0x20, 0x5B)},
        {"Flagg_Norge.jpg", 6.5 / 22, 0.1, white},
        {"Flagg_Norge.jpg", 0.9, 0.9, QColor(0xBA, 0x0C, 0x2F)},
        {"Flagg_Danmark.jpg", 0.1, 0.1, QColor(0xC8, 0x10, 0x2E)},
        {"Flagg_Danmark.jpg", 14.0 / 37, 0.9, white},
        {"Flagg_Danmark.jpg", 0.5, 0.2, QColor(0xC8, 0x10, 0x2E)},
        {"Flagg_Sverige.jpg", 0.1, 0.1, QColor(0x00, 0x6A, 0xA7)},
        {"Flagg_Sverige.jpg", 6.0 / 16, 0.5, QColor(0xFE, 0xCC, 0x02)},
        {"Flagg_Finland.jpg", 0.1, 0.1, white},
        {"Flagg_Finland.jpg", 6.5 / 18, 0.5, QColor(0x00, 0x2F, 0x6C)},
        {"Flagg_Island.jpg", 0.1, 0.1, QColor(0x02, 0x52, 0x9C)},
        {"Flagg_Island.jpg", 9.0 / 25, 0.5, QColor(0xDC, 0x1E, 0x35)},
        {"Flagg_Island.jpg", 7.5 / 25, 0.1, white},
        {"Flagg_Færøyene.jpg", 0.1, 0.1, white},
        {"Flagg_Færøyene.jpg", 8.0 / 22, 0.5, QColor(0xEF, 0x33, 0x40)},
        {"Flagg_Færøyene.jpg", 6.5 / 22, 0.1, QColor(0x00, 0x5E, 0xB8)},
        // Estonia: blue, black and white bands; England: St George's cross on white.
        {"Flagg_Estonia.jpg", 0.5, 1.0 / 6, QColor(0x00, 0x72, 0xCE)},
        {"Flagg_Estonia.jpg", 0.5, 0.5, black},
        {"Flagg_Estonia.jpg", 0.5, 5.0 / 6, white},
        {"Flagg_England.jpg", 0.5, 0.5, QColor(0xCE, 0x11, 0x24)},
        {"Flagg_England.jpg", 0.1, 0.1, white},
    };
    const QDir folder(QStringLiteral(TEST_PICTURES_DIR));
    for (const auto& s : samples) {
        const QImage image(folder.filePath(QString::fromUtf8(s.file)));
        ASSERT_FALSE(image.isNull()) << s.file;
        const QColor seen = image.pixelColor(int(s.x * image.width()), int(s.y * image.height()));
        EXPECT_TRUE(near(seen, s.colour))
            << s.file << " at " << s.x << "," << s.y << ": " << qPrintable(seen.name()) << " instead of "
            << qPrintable(s.colour.name());
    }
}

TEST(ProgramPictures, DigitsAreLargeFiguresInTheSetsColoursAndAllDiffer) {
    const struct {
        const char* prefix;
        const char* colon;
        QColor background, figure;
    } sets[] = {
        {"Tallet ", "Kolon.jpg", Qt::white, Qt::black},
        {"TalletR", "Kolon_R.jpg", QColor(0xFF, 0, 0), Qt::white},
        {"TalletB", "Kolon_B.jpg", QColor(0, 0, 0xC0), Qt::white},
    };
    const QDir folder(QStringLiteral(TEST_PICTURES_DIR));
    for (const auto& set : sets) {
        std::set<QByteArray> distinct;
        QStringList files;
        for (int d = 0; d < 10; ++d) files << QString::fromUtf8(set.prefix) + QString::number(d) + ".jpg";
        files << QString::fromUtf8(set.colon);
        for (const QString& name : files) {
            const QImage image = QImage(folder.filePath(name)).convertToFormat(QImage::Format_RGB32);
            ASSERT_FALSE(image.isNull()) << qPrintable(name);
            int figure = 0, background = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    figure += near(c, set.figure, 60);
                    background += near(c, set.background, 60);
                }
            }
            const double total = image.width() * image.height();
            EXPECT_TRUE(near(image.pixelColor(0, 0), set.background)) << qPrintable(name);
            // Two colours only, apart from the smoothed edges.
            EXPECT_GT((figure + background) / total, 0.95) << qPrintable(name);
            // Bold figures that fill the cell: a thin or small digit would not reach this share.
            if (name != set.colon) {
                EXPECT_GT(figure / total, 0.25) << qPrintable(name);
            }
            distinct.insert(
                QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
        }
        EXPECT_EQ(distinct.size(), std::size_t(11)) << set.prefix;
    }
}

TEST(EmbeddedPictures, EveryNamedPictureIsCompiledIn) {
    const QStringList names = assets::embeddedNames();
    EXPECT_EQ(std::set<QString>(names.begin(), names.end()).size(), std::size_t(names.size()));
    for (const QString& name : names)
        EXPECT_FALSE(assets::embeddedPicture(name).isNull()) << qPrintable(name);
    // The language flags are the right ones: Norway's red field, the Union Flag's red centre.
    const QImage norway = assets::embeddedImage(assets::embedded::FlagNorway);
    EXPECT_EQ(norway.pixelColor(5, 5), QColor(0xBA, 0x0C, 0x2F));
    const QImage uk = assets::embeddedImage(assets::embedded::FlagUnitedKingdom);
    EXPECT_EQ(uk.width(), 2 * uk.height());
    EXPECT_EQ(uk.pixelColor(uk.width() / 2, uk.height() / 2), QColor(0xC8, 0x10, 0x2E));
    EXPECT_EQ(uk.pixelColor(2, uk.height() / 2 - uk.height() / 4), QColor(0x01, 0x21, 0x69));
    EXPECT_TRUE(assets::embeddedPicture(QStringLiteral("no_such_picture")).isNull());
}

// Asking for an embedded picture reads the program's own memory: the image and the pixmap share
// one set of pixels, the same at every call, so a window can hold every picture it could show.
TEST(EmbeddedPictures, APictureIsThePixelsInTheProgramNotACopy) {
    for (const QString& name : assets::embeddedNames()) {
        const QImage first = assets::embeddedImage(name);
        ASSERT_FALSE(first.isNull()) << qPrintable(name);
        EXPECT_EQ(assets::embeddedImage(name).constBits(), first.constBits()) << qPrintable(name);
        EXPECT_EQ(assets::embeddedPicture(name).toImage().constBits(), first.constBits()) << qPrintable(name);
    }
    const QImage first = assets::embeddedImage(assets::embedded::BannerNorsk);
    // Opaque drawings are stored without alpha, the others with it, in the formats the painter uses.
    EXPECT_EQ(first.format(), QImage::Format_RGB32);
    EXPECT_EQ(assets::embeddedImage(assets::embedded::IconApp).format(), QImage::Format_ARGB32_Premultiplied);
}

}  // namespace
