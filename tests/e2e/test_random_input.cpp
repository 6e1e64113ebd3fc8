// Random input on every window of a running program: thousands of presses, typed and pasted texts
// (empty, huge, digits and not, Arabic, CJK, emoji, combining marks, control characters, quotes
// and semicolons), list picks, scroll bar moves, close boxes, window switches and clock ticks,
// chosen from a fixed seed. Message boxes are answered at random. After every action:
//   - nothing was written to standard error (every run-time error and every failed store, read or
//     write is reported there) and no critical box tells of a failure;
//   - the stored regular ends of the running match are exactly the ends the console shows as
//     closed (its result labels), each once; the stored tie-break ends are the tie-break ends
//     closed by a press (an equal one, or the deciding one after Yes);
//   - outside the tie-break each running total is its bar's value and the sum of its end entries,
//     until the referee goes back to an earlier end (the entries of the ends after it then keep
//     their points);
//   - at most one side has won, and the winner of a match never changes side.
// A failure names the seed and the action; RANDOM_INPUT_SEED and RANDOM_INPUT_ACTIONS run one seed
// again. A crash prints the seed and the last action before the process dies.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <typeinfo>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include "console/Vemrik.h"
#include "display/Spillerform.h"
#include "platform/Database.h"
#include "platform/Dispatch.h"
#include "platform/Form.h"
#include "results/Korrigering.h"
#include "results/Resultater.h"
#include "results/SluttResultat.h"
#include "setup/NyttSpill.h"
#include "shell/Language_Form.h"
#include "shell/MDIForm1.h"
#include "shell/Startbilde.h"
#include "store/Module1.h"
#include "tests/support/Fixture.h"
#include "timeouts/TimeOut.h"
#include "timeouts/TimeOut2.h"

