// Plays BC1 matches on the real windows, through their controls, as a referee's table would, one
// after the other until it is stopped: the durability test kills it at random moments.
//
//   match_driver <program folder> [matches]
//
// Prints "ready" once the program has started on the folder's match database, and after every Next
// End that closed a regular end "stored <match number> <end> <red points> <blue points>", only once
// that press has returned. Every message box is answered as the referee would: Yes to the
// questions, OK to the notices; a critical message is printed as "critical: <text>".

#include <cstdio>
#include <random>

#include <QApplication>
#include <QFont>

#include "console/Vemrik.h"
#include "platform/MsgBox.h"
#include "platform/ProgramFolder.h"
#include "setup/NyttSpill.h"
#include "shell/MDIForm1.h"
#include "store/MatchStore.h"
#include "store/Module1.h"

namespace {

void say(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

void settle() {
    QCoreApplication::processEvents();
}

void playOneMatch(std::mt19937& random) {
    NyttSpill* setup = NyttSpill::get();
    setup->Command1.click();  // BC1: four ends
    setup->Text1.setText(QStringLiteral("Red \"player\"; 1"));
    setup->Text2.setText(QStringLiteral("Blå spiller"));
    setup->Command11.click();  // Next: the console opens
    settle();

    Vemrik* console = Vemrik::get();
    console->Command11.click();  // Start First End
    settle();
    int red = 0, blue = 0;
    for (int end = 1; end <= 4; ++end) {
        console->Command1.click();  // the red clock runs for a moment
        settle();
        console->Command2.click();
        red += static_cast<int>(random() % 4);
        blue += static_cast<int>(random() % 4);
        console->HScroll1.setValue(red);
        console->HScroll2.setValue(blue);
        const int16_t redEnd = M.RPoengOmgang.get(end).value_or(-1);
        const int16_t blueEnd = M.BPoengOmgang.get(end).value_or(-1);
        console->Command5.click();  // Next End
        settle();
        say(QStringLiteral("stored %1 %2 %3 %4").arg(M.AktivKampNr).arg(end).arg(redEnd).arg(blueEnd));
    }
    console->Command5.click();  // the end of the match
    settle();
    MDIForm1::get()->Command1.click();  // New Match
    settle();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: match_driver <program folder> [matches]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    platform::setProgramFolder(QString::fromLocal8Bit(argv[1]));
    const int matches = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 1000;
    platform::setMsgBoxResponder([](const QString& prompt, platform::MsgStyle style, const QString&) {
        if (style == platform::MsgStyle::Critical) say(QStringLiteral("critical: ") + prompt);
        const bool question =
            style == platform::MsgStyle::YesNo || style == platform::MsgStyle::YesNoDefaultNo;
        return question ? platform::MsgAnswer::Yes : platform::MsgAnswer::Ok;
    });
    if (!openMatchDatabase()) return 1;
    NyttSpill::show();
    settle();
    say(QStringLiteral("ready"));

    std::mt19937 random(static_cast<unsigned>(QCoreApplication::applicationPid()));
    for (int i = 0; i < matches; ++i) playOneMatch(random);
    return 0;
}
