#pragma once
// The empty match database: the file with the table of stored ends and nothing in it.

#include <QString>

// Creates the match database file at `path` with the empty table VemrikSystem. Never touches a
// file that is there already: then, as on any other failure, it returns false with the reason
// in *error. A file it began and could not finish is removed again.
bool createEmptyMatchDatabase(const QString& path, QString* error = nullptr);
