#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

bool writeLines(const QString& path, const QStringList& lines, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    // A disk that fills up may take only part of the text without any write reporting it: the new
    // file replaces the old one only when it holds all of it.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.size() != bytes.size()) {
        if (error)
            *error = file.error() != QFileDevice::NoError
                         ? file.errorString()
                         : QStringLiteral("The file could not be written whole.");
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

FieldReader::FieldReader(const QString& path) {
    QFile file(path);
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
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        status_ = Status::Unreadable;
        error_ = file.errorString();
        return;
    }
    text_ = QString::fromUtf8(bytes);
    if (text_.startsWith(QChar(0xFEFF))) text_.remove(0, 1);  // a byte-order mark is no part of the text
    status_ = Status::Open;
}

bool FieldReader::readField(QString& value) {
    if (status_ != Status::Open || atEnd()) return false;

    const qsizetype n = text_.size();
    auto isLineEnd = [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); };
    // Consumes one delimiter at pos_: a comma or a line end (CR LF counts as one).
    auto consumeDelimiter = [&] {
        if (pos_ >= n) return;
        if (text_[pos_] == QLatin1Char(',')) {
            ++pos_;
        } else if (text_[pos_] == QLatin1Char('\r')) {
            ++pos_;
            if (pos_ < n && text_[pos_] == QLatin1Char('\n')) ++pos_;
        } else if (text_[pos_] == QLatin1Char('\n')) {
            ++pos_;
        }
    };

    while (pos_ < n && (text_[pos_] == QLatin1Char(' ') || text_[pos_] == QLatin1Char('\t'))) ++pos_;
    if (pos_ >= n) return false;  // only blanks were left

    if (pos_ < n && text_[pos_] == QLatin1Char('"')) {
        const qsizetype start = pos_ + 1;
        qsizetype close = text_.indexOf(QLatin1Char('"'), start);
        if (close < 0) close = n;
        value = text_.mid(start, close - start);
        pos_ = close < n ? close + 1 : n;
        while (pos_ < n && text_[pos_] != QLatin1Char(',') && !isLineEnd(text_[pos_])) ++pos_;
        consumeDelimiter();
        return true;
    }

    const qsizetype start = pos_;
    while (pos_ < n && text_[pos_] != QLatin1Char(',') && !isLineEnd(text_[pos_])) ++pos_;
    value = text_.mid(start, pos_ - start);
    consumeDelimiter();
    return true;
}

}  // namespace platform
