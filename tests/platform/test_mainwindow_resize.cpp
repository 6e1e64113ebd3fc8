// The main window keeps its page area filling the window below the tool bar band when the window
// changes size (maximised or resized by the operator), and the shown page scales with it.

#include <QStackedWidget>
#include <QWidget>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "tests/support/Fixture.h"

namespace {

class ResizeMain : public platform::FormOf<ResizeMain> {
public:
    ResizeMain() : FormOf(design()) {}

private:
    static Design design() {
        Design d;
        d.kind = Kind::MainWindow;
        d.widthTwips = 12000;
        d.heightTwips = 900;  // the band: 60 pixels
        return d;
    }
};

class ResizePage : public platform::FormOf<ResizePage> {
public:
    ResizePage() : FormOf(design()), Label1(this) { Label1.setGeometryTwips(0, 0, 6000, 3000); }
    platform::Label Label1;

private:
    static Design design() {
        Design d;
        d.kind = Kind::ChildPage;
        d.widthTwips = 12000;  // 800 x 400 pixels at design
        d.heightTwips = 6000;
        d.mainWindow = [] { return static_cast<Form*>(ResizeMain::get()); };
        return d;
    }
};

class MainWindowResize : public GuiTest {};

TEST_F(MainWindowResize, PageAreaFollowsTheWindow) {
    ResizePage::show();
    settle();
    QWidget* window = ResizeMain::get()->window();
    for (const QSize size : {QSize(1000, 700), QSize(1600, 860)}) {
        window->resize(size);
        settle();
        const QRect area = ResizeMain::get()->pageArea()->geometry();
        EXPECT_EQ(area, QRect(0, 60, size.width(), size.height() - 60));
        // The label covers the top left quarter of the page at any size.
        const QRect label = ResizePage::get()->Label1.widget()->geometry();
        EXPECT_EQ(label.width(), size.width() / 2);
        EXPECT_EQ(label.height(), (size.height() - 60) / 2);
    }
}

}  // namespace
