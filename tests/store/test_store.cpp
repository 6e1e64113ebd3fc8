// The match database store: one record per closed end, deleting a match or all of them, the
// highest match number, and opening the database at start-up. Failures show what failed and
// change nothing.

#include <grp.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/Database.h"
#include "platform/MsgBox.h"
#include "platform/ProgramFolder.h"
#include "store/MatchStore.h"
#include "store/Module1.h"
#include "store/Start.h"
#include "tools/EmptyDatabase.h"

namespace {

// The fourteen columns of VemrikSystem, in the order rows() prints them and the expected strings
// list them.
const char* const kColumns =
    "KampNr, KampNavn, RSpiller, BSpiller, RPoeng, BPoeng, OmgangNr, RMin, RSek, BMin, "
    "BSek, TieBreak, AdvarselR, AdvarselB";

// A connection of the test's own, as another program would hold one.
class Other {
public:
    // The file is opened read-write without a create flag, and the result is not checked. A failed
    // open shows up later as a failing exec or an "error:" string from rows().
    explicit Other(const QString& path) {
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    }
    // Closing the connection ends whatever it holds, including an open transaction and its lock.
    ~Other() { sqlite3_close(db_); }
    // The SQL may hold several statements separated by semicolons. A failing ASSERT here ends only
    // this method, not the test that called it.
    void exec(const QString& sql) {
        ASSERT_EQ(sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sql.toStdString() << ": " << sqlite3_errmsg(db_);
    }
    // Every row of the table as "v|v|...;", in the order stored; or what another query gives.
    QString rows() {
        return rows(
            QStringLiteral("SELECT %1 FROM VemrikSystem ORDER BY rowid").arg(QLatin1String(kColumns)));
    }
    // Each row becomes its values joined by '|' and closed by ';', with a null written as "NULL".
    // For example, two rows with KampNr 1 and 3 give "1;3;". A query that cannot be prepared
    // returns "error: " plus the engine's message, so a comparison prints it.
    QString rows(const QString& select) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, select.toUtf8().constData(), -1, &s, nullptr) != SQLITE_OK)
            return QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(db_));
        QString out;
        while (sqlite3_step(s) == SQLITE_ROW) {
            QStringList row;
            for (int c = 0; c < sqlite3_column_count(s); ++c)
                row << (sqlite3_column_type(s, c) == SQLITE_NULL
                            ? QStringLiteral("NULL")
                            : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c))));
            out += row.join(QLatin1Char('|')) + QLatin1Char(';');
        }
        sqlite3_finalize(s);
        return out;
    }

private:
    sqlite3* db_ = nullptr;
};

// One recorded message box: its text and style. The title is not kept.
struct Box {
    QString prompt;
    platform::MsgStyle style;
};

// The store without windows: a program folder of its own with an empty match database, and every
// message box recorded and answered OK.
class StoreTest : public ::testing::Test {
public:
    // Each test gets its own temporary folder as the program folder and a fresh M. Every message
    // box is recorded in boxes and answered Ok.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        platform::setProgramFolder(dir.path());
        M = Module1{};
        platform::setMsgBoxResponder([this](const QString& prompt, platform::MsgStyle style, const QString&) {
            boxes.push_back({prompt, style});
            return platform::MsgAnswer::Ok;
        });
    }
    // M is reset here, before the fixture's members, the temporary folder among them, are
    // destroyed.
    void TearDown() override {
        M = Module1{};
        platform::setMsgBoxResponder({});
        platform::setProgramFolder(QString());
    }
    QString dbPath() const { return dir.filePath(QStringLiteral("Boccia_Vemrik.vrk")); }
    // Creates and opens an empty database. The 50 ms busy timeout makes a lock held by Other fail
    // quickly instead of waiting.
    void openEmpty() {
        ASSERT_TRUE(createEmptyMatchDatabase(dbPath()));
        ASSERT_TRUE(openMatchDatabase());
        M.KampDb->setBusyTimeout(50);  // a lock held elsewhere fails at once
    }
    // Stores one end for match kampNr: the points are set in the cell for that end and LagreOmgang
    // adds the row.
    void storeEnd(int kampNr, int omgang, int rPoeng = 0, int bPoeng = 0) {
        M.AktivKampNr = int16_t(kampNr);
        M.AktivOmgangNr = int16_t(omgang);
        M.RPoengOmgang.set(omgang, int16_t(rPoeng));
        M.BPoengOmgang.set(omgang, int16_t(bPoeng));
        ASSERT_TRUE(LagreOmgang());
    }
    QString kampNrs() {
        return Other(dbPath()).rows(QStringLiteral("SELECT KampNr FROM VemrikSystem ORDER BY rowid"));
    }
    // Expects exactly one critical box whose text starts with `what`, then clears the list so the
    // next call counts from zero.
    void expectOneCritical(const QString& what) {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].style, platform::MsgStyle::Critical);
        EXPECT_TRUE(boxes[0].prompt.startsWith(what)) << boxes[0].prompt.toStdString();
        boxes.clear();
    }

    QTemporaryDir dir;
    std::vector<Box> boxes;
    // A connection kept across several steps of a test, so a lock it takes lasts until the pointer
    // is reset.
    std::unique_ptr<Other> other;
};

