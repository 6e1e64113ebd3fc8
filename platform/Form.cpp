#include "platform/Form.h"

#include <algorithm>
#include <map>

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStackedWidget>
#include <QWidget>
#include <QWindow>

#include "platform/Controls.h"
#include "platform/Dispatch.h"
#include "platform/Screens.h"

namespace platform {
namespace {

const char* const kFormProperty = "platformForm";

Form* g_active = nullptr;      // the program's active top-level form (the main window for pages)
std::vector<Form*> g_history;  // top-level forms, most recently active first
// The windows our own show() asked the window system to activate, oldest first. Its report of one of
// them is its answer to that request (and to the ones before it), not the operator's doing.
std::vector<QPointer<QWidget>> g_requested;

void forgetRequest(const QWidget* window) {
    std::erase_if(g_requested, [window](const QPointer<QWidget>& w) { return !w || w == window; });
}

// Whether the window system's report that `window` is active answers a request of ours.
bool answersARequest(const QWidget* window) {
    const auto it = std::find(g_requested.begin(), g_requested.end(), window);
    if (it == g_requested.end()) return false;
    g_requested.erase(g_requested.begin(), it + 1);
    return true;
}
// The active form went away: the program picks the next one once the running handler has returned,
// whatever the window system activates meanwhile.
bool g_choosingNext = false;
bool g_destroyingAll = false;  // destroyAllForms() is at work
struct Loaded {
    Form* form;
    std::function<void()> destroy;
};
std::map<void*, Loaded> g_loaded;
std::function<void()> g_endHandler;

void toFront(Form* form) {
    g_history.erase(std::remove(g_history.begin(), g_history.end(), form), g_history.end());
    g_history.insert(g_history.begin(), form);
}

void forget(Form* form) {
    g_history.erase(std::remove(g_history.begin(), g_history.end(), form), g_history.end());
    if (g_active == form) g_active = nullptr;
}

// When the active form goes away, the most recent visible form of the program becomes active,
// once the running handler has returned: as the window system would do it, but never racing it.
void activateNextLater() {
    g_choosingNext = true;
    post(
        [] {
            g_choosingNext = false;
            if (g_active) return;
            for (Form* form : g_history) {
                if (!form->isHidden()) {
                    form->showForm();
                    return;
                }
            }
        },
        [] {
            if (g_active) g_choosingNext = false;
            return g_active == nullptr;
        });
}

}  // namespace

// Window events that matter to forms: the close box, resizing, and the operator bringing another
// window of the program to the front with the mouse or keyboard.
class FormEvents : public QObject {
public:
    static FormEvents& instance() {
        static FormEvents* events = [] {
            auto* e = new FormEvents;
            qApp->installEventFilter(e);
            return e;
        }();
        return *events;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Close: {
                auto* widget = qobject_cast<QWidget*>(watched);
                Form* form = widget && widget->isWindow() ? Form::fromWidget(widget) : nullptr;
                if (form && form->window() == widget) {
                    event->ignore();
                    dispatch([form] { form->closeByUser(); });
                    return true;
                }
                break;
            }
            case QEvent::Resize: {
                auto* widget = qobject_cast<QWidget*>(watched);
                if (widget && widget->property(kFormProperty).isValid() &&
                    !widget->property("pageArea").toBool()) {
                    Form* form = Form::fromWidget(widget);
                    // The main window lays out its tool bar band and page area when its window changes
                    // size; a page or window keeps its controls in proportion to its own size.
                    if (form && (form->window() == widget || form->client() == widget)) form->relayout();
                }
                break;
            }
            case QEvent::WindowActivate: {
                // The window system made a window of the program its active window: a click on the
                // title bar, window switching, a return from a message box or another application.
                auto* widget = qobject_cast<QWidget*>(watched);
                Form* form = widget && widget->isWindow() ? Form::fromWidget(widget) : nullptr;
                if (form && form->window() == widget) form->windowActivated();
                break;
            }
            case QEvent::ApplicationDeactivate:
                g_requested.clear();  // the operator went elsewhere: nothing is on its way any more
                break;
            case QEvent::MouseButtonPress:
            case QEvent::KeyPress: {
                auto* widget = qobject_cast<QWidget*>(watched);
                if (!widget || inHandler()) break;
                Form* form = Form::fromWidget(widget->window());
                if (form && form != g_active && form->window() == widget->window()) {
                    forgetRequest(form->window());
                    dispatch([form] { form->activateTopLevel(); });
                }
                break;
            }
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }
};

Form::Form(const Design& design) : design_(design), back_(design.backColor) {
    FormEvents::instance();
    if (design.kind == Kind::ChildPage) {
        mainWindow_ = design.mainWindow();
        window_ = new QWidget;
        window_->setProperty(kFormProperty, QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(this)));
        client_ = window_;
        mainWindow_->pageArea()->addWidget(window_);
        mainWindow_->childPages_.push_back(this);
    } else {
        window_ = new QWidget(nullptr, Qt::Window);
        window_->setAttribute(Qt::WA_DeleteOnClose, false);
        window_->setProperty(kFormProperty, QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(this)));
        window_->setWindowTitle(design.caption);
        if (design.kind == Kind::MainWindow) {
            client_ = new QWidget(window_);
            client_->setProperty(kFormProperty, window_->property(kFormProperty));
            pages_ = new QStackedWidget(window_);
            pages_->setProperty("pageArea", true);
            emptyPage_ = new QWidget;
            pages_->addWidget(emptyPage_);
            window_->resize(qRound(twipsToPixels(design.widthTwips)), 720);
        } else {
            client_ = window_;
            window_->resize(qRound(twipsToPixels(design.widthTwips)),
                            qRound(twipsToPixels(design.heightTwips)));
        }
    }
    setBackColor(design.backColor);
}

