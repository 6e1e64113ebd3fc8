// Record sets over an existing SQLite file: open never creates, values are bound, yes/no is -1/0,
// changes are durable and several rows change in one transaction.

#include <sqlite3.h>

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
protected:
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

TEST_F(DatabaseTest, OpensWithAJournalAndFullSync) {
    auto db = open();
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db->handle(), "PRAGMA synchronous", -1, &s, nullptr);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(s, 0), 2);  // FULL
    sqlite3_finalize(s);
    sqlite3_prepare_v2(db->handle(), "PRAGMA journal_mode", -1, &s, nullptr);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "delete");
    sqlite3_finalize(s);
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

TEST_F(DatabaseTest, AReadOnlyConnectionChangesNothing) {
    auto db = Database::open(path, Database::Access::ReadOnly);
    EXPECT_TRUE(db->isReadOnly());
    auto rs = Recordset::open(db, "SELECT * FROM t");
    EXPECT_FALSE(errorOf([&] { rs->deleteCurrent(); }).isEmpty());
    EXPECT_EQ(rows(), QStringLiteral("1|one|0;2|two|0;2|deux|-1;3|three|0;"));
}

}  // namespace
