#pragma once
// Text files with the old runtime's line rules. Text is UTF-8 (the program's code page on every
// system it runs on); bytes that are not UTF-8 read as the replacement character.

#include <QString>
#include <QStringList>

namespace platform {

// Writes each value unchanged, without quotes, followed by CR LF. The file is replaced at once
// (written to a temporary file beside it, then renamed), so a failed write leaves the old file as it
// was. Returns false with the reason in *error when the file could not be written.
bool writeLines(const QString& path, const QStringList& lines, QString* error = nullptr);

// Reads delimited fields, one value per call:
// - leading blanks (spaces and tabs) are skipped;
// - a value ends at a comma or at the end of its line (CR LF, LF or CR), which is consumed;
// - a value that begins with a double quote runs to the next double quote, also across commas and
//   line ends; the quotes are dropped, and anything after the closing quote up to the next comma or
//   line end is skipped;
// - reading past the end of the file fails.
// The whole file is read when the reader is made; nothing stays open.
class FieldReader {
public:
    enum class Status { Open, Missing, Unreadable };

    explicit FieldReader(const QString& path);

    Status status() const { return status_; }
    QString errorString() const { return error_; }

    // Reads the next value into `value`; false (and `value` unchanged) past the end of the file or
    // when the file could not be opened.
    bool readField(QString& value);
    bool atEnd() const { return pos_ >= text_.size(); }

private:
    Status status_ = Status::Missing;
    QString error_;
    QString text_;
    qsizetype pos_ = 0;
};

}  // namespace platform