// The expected row carries the points of end 2 only (3|1). " (NOR)" is added to the red name from
// RLand, while "Jón" gets nothing because Iceland has no code. TieBreak is stored as 0 and the set
// warning as -1.
TEST_F(StoreTest, ARegularEndIsStoredWithEveryField) {
    openEmpty();
    M.AktivKampNr = 12;
    M.AktivKampNavn = QStringLiteral("Boccia Ind. BC1");
    M.RNavn = QStringLiteral("Ola Nordmann");
    M.RLand = QStringLiteral("Norway");
    M.BNavn = QStringLiteral("Jón");
    M.BLand = QStringLiteral("Iceland");
    M.AktivOmgangNr = 2;
    M.RPoengOmgang.set(1, 9);
    M.RPoengOmgang.set(2, 3);
    M.BPoengOmgang.set(2, 1);
    M.BPoengOmgang.set(3, 8);
    M.RKlokkeMin = 3;
    M.RKlokkeSek = 7;
    M.BKlokkeMin = 2;
    M.BKlokkeSek = 59;
    M.RAdvarsel = true;
    M.RPoengTB = 5;  // tie-break values play no part in a regular end
    M.TieBreakOmgNr = 4;
    ASSERT_TRUE(LagreOmgang());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Other(dbPath()).rows(),
              QStringLiteral("12|Boccia Ind. BC1|Ola Nordmann (NOR)|Jón|3|1|2|3|7|2|59|0|-1|0;"));
}

// In a tie-break the row stores RPoengTB and BPoengTB (0|1), not end 4's 6|6, and OmgangNr holds
// TieBreakOmgNr 2. TieBreak and the blue warning are -1, and "Blå" gets " (FAR)" from BLand.
TEST_F(StoreTest, ATieBreakEndStoresTheTieBreakPointsAndCounter) {
    openEmpty();
    M.AktivKampNr = 4;
    M.AktivKampNavn = QStringLiteral("Boccia Par BC4");
    M.RNavn = QStringLiteral("Rød");
    M.BNavn = QStringLiteral("Blå");
    M.BLand = QStringLiteral("Faroe Islands");
    M.AktivOmgangNr = 4;
    M.RPoengOmgang.set(4, 6);
    M.BPoengOmgang.set(4, 6);
    M.TieBreakModus = true;
    M.TieBreakOmgNr = 2;
    M.RPoengTB = 0;
    M.BPoengTB = 1;
    M.BAdvarsel = true;
    ASSERT_TRUE(LagreOmgang());
    EXPECT_EQ(Other(dbPath()).rows(),
              QStringLiteral("4|Boccia Par BC4|Rød|Blå (FAR)|0|1|2|0|0|0|0|-1|0|-1;"));
}

