#include "platform/Controls.h"

#include <cmath>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>

#include "platform/Dispatch.h"
#include "platform/Errors.h"
#include "platform/Form.h"

namespace platform {

namespace {

Qt::Alignment toQt(Align align) {
    switch (align) {
        case Align::Left:
            return Qt::AlignLeft | Qt::AlignVCenter;
        case Align::Center:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        case Align::Right:
            return Qt::AlignRight | Qt::AlignVCenter;
    }
    return Qt::AlignLeft;
}

// Sets colours of a widget's palette in one change: each change of a palette reaches the widget's
// children and its style.
void setRoles(QWidget* w, std::initializer_list<std::pair<QPalette::ColorRole, Colour>> roles) {
    QPalette palette = w->palette();
    for (const auto& [role, colour] : roles) palette.setColor(role, toQColor(colour));
    w->setPalette(palette);
}

// The panel of the old control pack: a raised bevel with its caption in the middle.
class PanelWidget : public QWidget {
public:
    using QWidget::QWidget;
    QString caption;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = rect();
        p.fillRect(r, palette().color(QPalette::Window));
        const QColor light = palette().color(QPalette::Window).lighter(150);
        const QColor dark = palette().color(QPalette::Window).darker(170);
        p.setPen(light);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(dark);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(r, Qt::AlignCenter, caption);
    }
};

// A command button as the old runtime drew it: a caption too long for one line breaks between
// words, centred, rather than being cut off; its picture stands where detail::buttonLayout says.
class ButtonWidget : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton option;
        option.initFrom(this);
        option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
        p.drawControl(QStyle::CE_PushButtonBevel, option);
        const detail::ButtonLayout layout = detail::buttonLayout(*this);
        if (!icon().isNull())
            icon().paint(&p, layout.picture, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
        // A disabled caption fades halfway into the button's colour.
        QColor caption = palette().color(QPalette::ButtonText);
        if (!isEnabled()) {
            const QColor back = palette().color(QPalette::Button);
            caption = QColor((caption.red() + back.red()) / 2, (caption.green() + back.green()) / 2,
                             (caption.blue() + back.blue()) / 2);
        }
        p.setPen(caption);
        p.drawText(layout.caption, Qt::AlignCenter | Qt::TextWordWrap, text());
    }
};

// An option of the old runtime took a click anywhere on the control, not only on its round button
// and caption, so its clickable area does not shrink with a narrower caption.
class OptionWidget : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}  // namespace

// Mouse and focus events that Qt widgets do not offer as signals.
class ControlEvents : public QObject {
public:
    ControlEvents(QObject* parent, Handler* click, Handler* lostFocus)
        : QObject(parent), click_(click), lostFocus_(lostFocus) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (detail::destroyingAllForms()) return QObject::eventFilter(watched, event);
        if (event->type() == QEvent::MouseButtonRelease && click_ && *click_) {
            auto* w = qobject_cast<QWidget*>(watched);
            if (w && w->isEnabled()) dispatch(*click_);
        } else if (event->type() == QEvent::FocusOut && lostFocus_ && *lostFocus_) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // A message box or another application taking the focus is no loss of focus.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                dispatch(*lostFocus_);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Handler* click_;
    Handler* lostFocus_;
};

// Return in a combo box's own field: Qt would take typed text that matches an item as a pick from
// the list. Only a pick from the drop-down list counts, so the key goes no further.
class TypedTextIsNoPick : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Focus that reaches a text box by Tab, also when a focused button hides itself and Qt passes the
// focus on, selects all of its text in Qt, and that scrolls a long text to its end. The old
// runtime's boxes kept their cursor, so a text written by code still shows from its start.
class FocusKeepsTheCursor : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
                QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
                QCoreApplication::sendEvent(watched, &plain);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

