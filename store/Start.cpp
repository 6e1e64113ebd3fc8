/*
 * Sets the Fusion style and an 8-point DejaVu Sans font, opens the match database, then shows the
 * new-match form and runs Qt's event loop.
 */
#include "store/Start.h"

#include <QApplication>
#include <QFont>

#include "setup/NyttSpill.h"
#include "store/MatchStore.h"
#include "store/Module1.h"

int Main(QApplication& app) {
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    if (!openMatchDatabase()) return 1;  // already reported, on screen and on standard error
    M.AktivOmgangNr = 0;
    M.AktivKampNr = 0;
    NyttSpill::show();
    return app.exec();
}