namespace {

// What the process was doing, for the crash handler (which may only write raw bytes).
char g_doing[600] = "";

void onCrash(int sig) {
    const char head[] = "\n*** random input crashed: ";
    (void)!write(1, head, sizeof head - 1);
    (void)!write(1, g_doing, std::strlen(g_doing));
    (void)!write(1, "\n", 1);
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// Standard error goes to a file while the test runs; what was written since the last look is read.
class StderrCapture {
public:
    StderrCapture() {
        file_.open();
        std::fflush(stderr);
        saved_ = dup(2);
        dup2(file_.handle(), 2);
    }
    ~StderrCapture() {
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
    }
    QString newText() {
        std::fflush(stderr);
        QFile f(file_.fileName());
        if (!f.open(QIODevice::ReadOnly)) return {};
        f.seek(read_);
        const QByteArray bytes = f.readAll();
        read_ += bytes.size();
        return QString::fromLocal8Bit(bytes);
    }

private:
    QTemporaryFile file_;
    int saved_ = -1;
    qint64 read_ = 0;
};

// Qt's own warnings are no error of the program: they are kept apart from standard error and
// shown with the test's output.
QStringList g_qtMessages;
void keepQtMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (g_qtMessages.size() < 50) g_qtMessages << message;
}

// Texts typed or pasted into the boxes.
QString randomText(std::mt19937& rng) {
    static const QStringList samples = {
        QString(),
        QStringLiteral("0"),
        QStringLiteral("1"),
        QStringLiteral("2"),
        QStringLiteral("3"),
        QStringLiteral("5"),
        QStringLiteral("9"),
        QStringLiteral("10"),
        QStringLiteral("20"),
        QStringLiteral("30"),
        QStringLiteral("59"),
        QStringLiteral("60"),
        QStringLiteral("99"),
        QStringLiteral("100"),
        QStringLiteral(" 4 "),
        QStringLiteral("007"),
        QStringLiteral("-1"),
        QStringLiteral("-32768"),
        QStringLiteral("32767"),
        QStringLiteral("32768"),
        QStringLiteral("99999999999999999999"),
        QStringLiteral("2.5"),
        QStringLiteral("1,5"),
        QStringLiteral("1e2"),
        QStringLiteral("&H7FFF"),
        QStringLiteral("3abc"),
        QStringLiteral("abc"),
        QStringLiteral("Åse Øvrebø"),
        QStringLiteral("Ole"),
        QStringLiteral("BC1"),
        QStringLiteral("Fri"),
        QStringLiteral("Lag"),
        QStringLiteral("Team 4"),
        QStringLiteral("Norway"),
        QStringLiteral("Faroe Islands"),
        QStringLiteral("مرحبا بالعالم"),
        QStringLiteral("漢字テスト試合"),
        QStringLiteral("😀🎯🇳🇴"),
        QStringLiteral("e\u0301\u0308\u0323a\u0300"),
        QStringLiteral("\u202Eabc\u202C\u200B\uFEFF"),
        QStringLiteral("\t\r\n\x01\x1b\x7f"),
        QString(QChar(0)) + QStringLiteral("nul"),
        QStringLiteral("'; DROP TABLE VemrikSystem; --"),
        QStringLiteral("\"\"\";;'"),
        QStringLiteral("%1 %s %n {0}"),
        QStringLiteral("\\\\?\\C:\\con\\..\\"),
    };
    std::uniform_int_distribution<int> kind(0, 9);
    switch (kind(rng)) {
        case 0: {  // huge: thousands of characters of one sample, or of random code points
            const int n = std::uniform_int_distribution<int>(1000, 8000)(rng);
            QString s;
            s.reserve(n);
            const QString unit = samples[std::uniform_int_distribution<int>(1, samples.size() - 1)(rng)];
            while (s.size() < n) s += unit.isEmpty() ? QStringLiteral("x") : unit;
            return s;
        }
        case 1: {  // random code points, surrogate halves included
            QString s;
            const int n = std::uniform_int_distribution<int>(1, 20)(rng);
            for (int i = 0; i < n; ++i)
                s += QChar(char16_t(std::uniform_int_distribution<int>(1, 0xFFFF)(rng)));
            return s;
        }
        case 2:  // two samples together
            return samples[std::uniform_int_distribution<int>(0, samples.size() - 1)(rng)] +
                   samples[std::uniform_int_distribution<int>(0, samples.size() - 1)(rng)];
        default:
            return samples[std::uniform_int_distribution<int>(0, samples.size() - 1)(rng)];
    }
}

struct Snapshot {
    bool tieBreak = false;
    int16_t tieBreakEnd = 0;
    int16_t redTB = 0, blueTB = 0;
    QString winner;
};

class RandomInput : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        previousHandler_ = qInstallMessageHandler(keepQtMessage);
        std::signal(SIGSEGV, onCrash);
        std::signal(SIGABRT, onCrash);
        std::signal(SIGFPE, onCrash);
        std::signal(SIGBUS, onCrash);
        // Every box is answered at random and kept; the fixture's scripted responder comes back at
        // the end of the test.
        platform::setMsgBoxResponder([this](const QString& prompt, platform::MsgStyle style, const QString&) {
            seenBoxes_.push_back({prompt, style});
            using platform::MsgAnswer;
            using platform::MsgStyle;
            std::uniform_real_distribution<double> p(0.0, 1.0);
            switch (style) {
                case MsgStyle::YesNo:
                    return p(rng_) < 0.75 ? MsgAnswer::Yes : MsgAnswer::No;
                case MsgStyle::YesNoDefaultNo:
                    return p(rng_) < 0.25 ? MsgAnswer::Yes : MsgAnswer::No;
                default:
                    return MsgAnswer::Ok;
            }
        });
    }

    void TearDown() override {
        std::signal(SIGSEGV, SIG_DFL);
        std::signal(SIGABRT, SIG_DFL);
        std::signal(SIGFPE, SIG_DFL);
        std::signal(SIGBUS, SIG_DFL);
        qInstallMessageHandler(previousHandler_);
        GuiTest::TearDown();
    }

    // Starts the program as its start-up does: database open, new-match form (and main window) shown.
    void startProgram() {
        platform::destroyAllForms();
        drain();
        M = Module1{};
        ASSERT_TRUE(openDatabase());
        NyttSpill::show();
        drain();
        forgetMatch();
    }

    void run(unsigned seed, int actions);

    // Lets deferred work run to its end, whatever time it takes (the fixture's settle stops after a
    // few milliseconds, which would make a run depend on the machine's speed).
    static void drain() {
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

private:
    struct Box {
        QString prompt;
        platform::MsgStyle style;
    };

    // The form windows a person can see now.
    static std::vector<QWidget*> shownWindows() {
        std::vector<QWidget*> out;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            platform::Form* f = platform::Form::fromWidget(w);
            if (f && f->window() == w && w->isVisible()) out.push_back(w);
        }
        // The application keeps its windows in a hash: ordered by form, a seed gives one run.
        std::sort(out.begin(), out.end(), [](QWidget* a, QWidget* b) {
            return std::strcmp(typeid(*platform::Form::fromWidget(a)).name(),
                               typeid(*platform::Form::fromWidget(b)).name()) < 0;
        });
        return out;
    }

    // Real ticks of the forms' timers would make a run depend on the machine's speed: the test
    // delivers ticks itself, as random actions.
    static void holdRealTicks() {
        for (QWidget* w : QApplication::allWidgets()) {
            platform::Form* f = platform::Form::fromWidget(w);
            if (!f || f->window() != w) continue;
            for (QTimer* t : w->findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) t->blockSignals(true);
        }
    }

    // The controls a person can reach: visible and enabled in a shown window.
    static std::vector<QWidget*> reachableControls() {
        std::vector<QWidget*> out;
        for (QWidget* w : shownWindows()) {
            for (QWidget* c : w->findChildren<QWidget*>()) {
                if (!c->isVisible() || !c->isEnabled()) continue;
                if (qobject_cast<QComboBox*>(c->parentWidget())) continue;  // the combo's own parts
                if (qobject_cast<QPushButton*>(c) || qobject_cast<QRadioButton*>(c) ||
                    qobject_cast<QCheckBox*>(c) || qobject_cast<QComboBox*>(c) ||
                    (qobject_cast<QScrollBar*>(c) && c->parentWidget() && platform::Form::fromWidget(c)) ||
                    qobject_cast<QLineEdit*>(c) || qobject_cast<QLabel*>(c))
                    out.push_back(c);
            }
        }
        return out;
    }

    QString describe(QWidget* w) const {
        platform::Form* f = platform::Form::fromWidget(w);
        const QString name = f ? f->caption().left(30) : QStringLiteral("?");
        QString what = w->metaObject()->className();
        if (auto* b = qobject_cast<QPushButton*>(w)) what += QLatin1Char(' ') + b->text().left(30);
        if (auto* b = qobject_cast<QRadioButton*>(w)) what += QLatin1Char(' ') + b->text().left(30);
        if (auto* e = qobject_cast<QLineEdit*>(w)) what += QStringLiteral(" \"%1\"").arg(e->text().left(20));
        return QStringLiteral("[%1] %2 at %3,%4").arg(name, what).arg(w->x()).arg(w->y());
    }

    QString act();
    static double weight(QWidget* w);
    QString actOn(QWidget* w);
    QString tick();
    QString typeInto(QLineEdit* e);
    void check(const QString& action);
    void forgetMatch() {
        console_ = nullptr;
        closedTieBreak_ = 0;
        highestEnd_ = 0;
        wentBack_ = false;
        winner_.clear();
    }

    std::mt19937 rng_;
    std::vector<Box> seenBoxes_;
    QtMessageHandler previousHandler_ = nullptr;
    std::unique_ptr<StderrCapture> stderr_;
    Snapshot before_;
    // The running match as the test follows it, for the console now shown.
    QPointer<QWidget> console_;
    std::set<int> closedRegular_;
    int closedTieBreak_ = 0;
    int highestEnd_ = 0;
    bool wentBack_ = false;
    QString winner_;
    int endsSeen_ = 0;
    // What the run reached, printed at its end: a run that never gets far proves little.
    struct Reached {
        int matches = 0, ends = 0, tieBreakEnds = 0, winners = 0, restarts = 0;
        std::map<QString, qint64> msByKind;
    } reached_;
};

