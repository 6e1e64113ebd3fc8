#pragma once
// Run-time errors. Where the old runtime stopped the program, we report what failed and go on.

#include <functional>
#include <stdexcept>
#include <string>

#include <QString>

namespace platform {

// Thrown by the platform (and by the program) where the old runtime raised a run-time error.
class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(const QString& what) : std::runtime_error(what.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// Writes one line to standard error (the program has no log of its own).
void reportToStderr(const QString& line);

// Runs one step that the program skips when it fails: an error is written to standard error
// and swallowed. Returns whether the step ran to its end.
bool skipOnFailure(const QString& step, const std::function<void()>& fn);

// Runs one step whose failure the operator must see: an error shows a critical message box
// "<what failed>\n\n<error>" and is swallowed. Returns whether the step ran to its end.
bool reportOnFailure(const QString& whatFailed, const std::function<void()>& fn);

}  // namespace platform