namespace detail {

ButtonLayout buttonLayout(const QPushButton& button) {
    QRect area = button.rect().adjusted(4, 3, -4, -3);
    if (button.icon().isNull()) return {QRect(), area};
    if (button.text().isEmpty()) return {area, area};
    const QSize icon = button.iconSize();
    int longestWord = 0;
    for (const QString& word : button.text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        longestWord = std::max(longestWord, button.fontMetrics().horizontalAdvance(word));
    if (longestWord > area.width() - icon.width() - 6) {
        const int side = std::min(icon.height(), area.height() * 2 / 5);
        const QRect picture(area.center().x() - side / 2, area.top(), side, side);
        area.setTop(area.top() + side + 2);
        return {picture, area};
    }
    const QRect picture(area.left() + 2, area.center().y() - icon.height() / 2, icon.width(), icon.height());
    area.setLeft(picture.right() + 4);
    return {picture, area};
}

}  // namespace detail

// ---- Control ----

Control::Control(Form* form, Control* container, QWidget* widget) : form_(form), widget_(widget) {
    Q_UNUSED(container);
    form->addControl(this);
    widget->setAutoFillBackground(false);
    // Placed before it is shown: a widget shown without a size of its own measures its text for one.
    applyScale(1.0, 1.0);
    widget->show();  // shown with its window unless hidden by code
}

QWidget* Control::containerWidget(Form* form, Control* container) {
    return container ? container->inner() : form->client();
}

void Control::setGeometryTwips(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    applyScale(sx_, sy_);
}

void Control::setAlignTop(bool alignTop) {
    alignTop_ = alignTop;
    applyScale(sx_, sy_);
}

void Control::applyScale(double sx, double sy) {
    sx_ = sx;
    sy_ = sy;
    if (!widget_) return;
    if (alignTop_ && widget_->parentWidget()) {
        widget_->setGeometry(0, 0, widget_->parentWidget()->width(), qRound(twipsToPixels(height_) * sy));
    } else {
        const int x = qRound(twipsToPixels(left_) * sx);
        const int y = qRound(twipsToPixels(top_) * sy);
        const int r = qRound(twipsToPixels(left_ + width_) * sx);
        const int b = qRound(twipsToPixels(top_ + height_) * sy);
        widget_->setGeometry(x, y, std::max(1, r - x), std::max(1, b - y));
    }
    // A window that has not been shown yet gets its fonts when it first shows, at the size it shows
    // at: text boxes and lists measure their text at every font change, and measuring at the design
    // size first would load fonts that are never painted.
    if (!form_->hasBeenShown()) return;
    widget_->setFont(toQFont(font_, std::min(sx, sy)));
}

void Control::setVisible(bool visible) {
    widget_->setVisible(visible);
}
bool Control::visible() const {
    return !widget_->isHidden();
}
void Control::setEnabled(bool enabled) {
    widget_->setEnabled(enabled);
}
bool Control::enabled() const {
    return !widget_->testAttribute(Qt::WA_ForceDisabled);
}

void Control::setBackColor(Colour colour) {
    back_ = colour;
    backSet_ = true;
    applyColours();
}

void Control::setForeColor(Colour colour) {
    fore_ = colour;
    foreSet_ = true;
    applyColours();
}

void Control::applyColours() {
    QPalette palette = widget_->palette();
    if (backSet_) {
        palette.setColor(QPalette::Window, toQColor(back_));
        palette.setColor(QPalette::Button, toQColor(back_));
    }
    if (foreSet_) {
        palette.setColor(QPalette::WindowText, toQColor(fore_));
        palette.setColor(QPalette::ButtonText, toQColor(fore_));
    }
    // One change of the palette: each change reaches the widget's children and its style.
    if (backSet_ || foreSet_) widget_->setPalette(palette);
    if (backSet_) widget_->setAutoFillBackground(true);
}

void Control::setFont(const Font& font) {
    font_ = font;
    applyScale(sx_, sy_);
}

void Control::setFocus() {
    widget_->setFocus(Qt::OtherFocusReason);
}
bool Control::hasFocus() const {
    return widget_->hasFocus();
}

void Control::runHandler(const Handler& handler) const {
    if (handler) dispatch(handler);
}

// ---- TextBox ----

TextBox::TextBox(Form* form, Control* container)
    : Control(form, container, new QLineEdit(containerWidget(form, container))) {
    back_ = kWindowBackground;
    fore_ = kWindowText;
    QLineEdit* e = edit();
    // Typing runs the change handler per keystroke; writes from code run it in setText.
    QObject::connect(e, &QLineEdit::textEdited, e, [this] { runHandler(change_); });
    e->installEventFilter(new ControlEvents(e, &click_, &lostFocus_));
    e->installEventFilter(new FocusKeepsTheCursor(e));
}

QLineEdit* TextBox::edit() const {
    return static_cast<QLineEdit*>(widget_.data());
}
QString TextBox::text() const {
    return edit()->text();
}

void TextBox::setText(const QString& text) {
    QLineEdit* e = edit();
    e->setText(text);
    // A text written by code shows from its first character, as the old runtime's boxes showed
    // it; Qt leaves the cursor, and with it the view, at the end. Also in the box that has the
    // focus: an audience window's first box has it whenever that window is the active one.
    e->setCursorPosition(0);
    runHandler(change_);
}

void TextBox::setAlignment(Align align) {
    edit()->setAlignment(toQt(align));
}
void TextBox::setLocked(bool locked) {
    edit()->setReadOnly(locked);
}
void TextBox::setMaxLength(int length) {
    edit()->setMaxLength(length > 0 ? length : 32767);
}
void TextBox::setBorder(bool border) {
    edit()->setFrame(border);
}

void TextBox::applyColours() {
    setRoles(widget_, {{QPalette::Base, back_}, {QPalette::Text, fore_}});
}

// ---- Label ----

Label::Label(Form* form, Control* container)
    : Control(form, container, new QLabel(containerWidget(form, container))) {
    auto* l = static_cast<QLabel*>(widget_.data());
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(true);
    l->installEventFilter(new ControlEvents(l, &click_, nullptr));
}

QString Label::caption() const {
    return static_cast<QLabel*>(widget_.data())->text();
}
void Label::setCaption(const QString& caption) {
    static_cast<QLabel*>(widget_.data())->setText(caption);
}
void Label::setAlignment(Align align) {
    static_cast<QLabel*>(widget_.data())
        ->setAlignment((toQt(align) & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
}
void Label::setWordWrap(bool wrap) {
    static_cast<QLabel*>(widget_.data())->setWordWrap(wrap);
}
void Label::setTransparent(bool transparent) {
    transparent_ = transparent;
    applyColours();
}
void Label::setBorder(bool border) {
    static_cast<QLabel*>(widget_.data())
        ->setFrameStyle(border ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
}

void Label::applyColours() {
    setRoles(widget_, {{QPalette::Window, back_}, {QPalette::WindowText, fore_}});
    widget_->setAutoFillBackground(!transparent_ && backSet_);
}

// ---- CommandButton ----

CommandButton::CommandButton(Form* form, Control* container)
    : Control(form, container, new ButtonWidget(containerWidget(form, container))) {
    auto* b = static_cast<QPushButton*>(widget_.data());
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, b, [this] { runHandler(click_); });
}

QString CommandButton::caption() const {
    return static_cast<QPushButton*>(widget_.data())->text();
}
void CommandButton::setCaption(const QString& caption) {
    static_cast<QPushButton*>(widget_.data())->setText(caption);
}
void CommandButton::setPicture(const QPixmap& picture) {
    auto* b = static_cast<QPushButton*>(widget_.data());
    b->setIcon(QIcon(picture));
    b->setIconSize(picture.size().scaled(b->size() * 0.6, Qt::KeepAspectRatio));
}

void CommandButton::click() {
    if (visible() && widget_->isEnabled()) runHandler(click_);
}

SSCommand::SSCommand(Form* form, Control* container) : CommandButton(form, container) {}

// ---- OptionButton ----

OptionButton::OptionButton(Form* form, Control* container)
    : Control(form, container, new OptionWidget(containerWidget(form, container))) {
    auto* r = static_cast<QRadioButton*>(widget_.data());
    // The options of one container (the form, a frame or a panel) are one exclusive group, and a
    // click on the selected option leaves it selected. Qt's own auto-exclusivity is no use here:
    // it searches every option below the parent, those in frames too, and then lets a click
    // deselect the selected option of the form when a frame holds another selected one.
    QWidget* parent = containerWidget(form, container);
    auto* group = parent->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
    if (!group) group = new QButtonGroup(parent);
    r->setAutoExclusive(false);
    group->addButton(r);
    QObject::connect(r, &QRadioButton::toggled, r, [this](bool on) {
        if (!on) return;
        selectedAtPress_ = false;  // a click that selects it has run the handler here already
        runHandler(click_);
    });
    // A click is a click also on the selected option: the operator's click runs the handler as
    // the old runtime's did (the penalty's "1 minutt" is selected before anyone clicks it). Code
    // that selects the selected option runs nothing.
    QObject::connect(r, &QRadioButton::pressed, r, [this, r] { selectedAtPress_ = r->isChecked(); });
    QObject::connect(r, &QRadioButton::clicked, r, [this] {
        if (selectedAtPress_) runHandler(click_);
    });
}

QString OptionButton::caption() const {
    return static_cast<QRadioButton*>(widget_.data())->text();
}
void OptionButton::setCaption(const QString& caption) {
    static_cast<QRadioButton*>(widget_.data())->setText(caption);
}
bool OptionButton::value() const {
    return static_cast<QRadioButton*>(widget_.data())->isChecked();
}
void OptionButton::setValue(bool selected) {
    auto* r = static_cast<QRadioButton*>(widget_.data());
    if (selected) {
        r->setChecked(true);  // toggled() runs the click handler when it was not selected
    } else if (r->isChecked()) {
        QButtonGroup* group = r->group();  // the selected option of a group cannot be unchecked
        group->setExclusive(false);
        r->setChecked(false);
        group->setExclusive(true);
    }
}
void OptionButton::applyColours() {
    Control::applyColours();
    widget_->setAutoFillBackground(backSet_);
}

// ---- CheckBox ----

CheckBox::CheckBox(Form* form, Control* container)
    : Control(form, container, new QCheckBox(containerWidget(form, container))) {
    auto* c = static_cast<QCheckBox*>(widget_.data());
    QObject::connect(c, &QCheckBox::toggled, c, [this] { runHandler(click_); });
}
QString CheckBox::caption() const {
    return static_cast<QCheckBox*>(widget_.data())->text();
}
void CheckBox::setCaption(const QString& caption) {
    static_cast<QCheckBox*>(widget_.data())->setText(caption);
}
bool CheckBox::value() const {
    return static_cast<QCheckBox*>(widget_.data())->isChecked();
}
void CheckBox::setValue(bool checked) {
    static_cast<QCheckBox*>(widget_.data())->setChecked(checked);
}
void CheckBox::applyColours() {
    Control::applyColours();
    widget_->setAutoFillBackground(backSet_);
}

// ---- Frame ----

Frame::Frame(Form* form, Control* container)
    : Control(form, container, new QGroupBox(containerWidget(form, container))) {}
QString Frame::caption() const {
    return static_cast<QGroupBox*>(widget_.data())->title();
}
void Frame::setCaption(const QString& caption) {
    static_cast<QGroupBox*>(widget_.data())->setTitle(caption);
}
void Frame::applyColours() {
    Control::applyColours();
    widget_->setAutoFillBackground(backSet_);
}

// ---- SSPanel ----

SSPanel::SSPanel(Form* form, Control* container)
    : Control(form, container, new PanelWidget(containerWidget(form, container))) {}
QString SSPanel::caption() const {
    return static_cast<PanelWidget*>(widget_.data())->caption;
}
void SSPanel::setCaption(const QString& caption) {
    static_cast<PanelWidget*>(widget_.data())->caption = caption;
    widget_->update();
}
void SSPanel::applyColours() {
    setRoles(widget_, {{QPalette::Window, back_}, {QPalette::WindowText, fore_}});
    widget_->update();
}

// ---- ComboBox ----

ComboBox::ComboBox(Form* form, Control* container)
    : Control(form, container, new QComboBox(containerWidget(form, container))) {
    back_ = kWindowBackground;
    fore_ = kWindowText;
    QComboBox* c = combo();
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);  // completing typed text would pick from the list without a click
    c->lineEdit()->installEventFilter(new TypedTextIsNoPick(c->lineEdit()));
    QObject::connect(c, &QComboBox::activated, c, [this] { runHandler(click_); });
    QObject::connect(c->lineEdit(), &QLineEdit::textEdited, c, [this] { runHandler(change_); });
}
QComboBox* ComboBox::combo() const {
    return static_cast<QComboBox*>(widget_.data());
}
QString ComboBox::text() const {
    return combo()->currentText();
}
void ComboBox::setText(const QString& text) {
    combo()->setEditText(text);
    runHandler(change_);
}
void ComboBox::addItem(const QString& item) {
    const QString keep = combo()->currentText();
    combo()->addItem(item);
    combo()->setCurrentIndex(-1);
    combo()->setEditText(keep);
}
void ComboBox::clear() {
    combo()->clear();
}
int ComboBox::listCount() const {
    return combo()->count();
}
QString ComboBox::list(int index) const {
    return combo()->itemText(index);
}
int ComboBox::listIndex() const {
    const int i = combo()->currentIndex();
    return i >= 0 && combo()->itemText(i) == combo()->currentText() ? i : -1;
}
void ComboBox::setListIndex(int index) {
    combo()->setCurrentIndex(index);
}
void ComboBox::applyColours() {
    setRoles(widget_, {{QPalette::Base, back_}, {QPalette::Text, fore_}});
}

// ---- HScrollBar ----

HScrollBar::HScrollBar(Form* form, Control* container)
    : Control(form, container, new QScrollBar(Qt::Horizontal, containerWidget(form, container))) {
    QScrollBar* b = bar();
    b->setSingleStep(1);
    b->setPageStep(1);
    b->setRange(0, 32767);
    b->setTracking(false);  // the change handler runs when a drag ends, not on every pixel
    QObject::connect(b, &QScrollBar::valueChanged, b, [this] { runHandler(change_); });
}
QScrollBar* HScrollBar::bar() const {
    return static_cast<QScrollBar*>(widget_.data());
}
int HScrollBar::value() const {
    return bar()->value();
}
void HScrollBar::setValue(int value) {
    // The old runtime refused a value outside Min..Max with a run-time error; the bar and its
    // change handler never saw it. Min may lie above Max (a bar that counts the other way).
    if (value < std::min(min_, max_) || value > std::max(min_, max_))
        throw RuntimeError(QStringLiteral("Invalid property value"));
    bar()->setValue(value);
}
int HScrollBar::min() const {
    return min_;
}
int HScrollBar::max() const {
    return max_;
}
void HScrollBar::setMin(int min) {
    min_ = min;
    applyRange();
}
void HScrollBar::setMax(int max) {
    max_ = max;
    applyRange();
}
void HScrollBar::applyRange() {
    // Min stays at the left end also when it is the larger one.
    bar()->setInvertedAppearance(min_ > max_);
    bar()->setRange(std::min(min_, max_), std::max(min_, max_));
}

// ---- Image ----

Image::Image(Form* form, Control* container)
    : Control(form, container, new QLabel(containerWidget(form, container))) {
    auto* l = static_cast<QLabel*>(widget_.data());
    l->setScaledContents(true);
    l->installEventFilter(new ControlEvents(l, &click_, nullptr));
}

bool Image::loadPicture(const QString& path) {
    QPixmap picture;
    if (!picture.load(path)) return false;
    static_cast<QLabel*>(widget_.data())->setPixmap(picture);
    file_ = path;
    return true;
}

void Image::setPicture(const QPixmap& picture) {
    static_cast<QLabel*>(widget_.data())->setPixmap(picture);
    file_.clear();
}

int Image::proportionalWidth(const QPixmap& picture, int heightTwips) {
    return picture.isNull() ? heightTwips * 3 / 2 : heightTwips * picture.width() / picture.height();
}

void Image::clearPicture() {
    static_cast<QLabel*>(widget_.data())->clear();
    file_.clear();
}

bool Image::hasPicture() const {
    return !static_cast<QLabel*>(widget_.data())->pixmap().isNull();
}

// ---- Timer ----

namespace {
bool realTicksOn = true;
}  // namespace

void setRealTicks(bool on) {
    realTicksOn = on;
}

bool realTicks() {
    return realTicksOn;
}

Timer::Timer(Form* form) : timer_(new QTimer(form->window())), clock_(new QElapsedTimer) {
    form->addTimer(this);
    timer_->setSingleShot(true);
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] { fire(); });
}