// Types a text key by key, as a keyboard with every script would (QTest::keyClicks knows Latin-1
// only). A key whose handler closes the window ends the typing.
void typeKeys(QLineEdit* box, const QString& text) {
    QPointer<QLineEdit> e(box);
    for (int i = 0; i < text.size() && e && e->isVisible(); ++i) {
        QString ch(text[i]);
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ch += text[++i];
        Qt::Key key = Qt::Key_unknown;
        const char16_t c = text[i].unicode();
        if (c == u'\r' || c == u'\n') key = Qt::Key_Return;
        if (c == u'\t') key = Qt::Key_Tab;
        if (c == 0x1b) key = Qt::Key_Escape;
        if (c == 0x08) key = Qt::Key_Backspace;
        if (c == 0x7f) key = Qt::Key_Delete;
        if (c >= u'0' && c <= u'9') key = Qt::Key(Qt::Key_0 + (c - u'0'));
        if (c >= u'a' && c <= u'z') key = Qt::Key(Qt::Key_A + (c - u'a'));
        if (c >= u'A' && c <= u'Z') key = Qt::Key(Qt::Key_A + (c - u'A'));
        if (c == u' ') key = Qt::Key_Space;
        QTest::sendKeyEvent(QTest::Click, e, key, ch, Qt::NoModifier);
    }
}