Form::~Form() {
    forget(this);
    if (mainWindow_) {
        auto& pages = mainWindow_->childPages_;
        pages.erase(std::remove(pages.begin(), pages.end(), this), pages.end());
        if (mainWindow_->shownPage_ == this) mainWindow_->shownPage_ = nullptr;
    }
    for (Form* page : childPages_) page->mainWindow_ = nullptr;
    delete window_;
}

void Form::unloadChildPages() {
    const std::vector<Form*> pages = childPages_;
    for (Form* page : pages) page->unloadSelf();
}

Form* Form::fromWidget(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant v = w->property(kFormProperty);
        if (v.isValid()) return reinterpret_cast<Form*>(v.value<quintptr>());
    }
    return nullptr;
}

Form* Form::activeForm() {
    return g_active;
}

void Form::setCaption(const QString& caption) {
    window_->setWindowTitle(caption);
}
QString Form::caption() const {
    return window_->windowTitle();
}

void Form::setBackColor(Colour colour) {
    back_ = colour;
    QPalette palette = window_->palette();
    palette.setColor(QPalette::Window, toQColor(colour));
    window_->setPalette(palette);
    window_->setAutoFillBackground(true);
}

bool Form::isHidden() const {
    if (design_.kind == Kind::ChildPage)
        return !mainWindow_ || mainWindow_->shownPage_ != this || mainWindow_->isHidden();
    return window_->isHidden();
}

void Form::moveToAudienceScreen() {
    placeOnAudienceScreen(window_);
}

void Form::maximize() {
    window_->setWindowState(window_->windowState() | Qt::WindowMaximized);
}

void Form::addControl(Control* control) {
    controls_.push_back(control);
}
void Form::addTimer(Timer* timer) {
    timers_.push_back(timer);
}

void Form::relayout() {
    if (design_.kind == Kind::MainWindow) {
        // The tool bar band keeps its height across the top; the page area takes the rest.
        const int band = qRound(twipsToPixels(design_.heightTwips));
        client_->setGeometry(0, 0, window_->width(), band);
        pages_->setGeometry(0, band, window_->width(), std::max(0, window_->height() - band));
    }
    double sx = 1.0, sy = 1.0;
    if (design_.resizer) {
        sx = client_->width() / twipsToPixels(design_.widthTwips);
        sy = client_->height() / twipsToPixels(design_.heightTwips);
    }
    for (Control* control : controls_) control->applyScale(sx, sy);
}

void Form::activateTopLevel() {
    g_active = this;
    toFront(this);
    Form_Activate();
}

