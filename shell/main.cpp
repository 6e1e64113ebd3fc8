/*
 * Creates the Qt application object and passes it to Main, whose result becomes the exit code.
 */
#include <QApplication>

#include "store/Start.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return Main(app);
}