QString RandomInput::typeInto(QLineEdit* box) {
    QPointer<QLineEdit> e(box);
    QTest::mouseClick(e, Qt::LeftButton);
    if (!e || !e->isVisible() || !e->isEnabled() || e->isReadOnly()) return QStringLiteral("click");
    const QString text = randomText(rng_);
    switch (std::uniform_int_distribution<int>(0, 5)(rng_)) {
        case 0:  // emptied
            e->selectAll();
            QTest::keyClick(e, Qt::Key_Backspace);
            return QStringLiteral("emptied");
        case 1: {  // one key
            static const std::array<Qt::Key, 8> keys = {Qt::Key_Return, Qt::Key_Tab,       Qt::Key_Escape,
                                                        Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Up,
                                                        Qt::Key_End,    Qt::Key_Home};
            QTest::keyClick(e, keys[std::uniform_int_distribution<int>(0, keys.size() - 1)(rng_)]);
            return QStringLiteral("a key");
        }
        case 2:
        case 3:  // typed after what is there, or over it; long texts are pasted
            if (std::uniform_int_distribution<int>(0, 1)(rng_)) e->selectAll();
            if (text.size() <= 40) {
                typeKeys(e, text);
                return QStringLiteral("typed \"%1\"").arg(text.left(40));
            }
            [[fallthrough]];
        default:  // pasted over the whole text
            e->selectAll();
            e->insert(text);
            return QStringLiteral("pasted %1 characters \"%2...\"").arg(text.size()).arg(text.left(20));
    }
}

