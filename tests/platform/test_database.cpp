// Record sets over an existing SQLite file: open never creates, values are bound, yes/no is -1/0,
// changes are durable and several rows change in one transaction.

#include <sqlite3.h>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/Database.h"
#include "platform/Errors.h"

using platform::Database;
using platform::Recordset;
using platform::RuntimeError;

namespace {

// A second connection of our own, as another program would hold one.
class Other {
public:
    explicit Other(const QString& path) { sqlite3_open(QFile::encodeName(path).constData(), &db_); }
    ~Other() { sqlite3_close(db_); }
    sqlite3* handle() const { return db_; }
    void exec(const char* sql) {
        ASSERT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    QString text(const char* sql) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_, sql, -1, &s, nullptr);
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

class DatabaseTest : public ::testing::Test {
public:
    void SetUp() override {
        path = dir.filePath(QStringLiteral("test.db"));
        Other o(path);
        o.exec(
            "CREATE TABLE t (a INTEGER, b TEXT, flag INTEGER DEFAULT 0);"
            "INSERT INTO t VALUES (1, 'one', 0), (2, 'two', 0), (2, 'deux', -1), (3, 'three', 0);");
    }
    std::shared_ptr<Database> open() {
        auto db = Database::open(path);
        db->setBusyTimeout(50);
        return db;
    }
    QString rows() { return Other(path).text("SELECT a, b, flag FROM t ORDER BY rowid"); }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<Other> other;
};

template <typename F>
QString errorOf(F&& f) {
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.message();
    }
    return QString();
}

TEST_F(DatabaseTest, OpeningNeverCreatesAFile) {
    const QString missing = dir.filePath(QStringLiteral("missing.db"));
    EXPECT_FALSE(errorOf([&] { Database::open(missing); }).isEmpty());
    EXPECT_FALSE(QFile::exists(missing));
}

// An engine whose connections start without a journal on disk and without sync, as a build of it
// may have them: whatever its defaults, the program's connection journals and syncs.
int carelessDefaults(sqlite3* db, char**, const sqlite3_api_routines*) {
    sqlite3_exec(db, "PRAGMA synchronous=OFF; PRAGMA journal_mode=MEMORY", nullptr, nullptr, nullptr);
    return SQLITE_OK;
}

QString pragma(sqlite3* db, const char* name) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, (QByteArray("PRAGMA ") + name).constData(), -1, &s, nullptr);
    QString value = sqlite3_step(s) == SQLITE_ROW
                        ? QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)))
                        : QStringLiteral("error");
    sqlite3_finalize(s);
    return value;
}

// Bytes 18 and 19 of a database file: 1 for a rollback journal, 2 for a write-ahead log.
QByteArray fileFormat(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.read(20).mid(18, 2);
}

TEST_F(DatabaseTest, OpensWithAJournalAndFullSyncWhateverTheEnginesDefaults) {
    using Entry = void (*)();
    const auto entry = reinterpret_cast<Entry>(&carelessDefaults);
    ASSERT_EQ(sqlite3_auto_extension(entry), SQLITE_OK);
    std::shared_ptr<Database> db;
    const QString error = errorOf([&] { db = open(); });
    {
        Other careless(path);  // the engine's defaults are really as above
        EXPECT_EQ(pragma(careless.handle(), "synchronous"), QStringLiteral("0"));
        EXPECT_EQ(pragma(careless.handle(), "journal_mode"), QStringLiteral("memory"));
    }
    sqlite3_cancel_auto_extension(entry);
    ASSERT_EQ(error, QString());
    EXPECT_EQ(pragma(db->handle(), "synchronous"), QStringLiteral("2"));  // FULL
    EXPECT_EQ(pragma(db->handle(), "journal_mode"), QStringLiteral("delete"));
}

