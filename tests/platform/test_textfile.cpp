// Text files: lines written with CR LF and replaced at once; delimited fields read back.

#include <signal.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/TextFile.h"

using platform::FieldReader;

namespace {

// An unopenable file reads back as empty bytes, so a comparison with expected contents fails
// instead of the test stopping.
QByteArray readBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Writes the bytes with no line-end conversion, so each case's CR, LF and byte-order-mark bytes
// reach the file exactly. WriteOnly truncates, so a case replaces whatever the previous case left.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Calls readField until it returns false and collects each value, so an empty or blank file gives
// an empty list.
QStringList readAllFields(const QString& path) {
    FieldReader reader(path);
    QStringList values;
    QString v;
    while (reader.readField(v)) values << v;
    return values;
}

class TextFileTest : public ::testing::Test {
protected:
    // A fresh folder for each test, removed after it, so the folder listings below see only what
    // the test itself made.
    QTemporaryDir dir;
    // Every test uses this one default name, and the listings expect it to be the only file left.
    QString file(const QString& name = QStringLiteral("VRK_Config.$_$")) const { return dir.filePath(name); }
};

TEST_F(TextFileTest, WritesEachValueFollowedByCrLfInUtf8) {
    QString error;
    ASSERT_TRUE(platform::writeLines(file(), {QString(), QStringLiteral(" a,b \"q\""), QStringLiteral("Rød")},
                                     &error))
        << error.toStdString();
    EXPECT_EQ(readBytes(file()), QByteArray("\r\n a,b \"q\"\r\nR\xc3\xb8"
                                            "d\r\n"));
}

TEST_F(TextFileTest, ReplacesAnExistingFileAndLeavesNoTemporaryFile) {
    writeBytes(file(), "old contents that are longer than the new ones\r\n");
    ASSERT_TRUE(platform::writeLines(file(), {QStringLiteral("new")}));
    EXPECT_EQ(readBytes(file()), QByteArray("new\r\n"));
    // QDir::Hidden also lists dot files, so a hidden temporary file left beside the target would
    // show up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("VRK_Config.$_$")});
}

TEST_F(TextFileTest, AWriteThatCannotBeDoneSaysWhy) {
    // The parent folder does not exist, so the file cannot be created at all.
    const QString path = dir.filePath(QStringLiteral("no such folder/VRK_Config.$_$"));
    QString error;
    EXPECT_FALSE(platform::writeLines(path, {QStringLiteral("x")}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

// A write that fails half-way (here: the disk is full) leaves the old file whole and no new file.
TEST_F(TextFileTest, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
    // 51 bytes, so the limit below is 25. The new lines take 6 × 3 + 12 + 9 = 39 bytes, which
    // passes the limit part-way through the write.
    const QByteArray old = "one\r\ntwo\r\nthree\r\nfour\r\nfive\r\nsix\r\n1.1.2020\r\nNorsk\r\n";
    writeBytes(file(), old);
    QString error;
    bool written = true;
    {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit saved = limit;
        // By default SIGXFSZ ends the process when a write passes the limit. With the signal
        // ignored, the write returns an error instead, which writeLines must report.
        const auto savedSignal = signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending us
        limit.rlim_cur = rlim_t(old.size() / 2);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        written =
            platform::writeLines(file(), {"1", "2", "3", "4", "5", "6", "13.12.2026", "English"}, &error);
        // The limit and the signal handler are put back before any expectation, so later writes in
        // this process are not capped.
        setrlimit(RLIMIT_FSIZE, &saved);
        signal(SIGXFSZ, savedSignal);
    }
    EXPECT_FALSE(written);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readBytes(file()), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("VRK_Config.$_$")});
}

TEST_F(TextFileTest, ReadsDelimitedFields) {
    const struct {
        const char* bytes;
        QStringList values;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"  lead\r\n", {"lead"}},
        {"\tlead\r\n", {"lead"}},
        {"trail  \r\n", {"trail  "}},
        {"x,y\r\nz\r\n", {"x", "y", "z"}},  // a comma splits a line, later values shift
        {"a,\r\nb\r\n", {"a", "", "b"}},
        {"\"a,b\"\r\nc\r\n", {"a,b", "c"}},  // quotes hold a comma and are dropped
        {"\"a\" junk,b\r\n", {"a", "b"}},    // after the closing quote up to the comma is skipped
        {"\"two\r\nlines\"\r\nc\r\n", {"two\r\nlines", "c"}},
        {"\"unclosed\r\nx", {"unclosed\r\nx"}},
        {"\r\n\r\nlast", {"", "", "last"}},  // empty lines, a last line without CR LF
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"", {}},
        {"   ", {}},
        {"R\xc3\xb8"
         "d\r\n",
         {"Rød"}},
        {"\xef\xbb\xbfNorsk\r\n", {"Norsk"}},
    };
    // Each case overwrites the same file, and a new reader is made for it in readAllFields.
    for (const auto& c : cases) {
        writeBytes(file(), QByteArray(c.bytes));
        EXPECT_EQ(readAllFields(file()), c.values) << "file: " << c.bytes;
    }
}