QString RandomInput::actOn(QWidget* w) {
    const QString where = describe(w);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return where + QStringLiteral(": ") + typeInto(e);
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->count() > 0 && std::uniform_int_distribution<int>(0, 2)(rng_) > 0) {
            const int row = std::uniform_int_distribution<int>(0, c->count() - 1)(rng_);
            QPointer<QComboBox> alive(c);
            c->showPopup();
            drain();
            if (!alive) return where + QStringLiteral(": list opened");
            QAbstractItemView* view = c->view();
            const QPoint item = view->visualRect(view->model()->index(row, 0)).center();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item);
            return where + QStringLiteral(": picked %1").arg(c->itemText(row));
        }
        return where + QStringLiteral(": ") + typeInto(c->lineEdit());
    }
    if (auto* b = qobject_cast<QScrollBar*>(w)) {
        switch (std::uniform_int_distribution<int>(0, 3)(rng_)) {
            case 0:
                QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() - 4, b->height() / 2));
                return where + QStringLiteral(": right arrow");
            case 1:
                QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
                return where + QStringLiteral(": left arrow");
            case 2:
                b->triggerAction(std::uniform_int_distribution<int>(0, 1)(rng_)
                                     ? QAbstractSlider::SliderToMaximum
                                     : QAbstractSlider::SliderToMinimum);
                return where + QStringLiteral(": to an end");
            default: {
                const int v = std::uniform_int_distribution<int>(b->minimum(), b->maximum())(rng_);
                b->setValue(v);  // dragged there
                return where + QStringLiteral(": dragged to %1").arg(v);
            }
        }
    }
    QTest::mouseClick(w, Qt::LeftButton);
    return where + QStringLiteral(": click");
}

// One or more ticks of a timer that runs now, delivered as the event loop delivers them.
QString RandomInput::tick() {
    std::vector<std::pair<const char*, std::function<void()>>> running;
    if (Vemrik::isLoaded() && Vemrik::get()->Timer1.enabled())
        running.push_back({"Vemrik.Timer1", [] { Vemrik::get()->Timer1_Timer(); }});
    if (Vemrik::isLoaded() && Vemrik::get()->Timer2.enabled())
        running.push_back({"Vemrik.Timer2", [] { Vemrik::get()->Timer2_Timer(); }});
    if (TimeOut::isLoaded() && TimeOut::get()->Timer3.enabled())
        running.push_back({"TimeOut.Timer3", [] { TimeOut::get()->Timer3_Timer(); }});
    if (Spillerform::isLoaded() && Spillerform::get()->Timer1.enabled())
        running.push_back({"Spillerform.Timer1", [] { Spillerform::get()->Timer1_Timer(); }});
    if (SluttResultat::isLoaded() && SluttResultat::get()->Timer1.enabled())
        running.push_back({"SluttResultat.Timer1", [] { SluttResultat::get()->Timer1_Timer(); }});
    if (running.empty()) return QStringLiteral("no timer runs");
    const auto& [name, handler] = running[std::uniform_int_distribution<int>(0, running.size() - 1)(rng_)];
    static const std::array<int, 6> bursts = {1, 1, 3, 10, 60, 300};
    const int n = bursts[std::uniform_int_distribution<int>(0, bursts.size() - 1)(rng_)];
    int done = 0;
    // Each tick only while the timer still runs, as the event loop would deliver it.
    const QString timer = QString::fromLatin1(name);
    for (; done < n; ++done) {
        bool stillRuns = false;
        if (timer == QLatin1String("Vemrik.Timer1"))
            stillRuns = Vemrik::isLoaded() && Vemrik::get()->Timer1.enabled();
        else if (timer == QLatin1String("Vemrik.Timer2"))
            stillRuns = Vemrik::isLoaded() && Vemrik::get()->Timer2.enabled();
        else if (timer == QLatin1String("TimeOut.Timer3"))
            stillRuns = TimeOut::isLoaded() && TimeOut::get()->Timer3.enabled();
        else if (timer == QLatin1String("Spillerform.Timer1"))
            stillRuns = Spillerform::isLoaded() && Spillerform::get()->Timer1.enabled();
        else
            stillRuns = SluttResultat::isLoaded() && SluttResultat::get()->Timer1.enabled();
        if (!stillRuns) break;
        platform::dispatch(handler);
    }
    return QStringLiteral("%1 ticks of %2").arg(done).arg(timer);
}