// A file that arrives in write-ahead-log mode is switched to the rollback journal: each commit is in
// the database file itself when it returns, so a copy of that one file holds it.
TEST_F(DatabaseTest, AFileThatArrivesInWalModeIsSwitchedToTheRollbackJournal) {
    {
        Other o(path);
        o.exec("PRAGMA journal_mode=WAL; INSERT INTO t VALUES (4, 'four', 0);");
    }
    ASSERT_EQ(fileFormat(path), QByteArray("\x02\x02", 2)) << "the file is really in WAL mode";

    auto db = open();
    EXPECT_EQ(pragma(db->handle(), "journal_mode"), QStringLiteral("delete"));
    EXPECT_EQ(fileFormat(path), QByteArray("\x01\x01", 2));
    db->exec("INSERT INTO t VALUES (?, ?, ?)", {5, QStringLiteral("five"), 0});
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-wal")));

    // The database file alone, copied while the program still has it open.
    const QString copy = dir.filePath(QStringLiteral("copy.db"));
    ASSERT_TRUE(QFile::copy(path, copy));
    EXPECT_EQ(Other(copy).text("SELECT a, b FROM t WHERE a >= 4 ORDER BY a"),
              QStringLiteral("4|four;5|five;"));
}

// While another program holds a WAL file open the switch cannot be made, and is not waited for:
// the file keeps its log, and with full sync each commit is durable when it returns.
TEST_F(DatabaseTest, AWalFileHeldOpenElsewhereKeepsItsLogWithFullSync) {
    Other holder(path);
    holder.exec("PRAGMA journal_mode=WAL;");
    EXPECT_EQ(holder.text("SELECT count(*) FROM t"), QStringLiteral("4;"));

    auto db = open();
    EXPECT_EQ(pragma(db->handle(), "journal_mode"), QStringLiteral("wal"));
    EXPECT_EQ(pragma(db->handle(), "synchronous"), QStringLiteral("2"));
    db->exec("INSERT INTO t VALUES (?, ?, ?)", {5, QStringLiteral("five"), 0});
    EXPECT_EQ(Other(path).text("SELECT b FROM t WHERE a = 5"), QStringLiteral("five;"));
}

TEST_F(DatabaseTest, RequireTableNamesWhatIsMissing) {
    auto db = open();
    EXPECT_EQ(errorOf([&] { db->requireTable("t", {"A", "b", "FLAG"}); }), QString());
    EXPECT_EQ(errorOf([&] { db->requireTable("nothing", {"a"}); }),
              QStringLiteral("The table nothing does not exist."));
    EXPECT_EQ(errorOf([&] {
                  db->requireTable("t", {"a", "c", "d"});
              }),
              QStringLiteral("The table t lacks the fields c, d."));
}

TEST_F(DatabaseTest, ReadsTheSelectedRowsWithBoundValues) {
    auto rs = Recordset::open(open(), "SELECT * FROM t WHERE a=?", {2});
    EXPECT_TRUE(rs->isUpdatable());
    EXPECT_EQ(rs->fieldNames(), QStringList({"a", "b", "flag"}));
    EXPECT_EQ(rs->recordCount(), 2);
    ASSERT_FALSE(rs->eof());
    EXPECT_EQ(rs->field("B").toString(), QStringLiteral("two"));  // names without regard to case
    rs->moveNext();
    EXPECT_EQ(rs->field("b").toString(), QStringLiteral("deux"));
    EXPECT_NE(rs->field("flag").toInt(), 0);
    rs->moveNext();
    EXPECT_TRUE(rs->eof());
    EXPECT_FALSE(errorOf([&] { rs->moveNext(); }).isEmpty());
    EXPECT_FALSE(errorOf([&] { rs->field("a"); }).isEmpty());
}