// Ends 0, 7 and -1 each add a row: LagreOmgang still succeeds, but no points cell is read.
TEST_F(StoreTest, AnEndNumberOutsideOneToSixStoresNoPoints) {
    openEmpty();
    for (int omgang : {0, 7, -1}) {
        M.AktivOmgangNr = int16_t(omgang);
        ASSERT_TRUE(LagreOmgang());
    }
    // The points keep the new record's default; the end number is stored as it was.
    EXPECT_EQ(Other(dbPath()).rows(
                  QStringLiteral("SELECT RPoeng, BPoeng, OmgangNr FROM VemrikSystem ORDER BY rowid")),
              QStringLiteral("0|0|0;0|0|7;0|0|-1;"));
}

// Only the six names listed give a code, and only in this exact spelling. "England" gives " (UK)",
// while "norway" and the empty name give "".
TEST(LandSuffiks, GivesTheCountryCode) {
    const struct {
        const char* land;
        const char* suffiks;
    } cases[] = {
        {"Norway", " (NOR)"}, {"Denmark", " (DEN)"}, {"England", " (UK)"},
        {"Sweden", " (SWE)"}, {"Finland", " (FIN)"}, {"Faroe Islands", " (FAR)"},
        {"Estonia", ""},      {"Iceland", ""},       {"", ""},
        {"norway", ""},       {"Country", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LandSuffiks(QString::fromLatin1(c.land)), QString::fromLatin1(c.suffiks)) << c.land;
}

// The cells are for ends 1 to 6. set outside that range changes nothing, get returns nullopt and
// cell returns nullptr. clear puts every cell back to 0.
TEST(PoengPerOmgang, AnEndOutsideOneToSixSelectsNoCell) {
    PoengPerOmgang p;
    for (int e = 1; e <= 6; ++e) p.set(e, int16_t(e * 10));
    p.set(0, 99);
    p.set(7, 99);
    for (int e = 1; e <= 6; ++e) EXPECT_EQ(p.get(e), std::optional<int16_t>(int16_t(e * 10)));
    EXPECT_EQ(p.get(0), std::nullopt);
    EXPECT_EQ(p.get(7), std::nullopt);
    EXPECT_EQ(p.cell(-1), nullptr);
    p.clear();
    EXPECT_EQ(p.get(6), std::optional<int16_t>(0));
}

// The rows hold KampNr 1, 2, 3, 2, 0, 1. Deleting 2 removes both of its rows and keeps the order
// of the rest. 0 is deleted like any other number, and deleting 9, which has no rows, still
// returns true.
TEST_F(StoreTest, SlettKampRemovesOnlyItsOwnMatch) {
    openEmpty();
    for (int kamp : {1, 2, 3, 2, 0, 1}) storeEnd(kamp, 1);
    M.AktivKampNr = 2;
    ASSERT_TRUE(SlettKamp());
    EXPECT_EQ(kampNrs(), QStringLiteral("1;3;0;1;"));
    M.AktivKampNr = 0;  // as before the first match number is proposed
    ASSERT_TRUE(SlettKamp());
    EXPECT_EQ(kampNrs(), QStringLiteral("1;3;1;"));
    M.AktivKampNr = 9;  // nothing stored for it: nothing happens
    ASSERT_TRUE(SlettKamp());
    EXPECT_EQ(kampNrs(), QStringLiteral("1;3;1;"));
    EXPECT_TRUE(boxes.empty());
}

// Emptying succeeds on an empty table as well as a full one, and both times sets AktivKampNr to 1,
// whatever it held before.
TEST_F(StoreTest, SlettAlleKamperEmptiesTheTableAndProposesOne) {
    openEmpty();
    M.AktivKampNr = 5;
    ASSERT_TRUE(SlettAlleKamper());  // an empty table
    EXPECT_EQ(M.AktivKampNr, 1);
    for (int kamp : {1, 2, 3}) storeEnd(kamp, 1);
    M.AktivKampNr = 7;
    ASSERT_TRUE(SlettAlleKamper());
    EXPECT_EQ(kampNrs(), QString());
    EXPECT_EQ(M.AktivKampNr, 1);
    EXPECT_TRUE(boxes.empty());
}

// The highest number is 0 on an empty table and 7 after matches 1, 7 and 3, whatever order they
// were stored in.
TEST_F(StoreTest, TheHighestMatchNumberIsRead) {
    openEmpty();
    int16_t hoeyeste = -1;
    ASSERT_TRUE(HoeyesteKampNrFraDb(hoeyeste));
    EXPECT_EQ(hoeyeste, 0);  // an empty table proposes 1
    for (int kamp : {1, 7, 3}) storeEnd(kamp, 1);
    ASSERT_TRUE(HoeyesteKampNrFraDb(hoeyeste));
    EXPECT_EQ(hoeyeste, 7);
    EXPECT_TRUE(boxes.empty());
}

// A table holding only -5 gives 0, as an empty table does.
TEST_F(StoreTest, NegativeMatchNumbersDoNotCount) {
    openEmpty();
    storeEnd(-5, 1);
    int16_t hoeyeste = -1;
    ASSERT_TRUE(HoeyesteKampNrFraDb(hoeyeste));
    EXPECT_EQ(hoeyeste, 0);
}

// 32767 is the largest int16_t, so there is no higher number to propose. The call returns false
// but still fills in 32767 and shows no box.
TEST_F(StoreTest, NoNumberIsProposedAfter32767) {
    openEmpty();
    storeEnd(32767, 1);
    int16_t hoeyeste = -1;
    EXPECT_FALSE(HoeyesteKampNrFraDb(hoeyeste));
    EXPECT_EQ(hoeyeste, 32767);
    EXPECT_TRUE(boxes.empty());  // the new-match form refuses Next itself
}

// A failure of the engine: each operation shows what failed, returns false and changes nothing.
TEST_F(StoreTest, FailuresReportAndChangeNothing) {
    // Each failure has a step that causes it and a step that undoes it. Every pass starts from a
    // new database holding rows for (match 2, end 1), (2, 2) and (3, 1).
    const struct {
        const char* name;
        std::function<void(StoreTest&)> breakIt;
        std::function<void(StoreTest&)> mendIt;
    } failures[] = {
        {"write lock held by another program",
         [](StoreTest& t) {
             // BEGIN IMMEDIATE takes the write lock, and the UPDATE with WHERE 0 changes no row.
             // The lock lasts until mendIt resets the connection.
             t.other = std::make_unique<Other>(t.dbPath());
             t.other->exec("BEGIN IMMEDIATE; UPDATE VemrikSystem SET KampNavn='x' WHERE 0");
         },
         [](StoreTest& t) { t.other.reset(); }},
        {"database opened read-only",
         [](StoreTest& t) {
             // The open handle is replaced by a read-only one to the same file, so every write
             // through M fails.
             M.KampDb = platform::Database::open(t.dbPath(), platform::Database::Access::ReadOnly);
         },
         [](StoreTest&) {}},
        {"deleting refused half-way",
         [](StoreTest& t) {
             // refuse aborts the delete of any row with OmgangNr 2, which is the second row of
             // match 2, so a delete of that match stops after its first row. refuse2 aborts every
             // insert, so storing fails too.
             Other(t.dbPath())
                 .exec(
                     "CREATE TRIGGER refuse BEFORE DELETE ON VemrikSystem WHEN old.OmgangNr=2 "
                     "BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                     "CREATE TRIGGER refuse2 BEFORE INSERT ON VemrikSystem "
                     "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
         },
         [](StoreTest&) {}},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.name);
        // The old file is removed because createEmptyMatchDatabase refuses a path that exists.
        QFile::remove(dbPath());
        boxes.clear();
        openEmpty();
        storeEnd(2, 1);
        storeEnd(2, 2);
        storeEnd(3, 1);
        const QString before = Other(dbPath()).rows();
        f.breakIt(*this);

        M.AktivKampNr = 2;
        // End 3 of match 2 is the row LagreOmgang tries to add.
        M.AktivOmgangNr = 3;
        EXPECT_FALSE(LagreOmgang());
        expectOneCritical(
            QStringLiteral("Omgangen ble ikke lagret i kampdatabasen.\n"
                           "The end was not stored in the match database."));
        EXPECT_FALSE(SlettKamp());
        expectOneCritical(
            QStringLiteral("Kampens lagrede omganger ble ikke slettet.\n"
                           "The stored ends of the match were not deleted."));
        EXPECT_FALSE(SlettAlleKamper());
        expectOneCritical(
            QStringLiteral("Kampdatabasen ble ikke tømt.\nThe match database was not emptied."));
        EXPECT_EQ(M.AktivKampNr, 2);  // not set to 1: the table was not emptied

        f.mendIt(*this);
        // After the undo step the table is as it was: no failed operation left part of its change
        // behind.
        EXPECT_EQ(Other(dbPath()).rows(), before);
        // Both handles are dropped before the next pass removes the file.
        M.KampRs.reset();
        M.KampDb.reset();
    }
}

// After the table is dropped, every operation reports its own failure, hoeyeste keeps 5, and none
// of them creates the table again: sqlite_master ends empty.
TEST_F(StoreTest, AMissingTableIsReportedAndNotMadeAgain) {
    openEmpty();
    storeEnd(1, 1);
    Other(dbPath()).exec("DROP TABLE VemrikSystem");
    int16_t hoeyeste = 5;
    EXPECT_FALSE(HoeyesteKampNrFraDb(hoeyeste));
    EXPECT_EQ(hoeyeste, 5);
    expectOneCritical(
        QStringLiteral("Høyeste kampnummer kunne ikke leses fra kampdatabasen.\n"
                       "The highest match number could not be read from the match database."));
    EXPECT_FALSE(LagreOmgang());
    expectOneCritical(QStringLiteral("Omgangen ble ikke lagret"));
    EXPECT_FALSE(SlettKamp());
    expectOneCritical(QStringLiteral("Kampens lagrede omganger ble ikke slettet"));
    EXPECT_FALSE(SlettAlleKamper());
    expectOneCritical(QStringLiteral("Kampdatabasen ble ikke tømt"));
    EXPECT_EQ(Other(dbPath()).rows(QStringLiteral("SELECT count(*) FROM sqlite_master")),
              QStringLiteral("0;"));
}

// Another program writing the file at the moment of the read: no number is proposed, none is made up.
TEST_F(StoreTest, AHighestNumberThatCannotBeReadProposesNothing) {
    // Other's exclusive transaction blocks reading. The call fails, leaves hoeyeste at 9 and
    // reports; once the lock is gone, the same call gives 4.
    openEmpty();
    storeEnd(4, 1);
    other = std::make_unique<Other>(dbPath());
    other->exec("BEGIN EXCLUSIVE");
    int16_t hoeyeste = 9;
    EXPECT_FALSE(HoeyesteKampNrFraDb(hoeyeste));
    EXPECT_EQ(hoeyeste, 9);
    expectOneCritical(QStringLiteral("Høyeste kampnummer kunne ikke leses"));
    other.reset();
    EXPECT_TRUE(HoeyesteKampNrFraDb(hoeyeste));
    EXPECT_EQ(hoeyeste, 4);
}

// openEmpty is not called, so M has no database. Both calls report and fail.
TEST_F(StoreTest, WithoutAnOpenDatabaseNothingIsStored) {
    EXPECT_FALSE(LagreOmgang());
    expectOneCritical(QStringLiteral("Omgangen ble ikke lagret"));
    int16_t hoeyeste = 5;
    EXPECT_FALSE(HoeyesteKampNrFraDb(hoeyeste));
    expectOneCritical(QStringLiteral("Høyeste kampnummer"));
}

// An existing file makes createEmptyMatchDatabase return false with "exists already". The rows
// stay as they were, and VemrikSystem_KampNr is still the only index.
TEST_F(StoreTest, TheEmptyDatabaseNeverReplacesAFileThatIsThere) {
    openEmpty();
    storeEnd(3, 1, 2, 1);
    M.KampRs.reset();
    M.KampDb.reset();
    const QString before = Other(dbPath()).rows();
    QString error;
    EXPECT_FALSE(createEmptyMatchDatabase(dbPath(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("exists already"))) << error.toStdString();
    EXPECT_EQ(Other(dbPath()).rows(), before);
    EXPECT_EQ(Other(dbPath()).rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type='index'")),
              QStringLiteral("VemrikSystem_KampNr;"));
}

// After start-up, DatabaseSti is the database file in the program folder and KampDb is set, with
// no message.
TEST_F(StoreTest, StartUpOpensTheDatabaseOfTheProgramFolder) {
    openEmpty();
    EXPECT_EQ(M.DatabaseSti, dbPath());
    EXPECT_TRUE(M.KampDb);
    EXPECT_TRUE(boxes.empty());
}

// Each bad file makes openMatchDatabase fail with one critical box. The box gives both language
// lines, the native path and the reason, the path is also printed to stderr, and nothing is
// created or changed.
TEST_F(StoreTest, StartUpWithABadFileGivesAClearErrorAndCreatesNothing) {
    const struct {
        const char* name;
        std::function<void(const QString&)> make;
        const char* reason;
    } cases[] = {
        {"missing file", [](const QString&) {}, "does not exist"},
        {"empty file",
         [](const QString& p) {
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         },
         "VemrikSystem does not exist"},
        {"random bytes",
         [](const QString& p) {
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             QByteArray junk;
             // A fixed 8192 bytes computed from i, the same on every run.
             for (int i = 0; i < 8192; ++i) junk += char((i * 7919 + 13) % 256);
             f.write(junk);
         },
         "not a database"},
        {"another database",
         [](const QString& p) {
             ASSERT_TRUE(createEmptyMatchDatabase(p));
             Other(p).exec("DROP TABLE VemrikSystem; CREATE TABLE Andre (KampNr INTEGER)");
         },
         "VemrikSystem does not exist"},
        {"another database kept with a write-ahead log",
         [](const QString& p) {
             ASSERT_TRUE(createEmptyMatchDatabase(p));
             Other(p).exec("DROP TABLE VemrikSystem; PRAGMA journal_mode=WAL");
         },
         "VemrikSystem does not exist"},
        {"fields missing",
         [](const QString& p) {
             ASSERT_TRUE(createEmptyMatchDatabase(p));
             Other(p).exec(
                 "DROP TABLE VemrikSystem; CREATE TABLE VemrikSystem (KampNr INTEGER, KampNavn TEXT, "
                 "RSpiller TEXT, BSpiller TEXT, RPoeng INTEGER, BPoeng INTEGER, OmgangNr INTEGER, "
                 "RMin INTEGER, RSek INTEGER, BMin INTEGER, BSek INTEGER, TieBreak INTEGER)");
         },
         "lacks the fields AdvarselR, AdvarselB"},
        {"a folder", [](const QString& p) { ASSERT_TRUE(QDir().mkdir(p)); }, "not a file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both calls are needed because the previous pass may have left either a folder or a file
        // at the path.
        QDir(dbPath()).removeRecursively();
        QFile::remove(dbPath());
        c.make(dbPath());
        QFile before(dbPath());
        // bytesBefore is empty when the path cannot be opened as a file.
        const QByteArray bytesBefore = before.open(QIODevice::ReadOnly) ? before.readAll() : QByteArray();
        before.close();
        boxes.clear();

        // stderr is captured so the path printed there can be checked.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(openMatchDatabase());
        const std::string err = testing::internal::GetCapturedStderr();

        EXPECT_FALSE(M.KampDb);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].style, platform::MsgStyle::Critical);
        const QString& prompt = boxes[0].prompt;
        EXPECT_TRUE(prompt.contains(QStringLiteral("Kampdatabasen kan ikke åpnes"))) << prompt.toStdString();
        EXPECT_TRUE(prompt.contains(QStringLiteral("The match database cannot be opened")))
            << prompt.toStdString();
        EXPECT_TRUE(prompt.contains(QDir::toNativeSeparators(dbPath()))) << prompt.toStdString();
        EXPECT_TRUE(prompt.contains(QLatin1String(c.reason))) << prompt.toStdString();
        EXPECT_NE(err.find(dbPath().toStdString()), std::string::npos) << err;

        // Nothing created, nothing written.
        QFile after(dbPath());
        // The path exists afterwards in every case except the missing file: nothing is created for
        // it.
        EXPECT_EQ(QFile::exists(dbPath()), std::string(c.name) != "missing file");
        if (after.open(QIODevice::ReadOnly)) {
            EXPECT_EQ(after.readAll(), bytesBefore);
        }
        // Only files are counted, so a folder counts as none. One file in the other cases shows
        // that no journal or log file was left beside it.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(),
                  std::string(c.name) == "missing file" || std::string(c.name) == "a folder" ? 0 : 1);
    }
}