Timer::~Timer() {
    // The QTimer goes with the timer, not later with the window: held ticks test for it.
    delete timer_.data();
    delete clock_;
}

void Timer::setInterval(int ms) {
    if (ms == interval_) return;
    interval_ = ms;
    held_ = 0;       // ticks held on the old interval belong to a run that is over
    if (enabled_) {  // a new interval starts a new phase; interval 0 ticks no more
        if (timer_) timer_->stop();
        startPhase();
    }
}

void Timer::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    if (!enabled) return stop();
    enabled_ = true;
    startPhase();
}

void Timer::stop() {
    enabled_ = false;
    held_ = 0;
    if (timer_) timer_->stop();
}

void Timer::startPhase() {
    ticks_ = 0;
    clock_->start();
    schedule();
}

void Timer::schedule() {
    if (!enabled_ || interval_ <= 0 || !timer_) return;
    const long long due = (ticks_ + 1) * interval_;
    timer_->start(static_cast<int>(std::max<long long>(0, due - clock_->elapsed())));
}

void Timer::fire() {
    if (!enabled_ || interval_ <= 0) return;  // a timeout that was on its way when it stopped
    ++ticks_;
    schedule();  // the next tick keeps its place whatever this one costs
    if (!realTicksOn) return;
    if (!inHandler() && !queued_) {
        if (tick_) dispatch(tick_);
        return;
    }
    ++held_;
    if (!queued_) queueHeld();
}

// The held ticks wait as one item of the held work, whatever their count; delivering one puts the
// item back at the end while ticks are left. It must not outlive the timer, whose QTimer goes with it.
void Timer::queueHeld() {
    queued_ = true;
    QPointer<QTimer> alive(timer_);
    runWhenIdle([this, alive] {
        if (alive) deliverHeldTick();
    });
}

void Timer::deliverHeldTick() {
    queued_ = false;
    if (held_ <= 0 || !enabled_ || interval_ <= 0) {
        held_ = 0;
        return;
    }
    --held_;
    if (held_ > 0) queueHeld();  // behind whatever this tick's handler holds in its turn
    if (tick_) tick_();
}

}  // namespace platform
