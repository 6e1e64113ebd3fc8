/*
 * Writes lines through QSaveFile, so a file is replaced only once the whole new text is on disk,
 * and reads comma- or line-delimited fields from a file held in memory. The text writer encodes to
 * UTF-8 and hands the bytes to the byte writer. FieldReader reads the file once in its constructor
 * and sets its status; readField then moves pos_ through the buffer, one value per call, and works
 * only while the status is Open.
 */
#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

// Encoding here leaves writeByteLines to handle bytes only.
bool writeLines(const QString& path, const QStringList& lines, QString* error) {
    QList<QByteArray> encoded;
    encoded.reserve(lines.size());
    for (const QString& line : lines) encoded << line.toUtf8();
    return writeByteLines(path, encoded, error);
}

bool writeByteLines(const QString& path, const QList<QByteArray>& lines, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    QByteArray bytes;
    for (const QByteArray& line : lines) {
        bytes += line;
        // Every line ends with CR LF, the last one too; an empty list writes an empty file.
        bytes += "\r\n";
    }
    // A disk that fills up may take only part of the text without any write reporting it: the new
    // file replaces the old one only when it holds all of it.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.size() != bytes.size()) {
        if (error)
            *error = file.error() != QFileDevice::NoError
                         ? file.errorString()
                         : QStringLiteral("The file could not be written whole.");
        // Discards the temporary file, so the old file stays as it was.
        file.cancelWriting();
        return false;
    }
    // commit replaces the target with the temporary file; if it fails, the old file remains.
    if (!file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

FieldReader::FieldReader(const QString& path) {
    QFile file(path);
    // Checking existence first tells a missing file apart from one that exists but cannot be
    // opened.
    if (!QFileInfo::exists(path)) {
        status_ = Status::Missing;
        error_ = QStringLiteral("File not found");
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        status_ = Status::Unreadable;
        error_ = file.errorString();
        return;
    }
    bytes_ = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        status_ = Status::Unreadable;
        error_ = file.errorString();
        // With the buffer cleared, atEnd() is true, so a partly read file yields no fields.
        bytes_.clear();
        return;
    }
    if (bytes_.startsWith("\xef\xbb\xbf")) pos_ = 3;  // a byte-order mark is no part of the text
    status_ = Status::Open;
}

bool FieldReader::readField(QString& value, QByteArray* bytes) {
    if (status_ != Status::Open || atEnd()) return false;

    const QByteArray& b = bytes_;
    const qsizetype n = b.size();
    auto isLineEnd = [](char c) { return c == '\r' || c == '\n'; };
    auto endsValue = [&](qsizetype i) { return b[i] == ',' || isLineEnd(b[i]); };
    // Consumes one delimiter at pos_: a comma or a line end (CR LF counts as one).
    auto consumeDelimiter = [&] {
        if (pos_ >= n) return;
        if (b[pos_] == ',') {
            ++pos_;
        } else if (b[pos_] == '\r') {
            ++pos_;
            if (pos_ < n && b[pos_] == '\n') ++pos_;
        } else if (b[pos_] == '\n') {
            ++pos_;
        }
    };
    auto take = [&](qsizetype start, qsizetype end) {
        const QByteArray raw = b.mid(start, end - start);
        value = QString::fromUtf8(raw);
        if (bytes) *bytes = raw;
    };

    while (pos_ < n && (b[pos_] == ' ' || b[pos_] == '\t')) ++pos_;
    // Blanks after the last value give false and leave value unchanged.
    if (pos_ >= n) return false;  // only blanks were left

    if (b[pos_] == '"') {
        const qsizetype start = pos_ + 1;
        qsizetype close = b.indexOf('"', start);
        // Without a closing quote, the value runs to the end of the file.
        if (close < 0) close = n;
        take(start, close);
        // With the input "a,b"x,c this call gives a,b; the x is skipped, the comma is consumed,
        // and the next call gives c.
        pos_ = close < n ? close + 1 : n;
        while (pos_ < n && !endsValue(pos_)) ++pos_;
        consumeDelimiter();
        return true;
    }

    // An unquoted value keeps any blanks before its delimiter: "ab ,c" gives "ab ".
    const qsizetype start = pos_;
    while (pos_ < n && !endsValue(pos_)) ++pos_;
    take(start, pos_);
    // An empty field, as between two commas, gives an empty value and true.
    consumeDelimiter();
    return true;
}

}  // namespace platform
