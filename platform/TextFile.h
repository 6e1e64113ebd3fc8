#pragma once
// Text files with the old runtime's line rules. Text is UTF-8 (the program's code page on every
// system it runs on); bytes that are not UTF-8 read as the replacement character. A file written by
// an older program in an 8-bit code page can still travel unchanged: the reader hands out each
// value's bytes as well, and the writer takes bytes.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace platform {

// Writes each value unchanged, without quotes, followed by CR LF. The file is replaced at once
// (written to a temporary file beside it, then renamed), so a failed write leaves the old file as it
// was. Returns false with the reason in *error when the file could not be written.
bool writeByteLines(const QString& path, const QList<QByteArray>& lines, QString* error = nullptr);
// The same for text, written as UTF-8.
bool writeLines(const QString& path, const QStringList& lines, QString* error = nullptr);

// Reads delimited fields, one value per call:
// - leading blanks (spaces and tabs) are skipped;
// - a value ends at a comma or at the end of its line (CR LF, LF or CR), which is consumed;
// - a value that begins with a double quote runs to the next double quote, also across commas and
//   line ends; the quotes are dropped, and anything after the closing quote up to the next comma or
//   line end is skipped;
// - reading past the end of the file fails.
// The delimiters are ASCII and never part of a UTF-8 sequence or of an 8-bit code page's letter, so
// the fields are cut from the bytes and each value is decoded on its own. A byte-order mark at the
// start of the file is no part of the first value. The whole file is read when the reader is made;
// nothing stays open.
class FieldReader {
public:
    enum class Status { Open, Missing, Unreadable };

    explicit FieldReader(const QString& path);

    Status status() const { return status_; }
    QString errorString() const { return error_; }

    // Reads the next value into `value` (and its bytes as they stand in the file into `*bytes`);
    // false (and both unchanged) past the end of the file or when the file could not be opened.
    bool readField(QString& value, QByteArray* bytes = nullptr);
    bool atEnd() const { return pos_ >= bytes_.size(); }

private:
    Status status_ = Status::Missing;
    QString error_;
    QByteArray bytes_;
    qsizetype pos_ = 0;
};

}  // namespace platform
