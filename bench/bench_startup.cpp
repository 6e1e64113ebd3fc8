// Start-up time: from starting the program's process to its main window shown, on a match
// database of 100,000 stored ends, against a bare Qt Widgets window started the same way on the
// same machine. Goals: at most 300 ms median, and at most 1.5 times the bare window's median.
//
// The parent starts itself as a child once per run; the child runs the program's own start-up (or
// only shows an empty window) and prints a line as soon as the window is shown. The parent times
// each run from the start of the process to that line. The two kinds of run alternate, so both
// see the same load on the machine.

#include <algorithm>
#include <cstdio>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include "bench/StoredEnds.h"
#include "platform/ProgramFolder.h"
#include "shell/MDIForm1.h"
#include "store/Start.h"

namespace {

constexpr int kRuns = 31;
constexpr int kStoredEnds = 100000;

int child(int argc, char** argv, const QString& folder) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::setProgramFolder(folder);
    // Runs at the event loop's first turn, after the start-up has shown its windows.
    QTimer::singleShot(0, &app, [] {
        const bool shown = MDIForm1::isLoaded() && !MDIForm1::get()->isHidden();
        std::printf("%s\n", shown ? "shown" : "not shown");
        std::fflush(stdout);
        QCoreApplication::exit(shown ? 0 : 2);
    });
    return Main(app);
}

// The yardstick: an application that shows one empty window and nothing else.
int bareChild(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1024, 768);
    window.show();
    QTimer::singleShot(0, &app, [&window] {
        std::printf("%s\n", window.isVisible() ? "shown" : "not shown");
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return app.exec();
}

// Starts one child and returns the milliseconds until it said its window is shown; -1 on failure.
double timeOneStart(const QStringList& arguments) {
    QProcess process;
    QElapsedTimer clock;
    clock.start();
    process.start(QCoreApplication::applicationFilePath(), arguments);
    if (!process.waitForReadyRead(10000)) {
        std::fprintf(stderr, "the program did not start\n");
        process.kill();
        process.waitForFinished(1000);
        return -1;
    }
    const double elapsed = clock.nsecsElapsed() / 1e6;
    const QByteArray line = process.readLine().trimmed();
    process.waitForFinished(10000);
    if (line != "shown") {
        std::fprintf(stderr, "window not shown: %s\n", line.constData());
        return -1;
    }
    return elapsed;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The value a quarter of the runs stay under: on a machine whose speed comes and goes, this shows
// what the start-up costs when the machine is not disturbed.
double firstQuartile(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 4];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == QLatin1String("--child"))
        return child(argc, argv, QString::fromLocal8Bit(argv[2]));
    if (argc == 2 && QString::fromLocal8Bit(argv[1]) == QLatin1String("--bare")) return bareChild(argc, argv);

    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QDir pictures(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"));
    for (const QString& name : pictures.entryList({QStringLiteral("*.jpg")}, QDir::Files))
        QFile::copy(pictures.filePath(name), dir.filePath(name));
    if (!makeStoredEndsDatabase(dir.filePath(QStringLiteral("Boccia_Vemrik.vrk")), kStoredEnds, 4)) {
        std::fprintf(stderr, "could not make the database\n");
        return 1;
    }

    std::vector<double> program, bare;
    for (int i = 0; i < kRuns; ++i) {
        const double p = timeOneStart({QStringLiteral("--child"), dir.path()});
        const double b = timeOneStart({QStringLiteral("--bare")});
        if (p < 0 || b < 0) return 1;
        program.push_back(p);
        bare.push_back(b);
    }
    const double p = median(program), b = median(bare);
    std::printf(
        "start-up to main window shown, %d stored ends, %d runs: median %.1f ms (min %.1f, max %.1f); goal "
        "<= 300 ms\n",
        kStoredEnds, kRuns, p, *std::min_element(program.begin(), program.end()),
        *std::max_element(program.begin(), program.end()));
    std::printf("bare Qt Widgets window, %d runs: median %.1f ms; ratio %.2f; goal <= 1.5\n", kRuns, b,
                p / b);
    std::printf("first quartiles: %.1f ms against %.1f ms; ratio %.2f\n", firstQuartile(program),
                firstQuartile(bare), firstQuartile(program) / firstQuartile(bare));
    return 0;
}
