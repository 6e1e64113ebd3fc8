#pragma once
// The countries a side can be given, and the flag picture of each. The new-match form fills its two
// lists from here; the referee console and the player display show the flags through VisFlagg.

#include <QString>
#include <QStringList>

namespace platform {
class Image;
}

namespace setup {

// The entries of both country lists, in list order. The first, "Country", stands for no country.
QStringList LandListe();

// Whether `land` is one of the country values (the list entries after "Country").
bool erLand(const QString& land);

// The flag file of a country value, e.g. "Flagg_Norge.jpg" for "Norway"; empty for "" and for any
// value that is not a country of the list.
QString FlaggFil(const QString& land);

// Shows the flag of `land` from the program folder in `bilde`, or an empty picture for a value
// without a flag. A flag file that is missing or cannot be read also leaves the picture empty, is
// named once on standard error and stops nothing. Returns whether a flag is shown.
bool VisFlagg(platform::Image& bilde, const QString& land);

}  // namespace setup
