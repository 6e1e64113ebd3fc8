/*
 * Prepares and clears each GUI test. SetUp puts the generated pictures and an empty match database
 * in a temporary program folder, points the platform at it, resets the shared state, and installs
 * handlers that count end calls and answer message boxes from the scripted queue. TearDown
 * destroys the forms and lets their deferred work run before it restores real ticks and removes
 * the handlers.
 */
#include "tests/support/Fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QWidget>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/ProgramFolder.h"
#include "store/MatchStore.h"
#include "store/Module1.h"
#include "tools/EmptyDatabase.h"

void GuiTest::SetUp() {
    // If the temporary directory could not be created, the test stops here.
    ASSERT_TRUE(dir_.isValid());
    // The pictures the build generated for the program folder.
    const QDir pictures(QStringLiteral(TEST_PICTURES_DIR));
    for (const QString& name : pictures.entryList({QStringLiteral("*.jpg")}, QDir::Files))
        QFile::copy(pictures.filePath(name), dir_.filePath(name));
    ASSERT_TRUE(createEmptyMatchDatabase(dir_.filePath(QStringLiteral("Boccia_Vemrik.vrk"))));
    platform::setProgramFolder(dir_.path());
    M = Module1{};
    platform::resetBeepCount();
    // Timers are driven by calling their tick handlers; a test of real scheduling switches the
    // real ticks on for itself.
    platform::setRealTicks(false);
    platform::setEndHandler([this] { ++endCalls_; });
    platform::setMsgBoxResponder(
        [this](const QString& prompt, platform::MsgStyle style, const QString& title) {
            boxes_.push_back({prompt, style, title});
            // With no scripted answer the test fails, but the box still returns: Ok for Critical
            // and Ok boxes, No for any other style, so the code under test can carry on.
            if (answers_.empty()) {
                ADD_FAILURE() << "unexpected message box: " << prompt.toStdString();
                return style == platform::MsgStyle::Critical || style == platform::MsgStyle::Ok
                           ? platform::MsgAnswer::Ok
                           : platform::MsgAnswer::No;
            }
            const platform::MsgAnswer a = answers_.front();
            answers_.pop_front();
            return a;
        });
}

void GuiTest::TearDown() {
    platform::destroyAllForms();
    // Runs the deletions the destroyed forms posted while the platform still uses the test's
    // handlers.
    settle();
    platform::setRealTicks(true);
    M = Module1{};
    platform::setMsgBoxResponder({});
    platform::setEndHandler({});
    platform::setProgramFolder(QString());
    // A leftover answer means a box the test expected never appeared.
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " scripted answers were not used";
}

bool GuiTest::openDatabase() {
    return openMatchDatabase();
}

QString GuiTest::file(const QString& name) const {
    return dir_.filePath(name);
}

void GuiTest::settle() {
    // Five passes of up to 10 ms each, so work posted during one pass also runs.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void GuiTest::pickFromList(platform::ComboBox& list, const QString& entry) {
    QComboBox* combo = list.combo();
    const int row = combo->findText(entry);
    ASSERT_GE(row, 0) << entry.toStdString();
    // The popup must be shown before visualRect gives the row a place to click.
    combo->showPopup();
    settle();
    QAbstractItemView* view = combo->view();
    const QPoint item = view->visualRect(view->model()->index(row, 0)).center();
    QTest::mouseMove(view->viewport(), item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item);
    settle();
    ASSERT_EQ(list.text(), entry);
}

void GuiTest::clickOption(platform::OptionButton& option) {
    QWidget* w = option.widget();
    // A point 8 px from the left edge, at half the widget's height, is aimed at the round button
    // rather than the caption.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
}

QString GuiTest::grab(QWidget* window, const QString& name) {
    const QString out = QStringLiteral(SCREENSHOT_DIR);
    QDir().mkpath(out);
    const QString path = QDir(out).filePath(name + QStringLiteral(".png"));
    window->grab().save(path);
    return path;
}
