#pragma once
// The fixture every GUI test uses: an offscreen application with two screens (set up in main),
// a fresh program folder with an empty match database and the generated pictures, a message-box
// responder that answers from a script and records every box, the beep counter, and a reset of
// the shared match state and of every loaded form between tests.

#include <deque>
#include <vector>

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include "platform/MsgBox.h"

class QWidget;
namespace platform {
class ComboBox;
class OptionButton;
}  // namespace platform

struct RecordedBox {
    QString prompt;
    platform::MsgStyle style;
    QString title;
};

class GuiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Answers for the next message boxes, in order. A box with no answer left fails the test.
    void answer(platform::MsgAnswer a) { answers_.push_back(a); }
    const std::vector<RecordedBox>& boxes() const { return boxes_; }
    void clearBoxes() { boxes_.clear(); }

    // Lets deferred work run: activations after a window closed, deletions of unloaded forms.
    static void settle();
    // Opens the combo box's drop-down list and clicks the entry with the mouse, as the operator picks.
    static void pickFromList(platform::ComboBox& list, const QString& entry);
    // A click on an option's round button, as the operator picks it.
    static void clickOption(platform::OptionButton& option);
    // Renders a window to a PNG file under the build's screenshot folder and returns its path.
    static QString grab(QWidget* window, const QString& name);

    QString folder() const { return dir_.path(); }
    QString file(const QString& name) const;
    // Opens the program folder's database as the program does at start-up.
    bool openDatabase();
    int endCalls() const { return endCalls_; }

private:
    QTemporaryDir dir_;
    std::deque<platform::MsgAnswer> answers_;
    std::vector<RecordedBox> boxes_;
    int endCalls_ = 0;
};