TEST_F(DatabaseTest, AValueNeverChangesTheQuery) {
    auto db = open();
    const QString nasty = QStringLiteral("1 OR 1=1; DROP TABLE t; --'\"");
    auto rs = Recordset::open(db, "SELECT * FROM t WHERE b=?", {nasty});
    EXPECT_TRUE(rs->eof());
    rs->addNew();
    rs->setField("b", nasty);
    rs->update();
    EXPECT_EQ(Recordset::open(db, "SELECT * FROM t WHERE b=?", {nasty})->recordCount(), 1);
    EXPECT_EQ(Recordset::open(db, "SELECT * FROM t")->recordCount(), 5);
}

TEST_F(DatabaseTest, AddsEditsAndDeletes) {
    auto db = open();
    auto rs = Recordset::open(db, "select * from t where a=?", {2});
    rs->addNew();
    rs->setField("a", 2);
    rs->setField("b", QString());  // an empty text is a text, not "no value"
    rs->setField("flag", true);
    rs->update();
    EXPECT_EQ(rs->recordCount(), 3);                              // the new record joins the set
    EXPECT_EQ(rs->field("b").toString(), QStringLiteral("two"));  // the position did not move

    rs->edit();
    rs->setField("b", QVariant());
    rs->setField("flag", false);
    rs->update();
    EXPECT_TRUE(rs->field("b").isNull());

    rs->moveNext();
    rs->deleteCurrent();
    EXPECT_FALSE(errorOf([&] { rs->field("a"); }).isEmpty());  // no current record after a delete
    rs->moveNext();
    EXPECT_EQ(rs->field("flag").toInt(), -1);
    EXPECT_EQ(rs->recordCount(), 2);

    EXPECT_EQ(rows(), QStringLiteral("1|one|0;2|NULL|0;3|three|0;2||-1;"));
}

// A set can be changed when it reads all columns of one table ("SELECT * FROM <table> ..."), with
// the keywords in any case and any blanks around them; every other statement gives a set to read.
TEST_F(DatabaseTest, OnlyAllColumnsOfOneTableMakeASetThatCanBeChanged) {
    auto db = open();
    const struct {
        const char* sql;
        bool updatable;
        int rows;
    } cases[] = {
        {"SELECT * FROM t", true, 4},
        {"select * from t where a=2", true, 2},
        {" \t\nSeLeCt\n*\tFROM\r\nt\nORDER BY a", true, 4},
        {"SELECT * FROM t\nWHERE b='one'", true, 1},
        {"\fSELECT\f*\fFROM\ft;", true, 4},
        {"SELECT a, b, flag FROM t", false, 4},
        {"SELECT *, a FROM t", false, 4},
        {"SELECT * FROM \"t\"", false, 4},
        {"SELECT *FROM t", false, 4},
        {"SELECT DISTINCT * FROM t", false, 4},
        {"WITH x AS (SELECT 1) SELECT * FROM t", false, 4},
    };
    for (const auto& c : cases) {
        auto rs = Recordset::open(db, QString::fromLatin1(c.sql));
        EXPECT_EQ(rs->isUpdatable(), c.updatable) << c.sql;
        EXPECT_EQ(rs->recordCount(), c.rows) << c.sql;
        if (c.updatable) {
            EXPECT_EQ(rs->fieldNames(), QStringList({"a", "b", "flag"})) << c.sql;
        }
    }
    // A statement that is not valid UTF-16 (a lone surrogate in a text) is read as it stands.
    const QString broken = QStringLiteral("SELECT * FROM t WHERE b='") + QChar(0xD800) + QStringLiteral("'");
    auto rs = Recordset::open(db, broken);
    EXPECT_FALSE(rs->isUpdatable());
    EXPECT_EQ(rs->recordCount(), 0);
}

