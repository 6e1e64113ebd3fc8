#include "tools/EmptyDatabase.h"

#include <sqlite3.h>

#include <QFile>

namespace {

// One row per stored end. Whole numbers are 16-bit values and yes/no flags (-1 yes, 0 no); a
// number the program leaves unset reads 0.
const char* const kSchema = R"(
CREATE TABLE VemrikSystem (
    KampNr    INTEGER DEFAULT 0,
    KampNavn  TEXT,
    RSpiller  TEXT,
    BSpiller  TEXT,
    RPoeng    INTEGER DEFAULT 0,
    BPoeng    INTEGER DEFAULT 0,
    OmgangNr  INTEGER DEFAULT 0,
    RMin      INTEGER DEFAULT 0,
    RSek      INTEGER DEFAULT 0,
    BMin      INTEGER DEFAULT 0,
    BSek      INTEGER DEFAULT 0,
    TieBreak  INTEGER DEFAULT 0,
    AdvarselR INTEGER DEFAULT 0,
    AdvarselB INTEGER DEFAULT 0
);
CREATE INDEX VemrikSystem_KampNr ON VemrikSystem (KampNr);
)";

}  // namespace

bool createEmptyMatchDatabase(const QString& path, QString* error) {
    auto failed = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };

    // Creating the file exclusively is what keeps an existing database safe, even from a race.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return failed(file.exists() ? QStringLiteral("%1 exists already.").arg(path) : file.errorString());
    file.close();

    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    char* message = nullptr;
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, kSchema, nullptr, nullptr, &message);
    QString why;
    if (rc != SQLITE_OK)
        why = QString::fromUtf8(message ? message : db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    sqlite3_free(message);
    if (sqlite3_close(db) != SQLITE_OK && why.isEmpty())
        why = QStringLiteral("The database could not be closed.");
    if (!why.isEmpty()) {
        QFile::remove(path);
        return failed(why);
    }
    return true;
}
