// The form as the operator sees it in every language: every caption fits its control, with the
// class options and the mixed game open, and pictures of the form to look at.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "tests/setup/SetupFixture.h"

namespace setup_test {
namespace {

class LayoutTest : public SetupTest {};

// The widgets whose caption would be cut off; empty when every one fits.
QStringList klippet(QWidget* vindu) {
    QStringList ut;
    for (QLabel* l : vindu->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(vindu) || l->text().isEmpty()) continue;
        const QRect flate = l->contentsRect();
        // A label wraps between words: each word must fit its width, and the lines its height.
        bool passer = l->heightForWidth(flate.width()) <= flate.height() || !l->wordWrap();
        for (const QString& ord : l->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            passer = passer && l->fontMetrics().horizontalAdvance(ord) <= flate.width();
        if (!l->wordWrap()) passer = l->fontMetrics().horizontalAdvance(l->text()) <= flate.width();
        if (!passer) ut << l->text();
    }
    for (QAbstractButton* b : vindu->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(vindu) || b->text().isEmpty()) continue;
        const int ikon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        if (b->fontMetrics().horizontalAdvance(b->text()) + ikon + 8 > b->width()) ut << b->text();
    }
    // The boxes the form fills itself; the operator's names may scroll.
    for (QLineEdit* e : vindu->findChildren<QLineEdit*>()) {
        if (!e->isVisibleTo(vindu) || e->text().isEmpty() || e->text() == M.RNavn || e->text() == M.BNavn)
            continue;
        if (e->fontMetrics().horizontalAdvance(e->text()) + 8 > e->contentsRect().width()) ut << e->text();
    }
    for (QGroupBox* g : vindu->findChildren<QGroupBox*>()) {
        if (!g->isVisibleTo(vindu) || g->title().isEmpty()) continue;
        if (g->fontMetrics().horizontalAdvance(g->title()) > g->width()) ut << g->title();
    }
    return ut;
}

TEST_F(LayoutTest, EveryCaptionFitsInEveryLanguage) {
    for (int kol = 0; kol < 6; ++kol) {
        SCOPED_TRACE(kSpraak[kol]);
        NyttSpill* f = vis(kol);
        QWidget* vindu = MDIForm1::get()->window();
        pickFromList(f->Combo1, QStringLiteral("Faroe Islands"));  // the longest country
        EXPECT_EQ(klippet(vindu), QStringList());
        for (auto gruppe : {&NyttSpill::Command10, &NyttSpill::Command13}) {
            (f->*gruppe).click();
            settle();
            EXPECT_EQ(klippet(vindu), QStringList());
        }
        f->Command5.click();
        f->Command7.click();
        f->Command9.click();
        f->Command8.click();
        settle();
        EXPECT_EQ(klippet(vindu), QStringList());
    }
}

TEST_F(LayoutTest, Pictures) {
    QWidget* vindu = MDIForm1::get()->window();

    NyttSpill* f = vis(Finnish);
    f->Command13.click();
    f->Option2.setValue(true);
    f->Text1.setText(QStringLiteral("Punainen joukkue"));
    f->Text2.setText(QStringLiteral("Sininen joukkue"));
    pickFromList(f->Combo1, QStringLiteral("Finland"));
    pickFromList(f->Combo2, QStringLiteral("Estonia"));
    grab(vindu, QStringLiteral("setup_finnish_5min_options"));

    f = vis(Svenska);
    f->Command5.click();
    f->Command17.click();
    f->Command9.click();
    f->Text1.setText(QStringLiteral("Åsa Öberg-Lindqvist och Märta Ek"));
    f->Text2.setText(QStringLiteral("Björn Älvsjö"));
    pickFromList(f->Combo1, QStringLiteral("Sweden"));
    pickFromList(f->Combo2, QStringLiteral("Iceland"));
    grab(vindu, QStringLiteral("setup_svenska_mixed"));
    SUCCEED();
}

}  // namespace
}  // namespace setup_test