TEST_F(DatabaseTest, MisuseIsAnErrorNotACrash) {
    auto db = open();
    auto rs = Recordset::open(db, "SELECT * FROM t");
    EXPECT_FALSE(errorOf([&] { rs->setField("a", 1); }).isEmpty());  // without addNew or edit
    EXPECT_FALSE(errorOf([&] { rs->update(); }).isEmpty());
    rs->addNew();
    EXPECT_FALSE(errorOf([&] { rs->setField("nofield", 1); }).isEmpty());
    rs->cancelUpdate();

    auto max = Recordset::open(db, "SELECT max(a) AS m FROM t");
    EXPECT_FALSE(max->isUpdatable());
    EXPECT_EQ(max->field("m").toInt(), 3);
    EXPECT_FALSE(errorOf([&] { max->addNew(); }).isEmpty());
    EXPECT_FALSE(errorOf([&] { max->deleteCurrent(); }).isEmpty());

    EXPECT_FALSE(errorOf([&] { Recordset::open(db, "SELECT * FROM t WHERE a=?", {}); }).isEmpty());
    EXPECT_FALSE(errorOf([&] { Recordset::open(db, "SELECT * FROM nothing"); }).isEmpty());
    EXPECT_FALSE(errorOf([&] { Recordset::open(nullptr, "SELECT * FROM t"); }).isEmpty());
    EXPECT_EQ(rows(), QStringLiteral("1|one|0;2|two|0;2|deux|-1;3|three|0;"));
}

TEST_F(DatabaseTest, ATransactionKeepsAllOrNothing) {
    auto db = open();
    EXPECT_THROW(db->transaction([&] {
        auto rs = Recordset::open(db, "SELECT * FROM t");
        while (!rs->eof()) {
            rs->deleteCurrent();
            rs->moveNext();
        }
        throw RuntimeError("stop");
    }),
                 RuntimeError);
    EXPECT_EQ(rows(), QStringLiteral("1|one|0;2|two|0;2|deux|-1;3|three|0;"));

    db->transaction([&] {
        db->exec("DELETE FROM t WHERE a=?", {1});
        db->transaction([&] { db->exec("DELETE FROM t WHERE a=?", {3}); });  // joins the outer one
    });
    EXPECT_EQ(rows(), QStringLiteral("2|two|0;2|deux|-1;"));
}

TEST_F(DatabaseTest, ALockHeldElsewhereFailsTheChange) {
    auto db = open();
    Other other(path);
    other.exec("BEGIN IMMEDIATE; INSERT INTO t VALUES (9, 'other', 0);");
    EXPECT_FALSE(errorOf([&] { db->exec("DELETE FROM t"); }).isEmpty());
    EXPECT_FALSE(errorOf([&] { db->transaction([&] { db->exec("DELETE FROM t"); }); }).isEmpty());
    auto rs = Recordset::open(db, "SELECT * FROM t");
    rs->addNew();
    rs->setField("a", 7);
    EXPECT_FALSE(errorOf([&] { rs->update(); }).isEmpty());
    other.exec("ROLLBACK");
    EXPECT_EQ(rows(), QStringLiteral("1|one|0;2|two|0;2|deux|-1;3|three|0;"));
}

// A table with a column computed by a function of the connection, which fails on demand: the engine
// then fails every read of that column, while the rows are stored as always.
class FailingReadTest : public DatabaseTest {
public:
    void SetUp() override {
        DatabaseTest::SetUp();
        db = open();
        ASSERT_EQ(sqlite3_create_function_v2(db->handle(), "probe", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                             this, &probe, nullptr, nullptr, nullptr),
                  SQLITE_OK);
        db->exec("CREATE TABLE g (a INTEGER, b TEXT, c AS (probe(a)))");
        db->exec("INSERT INTO g (a, b) VALUES (1, 'one'), (2, 'two'), (3, 'three')");
    }
    static void probe(sqlite3_context* ctx, int, sqlite3_value** argv) {
        auto* self = static_cast<FailingReadTest*>(sqlite3_user_data(ctx));
        const int a = sqlite3_value_int(argv[0]);
        const bool reading = !writing(sqlite3_context_db_handle(ctx));
        if ((self->failAll && reading) || a == self->failAt)
            return sqlite3_result_error(ctx, "read failed", -1);
        sqlite3_result_int(ctx, a * 10);
    }
    // Whether a statement that changes rows is running: the engine computes the column for it too.
    static bool writing(sqlite3* db) {
        for (sqlite3_stmt* s = sqlite3_next_stmt(db, nullptr); s; s = sqlite3_next_stmt(db, s))
            if (sqlite3_stmt_busy(s) && !sqlite3_stmt_readonly(s)) return true;
        return false;
    }
    QString stored() { return Other(path).text("SELECT a, b FROM g ORDER BY rowid"); }

