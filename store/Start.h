#pragma once
class QApplication;

// The program's start-up: opens the match database and shows the new-match form (which brings up
// the main window first). Returns the program's exit code.
int Main(QApplication& app);
