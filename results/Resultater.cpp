#include "results/Resultater.h"

#include <vector>

#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/MsgBox.h"
#include "results/WholeNumber.h"
#include "setup/NyttSpill.h"
#include "shell/Language.h"
#include "store/MatchStore.h"
#include "store/Module1.h"

using lang::Row;

namespace {

platform::Form::Design design() {
    platform::Form::Design d;
    d.caption = QStringLiteral("Resultater");
    d.widthTwips = 17775;
    d.heightTwips = 8445;
    d.backColor = 0xC0E0FF;
    d.kind = platform::Form::Kind::TopLevel;
    return d;
}

constexpr platform::Colour kNormalCell = 0xC0E0FF;
constexpr platform::Colour kFixedCell = 0x80FF;
constexpr platform::Colour kBeyondCells = 0x80C0FF;

// The grid's columns: width, alignment, heading by language (Norsk, Dansk, English, Svenska,
// Finnish; any other value writes no heading).
struct Column {
    int width;
    platform::Align align;
    Row heading;
};
const Column kColumns[12] = {
    {600, platform::Align::Center, {"Nr", "Nr", "No", "Nr", "No.", nullptr}},
    {600, platform::Align::Center, {"O.Nr", "O.Nr", "E.No", "O.Nr", "Erä no", nullptr}},
    {1600,
     platform::Align::Center,
     {"Kamp Navn", "Kamp Navn", "Match Name", "Match Namn", "Pelin nimi", nullptr}},
    {2300,
     platform::Align::Left,
     {"Rød Spiller", "Rød Spiller", "Red Athlete", "Röd Spelare", "Punainen Pelaaja", nullptr}},
    {2300,
     platform::Align::Left,
     {"Blå Spiller", "Blå Spiller", "Blue Athlete", "Blå Spelare", "Sininen Pelaaja", nullptr}},
    {1000,
     platform::Align::Center,
     {"Rød Poeng", "Rød Poeng", "Red Score", "Röd Poäng", "Pun. pisteet", nullptr}},
    {1000,
     platform::Align::Center,
     {"Blå Poeng", "Blå Poeng", "Blue Score", "Blå Poäng", "Sin. pisteet", nullptr}},
    {1000, platform::Align::Center, {"Tid Rød", "Tid Rød", "Red time", "Tid Röd", "Pun.aika", nullptr}},
    {1000, platform::Align::Center, {"Tid Blå", "Tid Blå", "Blue time", "Tid Blå", "Sin. aika", nullptr}},
    {800, platform::Align::Center, {"TieBreak", "TieBreak", "TieBreak", "TieBreak", "TieBreak", nullptr}},
    {900,
     platform::Align::Center,
     {"Rød Adv.", "Rød Adv.", "Red Warn.", "Röd Varn.", "Pun. varoitus", nullptr}},
    {900,
     platform::Align::Center,
     {"Blå Adv.", "Blå Adv.", "Blue Warn.", "Blå Varn.", "Sin. varoitus", nullptr}},
};

// Captions set at load.
const Row kLabel2 = {"Velg kamp nr.",  "Velg kamp nr.",    "Select match no.",
                     "Välj match nr.", "Valitse Peli nro", nullptr};
const Row kCommand1 = {"Vis Kampresultater for Tie-Break",         "Vis Kampresultater for Tie-Break",
                       "Show Match results for Tie-Break",         "Visa Match resultat för Tie-Break",
                       "Näytä ottelun tulokset tiebreakia varten", nullptr};
const Row kCommand2 = {"Lukk Resultater",
                       "Lukk Resultater",
                       "Exit Match Results",
                       "Stäng Resultat",
                       "Viimeistele ottelun tulokset",
                       nullptr};
const Row kCommand3 = {"Vis Kampresultater fra database",      "Vis Kampresultater fra database",
                       "Show Match results from database",     "Visa Match resultat från databas",
                       "Näytä ottelun tulokset tietokannasta", nullptr};
const Row kCommand4 = {"Slett database innehold",  "Slett database indhold",     "Delete database contents",
                       "Radera database innehåll", "Poista tietokannan sisältö", nullptr};

// Titles of the two listings.
const Row kTitleAll = {"Kampresultater", "Kampresultater",   "Match results",
                       "Match resultat", "Ottelun tulokset", nullptr};
const Row kTitleTieBreak = {"Kampresultater - Tie-Break", "Kampresultater - Tie-Break",
                            "Match results - Tie-Break",  "Match resultat - Tie-Break",
                            "Pelin tulokset - Tie-Break", nullptr};

// The question before emptying the database; asked in Norwegian for any other language value,
// as a deletion is never done unasked.
const Row kDeleteQuestion = {"Vil du virkelig slette alle tidligere resultater?",
                             "Vil du virkelig slette alle tidligere resultater?",
                             "Do you really want to delete all previous results?",
                             "Vill du verklegen radera alla tidigare resultat?",
                             "Haluatko oikeasti poistaa kaikki aiemmat tulokset?",
                             "Vil du virkelig slette alle tidligere resultater?"};

// Read failures are told in Norwegian and English, as the match database's other messages are.
const char* const kReadFailed =
    "Kampresultatene kunne ikke leses fra kampdatabasen.\n"
    "The match results could not be read from the match database.";
const char* const kReadFailedTitle = "Kampresultatene kunne ikke leses / The results could not be read";

// A record row as the grid takes it: the twelve cells joined by tabs, formed by the query itself
// (100,000 stored ends must list within a second). Numbers as plain decimals and texts as stored,
// a field without a value as an empty cell; a time as the minutes, ":0" for seconds below 10 or
// ":" otherwise, and the seconds (4:05, 0:30, 12:00, 3:60); a yes/no field as "X" for any value
// other than 0 and "-" for 0 or none.
QString rowQuery(const QString& where) {
    const auto value = [](const char* field) {
        return QStringLiteral("COALESCE(%1, '')").arg(QLatin1String(field));
    };
    const auto time = [&](const char* minutes, const char* seconds) {
        return QStringLiteral("%1 || CASE WHEN %3 < 10 THEN ':0' ELSE ':' END || %2")
            .arg(value(minutes), value(seconds), QLatin1String(seconds));
    };
    const auto flag = [](const char* field) {
        return QStringLiteral("CASE WHEN %1 <> 0 THEN 'X' ELSE '-' END").arg(QLatin1String(field));
    };
    const QStringList cells = {value("KampNr"),   value("OmgangNr"),    value("KampNavn"),
                               value("RSpiller"), value("BSpiller"),    value("RPoeng"),
                               value("BPoeng"),   time("RMin", "RSek"), time("BMin", "BSek"),
                               flag("TieBreak"),  flag("AdvarselR"),    flag("AdvarselB")};
    return QStringLiteral("SELECT %1 AS Rad FROM VemrikSystem %2 ORDER BY rowid")
        .arg(cells.join(QStringLiteral(" || char(9) || ")), where);
}

// The heading row and the match-number column in the fixed-cell colour, every other cell in the
// normal colour; the area beyond the cells keeps the table's own background.
class CellColours : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool fixed = index.row() == 0 || index.column() == 0;
        painter->fillRect(option.rect, platform::toQColor(fixed ? kFixedCell : kNormalCell));
        QStyledItemDelegate::paint(painter, option, index);
    }
};

