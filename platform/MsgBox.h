#pragma once
// Message boxes and the beep.

#include <functional>

#include <QString>

namespace platform {

enum class MsgStyle {
    Critical,        // OK with the critical icon: refusals
    Ok,              // plain OK: notices
    YesNo,           // Yes/No without icon: questions; Yes is the default button
    YesNoDefaultNo,  // a question that guards a deletion: No is the default button
};

enum class MsgAnswer { Ok, Yes, No };

inline constexpr const char* kProgramTitle = "BocciaVemrikSystem";

// Shows a modal box and returns the answer. An empty title shows the program's title.
// Escape and the close box of a Yes/No box answer No.
MsgAnswer MsgBox(const QString& prompt, MsgStyle style, const QString& title = QString());

// The captions of a question box's buttons, with their accelerators ("&Ja").
struct YesNoCaptions {
    QString yes;
    QString no;
};
// The program registers where its question boxes get their captions, once, when it is linked;
// each box asks as it opens, so a change of language reaches the next box. Without a provider the
// buttons read "&Yes" and "&No".
void setYesNoCaptions(std::function<YesNoCaptions()> provider);

// Tests answer boxes from a script instead of showing them.
using MsgBoxResponder = std::function<MsgAnswer(const QString& prompt, MsgStyle style, const QString& title)>;
void setMsgBoxResponder(MsgBoxResponder responder);  // an empty function restores real boxes

void Beep();
int beepCount();
void resetBeepCount();

}  // namespace platform