// How often a control is touched, against 1 for most: the controls that carry a match forward
// more often, the ones that end the program or start a new match seldom, so that runs reach ends,
// tie-breaks and results.
double RandomInput::weight(QWidget* w) {
    std::vector<std::pair<const platform::Control*, double>> known;
    if (MDIForm1::isLoaded()) {
        MDIForm1* m = MDIForm1::get();
        known.insert(known.end(), {{&m->Command6, 0.03}, {&m->Command1, 0.15}, {&m->Command4, 0.3}});
    }
    if (NyttSpill::isLoaded()) {
        NyttSpill* n = NyttSpill::get();
        known.insert(known.end(), {{&n->Text1, 4}, {&n->Text2, 4}, {&n->Command11, 4}});
    }
    if (Vemrik::isLoaded()) {
        Vemrik* v = Vemrik::get();
        known.insert(known.end(), {{&v->Command11, 4},
                                   {&v->Command5, 6},
                                   {&v->Command9, 4},
                                   {&v->HScroll1, 3},
                                   {&v->HScroll2, 3},
                                   {&v->Command1, 2},
                                   {&v->Command3, 2},
                                   {&v->Command18, 2}});
    }
    if (Korrigering::isLoaded()) known.push_back({&Korrigering::get()->Command2, 3});
    for (const auto& [control, weight] : known)
        if (control->widget() == w) return weight;
    if (qobject_cast<QLabel*>(w)) return 0.2;
    if (qobject_cast<QPushButton*>(w) || qobject_cast<QRadioButton*>(w)) return 1.5;
    return 1.0;
}

QString RandomInput::act() {
    const int roll = std::uniform_int_distribution<int>(0, 99)(rng_);
    if (roll < 15) return tick();
    const std::vector<QWidget*> windows = shownWindows();
    if (roll < 18 && !windows.empty()) {  // a close box; the main window's ends the program, seldom
        QWidget* w = windows[std::uniform_int_distribution<int>(0, windows.size() - 1)(rng_)];
        if (MDIForm1::isLoaded() && w == MDIForm1::get()->window() &&
            std::uniform_int_distribution<int>(0, 9)(rng_))
            return QStringLiteral("the main window's close box spared");
        const QString what = describe(w);
        w->close();
        return what + QStringLiteral(": close box");
    }
    if (roll < 21 && !windows.empty()) {  // the window system makes another window active
        QWidget* w = windows[std::uniform_int_distribution<int>(0, windows.size() - 1)(rng_)];
        QApplication::setActiveWindow(w);
        return describe(w) + QStringLiteral(": made active");
    }
    const std::vector<QWidget*> controls = reachableControls();
    if (controls.empty()) return QStringLiteral("nothing to touch");
    std::vector<double> weights;
    for (QWidget* c : controls) weights.push_back(weight(c));
    return actOn(controls[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(rng_)]);
}