// Activation follows the window system's active window among the program's own forms: a form
// activates when it becomes active while another form of the program was the active one. A message
// box or another application in between leaves the program's active form as it was, so the return
// to it is no activation. What arrives while a handler runs (only a modal box can be reached then)
// and the window system's answers to our own show(), however late they come, are no operator's doing.
void Form::windowActivated() {
    if (answersARequest(window_)) return;
    if (g_choosingNext || inHandler()) return;
    if (g_active == this || isHidden() || design_.kind == Kind::ChildPage) return;
    dispatch([this] { activateTopLevel(); });
}

void Form::showForm() {
    if (design_.kind == Kind::ChildPage) {
        if (!mainWindow_) return;
        mainWindow_->showForm();
        if (mainWindow_->shownPage_ == this) return;
        mainWindow_->shownPage_ = this;
        mainWindow_->pages_->setCurrentWidget(window_);
        shownOnce_ = true;
        relayout();
        runFormHandler([this] { Form_Activate(); });
        return;
    }
    // One rule for every top-level form: showing the program's active form again is no activation.
    if (!window_->isHidden() && g_active == this) return;
    const bool firstShow = !shownOnce_;
    shownOnce_ = true;
    window_->show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) window_->raise();
    if (QGuiApplication::focusWindow() != window_->windowHandle()) {
        forgetRequest(window_);
        g_requested.push_back(window_);
    }
    window_->activateWindow();
    // The main window lays out its band and pages; any window shown for the first time takes its
    // controls' fonts now, at the size it shows at, also when showing did not change its size.
    if (design_.kind == Kind::MainWindow || firstShow) relayout();
    runFormHandler([this] { activateTopLevel(); });
}

void Form::hideForm() {
    if (design_.kind == Kind::ChildPage) {
        if (!mainWindow_ || mainWindow_->shownPage_ != this) return;
        mainWindow_->shownPage_ = nullptr;
        mainWindow_->pages_->setCurrentWidget(mainWindow_->emptyPage_);
        return;
    }
    window_->hide();
    forgetRequest(window_);  // a hidden window is not on its way any more
    if (g_active == this) {
        g_active = nullptr;
        activateNextLater();
    }
}

void Form::detachForUnload() {
    for (Timer* timer : timers_) timer->stop();
    if (design_.kind == Kind::ChildPage && mainWindow_) {
        hideForm();
        auto& pages = mainWindow_->childPages_;
        pages.erase(std::remove(pages.begin(), pages.end(), this), pages.end());
        // The page may be destroyed after its main window (both unloaded in one handler): it must
        // not reach back into it then.
        mainWindow_ = nullptr;
        return;
    }
    hideForm();
    forget(this);
}

void runFormHandler(const std::function<void()>& handler) {
    dispatch(handler);
}

namespace detail {
void registerLoaded(void* key, Form* form, std::function<void()> destroy) {
    g_loaded[key] = {form, std::move(destroy)};
}
void unregisterLoaded(void* key) {
    g_loaded.erase(key);
}
void destroyLater(Form* form) {
    // A form that unloads itself inside its own handler is destroyed after that handler returns,
    // also when the handler waits in a message box meanwhile (its event loop must not delete it).
    post([form] { delete form; });
}
bool destroyingAllForms() {
    return g_destroyingAll;
}
}  // namespace detail

void destroyAllForms() {
    // Children first: their pages live in the main window's page area.
    std::vector<Loaded> all;
    for (auto& [key, loaded] : g_loaded) all.push_back(loaded);
    g_loaded.clear();
    std::stable_partition(all.begin(), all.end(),
                          [](const Loaded& l) { return l.form->kind() == Form::Kind::ChildPage; });
    g_destroyingAll = true;
    for (Loaded& loaded : all) loaded.destroy();
    g_destroyingAll = false;
    g_history.clear();
    g_active = nullptr;
    g_requested.clear();
    g_choosingNext = false;
}

void End() {
    if (g_endHandler) {
        g_endHandler();
        return;
    }
    QCoreApplication::exit(0);
}

void setEndHandler(std::function<void()> handler) {
    g_endHandler = std::move(handler);
}

void quitIfNoWindowVisible() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && Form::fromWidget(widget)) return;
    }
    End();
}

}  // namespace platform
