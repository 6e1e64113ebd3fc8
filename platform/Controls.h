#pragma once
// Controls: thin classes over Qt widgets with the properties and events the forms use.
//
// A control is a member of its form, created with the form (or a frame or panel of it) as its
// container. Places and sizes are in twips at the form's design size; the form's resizer keeps
// every control's place, size and font in proportion. Visibility and the enabled state are the
// control's own flags, readable while the form is hidden.
//
// Events: a handler set with onClick/onChange/onLostFocus runs through platform::dispatch.
// Writing a text box's text from code runs its change handler at every write, also for the same
// text, and shows the text from its first character; selecting an option button from code runs
// its click handler when it was not selected, and every click on it runs the handler, also on the
// selected one; setting a scroll bar to a new value runs its change handler.

#include <array>
#include <functional>
#include <memory>

#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "platform/Colors.h"
#include "platform/Fonts.h"

class QLineEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QCheckBox;
class QGroupBox;
class QComboBox;
class QScrollBar;
class QTimer;
class QElapsedTimer;

namespace platform {

class Form;

namespace detail {
// Where a command button draws its picture and its caption: the picture left of the caption, or
// above it when a word of the caption would not fit beside it; the caption breaks between words.
struct ButtonLayout {
    QRect picture;
    QRect caption;
};
ButtonLayout buttonLayout(const QPushButton& button);
}  // namespace detail

using Handler = std::function<void()>;

enum class Align { Left, Center, Right };

class Control {
public:
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    void setGeometryTwips(int left, int top, int width, int height);
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Across the whole top of its container, keeping its design height.
    void setAlignTop(bool alignTop);

    void setVisible(bool visible);
    bool visible() const;  // the control's own flag, whatever its window shows
    void setEnabled(bool enabled);
    bool enabled() const;

    void setBackColor(Colour colour);
    Colour backColor() const { return back_; }
    void setForeColor(Colour colour);
    Colour foreColor() const { return fore_; }

    void setFont(const Font& font);
    const Font& font() const { return font_; }

    void setFocus();
    bool hasFocus() const;

    QWidget* widget() const { return widget_.data(); }
    Form* form() const { return form_; }

    // Used by the form.
    virtual void applyScale(double sx, double sy);
    virtual void stop() {}

protected:
    Control(Form* form, Control* container, QWidget* widget);
    static QWidget* containerWidget(Form* form, Control* container);
    virtual QWidget* inner() const { return widget_.data(); }
    virtual void applyColours();
    void runHandler(const Handler& handler) const;

