/*
 * Shows the program's message boxes. A responder can be set to answer in place of any dialog, and
 * it receives the title with the default already applied. A provider can be set to relabel the Yes
 * and No buttons, and a counter records each beep.
 */
#include "platform/MsgBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {
namespace {
MsgBoxResponder& responder() {
    static MsgBoxResponder r;
    return r;
}
std::function<YesNoCaptions()>& yesNoCaptions() {
    static std::function<YesNoCaptions()> provider;
    return provider;
}
int beeps = 0;
}  // namespace

void setYesNoCaptions(std::function<YesNoCaptions()> provider) {
    yesNoCaptions() = std::move(provider);
}

void setMsgBoxResponder(MsgBoxResponder r) {
    responder() = std::move(r);
}

MsgAnswer MsgBox(const QString& prompt, MsgStyle style, const QString& title) {
    // An empty title falls back to the program title.
    const QString shownTitle = title.isEmpty() ? QString::fromLatin1(kProgramTitle) : title;
    if (responder()) return responder()(prompt, style, shownTitle);

    // The box is parented to the active window and blocks the whole program while exec() runs.
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(shownTitle);
    box.setText(prompt);
    box.setWindowModality(Qt::ApplicationModal);
    switch (style) {
        case MsgStyle::Critical:
            box.setIcon(QMessageBox::Critical);
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MsgStyle::Ok:
            box.setIcon(QMessageBox::NoIcon);
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MsgStyle::YesNo:
        case MsgStyle::YesNoDefaultNo:
            box.setIcon(QMessageBox::NoIcon);
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(style == MsgStyle::YesNo ? QMessageBox::Yes : QMessageBox::No);
            box.setEscapeButton(QMessageBox::No);  // Escape and the close box answer No
            // The provider is asked at every box, so the captions can change between boxes.
            if (yesNoCaptions()) {
                const YesNoCaptions captions = yesNoCaptions()();
                box.button(QMessageBox::Yes)->setText(captions.yes);
                box.button(QMessageBox::No)->setText(captions.no);
            }
            break;
    }
    const int answer = box.exec();
    // Critical and Ok boxes always answer Ok. For Yes/No boxes, anything but Yes, including Escape
    // and the close box, answers No.
    if (style == MsgStyle::Critical || style == MsgStyle::Ok) return MsgAnswer::Ok;
    return answer == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
}

void Beep() {
    // Every call is counted, read by beepCount() and zeroed by resetBeepCount().
    ++beeps;
    QApplication::beep();
}
int beepCount() {
    return beeps;
}
void resetBeepCount() {
    beeps = 0;
}

}  // namespace platform