    std::shared_ptr<Database> db;
    bool failAll = false;  // every read of the column; changes go through
    int failAt = 0;
};

// A read that fails, at the first row or half-way, is an error: never an empty or a shorter set.
TEST_F(FailingReadTest, AFailedReadIsNeverAnEmptyOrShorterSet) {
    const struct {
        const char* name;
        std::function<void(FailingReadTest&)> breakIt;
    } cases[] = {
        {"at the first row", [](FailingReadTest& t) { t.failAt = 1; }},
        {"half-way", [](FailingReadTest& t) { t.failAt = 3; }},
        {"locked by another program",
         [](FailingReadTest& t) {
             t.other = std::make_unique<Other>(t.path);
             t.other->exec("BEGIN EXCLUSIVE");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* sql : {"SELECT * FROM g", "SELECT a, c FROM g ORDER BY a"}) {
            SCOPED_TRACE(sql);
            auto rs = Recordset::open(db, sql);
            c.breakIt(*this);
            EXPECT_FALSE(errorOf([&] { rs->recordCount(); }).isEmpty());
            EXPECT_FALSE(errorOf([&] { rs->eof(); }).isEmpty());
            failAt = 0;
            other.reset();
            EXPECT_EQ(rs->recordCount(), 3);  // the same set reads once the engine can
            EXPECT_EQ(rs->field("c").toInt(), 10);
        }
    }
}

// Once a change is committed, a failure to read the row back cannot make it a failure: the caller
// would store it again. The row's fields are read when asked for, failing while the engine does.
TEST_F(FailingReadTest, AStoredChangeIsNotReportedAsFailedWhenReadingItBackFails) {
    auto rs = Recordset::open(db, "SELECT * FROM g");
    ASSERT_EQ(rs->recordCount(), 3);
    failAll = true;
    rs->addNew();
    rs->setField("a", 4);
    rs->setField("b", QStringLiteral("four"));
    EXPECT_EQ(errorOf([&] { rs->update(); }), QString());
    rs->edit();
    rs->setField("b", QStringLiteral("ONE"));
    EXPECT_EQ(errorOf([&] { rs->update(); }), QString());
    EXPECT_EQ(stored(), QStringLiteral("1|ONE;2|two;3|three;4|four;"));

    EXPECT_FALSE(errorOf([&] { rs->field("b"); }).isEmpty());  // not an empty value
    EXPECT_EQ(rs->recordCount(), 4);
    failAll = false;
    EXPECT_EQ(rs->field("b").toString(), QStringLiteral("ONE"));
    EXPECT_EQ(rs->field("c").toInt(), 10);
    rs->moveNext();
    rs->moveNext();
    rs->moveNext();
    EXPECT_EQ(rs->field("b").toString(), QStringLiteral("four"));
    EXPECT_EQ(rs->field("c").toInt(), 40);
}

TEST_F(DatabaseTest, AReadOnlyConnectionChangesNothing) {
    auto db = Database::open(path, Database::Access::ReadOnly);
    EXPECT_TRUE(db->isReadOnly());
    auto rs = Recordset::open(db, "SELECT * FROM t");
    EXPECT_FALSE(errorOf([&] { rs->deleteCurrent(); }).isEmpty());
    EXPECT_EQ(rows(), QStringLiteral("1|one|0;2|two|0;2|deux|-1;3|three|0;"));
}

}  // namespace