// Each value's bytes as they stand in the file, whatever their code page: the delimiters are cut
// from the bytes, so a value that is not UTF-8 keeps its bytes while its text shows U+FFFD.
TEST_F(TextFileTest, HandsOutEachValuesBytes) {
    const struct {
        const char* bytes;
        QList<QByteArray> values;
        QStringList texts;
    } cases[] = {
        {"R\xc3\xb8"
         "d\r\n\xc5se\r\n",
         {"R\xc3\xb8"
          "d",
          "\xc5se"},
         {"Rød", "\ufffdse"}},
        {"  \xe6\xf8\xe5,\xc3\r\n", {"\xe6\xf8\xe5", "\xc3"}, {"\ufffd\ufffd\ufffd", "\ufffd"}},
        {"\"\xc5,\xf8\" junk\r\n\x80\xff", {"\xc5,\xf8", "\x80\xff"}, {"\ufffd,\ufffd", "\ufffd\ufffd"}},
        {"\xef\xbb\xbf\xc5\r\n", {"\xc5"}, {"\ufffd"}},  // the byte-order mark is dropped
    };
    for (const auto& c : cases) {
        writeBytes(file(), QByteArray(c.bytes));
        FieldReader reader(file());
        QList<QByteArray> values;
        QStringList texts;
        QString text;
        QByteArray bytes;
        // The second argument receives the value's raw bytes next to its decoded text, which is
        // how a value that is not UTF-8 can be compared byte for byte.
        while (reader.readField(text, &bytes)) {
            values << bytes;
            texts << text;
        }
        // Printed as hex because the bytes that are not UTF-8 would garble the failure message.
        EXPECT_EQ(values, c.values) << "file: " << QByteArray(c.bytes).toHex(' ').constData();
        EXPECT_EQ(texts, c.texts) << "file: " << QByteArray(c.bytes).toHex(' ').constData();
    }
}

TEST_F(TextFileTest, WritesBytesUnchanged) {
    ASSERT_TRUE(platform::writeByteLines(file(), {"\xc5se", "", "\xc3\x85\x80"}));
    EXPECT_EQ(readBytes(file()), QByteArray("\xc5se\r\n\r\n\xc3\x85\x80\r\n"));
}

TEST_F(TextFileTest, WhatIsWrittenReadsBackLineForLine) {
    const QStringList lines = {"", "", "", "", "", "", "24.12.2024", "Norsk"};
    ASSERT_TRUE(platform::writeLines(file(), lines));
    FieldReader reader(file());
    // An existing, readable file opens with status Open before any field is read.
    ASSERT_EQ(reader.status(), FieldReader::Status::Open);
    QString v;
    for (const QString& line : lines) {
        ASSERT_TRUE(reader.readField(v));
        EXPECT_EQ(v, line);
    }
    // A marker value, so the expectation after the last read shows that a failed read leaves its
    // out-value as it was.
    v = QStringLiteral("unchanged");
    EXPECT_FALSE(reader.readField(v));  // past the end
    EXPECT_EQ(v, QStringLiteral("unchanged"));
}

TEST_F(TextFileTest, MissingAndUnreadableFilesAreTold) {
    FieldReader missing(file(QStringLiteral("nothing here")));
    EXPECT_EQ(missing.status(), FieldReader::Status::Missing);
    QString v;
    EXPECT_FALSE(missing.readField(v));
    // Trying to read a missing file must not create it.
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("nothing here"))));

    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    // A folder exists under the name but cannot be read as a file, which is reported as Unreadable
    // rather than Missing.
    FieldReader folder(file(QStringLiteral("folder")));
    EXPECT_EQ(folder.status(), FieldReader::Status::Unreadable);
    EXPECT_FALSE(folder.readField(v));
}

}  // namespace
