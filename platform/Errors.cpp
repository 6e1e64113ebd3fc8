/*
 * Reports failures. One function writes a line to standard error and flushes it at once. The two
 * wrappers run a function and turn a std::exception it throws into a report and a false result;
 * only reportOnFailure also shows it in a critical message box. Anything thrown that is not a
 * std::exception passes through both.
 */
#include "platform/Errors.h"

#include <cstdio>

#include "platform/MsgBox.h"

namespace platform {

void reportToStderr(const QString& line) {
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

bool skipOnFailure(const QString& step, const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        reportToStderr(QStringLiteral("%1: %2").arg(step, QString::fromUtf8(e.what())));
        return false;
    }
}

bool reportOnFailure(const QString& whatFailed, const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        const QString error = QString::fromUtf8(e.what());
        reportToStderr(QStringLiteral("%1: %2").arg(whatFailed, error));
        // The box shows what failed, then a blank line, then the error's own text.
        MsgBox(whatFailed + QStringLiteral("\n\n") + error, MsgStyle::Critical);
        return false;
    }
}

}  // namespace platform