// Replaces the rows below the heading row by one row per tab-separated line, as emptying the grid
// and calling its AddItem for each line would, in bulk: the row count changes once, the cells of
// rows already there take their new text in place, new cells are made whole before they go in, and
// the view repaints once at the end. A hundred thousand rows one AddItem at a time take seconds.
void replaceRows(platform::Grid& grid, const QStringList& lines) {
    QTableWidget* table = grid.table();
    const int first = grid.fixedRows();
    std::vector<Qt::Alignment> align(grid.cols());
    for (int c = 0; c < grid.cols(); ++c)
        align[c] = grid.colAlignment(c) == platform::Align::Left ? (Qt::AlignLeft | Qt::AlignVCenter)
                                                                 : (Qt::AlignHCenter | Qt::AlignVCenter);
    table->setUpdatesEnabled(false);
    grid.setRows(first + int(lines.size()));
    {
        // The rows exist already; the cells' own change signals would only ask for repaints.
        const QSignalBlocker quiet(table->model());
        for (int r = 0; r < lines.size(); ++r) {
            const QStringList cells = lines[r].split(QLatin1Char('\t'));
            for (int c = 0; c < grid.cols(); ++c) {
                const QString text = c < cells.size() ? cells[c] : QString();
                if (QTableWidgetItem* item = table->item(first + r, c)) {
                    item->setText(text);
                    continue;
                }
                if (text.isEmpty()) continue;
                auto* item = new QTableWidgetItem(text);
                item->setTextAlignment(align[c]);
                table->setItem(first + r, c, item);
            }
        }
    }
    table->setUpdatesEnabled(true);
    table->viewport()->update();
}

}  // namespace

