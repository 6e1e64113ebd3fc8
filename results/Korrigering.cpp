#include "results/Korrigering.h"

#include <array>
#include <optional>

#include <QStringList>

#include "console/Vemrik.h"
#include "display/Spillerform.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/MsgBox.h"
#include "results/WholeNumber.h"
#include "shell/Language.h"
#include "store/Module1.h"

namespace {

platform::Form::Design design() {
    platform::Form::Design d;
    d.caption = QStringLiteral("Korrigering");
    d.widthTwips = 13245;
    d.heightTwips = 6855;
    d.backColor = 0xE0E0E0;
    d.resizer = false;  // the controls keep their design size and place
    d.kind = platform::Form::Kind::TopLevel;
    return d;
}

constexpr platform::Colour kWhite = 0xFFFFFF;
constexpr platform::Colour kBlack = 0x0;
constexpr platform::Colour kRed = 0xFF;
constexpr platform::Colour kBlue = 0xC00000;
constexpr platform::Colour kGrey = 0xE0E0E0;

// Frames: left and top on the window.
constexpr int kFrameTop = 1920;
constexpr int kFrame3Left = 4800, kFrame2Left = 7440, kFrame1Left = 9960;

// Top of each row on the window (the gap before end 5 is wider).
constexpr int kRowTop[6] = {3120, 3480, 3840, 4200, 4680, 5040};

// Column boxes: left on the window and width. The boxes of the points and time columns belong to
// their frames in the design; they lie on the window here, in front of the frames at the same
// places, as one control array cannot span several containers.
constexpr struct {
    int left, width;
} kColumn[7] = {
    {3600, 735},                // end number
    {kFrame3Left + 360, 735},   // red points
    {kFrame3Left + 1440, 735},  // blue points
    {kFrame2Left + 240, 975},   // red minutes
    {kFrame2Left + 1320, 975},  // red seconds
    {kFrame1Left + 240, 975},   // blue minutes
    {kFrame1Left + 1320, 975},  // blue seconds
};

using lang::Row;

// Captions set at every activation: Norsk, Dansk, English, Svenska, Finnish, then the design text
// that any other language value leaves.
const Row kTitle = {"Korrigering", "Korriger", "Modification", "Korrigering", "Oikea", "Korrigering"};
const Row kLabel1 = {"Korrigering av data i pågående match",
                     "Korrektion af data i løbende kamp",
                     "Modification of data in ongoing match",
                     "Korrigering av data i pågående match",
                     "Tietojen muuttaminen käynnissä olevassa ottelussa",
                     "Korrigering av data i pågående match..."};
// Prefixes of the match-number and match-title lines; with any other language value the line keeps
// its design text without number or title.
const Row kLabel2 = {"Kamp nr.; ", "Kamp nr.: ", "Match no.: ", "Match nr.: ", "Peli no.: ", nullptr};
const Row kLabel3 = {"Kamp navn: ", "Kamp navn: ", "Match name: ", "Match namn: ", "Pelin nimi: ", nullptr};
const Row kLabel5 = {"Omgang nr", "Runde nr", "End no", "Omgång nr", "Erä no", "Omgang nr"};
const Row kFrame3 = {"Poeng", "Poeng", "Points", "Poäng", "Pisteet", "Poeng"};
const Row kLabel6 = {"Rød Poeng", "Rød Poeng", "Red Points", "Röd Poäng", "Punainen pisteet", "Røde poeng"};
const Row kLabel7 = {"Blå Poeng", "Blå Poeng", "Blue Points", "Blå Poäng", "Sininen pisteet", "Blå poeng"};
const Row kFrame2 = {"Rød Tid", "Rød Tid", "Red Time", "Röd Tid", "Punainen aika", "Rød Tid:"};
const Row kLabel8 = {"Rød tid i min.", "Rød tid i min.",      "Red time in min.",
                     "Röd tid i min.", "Punainenn aika min.", "Rød tid i min."};
const Row kLabel9 = {"Rød tid i sek.", "Rød tid i sek.",      "Red time in sek.",
                     "Röd tid i sek.", "Punainenn aika sek.", "Rød tid i sek."};
const Row kFrame1 = {"Blå Tid", "Blå Tid", "Blue Time", "Blå Tid", "Sininen aika", "Blå Tid:"};
const Row kLabel10 = {"Blå tid i min.", "Blå tid i min.",    "Blue time i min.",
                      "Blå tid i min.", "Sininen aika min.", "Blå tid i min."};
const Row kLabel11 = {"Blå tid i sek.", "Blå tid i sek.",    "Blue time i sek.",
                      "Blå tid i sek.", "Sininen aika sek.", "Blå tid i sek."};
const Row kCommand1 = {"Ferdig", "Ferdig", "Exit", "Ferdig", "Sulje", "Ferdig"};
const Row kCommand2 = {"Oppdatér Data",  "Oppdatér Data", "Update Data",
                       "Uppdatéra Data", "Päivitä",       "Oppdater Data"};

// The class codes of team and free games, whose matches have six ends.
bool sixEnds(const QString& klasse) {
    static const QStringList codes = {
        QStringLiteral("Lag"),     QStringLiteral("Hold"),   QStringLiteral("Team"),
        QStringLiteral("Joukkue"), QStringLiteral("Team 3"), QStringLiteral("Team 4"),
        QStringLiteral("Fri"),     QStringLiteral("Free"),   QStringLiteral("Vapaa")};
    return codes.contains(klasse);
}

// The correction window's messages are given in Norwegian and English, as the match database's
// own messages are: a refused or failed correction must be understood whatever the language.
const char* const kReadFailed =
    "Kampens lagrede omganger kunne ikke leses fra kampdatabasen, så de kan ikke korrigeres.\n"
    "The stored ends of the match could not be read from the match database, so they cannot be corrected.";
const char* const kWriteFailed =
    "Korrigeringene ble ikke lagret i kampdatabasen; ingenting er endret.\n"
    "The corrections were not stored in the match database; nothing has been changed.";
const char* const kTieBreakRunning =
    "Omgangene kan ikke korrigeres mens tie-break pågår.\n"
    "The ends cannot be corrected while a tie-break is running.";
const char* const kMatchWon =
    "Kampen er avgjort, så omgangene kan ikke lenger korrigeres.\n"
    "The match has been won, so its ends can no longer be corrected.";
const char* const kMatchOver =
    "Kampen er avsluttet, så omgangene kan ikke lenger korrigeres.\n"
    "The match is over, so its ends can no longer be corrected.";
const char* const kMatchChanged =
    "Kampnummeret er endret siden korrigeringsvinduet ble åpnet. Lukk vinduet og åpne det på nytt.\n"
    "The match number has changed since the correction window was opened. Close the window and open it "
    "again.";

// The editable columns, with the range a box accepts and its name in the messages.
struct EditColumn {
    const char* field;
    int highest;
    const char* norsk;
    const char* english;
};
constexpr int kMaxPoints = 100;  // the console's points bars end at 100
const EditColumn kEditColumns[7] = {
    {"OmgangNr", 0, "", ""},
    {"RPoeng", kMaxPoints, "røde poeng", "red points"},
    {"BPoeng", kMaxPoints, "blå poeng", "blue points"},
    {"RMin", 32767, "rød tid i minutter", "red time in minutes"},
    {"RSek", 32767, "rød tid i sekunder", "red time in seconds"},
    {"BMin", 32767, "blå tid i minutter", "blue time in minutes"},
    {"BSek", 32767, "blå tid i sekunder", "blue time in seconds"},
};

void refuse(const QString& message) {
    platform::MsgBox(message, platform::MsgStyle::Critical);
}

QString numberText(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

// The current match's regular end e; tie-break rows are never corrected here.
std::shared_ptr<platform::Recordset> queryEnd(int16_t kampNr, int end) {
    return platform::Recordset::open(
        M.KampDb,
        QStringLiteral("SELECT * FROM VemrikSystem WHERE KampNr = ? AND OmgangNr = ? "
                       "AND COALESCE(TieBreak, 0) = 0"),
        {int(kampNr), end});
}

}  // namespace

Korrigering::Korrigering()
    : FormOf(design()),
      Label1(this),
      Label2(this),
      Label3(this),
      Label5(this),
      Frame3(this),
      Label6(this, &Frame3),
      Label7(this, &Frame3),
      Frame2(this),
      Label8(this, &Frame2),
      Label9(this, &Frame2),
      Frame1(this),
      Label10(this, &Frame1),
      Label11(this, &Frame1),
      Text1(this),
      Text2(this),
      Text3(this),
      Text4(this),
      Text5(this),
      Text6(this),
      Command2(this),
      Command1(this) {
    const platform::Font line{.family = "Comic Sans MS", .points = 12};
    const platform::Font small{.family = "Comic Sans MS", .points = 9.75};
    const platform::Font frameCaption{.family = "MS Sans Serif", .points = 12, .bold = true};

    Label1.setGeometryTwips(4080, 120, 4695, 375);
    Label1.setCaption(QStringLiteral("Korrigering av data i pågående match..."));
    Label2.setGeometryTwips(840, 960, 6135, 375);
    Label2.setCaption(QStringLiteral("Kamp Nr.:"));
    Label3.setGeometryTwips(840, 1320, 6495, 375);
    Label3.setCaption(QStringLiteral("Kamp Navn:"));
    for (platform::Label* l : {&Label1, &Label2, &Label3}) {
        l->setFont(line);
        l->setBackColor(kGrey);
    }
    Label5.setGeometryTwips(3600, 2400, 855, 615);
    Label5.setCaption(QStringLiteral("Omgang nr"));

    Frame3.setGeometryTwips(kFrame3Left, kFrameTop, 2535, 3615);
    Frame3.setCaption(QStringLiteral("Poeng"));
    Frame3.setBackColor(kGrey);
    Label6.setGeometryTwips(480, 480, 735, 615);
    Label6.setCaption(QStringLiteral("Røde poeng"));
    Label6.setForeColor(kWhite);
    Label6.setBackColor(kRed);
    Label7.setGeometryTwips(1440, 480, 735, 615);
    Label7.setCaption(QStringLiteral("Blå poeng"));
    Label7.setForeColor(kWhite);
    Label7.setBackColor(kBlue);

    Frame2.setGeometryTwips(kFrame2Left, kFrameTop, 2535, 3615);
    Frame2.setCaption(QStringLiteral("Rød Tid:"));
    Frame2.setForeColor(kWhite);
    Frame2.setBackColor(kRed);
    Label8.setGeometryTwips(360, 480, 855, 615);
    Label8.setCaption(QStringLiteral("Rød tid i min."));
    Label9.setGeometryTwips(1440, 480, 855, 615);
    Label9.setCaption(QStringLiteral("Rød tid i sek."));

    Frame1.setGeometryTwips(kFrame1Left, kFrameTop, 2535, 3615);
    Frame1.setCaption(QStringLiteral("Blå Tid:"));
    Frame1.setForeColor(kWhite);
    Frame1.setBackColor(kBlue);
    Label10.setGeometryTwips(360, 480, 855, 615);
    Label10.setCaption(QStringLiteral("Blå tid i min."));
    Label11.setGeometryTwips(1440, 480, 855, 615);
    Label11.setCaption(QStringLiteral("Blå tid i sek."));

    for (platform::Frame* f : {&Frame3, &Frame2, &Frame1}) f->setFont(frameCaption);
    for (platform::Label* l : {&Label5, &Label6, &Label7, &Label8, &Label9, &Label10, &Label11}) {
        l->setFont(small);
        l->setAlignment(platform::Align::Center);
        l->setWordWrap(true);
    }
    for (platform::Label* l : {&Label5, &Label8, &Label9, &Label10, &Label11}) {
        l->setForeColor(kBlack);
        l->setBackColor(kGrey);
    }

    const platform::Font boxFont{.family = "MS Sans Serif", .points = 9.75, .bold = true};
    for (int end = 1; end <= 6; ++end) {
        auto& boxes = row(end);
        for (int c = 0; c < 7; ++c) {
            boxes[c].setGeometryTwips(kColumn[c].left, kRowTop[end - 1], kColumn[c].width, 285);
            boxes[c].setAlignment(platform::Align::Center);
            boxes[c].setFont(boxFont);
            if (end > 4) boxes[c].setVisible(false);
        }
        boxes[0].setEnabled(false);
    }

    Command2.setGeometryTwips(6720, 6000, 2775, 615);
    Command2.setCaption(QStringLiteral("Oppdater Data"));
    Command2.setFont(platform::Font{.family = "MS Sans Serif", .points = 13.5, .bold = true});
    Command1.setGeometryTwips(11520, 5880, 1455, 615);
    Command1.setCaption(QStringLiteral("Ferdig"));
    Command1.setFont(platform::Font{.family = "Comic Sans MS", .points = 12, .bold = true});
    Command1.setBackColor(0xC0C0C0);

    Command1.onClick([this] { Command1_Click(); });
    Command2.onClick([this] { Command2_Click(); });
}

platform::ControlArray<platform::TextBox, 7>& Korrigering::row(int end) {
    switch (end) {
        case 1:
            return Text1;
        case 2:
            return Text2;
        case 3:
            return Text3;
        case 4:
            return Text4;
        case 5:
            return Text5;
        default:
            return Text6;
    }
}

void Korrigering::Form_Load() {
    Les_Omgangsdata();
    const bool six = rowsInUse_ == 6;
    if (six)
        for (int end = 5; end <= 6; ++end)
            for (int c = 0; c < 7; ++c) row(end)[c].setVisible(true);
    for (platform::Frame* f : {&Frame3, &Frame2, &Frame1})
        f->setGeometryTwips(f->left(), f->top(), f->width(), six ? 3616 : 2655);
}

void Korrigering::Form_Activate() {
    setCaption(lang::text(kTitle));
    const std::pair<platform::Label*, const Row*> labels[] = {
        {&Label1, &kLabel1}, {&Label5, &kLabel5}, {&Label6, &kLabel6},   {&Label7, &kLabel7},
        {&Label8, &kLabel8}, {&Label9, &kLabel9}, {&Label10, &kLabel10}, {&Label11, &kLabel11}};
    for (const auto& [label, text] : labels) label->setCaption(lang::text(*text));
    for (const auto& [frame, text] : {std::pair{&Frame3, &kFrame3}, {&Frame2, &kFrame2}, {&Frame1, &kFrame1}})
        frame->setCaption(lang::text(*text));
    Command1.setCaption(lang::text(kCommand1));
    Command2.setCaption(lang::text(kCommand2));
    if (lang::hasText(kLabel2)) Label2.setCaption(lang::text(kLabel2) + QString::number(M.AktivKampNr));
    if (lang::hasText(kLabel3)) Label3.setCaption(lang::text(kLabel3) + M.AktivKampNavn);
}

void Korrigering::Les_Omgangsdata() {
    rowsInUse_ = sixEnds(M.Klasse) ? 6 : 4;
    loadedMatch_ = M.AktivKampNr;
    // Every end is read before a box is filled: a failed read leaves no half-filled grid.
    std::array<std::optional<QStringList>, 7> stored;
    read_ = platform::reportOnFailure(QString::fromUtf8(kReadFailed), [&] {
        for (int end = 1; end <= rowsInUse_; ++end) {
            M.KampRs = queryEnd(loadedMatch_, end);
            platform::Recordset& rs = *M.KampRs;
            if (rs.eof()) continue;
            QStringList values;
            for (const EditColumn& c : kEditColumns)
                values << numberText(rs.field(QString::fromLatin1(c.field)));
            stored[end] = values;
        }
    });
    // Without the stored ends an Update could only overwrite them blindly.
    Command2.setEnabled(read_);
    if (!read_) return;
    for (int end = 1; end <= rowsInUse_; ++end) {
        if (!stored[end]) continue;
        for (int c = 0; c < 7; ++c) row(end)[c].setText((*stored[end])[c]);
    }
}

void Korrigering::Command2_Click() {
    if (!read_) return refuse(QString::fromUtf8(kReadFailed));
    if (M.TieBreakModus) return refuse(QString::fromUtf8(kTieBreakRunning));
    if (!M.VinnerSide.isEmpty()) return refuse(QString::fromUtf8(kMatchWon));
    // The console disables its correction button when the match ends, also in a draw, before a
    // tie-break is started: the regular ends are closed then.
    if (!Vemrik::get()->Command10.enabled()) return refuse(QString::fromUtf8(kMatchOver));
    if (M.AktivKampNr != loadedMatch_) return refuse(QString::fromUtf8(kMatchChanged));

    // Which ends are stored now: one stored since the window was read must not be overwritten by
    // an empty row.
    std::array<bool, 7> stored{};
    if (!platform::reportOnFailure(QString::fromUtf8(kReadFailed), [&] {
            for (int end = 1; end <= rowsInUse_; ++end) {
                M.KampRs = queryEnd(loadedMatch_, end);
                stored[end] = !M.KampRs->eof();
            }
        }))
        return;

    // Every box is checked before anything changes. An empty points box of an end without a stored
    // row keeps the points already counted for it (the end being played, typically).
    std::array<std::array<int, 7>, 7> value{};
    for (int end = 1; end <= 6; ++end) {
        for (int c = 1; c < 7; ++c) {
            const QString text = row(end)[c].text();
            const EditColumn& column = kEditColumns[c];
            const QString box = QStringLiteral("Omgang %1, %2 / End %1, %3")
                                    .arg(end)
                                    .arg(QString::fromUtf8(column.norsk), QString::fromUtf8(column.english));
            if (text.trimmed().isEmpty()) {
                if (stored[end] && end <= rowsInUse_)
                    return refuse(
                        QStringLiteral("%1:\nBoksen er tom, men omgangen er lagret og trenger en verdi.\n"
                                       "The box is empty, but the end is stored and needs a value.")
                            .arg(box));
                const PoengPerOmgang& counted = c == 1 ? M.RPoengOmgang : M.BPoengOmgang;
                value[end][c] = c <= 2 ? *counted.get(end) : 0;
                continue;
            }
            const auto n = results::wholeNumber(text, 0, column.highest);
            if (!n)
                return refuse(QStringLiteral("%1: \"%2\"\nSkriv et helt tall fra 0 til %3.\n"
                                             "Type a whole number from 0 to %3.")
                                  .arg(box, text)
                                  .arg(column.highest));
            // Points of an end not played yet would be counted twice: the bars' handlers give the
            // end being played the total minus the ends before it only.
            if (c <= 2 && *n != 0 && end > M.AktivOmgangNr && !stored[end])
                return refuse(
                    QStringLiteral("%1: \"%2\"\nOmgang %3 er ikke spilt ennå og kan ikke få poeng.\n"
                                   "End %3 has not been played yet and cannot be given points.")
                        .arg(box, text)
                        .arg(end));
            value[end][c] = *n;
        }
    }
    int redSum = 0, blueSum = 0;
    for (int end = 1; end <= 6; ++end) {
        redSum += value[end][1];
        blueSum += value[end][2];
    }
    for (const auto& [sum, c] : {std::pair{redSum, 1}, {blueSum, 2}})
        if (sum < 0 || sum > kMaxPoints)
            return refuse(
                QStringLiteral(
                    "Summen av %1 er %2, utenfor 0 til %3.\nThe total of %4 is %2, outside 0 to %3.")
                    .arg(QString::fromUtf8(kEditColumns[c].norsk))
                    .arg(sum)
                    .arg(kMaxPoints)
                    .arg(QString::fromUtf8(kEditColumns[c].english)));

    // The database first: if the write fails, the console and the display have not been touched.
    pending_ = value;
    if (!platform::reportOnFailure(QString::fromUtf8(kWriteFailed), [this] { Lagre_Omgangsdata(); })) return;

    for (int end = 1; end <= 6; ++end) {
        M.RPoengOmgang.set(end, int16_t(value[end][1]));
        M.BPoengOmgang.set(end, int16_t(value[end][2]));
    }
    M.RPoengSum = int16_t(redSum);
    M.BPoengSum = int16_t(blueSum);
    Vemrik* console = Vemrik::get();
    Spillerform* display = Spillerform::get();
    console->Text11.setText(QString::number(M.RPoengSum));
    display->Text7.setText(QString::number(M.RPoengSum));
    console->Text19.setText(QString::number(M.BPoengSum));
    display->Text8.setText(QString::number(M.BPoengSum));
    // The bars' handlers take the totals and recompute the end selected on the console.
    console->HScroll1.setValue(M.RPoengSum);
    console->HScroll2.setValue(M.BPoengSum);
    platform::Label* results[6] = {&console->Label4,  &console->Label9,  &console->Label10,
                                   &console->Label11, &console->Label12, &console->Label13};
    for (int end = 1; end <= 6; ++end)
        results[end - 1]->setCaption(QString::number(*M.RPoengOmgang.get(end)) + QStringLiteral("  -  ") +
                                     QString::number(*M.BPoengOmgang.get(end)));
}

void Korrigering::Lagre_Omgangsdata() {
    // All rows or none.
    M.KampDb->transaction([this] {
        for (int end = 1; end <= rowsInUse_; ++end) {
            M.KampRs = queryEnd(loadedMatch_, end);
            platform::Recordset& rs = *M.KampRs;
            if (rs.eof()) continue;  // no row is added for an end that was not stored
            rs.edit();
            for (int c = 1; c < 7; ++c)
                rs.setField(QString::fromLatin1(kEditColumns[c].field), pending_[end][c]);
            rs.update();
        }
    });
}

void Korrigering::Command1_Click() {
    unload();
}