    Form* form_;
    QPointer<QWidget> widget_;
    Colour back_ = kButtonFace;
    Colour fore_ = kButtonText;
    bool backSet_ = false;
    bool foreSet_ = false;

private:
    friend class Frame;
    friend class SSPanel;
    int left_ = 0, top_ = 0, width_ = 1200, height_ = 375;
    bool alignTop_ = false;
    Font font_;
    double sx_ = 1.0, sy_ = 1.0;
};

class TextBox : public Control {
public:
    explicit TextBox(Form* form, Control* container = nullptr);
    QString text() const;
    void setText(const QString& text);  // runs the change handler, also for the same text
    void setAlignment(Align align);
    void setLocked(bool locked);  // read-only for the operator
    void setMaxLength(int length);
    void setBorder(bool border);
    void onChange(Handler h) { change_ = std::move(h); }
    void onLostFocus(Handler h) { lostFocus_ = std::move(h); }
    void onClick(Handler h) { click_ = std::move(h); }
    QLineEdit* edit() const;

private:
    friend class ControlEvents;
    void applyColours() override;
    Handler change_, lostFocus_, click_;
};

class Label : public Control {
public:
    explicit Label(Form* form, Control* container = nullptr);
    QString caption() const;
    void setCaption(const QString& caption);
    void setAlignment(Align align);
    void setWordWrap(bool wrap);
    void setTransparent(bool transparent);  // back style transparent
    void setBorder(bool border);
    void onClick(Handler h) { click_ = std::move(h); }

private:
    friend class ControlEvents;
    void applyColours() override;
    bool transparent_ = false;
    Handler click_;
};

// A caption too long for one line breaks between words, centred; a picture stands beside the
// caption, or above it when a word would not fit beside it.
class CommandButton : public Control {
public:
    explicit CommandButton(Form* form, Control* container = nullptr);
    QString caption() const;
    void setCaption(const QString& caption);
    void setPicture(const QPixmap& picture);
    void onClick(Handler h) { click_ = std::move(h); }
    void click();  // as the operator's click (only when visible and enabled)

protected:
    Handler click_;
};

// The 3-D button of the old control pack: a command button with a raised bevel.
class SSCommand : public CommandButton {
public:
    explicit SSCommand(Form* form, Control* container = nullptr);
};

class OptionButton : public Control {
public:
    explicit OptionButton(Form* form, Control* container = nullptr);
    QString caption() const;
    void setCaption(const QString& caption);
    bool value() const;
    void setValue(bool selected);  // selecting runs the click handler when it was not selected
    void onClick(Handler h) { click_ = std::move(h); }  // every click; selecting from code as above

private:
    void applyColours() override;
    Handler click_;
    bool selectedAtPress_ = false;  // a click on the selected option changes nothing but is a click
};

class CheckBox : public Control {
public:
    explicit CheckBox(Form* form, Control* container = nullptr);
    QString caption() const;
    void setCaption(const QString& caption);
    bool value() const;
    void setValue(bool checked);  // a change runs the click handler
    void onClick(Handler h) { click_ = std::move(h); }

private:
    void applyColours() override;
    Handler click_;
};

// A frame: a container with a caption. Options inside one container are exclusive.
class Frame : public Control {
public:
    explicit Frame(Form* form, Control* container = nullptr);
    QString caption() const;
    void setCaption(const QString& caption);

private:
    void applyColours() override;
};

// The 3-D panel of the old control pack: a raised container with a centred caption.
class SSPanel : public Control {
public:
    explicit SSPanel(Form* form, Control* container = nullptr);
    QString caption() const;
    void setCaption(const QString& caption);

private:
    void applyColours() override;
};

// A drop-down list with editable text. The click handler runs only when the operator picks an
// entry from the list.
class ComboBox : public Control {
public:
    explicit ComboBox(Form* form, Control* container = nullptr);
    QString text() const;
    void setText(const QString& text);
    void addItem(const QString& item);
    void clear();
    int listCount() const;
    QString list(int index) const;
    int listIndex() const;
    void setListIndex(int index);
    void onClick(Handler h) { click_ = std::move(h); }
    void onChange(Handler h) { change_ = std::move(h); }
    QComboBox* combo() const;

private:
    void applyColours() override;
    Handler click_, change_;
};

// A horizontal scroll bar with single and page step 1, Min 0 and Max 32767 at design. Min and Max
// read back as set, also with Min above Max; a value outside them is refused, as the old runtime
// did, with RuntimeError("Invalid property value"), and the value stays as it was.
class HScrollBar : public Control {
public:
    explicit HScrollBar(Form* form, Control* container = nullptr);
    int value() const;
    void setValue(int value);  // a new value runs the change handler
    int min() const;
    int max() const;
    void setMin(int min);  // a value outside the new range moves into it, running the change handler
    void setMax(int max);
    void onChange(Handler h) { change_ = std::move(h); }
    QScrollBar* bar() const;

private:
    void applyRange();
    Handler change_;
    int min_ = 0;
    int max_ = 32767;
};

// A picture, stretched to the control.
class Image : public Control {
public:
    explicit Image(Form* form, Control* container = nullptr);
    // Loads a picture file; a missing or unreadable file leaves the picture as it was and
    // answers false.
    bool loadPicture(const QString& path);
    void setPicture(const QPixmap& picture);
    // The width, in twips, at which a picture keeps its proportions at the given height; 3:2 for no
    // picture.
    static int proportionalWidth(const QPixmap& picture, int heightTwips);
    void clearPicture();
    bool hasPicture() const;
    QString pictureFile() const { return file_; }  // the file last loaded, empty for others
    void onClick(Handler h) { click_ = std::move(h); }

private:
    friend class ControlEvents;
    Handler click_;
    QString file_;
};

// A timer. Ticks are scheduled from the moment it was enabled (start + n × interval), so a late
// tick does not push the following ones. Enabling a running timer does not restart its phase.
// Ticks that fall due while a handler runs are held, as one count per timer, until that handler
// has returned; then they are delivered one by one from a loop, each only while the timer is still
// enabled on the same interval: disabling it, giving it another interval (0 too) or unloading its
// form drops what is held.
class Timer {
public:
    explicit Timer(Form* form);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    int interval() const { return interval_; }
    void setInterval(int ms);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    void onTimer(Handler h) { tick_ = std::move(h); }
    void stop();  // the form unloads
    int heldTicks() const { return held_; }

private:
    void startPhase();  // ticks from now on: now + n × interval
    void schedule();
    void fire();
    void queueHeld();
    void deliverHeldTick();
    QPointer<QTimer> timer_;
    QElapsedTimer* clock_;
    int interval_ = 0;
    bool enabled_ = false;
    long long ticks_ = 0;
    int held_ = 0;         // ticks due while a handler ran, not delivered yet
    bool queued_ = false;  // the held ticks wait as one item of the held work
    Handler tick_;
};

// Tests drive the timers by calling their tick handlers. While real ticks are off, a timer that
// falls due keeps its schedule but runs nothing and holds nothing, so a slow test run can never
// slip a tick of its own between two steps of a test. On by default.
void setRealTicks(bool on);
bool realTicks();

// An indexed control array (`Image1(0)` to `Image1(5)` in the designs): N controls of one kind in
// one container, reached as `Image1[i]`. An index outside 0..N-1 is a programming fault.
template <class T, std::size_t N>
class ControlArray {
public:
    ControlArray(Form* form, Control* container = nullptr) {
        for (auto& c : items_) c = std::make_unique<T>(form, container);
    }
    T& operator[](std::size_t index) { return *items_.at(index); }
    const T& operator[](std::size_t index) const { return *items_.at(index); }
    static constexpr std::size_t size() { return N; }

private:
    std::array<std::unique_ptr<T>, N> items_;
};

}  // namespace platform
