#pragma once
// A small record-set layer over SQLite: open an existing database file, read and change rows
// through record sets, run several changes as one transaction. Every value is bound as a
// parameter, never written into the SQL text. Failures throw RuntimeError with a readable message.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class Database {
public:
    enum class Access { ReadWrite, ReadOnly };

    // Opens an existing database file; never creates one. A file that is missing, is not a
    // database, cannot be read, or (for ReadWrite) cannot be written throws RuntimeError.
    // Each change is durable when it returns (rollback journal, full sync; a file that arrives in
    // write-ahead-log mode is switched to the rollback journal unless another program holds it
    // open, and then keeps its log with full sync). `check` runs on the
    // opened file before anything is set on it, so a file it refuses is left exactly as it was.
    static std::shared_ptr<Database> open(const QString& path, Access access = Access::ReadWrite,
                                          const std::function<void(const Database&)>& check = {});

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& path() const { return path_; }
    bool isReadOnly() const;

    // Throws RuntimeError naming what is wrong when `table` does not exist or lacks any of
    // `fields` (names compare without regard to case, as SQL names do).
    void requireTable(const QString& table, const QStringList& fields) const;

    // How long a statement waits for another connection's lock before it fails.
    void setBusyTimeout(int milliseconds);

    // Runs one statement that returns no rows, with `?` placeholders bound to `params`.
    void exec(const QString& sql, const QVariantList& params = {});

    // Runs `fn` as one transaction: everything it changes is kept, or (when it throws) nothing is.
    // The exception is passed on. Inside a transaction already running, `fn` simply joins it.
    void transaction(const std::function<void()>& fn);

    sqlite3* handle() const { return db_; }

    // The database's last error as a RuntimeError, for the layer's own use.
    [[noreturn]] void fail(const QString& context = QString()) const;

private:
    Database(sqlite3* db, const QString& path) : db_(db), path_(path) {}
    sqlite3* db_;
    QString path_;
};

class Recordset {
public:
    // Opens a record set from a query with `?` placeholders and their values. A query of the form
    // "SELECT * FROM <table> ..." gives an updatable set over that one table's rows; any other
    // query gives a set that can only be read. The rows are read at the first use of the set
    // (moving, reading, testing for the end, counting, editing or deleting), so a set opened only
    // to add records reads nothing. The rows are a snapshot from that moment; the set's own
    // additions are appended to it.
    static std::shared_ptr<Recordset> open(std::shared_ptr<Database> db, const QString& sql,
                                           const QVariantList& params = {});

    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    bool isUpdatable() const { return !table_.isEmpty(); }
    QStringList fieldNames() const { return columns_; }

    // Starts a new record; setField fills it and update stores it. The current row does not change.
    // update throws only when the change was not stored: once it is committed, a failure to read
    // the row back is no failure of the change (the row's fields are read again when asked for).
    void addNew();
    // Starts changing the current record; setField changes it and update stores the change.
    void edit();
    void setField(const QString& name, const QVariant& value);
    void update();
    void cancelUpdate();
    // Deletes the current record from the table; the position stays until the next move.
    void deleteCurrent();

    void moveNext();
    bool eof();
    int recordCount();
    // The current record's field. A null QVariant for a field that holds no value.
    QVariant field(const QString& name);

private:
    struct Row {
        qint64 rowid = 0;
        QVariantList values;
        bool deleted = false;
        bool stale = false;  // stored, but not read back yet
    };
    enum class Mode { None, AddNew, Edit };

    Recordset() = default;
    void load();
    int column(const QString& name) const;
    Row& currentRow();
    QVariantList readRow(qint64 rowid) const;
    void reread(Row& row);

    std::shared_ptr<Database> db_;
    sqlite3_stmt* stmt_ = nullptr;        // the query, until its rows are read
    sqlite3_stmt* deleteStmt_ = nullptr;  // kept: a set is often deleted row by row
    QString table_;                       // empty for a set that can only be read
    QStringList columns_;
    QHash<QString, int> columnIndex_;  // by lower-case name
    bool loaded_ = false;
    std::vector<Row> rows_;
    size_t pos_ = 0;
    Mode mode_ = Mode::None;
    QMap<int, QVariant> pending_;
};

}  // namespace platform
