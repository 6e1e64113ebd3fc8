// The country lists of the new-match form. Only an entry picked from a list sets a country; text
// typed into a list's field sets nothing.

#include "setup/Countries.h"
#include "setup/NyttSpill.h"
#include "store/Module1.h"

void NyttSpill::Combo1_Click() {
    const QString land = Combo1.text();
    setup::VisFlagg(Red_Flag, land);
    M.RLand = setup::erLand(land) ? land : QString();
}

void NyttSpill::Combo2_Click() {
    const QString land = Combo2.text();
    setup::VisFlagg(Blue_Flag, land);
    M.BLand = setup::erLand(land) ? land : QString();
}