void RandomInput::check(const QString& action) {
    const QString errors = stderr_->newText();
    EXPECT_TRUE(errors.isEmpty()) << "standard error after " << action.toStdString() << ":\n"
                                  << errors.toStdString();
    static const QRegularExpression failure(
        QStringLiteral("error|feil|ikke lagret|not stored|not deleted|not emptied|could not|kunne ikke|"
                       "cannot write|kan ikke skrive"),
        QRegularExpression::CaseInsensitiveOption);
    for (const Box& b : seenBoxes_) {
        EXPECT_FALSE(b.style == platform::MsgStyle::Critical && failure.match(b.prompt).hasMatch())
            << "a failure was shown after " << action.toStdString() << ": " << b.prompt.toStdString();
    }
    seenBoxes_.clear();

    // At most one winner, on every window that shows one.
    EXPECT_TRUE(M.VinnerSide.isEmpty() || M.VinnerSide == QLatin1String("Red") ||
                M.VinnerSide == QLatin1String("Blue"))
        << M.VinnerSide.toStdString();
    if (Spillerform::isLoaded()) {
        Spillerform* s = Spillerform::get();
        EXPECT_FALSE(s->Text9.visible() && s->Text10.visible()) << "both winner banners shown";
    }
    if (SluttResultat::isLoaded()) {
        SluttResultat* r = SluttResultat::get();
        EXPECT_FALSE(r->Image1.visible() && r->Image2.visible()) << "both winner markers shown";
    }

    // The running match: only while its console is the shown page.
    const bool consoleShown =
        Vemrik::isLoaded() && MDIForm1::isLoaded() && MDIForm1::get()->shownPage() == Vemrik::get();
    if (!consoleShown) {
        if (!Vemrik::isLoaded()) forgetMatch();
        return;
    }
    Vemrik* v = Vemrik::get();
    if (console_ != v->window()) {  // a new console: a new match
        forgetMatch();
        ++reached_.matches;
        console_ = v->window();
        closedRegular_.clear();
    }

    if (winner_.isEmpty()) {
        winner_ = M.VinnerSide;
        if (!winner_.isEmpty()) ++reached_.winners;
    } else {
        EXPECT_EQ(M.VinnerSide, winner_) << "the winner changed after " << action.toStdString();
    }

    const bool tieBreak = M.TieBreakModus || v->Option11.value();
    if (!tieBreak) {
        // The console's result labels are the regular ends closed; the tie-break hides them, so what
        // they showed before it is kept.
        const std::array<platform::Label*, 6> labels = {&v->Label4,  &v->Label9,  &v->Label10,
                                                        &v->Label11, &v->Label12, &v->Label13};
        const std::size_t had = closedRegular_.size();
        closedRegular_.clear();
        for (int e = 1; e <= 6; ++e)
            if (labels[e - 1]->visible()) closedRegular_.insert(e);
        if (closedRegular_.size() > had) reached_.ends += int(closedRegular_.size() - had);
    }
    // A tie-break press that passed the question closes its end when the points were equal, or
    // when the referee said Yes to ending the match.
    if (before_.tieBreak && M.TieBreakOmgNr > before_.tieBreakEnd) {
        if (before_.redTB == before_.blueTB || (before_.winner.isEmpty() && !M.VinnerSide.isEmpty())) {
            ++closedTieBreak_;
            ++reached_.tieBreakEnds;
        }
    }

    std::map<int, int> regular;
    std::map<int, int> tieBreakRows;
    auto rs = platform::Recordset::open(
        M.KampDb, QStringLiteral("SELECT OmgangNr, TieBreak FROM VemrikSystem WHERE KampNr=?"),
        {int(M.AktivKampNr)});
    for (; !rs->eof(); rs->moveNext()) {
        const int end = rs->field(QStringLiteral("OmgangNr")).toInt();
        ++(rs->field(QStringLiteral("TieBreak")).toInt() != 0 ? tieBreakRows : regular)[end];
    }
    std::set<int> storedRegular;
    for (const auto& [end, n] : regular) {
        EXPECT_EQ(n, 1) << "end " << end << " stored " << n << " times after " << action.toStdString();
        storedRegular.insert(end);
    }
    EXPECT_EQ(storedRegular, closedRegular_)
        << "stored regular ends differ from the ends closed after " << action.toStdString();
    int storedTieBreak = 0;
    for (const auto& [end, n] : tieBreakRows) {
        EXPECT_EQ(n, 1) << "tie-break end " << end << " stored " << n << " times";
        storedTieBreak += n;
    }
    EXPECT_EQ(storedTieBreak, closedTieBreak_) << "stored tie-break ends after " << action.toStdString();

    if (!tieBreak) {
        EXPECT_EQ(M.RPoengSum, v->HScroll1.value()) << action.toStdString();
        EXPECT_EQ(M.BPoengSum, v->HScroll2.value()) << action.toStdString();
        QString ends = QStringLiteral("end %1, options").arg(M.AktivOmgangNr);
        for (platform::OptionButton* o :
             {&v->Option5, &v->Option6, &v->Option7, &v->Option8, &v->Option9, &v->Option10, &v->Option11})
            ends += o->value() ? QStringLiteral(" 1") : QStringLiteral(" 0");
        SCOPED_TRACE(ends.toStdString());
        if (M.AktivOmgangNr < highestEnd_) wentBack_ = true;
        highestEnd_ = std::max<int>(highestEnd_, M.AktivOmgangNr);
        if (!wentBack_) {
            int red = 0, blue = 0;
            for (int e = 1; e <= 6; ++e) {
                red += *M.RPoengOmgang.get(e);
                blue += *M.BPoengOmgang.get(e);
            }
            EXPECT_EQ(M.RPoengSum, red)
                << "red total is not the sum of its ends after " << action.toStdString();
            EXPECT_EQ(M.BPoengSum, blue)
                << "blue total is not the sum of its ends after " << action.toStdString();
        }
    }
}