Resultater::Resultater()
    : FormOf(design()),
      Label1(this),
      MSFlexGrid1(this),
      Command3(this),
      Frame1(this),
      Command1(this, &Frame1),
      Label2(this, &Frame1),
      Combo1(this, &Frame1),
      Command4(this),
      Command2(this) {
    const platform::Font button{.family = "Comic Sans MS", .points = 14.25, .bold = true};

    Label1.setGeometryTwips(4560, 0, 4695, 495);
    Label1.setCaption(QStringLiteral("Kamp Resultater"));
    Label1.setBackColor(0xC0E0FF);
    Label1.setFont(platform::Font{.family = "Comic Sans MS", .points = 15.75, .bold = true});
    Label1.setAlignment(platform::Align::Center);

    MSFlexGrid1.setGeometryTwips(0, 480, 14615, 7815);
    MSFlexGrid1.setCols(12);
    MSFlexGrid1.setFixedRows(1);
    MSFlexGrid1.setRows(1);
    QTableWidget* table = MSFlexGrid1.table();
    table->setItemDelegate(new CellColours(table));
    QPalette palette = table->palette();
    palette.setColor(QPalette::Base, platform::toQColor(kBeyondCells));
    table->setPalette(palette);

    Command3.setGeometryTwips(14640, 600, 3015, 1455);
    Command3.setCaption(QStringLiteral("Vis  Kampresultater fra database"));
    Command3.setBackColor(0x80C0FF);
    Command3.setFont(button);

    Frame1.setGeometryTwips(14640, 2880, 3015, 2535);
    Frame1.setBackColor(0xFFC0C0);
    Command1.setGeometryTwips(120, 240, 2775, 1455);
    Command1.setCaption(QStringLiteral("Vis  Kampresultater for TieBreak"));
    Command1.setBackColor(0xFFFFC0);
    Command1.setFont(button);
    Label2.setGeometryTwips(120, 1800, 1455, 495);
    Label2.setCaption(QStringLiteral("Velg kamp Nr.:"));
    Label2.setBackColor(0xFFC0C0);
    Label2.setFont(platform::Font{.family = "MS Sans Serif", .points = 9.75, .bold = true});
    Combo1.setGeometryTwips(1680, 1800, 1095, 315);
    Combo1.setText(QStringLiteral("Combo1"));

    Command4.setGeometryTwips(14640, 5520, 3015, 1215);
    Command4.setCaption(QStringLiteral("Slett database innehold"));
    Command4.setBackColor(0x80C0FF);
    Command4.setFont(button);

    Command2.setGeometryTwips(14640, 6840, 3015, 975);
    Command2.setCaption(QStringLiteral("Lukk Resultater"));
    Command2.setBackColor(0x80FF);
    Command2.setFont(button);

    Combo1.onChange([this] { Combo1_Change(); });
    Combo1.onClick([this] { Combo1_Click(); });
    Command1.onClick([this] { Command1_Click(); });
    Command2.onClick([this] { Command2_Click(); });
    Command3.onClick([this] { Command3_Click(); });
    Command4.onClick([this] { Command4_Click(); });
}