// With no database in the program folder, Main returns 1 after one critical box, and neither a
// database nor a settings file appears.
TEST_F(StoreTest, TheProgramEndsWithCodeOneWithoutItsDatabase) {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Main(*app), 1);
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].style, platform::MsgStyle::Critical);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList());  // no database, no settings file
}

// A file the program may only read is refused at start-up and left as it was. Root may write any
// file, so the start-up runs in a child process that, under root, drops to an ordinary user first:
// the refusal is tested whoever runs the tests.
TEST_F(StoreTest, AReadOnlyFileIsRefusedAtStartUp) {
    ASSERT_TRUE(createEmptyMatchDatabase(dbPath()));
    // The file is readable by all and writable by none. The folder is writable by its owner only,
    // while others may list and enter it, so an ordinary user can reach the file but cannot add
    // files beside it.
    ASSERT_TRUE(QFile::setPermissions(dbPath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                      QFile::ReadOther | QFile::ExeOther));
    QFile original(dbPath());
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    original.close();

    // The pipe carries the child's report to the parent. The child's exit code tells which
    // precondition failed.
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(channel[0]);
        // tell writes the report and leaves with _exit, so the child runs no exit handlers and
        // none of the test framework's own ending.
        const auto tell = [&](const QByteArray& what, int code) {
            [[maybe_unused]] const auto n = write(channel[1], what.constData(), size_t(what.size()));
            _exit(code);
        };
        const uid_t nobody = 65534;
        // Under root, the supplementary groups are dropped first, then the group, and the user
        // last, because after setuid the other two calls would be refused.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0))
            tell("could not drop to an ordinary user", 2);
        // These checks make sure the child really can read but not write the file; otherwise the
        // refusal would test nothing.
        if (access(QFile::encodeName(dbPath()).constData(), R_OK) != 0) tell("the file cannot be read", 3);
        if (access(QFile::encodeName(dbPath()).constData(), W_OK) == 0) tell("the file can be written", 4);
        testing::internal::CaptureStderr();
        const bool opened = openMatchDatabase();
        testing::internal::GetCapturedStderr();
        QByteArray report = opened ? "opened" : "refused";
        // Records are separated by byte 0x1e. The first is "opened" or "refused", and each message
        // box adds one more.
        for (const Box& b : boxes) report += '\x1e' + b.prompt.toUtf8();  // one record per box
        tell(report, 0);
    }
    close(channel[1]);
    QByteArray report;
    char buffer[4096];
    // The parent reads until end of file, which comes when the child exits and its write end
    // closes.
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) report.append(buffer, n);
    close(channel[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // Exit code 0 means every precondition held. For any other code the report is printed.
    ASSERT_EQ(WEXITSTATUS(status), 0) << report.toStdString();

    const QStringList records = QString::fromUtf8(report).split(QChar(0x1e));
    EXPECT_EQ(records.value(0), QStringLiteral("refused"));
    EXPECT_TRUE(report.contains("Kampdatabasen kan ikke")) << report.toStdString();
    EXPECT_TRUE(report.contains("can only be read")) << report.toStdString();
    // Two records: the result and exactly one message box.
    EXPECT_EQ(records.size(), 2) << "one message box: " << report.toStdString();
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), before);
    // The database is still the folder's only file: nothing was created beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Boccia_Vemrik.vrk"});
}

}  // namespace
