// Peak memory (resident set) of the program during whole matches: the match driver plays BC1
// matches through the real windows (new-match form, console, player display) on a fresh match
// database, and its peak resident set is read when it exits. Goal: at most 80 MB.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tools/EmptyDatabase.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QDir pictures(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"));
    for (const QString& name : pictures.entryList({QStringLiteral("*.jpg")}, QDir::Files))
        QFile::copy(pictures.filePath(name), dir.filePath(name));
    if (!createEmptyMatchDatabase(dir.filePath(QStringLiteral("Boccia_Vemrik.vrk")))) {
        std::fprintf(stderr, "could not make the database\n");
        return 1;
    }
    for (const char* matches : {"1", "20"}) {
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            // The driver's own report lines are not wanted here.
            if (!freopen("/dev/null", "w", stdout)) _exit(127);
            const QByteArray folder = dir.path().toLocal8Bit();
            execl(MATCH_DRIVER, MATCH_DRIVER, folder.constData(), matches, static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "the match driver failed\n");
            return 1;
        }
        std::printf("peak resident set over %s whole match(es): %.1f MB; goal <= 80 MB\n", matches,
                    usage.ru_maxrss / 1024.0);
    }
    return 0;
}