void Resultater::Form_Load() {
    for (int c = 0; c < 12; ++c) {
        MSFlexGrid1.setColWidth(c, kColumns[c].width);
        MSFlexGrid1.setColAlignment(c, kColumns[c].align);
    }
    MSFlexGrid1.setRow(0);
    for (int c = 0; c < 12; ++c) {
        if (!lang::hasText(kColumns[c].heading)) continue;
        MSFlexGrid1.setCol(c);
        MSFlexGrid1.setText(lang::text(kColumns[c].heading));
    }
    const std::pair<platform::CommandButton*, const Row*> buttons[] = {
        {&Command1, &kCommand1}, {&Command2, &kCommand2}, {&Command3, &kCommand3}, {&Command4, &kCommand4}};
    for (const auto& [button, row] : buttons)
        if (lang::hasText(*row)) button->setCaption(lang::text(*row));
    if (lang::hasText(kLabel2)) Label2.setCaption(lang::text(kLabel2));
}

void Resultater::Form_Activate() {
    Combo1.clear();
    ValgtKampNr = int16_t(M.AktivKampNr - 1);
    Combo1.setText(QString::number(ValgtKampNr));
    // Every stored match number once, ascending; 0, negative numbers and rows without a number
    // are no matches to choose.
    QStringList numbers;
    const bool read = platform::reportOnFailure(QString::fromUtf8(kReadFailed), [&] {
        M.KampRs = platform::Recordset::open(
            M.KampDb,
            QStringLiteral("SELECT DISTINCT KampNr FROM VemrikSystem WHERE KampNr > 0 ORDER BY KampNr"));
        for (platform::Recordset& rs = *M.KampRs; !rs.eof(); rs.moveNext())
            numbers << rs.field(QStringLiteral("KampNr")).toString();
    });
    if (!read) {
        showReadFailure();
        return;
    }
    for (const QString& n : numbers) Combo1.addItem(n);
    Les_DataBase();
}

void Resultater::Les_DataBase() {
    list(rowQuery(QString()), {}, kTitleAll);
}

void Resultater::Vis_Resultater_TB() {
    list(rowQuery(QStringLiteral("WHERE KampNr = ? AND TieBreak <> 0")), {int(ValgtKampNr)}, kTitleTieBreak);
}

void Resultater::list(const QString& sql, const QVariantList& params, const Row& title) {
    if (lang::hasText(title)) Label1.setCaption(lang::text(title));
    // Read every row first: a failed read leaves no half-filled grid that could pass for the table.
    QStringList rows;
    const bool read = platform::reportOnFailure(QString::fromUtf8(kReadFailed), [&] {
        M.KampRs = platform::Recordset::open(M.KampDb, sql, params);
        const QString rad = QStringLiteral("Rad");
        for (platform::Recordset& rs = *M.KampRs; !rs.eof(); rs.moveNext()) rows << rs.field(rad).toString();
    });
    if (!read) {
        showReadFailure();
        return;
    }
    replaceRows(MSFlexGrid1, rows);
    MSFlexGrid1.setVisible(true);
}

void Resultater::showReadFailure() {
    // No grid at all rather than one that could be taken for an empty table.
    MSFlexGrid1.setRows(1);
    MSFlexGrid1.setVisible(false);
    Label1.setCaption(QString::fromUtf8(kReadFailedTitle));
}

void Resultater::Combo1_Change() {
    setMatchNumber(Combo1.text());
}

void Resultater::Combo1_Click() {
    setMatchNumber(Combo1.text());
}

void Resultater::setMatchNumber(const QString& text) {
    // Anything but a whole 16-bit number (the empty text typing passes through included) keeps the
    // number chosen last.
    if (const auto n = results::wholeNumber(text, -32768, 32767)) ValgtKampNr = int16_t(*n);
}

void Resultater::Command1_Click() {
    Vis_Resultater_TB();
}

void Resultater::Command2_Click() {
    unload();
}

void Resultater::Command3_Click() {
    Les_DataBase();
}

void Resultater::Command4_Click() {
    if (platform::MsgBox(lang::text(kDeleteQuestion), platform::MsgStyle::YesNoDefaultNo) !=
        platform::MsgAnswer::Yes)
        return;
    // A failed delete has shown its message and changed nothing: the match number stays and the
    // new-match form keeps what was entered.
    if (!SlettAlleKamper()) return;
    Les_DataBase();
    NyttSpill::unload();
    NyttSpill::show();
    unload();
}