void RandomInput::run(unsigned seed, int actions) {
    rng_.seed(seed);
    stderr_ = std::make_unique<StderrCapture>();
    const bool verbose = qEnvironmentVariableIsSet("RANDOM_INPUT_VERBOSE");
    startProgram();
    check(QStringLiteral("start-up"));
    for (int i = 0; i < actions && !HasFailure(); ++i) {
        if (shownWindows().empty() || endCalls() > endsSeen_) {  // the program ended: started again
            endsSeen_ = endCalls();
            ++reached_.restarts;
            startProgram();
        }
        before_ = {M.TieBreakModus, M.TieBreakOmgNr, M.RPoengTB, M.BPoengTB, M.VinnerSide};
        std::snprintf(g_doing, sizeof g_doing, "seed %u, action %d", seed, i);
        QElapsedTimer took;
        took.start();
        const QString action = act();
        const QString traced = QStringLiteral("seed %1, action %2: %3").arg(seed).arg(i).arg(action);
        std::snprintf(g_doing, sizeof g_doing, "%s", traced.left(500).toUtf8().constData());
        SCOPED_TRACE(traced.toStdString());
        if (verbose) std::printf("%s\n", qPrintable(traced.left(200)));
        if (verbose && Vemrik::isLoaded()) {
            Vemrik* v = Vemrik::get();
            std::printf("   end %d options %d%d%d%d%d%d%d\n", M.AktivOmgangNr, v->Option5.value(),
                        v->Option6.value(), v->Option7.value(), v->Option8.value(), v->Option9.value(),
                        v->Option10.value(), v->Option11.value());
        }
        holdRealTicks();
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        drain();
        holdRealTicks();
        check(traced);
        reached_.msByKind[action.section(QLatin1Char(':'), -1).section(QLatin1Char(' '), 1, 1)] +=
            took.elapsed();
    }
    std::printf(
        "seed %u, %d actions: %d matches, %d regular ends closed, %d tie-break ends, %d winners, %d "
        "restarts\n",
        seed, actions, reached_.matches, reached_.ends, reached_.tieBreakEnds, reached_.winners,
        reached_.restarts);
    if (qEnvironmentVariableIsSet("RANDOM_INPUT_TIMES"))
        for (const auto& [kind, ms] : reached_.msByKind) std::printf("  %s: %lld ms\n", qPrintable(kind), ms);
    stderr_.reset();
    if (!g_qtMessages.isEmpty())
        std::printf("Qt said (seed %u): %s\n", seed, qPrintable(g_qtMessages.join(QStringLiteral(" | "))));
    g_qtMessages.clear();
}

unsigned envOr(const char* name, unsigned fallback) {
    bool ok = false;
    const unsigned v = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? v : fallback;
}

class RandomInputSeeds : public RandomInput, public ::testing::WithParamInterface<unsigned> {};

TEST_P(RandomInputSeeds, ProgramNeverFailsAndMatchStaysConsistent) {
    const unsigned seed = envOr("RANDOM_INPUT_SEED", GetParam());
    run(seed, int(envOr("RANDOM_INPUT_ACTIONS", 3000)));
}

// Seeds whose runs reach won matches, tie-break ends and the correction window.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomInputSeeds, ::testing::Values(19u, 29u, 61u));

}  // namespace
