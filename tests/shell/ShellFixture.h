#pragma once
// What the shell tests share: a started program (database open, the new-match form shown as at
// start-up), the settings file as bytes and lines, and a recorder of the order in which windows are
// unloaded.

#include <string>
#include <vector>

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include "console/Vemrik.h"
#include "display/Spillerform.h"
#include "results/Korrigering.h"
#include "results/Resultater.h"
#include "results/SluttResultat.h"
#include "setup/NyttSpill.h"
#include "shell/Language_Form.h"
#include "shell/MDIForm1.h"
#include "shell/Settings.h"
#include "shell/Startbilde.h"
#include "store/Module1.h"
#include "tests/support/Fixture.h"
#include "timeouts/TimeOut.h"
#include "timeouts/TimeOut2.h"

class ShellTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ASSERT_TRUE(openDatabase());
    }

    // The program's start-up after the database is open: the new-match form brings up the main window.
    static void startProgram() {
        M.AktivOmgangNr = 0;
        M.AktivKampNr = 0;
        NyttSpill::show();
        settle();
    }

    // Every window of the program loaded (the new-match form shown), so that unloads can be seen.
    static void loadEveryWindow() {
        startProgram();
        Vemrik::get();
        Spillerform::get();
        Startbilde::get();
        Resultater::get();
        SluttResultat::get();
        Korrigering::get();
        TimeOut::get();
        TimeOut2::get();
        Language_Form::get();
        settle();
    }

    QString settingsPath() const { return file(QString::fromLatin1(kInnstillingerFil)); }
    void writeSettings(const QByteArray& bytes) const {
        QFile f(settingsPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Eight lines as the program writes them.
    void writeSettingsLines(const QStringList& lines) const {
        writeSettings((lines.join("\r\n") + "\r\n").toUtf8());
    }
    QByteArray settingsBytes() const {
        QFile f(settingsPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The file's lines; every line must end with CR LF.
    QStringList settingsLines() const {
        const QString text = QString::fromUtf8(settingsBytes());
        EXPECT_TRUE(text.endsWith("\r\n")) << text.toStdString();
        QStringList lines = text.split("\r\n");
        lines.removeLast();
        return lines;
    }
};

// Records the order in which watched windows go away. An unloaded form's window is destroyed once
// the handler that unloaded it has returned, in the order of the unloads.
class UnloadRecorder {
public:
    // Watches a window when it is loaded; a window that is not loaded cannot be unloaded.
    template <class F>
    void watch(const char* name) {
        if (!F::isLoaded()) return;
        QObject::connect(F::get()->window(), &QObject::destroyed, &context_,
                         [this, name] { order_.push_back(name); });
    }
    void watchEveryWindow() {
        watch<MDIForm1>("MDIForm1");
        watch<NyttSpill>("NyttSpill");
        watch<Vemrik>("Vemrik");
        watch<Spillerform>("Spillerform");
        watch<Startbilde>("Startbilde");
        watch<Resultater>("Resultater");
        watch<SluttResultat>("SluttResultat");
        watch<Korrigering>("Korrigering");
        watch<TimeOut>("TimeOut");
        watch<TimeOut2>("TimeOut2");
        watch<Language_Form>("Language_Form");
    }
    const std::vector<std::string>& order() const { return order_; }

private:
    QObject context_;
    std::vector<std::string> order_;
};
