// Puts an empty match database into the program folder, unless one is there: a database that
// holds matches is never overwritten.

#include <cstdio>

#include <QFileInfo>
#include <QString>

#include "tools/EmptyDatabase.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_database <database file>\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (QFileInfo::exists(path)) return 0;
    QString error;
    if (!createEmptyMatchDatabase(path, &error)) {
        std::fprintf(stderr, "make_database: %s: %s\n", qPrintable(path), qPrintable(error));
        return 1;
    }
    std::printf("Created the empty match database %s\n", qPrintable(path));
    return 0;
}
