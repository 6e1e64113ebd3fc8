#pragma once
#include <QString>

namespace platform {

// The folder of the executable: it holds the match database, the settings file and the pictures.
QString programFolder();
// Tests point the program at a folder of their own.
void setProgramFolder(const QString& folder);
// programFolder() joined with a file name.
QString programFile(const QString& name);

}  // namespace platform
