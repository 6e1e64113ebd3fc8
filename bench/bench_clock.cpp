// The side clock on a real event loop.
//
// 1. Drift: the red clock runs for two minutes of real time (or the seconds given as the first
//    argument); at every tick its displayed time is compared with a monotonic clock started with
//    it. Reported: how far the display is behind real time (max, median, first and last ten ticks,
//    so growth over the run shows). Goal: never more than 5 ms behind, no growth.
// 2. One tick with its redraws: the tick handler, then the console and the player display painted.
//    Reported: median and 90th percentile over 300 ticks. Goal: median <= 2 ms.
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include "console/Vemrik.h"
#include "display/Spillerform.h"
#include "platform/MsgBox.h"
#include "platform/ProgramFolder.h"
#include "setup/NyttSpill.h"
#include "store/MatchStore.h"
#include "store/Module1.h"
#include "tools/EmptyDatabase.h"

namespace {

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * v.size()))];
}

double mean(const std::vector<double>& v, size_t from, size_t to) {
    double s = 0;
    for (size_t i = from; i < to; ++i) s += v[i];
    return to > from ? s / double(to - from) : 0;
}

// A program folder of its own: the pictures the build made, and an empty match database.
bool prepareFolder(const QTemporaryDir& dir) {
    const QDir pictures(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"));
    for (const QString& name : pictures.entryList({QStringLiteral("*.jpg")}, QDir::Files))
        QFile::copy(pictures.filePath(name), dir.filePath(name));
    if (!createEmptyMatchDatabase(dir.filePath(QString::fromLatin1(kKampDatabaseFil)))) return false;
    platform::setProgramFolder(dir.path());
    return openMatchDatabase();
}

// A BC3 match opened on the console and its first end started, as the operator does it.
Vemrik* openMatch() {
    M.Spraak = QStringLiteral("Norsk");
    NyttSpill::show();
    NyttSpill* n = NyttSpill::get();
    n->Text1.setText(QStringLiteral("Kari Nordmann"));
    n->Text2.setText(QStringLiteral("Anna Svensson"));
    M.Klasse = QStringLiteral("BC3");
    n->Text3.setText(M.Klasse);
    M.TieBreakTillatt = true;
    n->Command11.click();
    Vemrik* v = Vemrik::get();
    v->Command11.click();
    QCoreApplication::processEvents();
    return v;
}

int seconds(Vemrik* v) {
    return v->Text3.text().toInt() * 60 + v->Text5.text().toInt();
}

void drift(Vemrik* v, int runSeconds) {
    const int startMinutes = runSeconds / 60 + 1;
    v->Text3.setText(QString::number(startMinutes));
    v->Text5.setText(QStringLiteral("00"));
    const int start = startMinutes * 60;
    QElapsedTimer real;
    std::vector<double> behind;  // ms the display is behind real time, at each tick
    // Every tick rewrites the seconds box; its text change is the moment the display shows it.
    QObject::connect(v->Text5.edit(), &QLineEdit::textChanged, v->Text5.edit(), [&] {
        if (!real.isValid()) return;
        const int shown = start - seconds(v);
        behind.push_back(double(real.nsecsElapsed()) / 1e6 - shown * 1000.0);
    });
    real.start();
    v->Command1.click();
    QEventLoop loop;
    QTimer::singleShot(runSeconds * 1000 + 500, &loop, &QEventLoop::quit);
    loop.exec();
    v->Command2.click();
    const qint64 ran = real.elapsed();
    real.invalidate();

    const size_t n = behind.size();
    std::printf("drift: %zu ticks, clock run for %d s\n", n, runSeconds);
    if (n == 0) return;
    std::printf("  behind real time: max %.3f ms, median %.3f ms, min %.3f ms\n",
                *std::max_element(behind.begin(), behind.end()), median(behind),
                *std::min_element(behind.begin(), behind.end()));
    const size_t k = std::min<size_t>(10, n);
    std::printf("  mean of the first %zu ticks %.3f ms, of the last %zu ticks %.3f ms\n", k,
                mean(behind, 0, k), k, mean(behind, n - k, n));
    const int shown = start - seconds(v);
    std::printf("  displayed %d s after %.3f s of real time: %s\n", shown, double(ran) / 1000.0,
                shown == int(ran / 1000) ? "in step" : "OUT OF STEP");
}

void tickCost(Vemrik* v) {
    v->Text3.setText(QStringLiteral("9"));
    v->Text5.setText(QStringLiteral("00"));
    v->Command1.click();
    v->Timer1.setEnabled(false);  // ticks are driven here, one at a time
    QWidget* console = v->window();
    QWidget* display = Spillerform::get()->window();
    QCoreApplication::processEvents();
    std::vector<double> ms;
    for (int i = 0; i < 300; ++i) {
        QElapsedTimer t;
        t.start();
        v->Timer1_Timer();
        console->repaint();
        display->repaint();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    v->Command2.click();
    std::printf("one tick with its redraws (console and player display), 300 ticks:\n");
    std::printf("  median %.3f ms, 90th percentile %.3f ms, max %.3f ms\n", median(ms), percentile(ms, 0.9),
                *std::max_element(ms.begin(), ms.end()));
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runSeconds = argc > 1 ? std::max(2, std::atoi(argv[1])) : 120;
    platform::setMsgBoxResponder([](const QString& prompt, platform::MsgStyle, const QString&) {
        std::fprintf(stderr, "message: %s\n", qPrintable(prompt));
        return platform::MsgAnswer::Ok;
    });
    QTemporaryDir dir;
    if (!dir.isValid() || !prepareFolder(dir)) {
        std::fprintf(stderr, "no program folder\n");
        return 1;
    }
    Vemrik* v = openMatch();
    tickCost(v);
    drift(v, runSeconds);
    platform::destroyAllForms();
    return 0;
}
