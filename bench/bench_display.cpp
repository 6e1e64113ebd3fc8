// Drawing the player display's three clocks once: the red, the blue and the common clock, twelve
// digit pictures read from their files in the program folder each time. Goal: at most 2 ms median.

#include <cstdio>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include "console/Vemrik.h"
#include "display/Klokker.h"
#include "display/Spillerform.h"
#include "platform/ProgramFolder.h"
#include "store/Module1.h"
#include "tools/EmptyDatabase.h"

namespace {

void put(platform::TextBox& box, int value) {
    box.edit()->setText(QString::number(value));
}

void BM_DrawAllThreeClocks(benchmark::State& state) {
    Vemrik* v = Vemrik::get();
    Spillerform::get();
    M.Klasse = QStringLiteral("BC3");
    int second = 0;
    for (auto _ : state) {
        // A new time at every round, so that every digit changes as it does in a match.
        ++second;
        put(v->Text3, (second / 60) % 61);
        put(v->Text5, second % 60);
        put(v->Text4, (second / 7) % 61);
        put(v->Text6, (second * 7) % 60);
        VisKlokkeR();
        VisKlokkeB();
        VisFellesKlokke();
    }
    if (!Spillerform::get()->Image4[3].pictureFile().endsWith(QStringLiteral(".jpg")))
        state.SkipWithError("no digit picture was drawn");
}
BENCHMARK(BM_DrawAllThreeClocks)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The pictures the build wrote into the program folder, copied to a folder of our own so that
    // nothing the program writes lands in the build.
    QTemporaryDir folder;
    const QDir built(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"));
    const QStringList pictures = built.entryList({QStringLiteral("*.jpg")}, QDir::Files);
    if (pictures.size() < 33) {
        std::fprintf(stderr, "no picture files in %s\n", qPrintable(built.path()));
        return 1;
    }
    for (const QString& name : pictures) QFile::copy(built.filePath(name), folder.filePath(name));
    if (!createEmptyMatchDatabase(folder.filePath(QStringLiteral("Boccia_Vemrik.vrk")))) return 1;
    platform::setProgramFolder(folder.path());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::destroyAllForms();
    return 0;
}
