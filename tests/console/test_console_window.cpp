// The console window as it loads: captions and class boxes by language, the free-game layout,
// and the window as the referee sees it at two screen sizes, nothing cut off or covered.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "shell/Startbilde.h"
#include "tests/console/ConsoleFixture.h"

namespace console_test {
namespace {

// Adds nothing to ConsoleTest. It only groups the tests of how the console window looks once
// loaded.
class ConsoleWindowTest : public ConsoleTest {};

using Tekster = std::array<const char*, 6>;

// Starts a BC1 match in each of the six kSpraak columns and checks each listed caption against
// that column. The sixth column, Deutsch, stands for a language the console does not know. It
// mostly falls back to Norwegian, but the class labels read "Kl.".
TEST_F(ConsoleWindowTest, CaptionsByLanguage) {
    //                   Norsk, Dansk, English, Svenska, Finnish, any other value
    const struct {
        // Control name printed with a failing comparison.
        const char* navn;
        // Reads the text under test from the console, either a caption or a box's text depending
        // on the control.
        QString (*tekst)(Vemrik*);
        // Expected texts, indexed by Kolonne, so forventet[English] is the English text.
        Tekster forventet;
    } kTekster[] = {
        {"Label1",
         [](Vemrik* v) { return v->Label1.caption(); },
         {"Dommer Skjerm", "Dommer Skærm", "Referee Screen", "Domar Skärm", "Tuomarin näyttö",
          "Dommer Skjerm"}},
        {"Label6",
         [](Vemrik* v) { return v->Label6.caption(); },
         {"Klasse:", "Klasse:", "Class:", "Klass:", "Luokka", "Kl."}},
        {"Label7",
         [](Vemrik* v) { return v->Label7.caption(); },
         {"Klasse:", "Klasse:", "Class:", "Klass:", "Luokka", "Kl."}},
        {"Label3",
         [](Vemrik* v) { return v->Label3.caption(); },
         {"Blå Poeng", "Blå Poeng", "Blue Score", "Blå Poäng", "Sininen pistteet", "Blå Poeng"}},
        {"Command13",
         [](Vemrik* v) { return v->Command13.caption(); },
         {"Gi Advarsel", "Giv Advarsel", "Issue Warning", "Ge Varning", "Varoitus", "Gi Advarsel"}},
        {"Text22",
         [](Vemrik* v) { return v->Text22.text(); },
         {"Felles klokke", "Fælles klokke", "Combined clock", "Gemensam klocka", "Yhdistetty aika",
          "Felles klokke"}},
        {"Option10",
         [](Vemrik* v) { return v->Option10.caption(); },
         {"Omgang 6", "Runde 6", "End 6", "Omgång 6", "Erä 6", "Omgang 6"}},
        {"Command11",
         [](Vemrik* v) { return v->Command11.caption(); },
         {"Start Første Omgang", "Start Første Runde", "Start First End", "Starta Första Omgång",
          "Aloita ensimmäinen erä", "Start Første Omgang"}},
        {"Command14",
         [](Vemrik* v) { return v->Command14.caption(); },
         {"Time Out", "Time Out", "Time Out", "Time Out", "Aikalisä", "Time Out"}},
        {"Command10",
         [](Vemrik* v) { return v->Command10.caption(); },
         {"Korringering omgangsdata", "Korringering rundedata", "Modifying end data",
          "Korringering omgångsdata", "Muuta pelikirjausta", "Korringering omgangsdata"}},
        {"Frame1",
         [](Vemrik* v) { return v->Frame1.caption(); },
         {"Sluttresultat for kampen:", "Sluttresultat for kampen:", "Final result of the match:",
          "Slutresultat för matchen:", "Lopputulos:", "Sluttresultat for kampen:"}},
        // Kept in every language.
        {"Frame5",
         [](Vemrik* v) { return v->Frame5.caption(); },
         {"Ekstra 4 min. spilletid?", "Ekstra 4 min. spilletid?", "Ekstra 4 min. spilletid?",
          "Ekstra 4 min. spilletid?", "Ekstra 4 min. spilletid?", "Ekstra 4 min. spilletid?"}},
    };
    // kol runs over the Kolonne values 0 to 5 in order, so kSpraak[kol] is the language of column
    // kol.
    for (int kol = 0; kol < 6; ++kol) {
        SCOPED_TRACE(kSpraak[kol]);
        // startKamp goes through nyKamp, which unloads the console first, so each language gets a
        // freshly loaded console.
        Vemrik* v = startKamp(kol, velg::bc1);
        for (const auto& t : kTekster) EXPECT_EQ(t.tekst(v), u(t.forventet[kol])) << t.navn;
        // The default names Lions and Tigers given on the new-match form must reach the console
        // unchanged in every language.
        EXPECT_EQ(v->Text1.text(), u("Lions"));
        EXPECT_EQ(v->Text2.text(), u("Tigers"));
    }
}

// The class boxes at load, before the activation replaces them.
TEST_F(ConsoleWindowTest, ClassBoxesAtLoad) {
    // One case per class word and language. klasse goes straight into M.Klasse, and roed and blaa
    // are the expected red and blue class boxes. An empty string means the box is left empty, as
    // for "BC5", Norwegian "Hold", English "Lag" and Danish "Seka".
    const struct {
        int kolonne;
        const char* klasse;
        const char* roed;
        const char* blaa;
    } kFall[] = {
        {Norsk, "BC1", "BC1", "BC1"},
        {Norsk, "BC5", "", ""},
        {Norsk, "Ind. 2", "Ind. 2", "Ind. 2"},
        {Norsk, "Par BC3", "Par BC3", "Par BC3"},
        {Norsk, "Lag", "Lag", "Lag"},
        {Norsk, "Hold", "", ""},
        {English, "Lag", "", ""},
        {English, "Fri", "", ""},
        {Finnish, "Vapaa", "Vapaa", "Vapaa"},
        {Norsk, "Mixed", "BC2", "BC4"},
        {Finnish, "Seka", "BC2", "BC4"},
        {Dansk, "Seka", "", ""},
        {Annet, "Fri", "Fri", "Fri"},
    };
    // Each case reloads the console with its own language and class, independent of the case
    // before.
    for (const auto& c : kFall) {
        SCOPED_TRACE(std::string(kSpraak[c.kolonne]) + ", " + c.klasse);
        // Both forms are unloaded so Vemrik::get loads afresh and the start screen's showing can
        // be seen as an effect of this load.
        Vemrik::unload();
        Startbilde::unload();
        M.Spraak = QString::fromLatin1(kSpraak[c.kolonne]);
        M.Klasse = u(c.klasse);
        // BC2 and BC4 appear in the boxes only for a mixed class ("Mixed", or Finnish "Seka").
        // Those boxes copy the side classes, while other classes copy M.Klasse or stay empty.
        M.RKlasse = QStringLiteral("BC2");
        M.BKlasse = QStringLiteral("BC4");
        Vemrik* v = Vemrik::get();  // loaded hidden: no activation
        EXPECT_EQ(v->Text20.text(), u(c.roed));
        EXPECT_EQ(v->Text21.text(), u(c.blaa));
        // The load shows the start screen and sets the clocks on the display to 0:00.
        EXPECT_TRUE(Startbilde::isLoaded() && !Startbilde::get()->isHidden());
        // Only the red display clock is read; the load sets it to 0:00 whatever the class.
        EXPECT_EQ(klokke(v->Text3, v->Text5), u("0:00"));
        // A 1000 ms interval makes each tick one second, so a minute takes 60 ticks.
        EXPECT_EQ(v->Timer1.interval(), 1000);
        EXPECT_EQ(v->Timer2.interval(), 1000);
        // Loading alone never starts the red clock; only the first end or the referee does.
        EXPECT_FALSE(v->Timer1.enabled());
    }
}

// Each of the three free-game words loads the common-clock layout. BC3 afterwards shows a regular
// class getting the side clocks and the unshifted blue side back.
TEST_F(ConsoleWindowTest, AFreeGameLoadsWithTheCommonClockAndTheBlueSideMovedRight) {
    for (const char* fri : {"Fri", "Free", "Vapaa"}) {
        SCOPED_TRACE(fri);
        // The layout is decided at load from M.Klasse, so the console must be unloaded before each
        // word.
        Vemrik::unload();
        M.Klasse = u(fri);
        Vemrik* v = Vemrik::get();
        EXPECT_TRUE(v->SSPanel1.visible());
        // The side clocks and their start buttons give way to the common clock panel SSPanel1.
        for (platform::Control* c :
             std::initializer_list<platform::Control*>{&v->Text3, &v->Text4, &v->Text5, &v->Text6, &v->Text7,
                                                       &v->Text8, &v->Command1, &v->Command3})
            EXPECT_FALSE(c->visible());
        // These positions are the blue half moved right to make room for the common clock; compare
        // Text2 at 2505 here with 120 for BC3 below.
        EXPECT_EQ(v->Text2.left(), 2505);
        EXPECT_EQ(v->Label7.left(), 4175);
        EXPECT_EQ(v->Text21.left(), 5250);
        EXPECT_EQ(v->Label3.left(), 2505);
        EXPECT_EQ(v->HScroll2.left(), 3500);
        EXPECT_EQ(v->Text19.left(), 4645);
    }
    // Unloading again keeps the free layout from carrying over to the regular class.
    Vemrik::unload();
    M.Klasse = QStringLiteral("BC3");
    Vemrik* v = Vemrik::get();
    EXPECT_FALSE(v->SSPanel1.visible());
    EXPECT_EQ(v->Text2.left(), 120);
    EXPECT_TRUE(v->Text3.visible());
}

// ---- The window as the referee sees it ----

// The widgets whose text is cut off, and the pairs of shown controls that cover each other (but
// for the red banner and the common clock's buttons, which lie over the frames by design).
QStringList klippetEllerDekket(Vemrik* v) {
    // All checks walk the descendants of the console's top-level window, so a control is judged by
    // how it is drawn on the page.
    QWidget* side = v->window();
    // The red banner and the common clock's Start and Stop buttons are exempt from the overlap
    // check only; they are still checked for cut-off text.
    const QList<QWidget*> overFrammene = {v->Text9.widget(), v->Command18.widget(), v->Command19.widget()};
    QStringList ut;
    // Hidden labels, empty labels and picture labels (a pixmap wider than 0) are skipped, since
    // they have no text to cut off.
    for (QLabel* l : side->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(side) || l->text().isEmpty() || l->pixmap().toImage().width() > 0) continue;
        const QRect flate = l->contentsRect();
        // A one-line label passes if its text's width fits the contents width. A word-wrapping
        // label passes if the height it needs at that width fits its height.
        bool passer = !l->wordWrap() ? l->fontMetrics().horizontalAdvance(l->text()) <= flate.width()
                                     : l->heightForWidth(flate.width()) <= flate.height();
        // Wrapping cannot split a word, so each word must also fit the width. For example, a
        // 90-pixel word in an 80-pixel label fails even when the wrapped height fits.
        for (const QString& ord : l->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            passer = passer && l->fontMetrics().horizontalAdvance(ord) <= flate.width();
        if (!passer) ut << QStringLiteral("label ") + l->text();
    }
    // Buttons break their captions between words, beside their picture or, on a narrow button, under
    // it; option buttons keep theirs on one line.
    auto passerI = [](const QWidget* w, const QString& tekst, const QRect& flate) {
        // Passes when the text, wrapped between words and centred in flate, is no taller than
        // flate and no single word is wider than it.
        bool passer =
            w->fontMetrics().boundingRect(flate, Qt::AlignCenter | Qt::TextWordWrap, tekst).height() <=
            flate.height();
        for (const QString& ord : tekst.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            passer = passer && w->fontMetrics().horizontalAdvance(ord) <= flate.width();
        return passer;
    };
    for (QAbstractButton* b : side->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(side) || b->text().isEmpty()) continue;
        // The button's rectangle less 4 pixels on each side and 3 at top and bottom is the area
        // the caption must fit.
        const QRect flate = b->rect().adjusted(4, 3, -4, -3);
        bool passer = passerI(b, b->text(), flate);
        // With an icon, the caption passes if it fits either beside the icon (icon width plus 6
        // pixels taken off the left) or under it. For example, a 40-pixel-high area loses 40*2/5+2
        // = 18 pixels at the top, leaving 22.
        if (!b->icon().isNull()) {
            passer = passerI(b, b->text(), flate.adjusted(b->iconSize().width() + 6, 0, 0, 0)) ||
                     passerI(b, b->text(), flate.adjusted(0, flate.height() * 2 / 5 + 2, 0, 0));
        }
        // Any button that is not a push button, such as an option button, replaces the result
        // above. Its caption must fit on one line with 24 pixels to spare within the button's
        // width.
        if (!qobject_cast<QPushButton*>(b))
            passer = b->fontMetrics().horizontalAdvance(b->text()) + 24 <= b->width();
        if (!passer) ut << QStringLiteral("button ") + b->text();
    }
    // A box fails if its text plus 4 pixels is wider than its contents, or if one line of its font
    // is taller than its contents.
    for (QLineEdit* e : side->findChildren<QLineEdit*>()) {
        if (!e->isVisibleTo(side) || e->text().isEmpty()) continue;
        if (e->fontMetrics().horizontalAdvance(e->text()) + 4 > e->contentsRect().width())
            ut << QStringLiteral("box ") + e->text();
        if (e->fontMetrics().height() > e->contentsRect().height())
            ut << QStringLiteral("box height ") + e->text();
    }
    // A frame's title plus 16 pixels must fit within the frame's width.
    for (QGroupBox* g : side->findChildren<QGroupBox*>()) {
        if (!g->isVisibleTo(side) || g->title().isEmpty()) continue;
        if (g->fontMetrics().horizontalAdvance(g->title()) + 16 > g->width())
            ut << QStringLiteral("frame ") + g->title();
    }
    // Shown siblings must not overlap, and each must lie inside its container.
    for (QWidget* forelder : side->findChildren<QWidget*>()) {
        // Children of a hidden widget are never drawn, so hidden parents are skipped.
        if (!forelder->isVisibleTo(side)) continue;
        QList<QWidget*> barn;
        // Only direct, shown, non-window children of the four checked kinds are compared. Qt's own
        // helpers, named with "qt_", are left out.
        for (QObject* o : forelder->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && !w->isWindow() && w->isVisibleTo(side) &&
                !w->objectName().startsWith(QLatin1String("qt_")) &&
                (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
                 qobject_cast<QLineEdit*>(w) || qobject_cast<QGroupBox*>(w)))
                barn << w;
        }
        for (int i = 0; i < barn.size(); ++i) {
            // Every parent but the top-level window itself must hold its children whole.
            if (!forelder->rect().contains(barn[i]->geometry()) && forelder != side)
                ut << QStringLiteral("outside its frame: ") + barn[i]->metaObject()->className();
            // Each pair is compared once (j after i), and a pair is excused if either member is in
            // overFrammene.
            for (int j = i + 1; j < barn.size(); ++j)
                if (barn[i]->geometry().intersects(barn[j]->geometry()) && !overFrammene.contains(barn[i]) &&
                    !overFrammene.contains(barn[j]))
                    ut << QStringLiteral("overlap %1 / %2")
                              .arg(barn[i]->metaObject()->className(), barn[j]->metaObject()->className());
        }
    }
    // An empty list means the window passed; each entry names one fault for the failure message.
    return ut;
}

// A team match in Norwegian and in Finnish at 1920x1080 and 1280x800. The long Finnish team names
// widen the name boxes and test the widths.
TEST_F(ConsoleWindowTest, NothingIsCutOffOrCoveredAtEitherScreenSize) {
    const struct { int bredde, hoeyde; } kSkjermer[] = {{1920, 1080}, {1280, 800}};
    for (int kol : {Norsk, Finnish}) {
        for (const auto& s : kSkjermer) {
            // The same name labels the trace and the screenshot, for example
            // "console_finnish_1280x800".
            const QString navn = QStringLiteral("console_%1_%2x%3")
                                     .arg(QString::fromLatin1(kSpraak[kol]).toLower())
                                     .arg(s.bredde)
                                     .arg(s.hoeyde);
            SCOPED_TRACE(navn.toStdString());
            Vemrik* v = foersteOmgang(startKamp(kol, velg::lag, QStringLiteral("Punaiset Pallottelijat"),
                                                QStringLiteral("Siniset Sankarit")));
            QWidget* hoved = MDIForm1::get()->window();
            // The window is restored to normal first, so that the geometry set next is the size
            // the window takes.
            hoved->showNormal();
            settle();
            hoved->setGeometry(0, 0, s.bredde, s.hoeyde);
            settle();
            // If the window did not take the requested size, the checks would measure a different
            // layout, so the test stops here.
            ASSERT_EQ(hoved->size(), QSize(s.bredde, s.hoeyde));
            // A running match: warnings, results and both banners up.
            v->Command12.click();
            v->Command13.click();
            // Sample texts of the width the banners and score labels carry in play; the totals use
            // two digits, "10  -  12".
            v->Text9.setText(QStringLiteral("00:30 !"));
            v->Text9.setVisible(true);
            v->Text10.setText(QStringLiteral("00:59 !"));
            v->Text10.setVisible(true);
            v->Label4.setCaption(QStringLiteral("3  -  2"));
            v->Label4.setVisible(true);
            v->Label9.setCaption(QStringLiteral("10  -  12"));
            v->Label9.setVisible(true);
            settle();
            // Comparing with an empty list makes a failure print every cut-off or covered widget.
            EXPECT_EQ(klippetEllerDekket(v), QStringList());
            grab(hoved, navn);

            // The end of the match: the result frame and the tie-break button.
            v->Frame1.setVisible(true);
            // A 13-13 draw with the result frame and the tie-break button shown, and Next End
            // disabled as at the end of a match.
            v->Label5.setCaption(QStringLiteral("13  -  13"));
            v->Label8.setVisible(true);
            v->Command9.setVisible(true);
            v->Command5.setEnabled(false);
            // The red banner is hidden for the match-end layout, so the second check sees only the
            // result controls over the frames.
            v->Text9.setVisible(false);
            settle();
            EXPECT_EQ(klippetEllerDekket(v), QStringList());
            grab(hoved, navn + QStringLiteral("_end"));
        }
        // A free game: the common clock between the halves.
        Vemrik* v = startKamp(kol, velg::fri);
        // The free layout is checked once per language, at whatever size the main window has after
        // the loop over screen sizes.
        settle();
        EXPECT_EQ(klippetEllerDekket(v), QStringList());
        grab(MDIForm1::get()->window(),
             QStringLiteral("console_%1_free").arg(QString::fromLatin1(kSpraak[kol]).toLower()));
    }
}

}  // namespace
}  // namespace console_test
