#pragma once
// The benchmarks' match database: `ends` stored ends of BC1 matches, `endsPerMatch` to a match from
// match 1 on, their points, clocks, tie-break and warning flags varying from row to row. Written in
// one transaction through the engine itself, which is far quicker than the program's store.

#include <sqlite3.h>

#include <QFile>
#include <QString>

#include "platform/ProgramFolder.h"
#include "store/MatchStore.h"
#include "store/Module1.h"
#include "tools/EmptyDatabase.h"

inline bool fillStoredEnds(const QString& path, int ends, int endsPerMatch) {
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO VemrikSystem (KampNr, KampNavn, RSpiller, BSpiller, RPoeng, BPoeng, "
                       "OmgangNr, RMin, RSek, BMin, BSek, TieBreak, AdvarselR, AdvarselB) "
                       "VALUES (?, 'Boccia Ind. BC1', 'Ola Nordmann (NOR)', 'Jens Hansen (DEN)', ?, ?, ?, "
                       "?, ?, 2, 5, ?, ?, 0)",
                       -1, &s, nullptr);
    bool stored = s != nullptr;
    for (int i = 0; stored && i < ends; ++i) {
        sqlite3_bind_int(s, 1, i / endsPerMatch + 1);
        sqlite3_bind_int(s, 2, i % 4);
        sqlite3_bind_int(s, 3, (i + 1) % 3);
        sqlite3_bind_int(s, 4, i % endsPerMatch + 1);
        sqlite3_bind_int(s, 5, i % 5);
        sqlite3_bind_int(s, 6, i % 60);
        sqlite3_bind_int(s, 7, i % 10 == 9 ? -1 : 0);
        sqlite3_bind_int(s, 8, i % 7 == 0 ? -1 : 0);
        stored = sqlite3_step(s) == SQLITE_DONE;
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    stored =
        sqlite3_exec(db, stored ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK && stored;
    sqlite3_close(db);
    return stored;
}

// A new match database at path holding that many stored ends.
inline bool makeStoredEndsDatabase(const QString& path, int ends, int endsPerMatch) {
    return createEmptyMatchDatabase(path) && fillStoredEnds(path, ends, endsPerMatch);
}

// The program folder made folder, its match database filled with that many stored ends and opened
// as the program opens it.
inline bool openStoredEndsDatabase(const QString& folder, int ends, int endsPerMatch) {
    platform::setProgramFolder(folder);
    return makeStoredEndsDatabase(platform::programFile(QString::fromLatin1(kKampDatabaseFil)), ends,
                                  endsPerMatch) &&
           openMatchDatabase();
}
