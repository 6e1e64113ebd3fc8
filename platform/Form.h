#pragma once
// Forms: windows that load when touched.
//
// Every window of the program is a class derived from FormOf<T>, with one instance at a time:
//   T::get()      loads the form hidden when it is not loaded (Form_Load runs, Form_Activate does not)
//   T::show()     loads if needed, makes the form visible and active, runs Form_Activate
//   T::hide()     loads if needed, hides the form
//   T::unload()   runs Form_Unload, hides and destroys the form; the next touch starts from the
//                 design state. Unloading a form that is not loaded, or that is being unloaded
//                 already (inside its own Form_Unload, or a cycle of forms unloading each other),
//                 does nothing.
//   T::isLoaded()
// The main window holds the two child forms as pages of one area; a child runs Form_Activate only
// when it becomes the shown page. A top-level form runs Form_Activate when shown while it was not
// the program's active form, and when it becomes the program's active form after another form of
// the program was active: a click in it, a click on its title bar, the window system's window
// switching. Returning from a message box or from another application is no activation.

#include <functional>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/Colors.h"

class QStackedWidget;

namespace platform {

class Control;
class Timer;

class Form {
public:
    enum class Kind { TopLevel, MainWindow, ChildPage };

    struct Design {
        QString caption;
        int widthTwips = 6000;   // client size at design
        int heightTwips = 4500;  // for the main window: the height of its tool bar band
        Colour backColor = kButtonFace;
        bool resizer = true;  // keep controls in proportion when the window is resized
        Kind kind = Kind::TopLevel;
        Form* (*mainWindow)() = nullptr;  // for a child page: loads and returns the main window
    };

    explicit Form(const Design& design);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Unload() {}

    QWidget* window() const { return window_.data(); }
    QWidget* client() const { return client_; }
    Kind kind() const { return design_.kind; }

    void setCaption(const QString& caption);
    QString caption() const;
    void setBackColor(Colour colour);
    Colour backColor() const { return back_; }
    bool isHidden() const;
    bool isUnloading() const { return unloading_; }
    // Shown at least once. Until then its controls keep their fonts unset (see Control::applyScale).
    bool hasBeenShown() const { return shownOnce_; }

    // Maximised on the screen right of the primary one (left edge = primary width); on the
    // primary screen when there is no second screen.
    void moveToAudienceScreen();
    void maximize();

    // The main window's page area.
    QStackedWidget* pageArea() const { return pages_; }
    Form* shownPage() const { return shownPage_; }

    // Used by the controls and by FormOf.
    void addControl(Control* control);
    void addTimer(Timer* timer);
    void relayout();
    void showForm();
    void hideForm();
    void detachForUnload();
    static Form* fromWidget(const QWidget* widget);
    static Form* activeForm();

    // The main window's child pages close with it.
    void unloadChildPages();
    virtual void unloadSelf() = 0;

protected:
    virtual void closeByUser() = 0;  // the close box: the form unloads itself
    bool unloading_ = false;         // its unload has begun: a second one does nothing

private:
    friend class FormEvents;
    void activateTopLevel();
    void windowActivated();

    Design design_;
    QPointer<QWidget> window_;
    QWidget* client_ = nullptr;
    QStackedWidget* pages_ = nullptr;  // main window only
    QWidget* emptyPage_ = nullptr;     // shown while no child page is
    Form* shownPage_ = nullptr;        // main window only
    Form* mainWindow_ = nullptr;       // child page only
    std::vector<Form*> childPages_;    // main window only: loaded child pages
    Colour back_ = kButtonFace;
    bool shownOnce_ = false;
    std::vector<Control*> controls_;
    std::vector<Timer*> timers_;
};

namespace detail {
// Every loaded form registers how to throw it away; tests reset between cases with it.
void registerLoaded(void* key, Form* form, std::function<void()> destroy);
void unregisterLoaded(void* key);
void destroyLater(Form* form);
// While every form is thrown away at once, the controls' event filters stand still: a window's
// widgets may outlive the controls they belong to by a moment, and focus moves among them.
bool destroyingAllForms();
}  // namespace detail

// Ends the program at once (the Exit button). Tests install their own handler.
void End();
void setEndHandler(std::function<void()> handler);
// Destroys every loaded form without running its handlers: a clean slate for tests.
void destroyAllForms();
// Ends the program when no window of it is visible any more (after a close box).
void quitIfNoWindowVisible();

template <class T>
class FormOf : public Form {
public:
    static T* get() {
        if (!instance_) {
            instance_ = new T();
            detail::registerLoaded(&instance_, instance_, [] {
                delete instance_;
                instance_ = nullptr;
            });
            T* loading = instance_;
            runLoad(loading);
        }
        return instance_;
    }
    static bool isLoaded() { return instance_ != nullptr; }
    static void show() { get()->showForm(); }
    static void hide() { get()->hideForm(); }
    static void unload() {
        if (!instance_ || instance_->unloading_) return;
        T* form = instance_;
        form->unloading_ = true;
        form->unloadChildPages();
        runUnload(form);
        if (instance_ != form) return;  // its unload handler already unloaded it
        instance_ = nullptr;
        detail::unregisterLoaded(&instance_);
        form->detachForUnload();
        detail::destroyLater(form);
    }

    void unloadSelf() override { unload(); }

protected:
    using Form::Form;
    void closeByUser() override {
        unload();
        quitIfNoWindowVisible();
    }

private:
    static void runLoad(T* form);
    static void runUnload(T* form);
    static inline T* instance_ = nullptr;
};

void runFormHandler(const std::function<void()>& handler);

template <class T>
void FormOf<T>::runLoad(T* form) {
    runFormHandler([form] { form->Form_Load(); });
}
template <class T>
void FormOf<T>::runUnload(T* form) {
    runFormHandler([form] { form->Form_Unload(); });
}

}  // namespace platform
