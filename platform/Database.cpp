#include "platform/Database.h"

#include <sqlite3.h>

#include <limits>
#include <utility>

#include <QFile>
#include <QFileInfo>

#include "platform/Errors.h"

namespace platform {
namespace {

struct StmtDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtDeleter>;

// Resets a kept statement when the scope ends, so it holds nothing between uses.
struct StmtReset {
    sqlite3_stmt* s;
    ~StmtReset() { sqlite3_reset(s); }
};

// "SELECT * FROM <table> <rest>": the table's name and the rest of the statement, for no other
// statement. The keywords in any case with blanks around them; the name is letters, digits and
// underscores (ASCII). Read by hand: the first regular expression of a run costs more than the
// query it would look at.
bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}
bool isWordCharacter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
}
std::optional<std::pair<QString, QString>> plainSelect(const QString& sql) {
    if (!sql.isValidUtf16()) return std::nullopt;  // read as it stands, as any other statement
    qsizetype i = 0;
    auto blanks = [&] {
        const qsizetype start = i;
        while (i < sql.size() && isBlank(sql[i])) ++i;
        return i > start;
    };
    auto word = [&](QLatin1StringView expected) {
        if (sql.mid(i, expected.size()).compare(expected, Qt::CaseInsensitive) != 0) return false;
        i += expected.size();
        return true;
    };
    blanks();
    if (!word(QLatin1StringView("select")) || !blanks() || !word(QLatin1StringView("*")) || !blanks() ||
        !word(QLatin1StringView("from")) || !blanks())
        return std::nullopt;
    const qsizetype start = i;
    while (i < sql.size() && isWordCharacter(sql[i])) ++i;
    if (i == start) return std::nullopt;
    return std::make_pair(sql.mid(start, i - start), sql.mid(i));
}

QString quoteName(const QString& name) {
    QString q = name;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

Stmt prepare(const Database& db, const QString& sql) {
    sqlite3_stmt* s = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db.handle(), text.constData(), int(text.size()), &s, nullptr) != SQLITE_OK) {
        sqlite3_finalize(s);
        db.fail();
    }
    return Stmt(s);
}

void bindValue(const Database& db, sqlite3_stmt* s, int index, const QVariant& v) {
    int rc = SQLITE_OK;
    if (!v.isValid() || v.isNull()) {
        rc = sqlite3_bind_null(s, index);
    } else {
        switch (v.typeId()) {
            case QMetaType::Bool:
                // Yes/no values are stored as the old engine stored them: -1 for yes, 0 for no.
                rc = sqlite3_bind_int(s, index, v.toBool() ? -1 : 0);
                break;
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::Long:
            case QMetaType::ULong:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Char:
            case QMetaType::SChar:
            case QMetaType::UChar:
                rc = sqlite3_bind_int64(s, index, v.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(s, index, v.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray b = v.toByteArray();
                rc = sqlite3_bind_blob64(s, index, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
                break;
            }
            default: {
                if (!v.canConvert<QString>())
                    throw RuntimeError(
                        QStringLiteral("A value of type %1 cannot be stored").arg(v.typeName()));
                // An empty text is stored as an empty text, not as no value.
                const QByteArray t = v.toString().toUtf8();
                rc = sqlite3_bind_text64(s, index, t.isNull() ? "" : t.constData(), sqlite3_uint64(t.size()),
                                         SQLITE_TRANSIENT, SQLITE_UTF8);
                break;
            }
        }
    }
    if (rc != SQLITE_OK) db.fail();
}

void bindAll(const Database& db, sqlite3_stmt* s, const QVariantList& params) {
    if (sqlite3_bind_parameter_count(s) != params.size())
        throw RuntimeError(QStringLiteral("The query takes %1 values, %2 were given")
                               .arg(sqlite3_bind_parameter_count(s))
                               .arg(params.size()));
    for (int i = 0; i < params.size(); ++i) bindValue(db, s, i + 1, params[i]);
}

QVariant columnValue(sqlite3_stmt* s, int col) {
    switch (sqlite3_column_type(s, col)) {
        case SQLITE_INTEGER: {
            const qint64 v = sqlite3_column_int64(s, col);
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                return QVariant(int(v));
            return QVariant(qlonglong(v));
        }
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(s, col));
        case SQLITE_TEXT:
            return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, col)),
                                              sqlite3_column_bytes(s, col)));
        case SQLITE_BLOB:
            return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(s, col)),
                                       sqlite3_column_bytes(s, col)));
        default:
            return QVariant();
    }
}

// Steps a statement that returns no rows to its end.
void run(const Database& db, sqlite3_stmt* s) {
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) db.fail();
}

}  // namespace

// ---- Database ----

std::shared_ptr<Database> Database::open(const QString& path, Access access,
                                         const std::function<void(const Database&)>& check) {
    const QFileInfo info(path);
    if (!info.exists()) throw RuntimeError(QStringLiteral("The file does not exist."));
    if (!info.isFile()) throw RuntimeError(QStringLiteral("This is not a file."));

    // Never SQLITE_OPEN_CREATE: the program works only on a database that is there.
    const int flags = (access == Access::ReadWrite ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY);
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, flags, nullptr);
    std::shared_ptr<Database> db(new Database(raw, path));
    if (rc != SQLITE_OK) {
        if (!raw) throw RuntimeError(QString::fromUtf8(sqlite3_errstr(rc)));
        db->fail();
    }
    sqlite3_extended_result_codes(raw, 1);
    db->setBusyTimeout(2000);

    // Reading the schema tells a database from any other file.
    Stmt schema = prepare(*db, QStringLiteral("SELECT count(*) FROM sqlite_master"));
    if (sqlite3_step(schema.get()) != SQLITE_ROW) db->fail();
    schema.reset();

    if (access == Access::ReadWrite && db->isReadOnly())
        throw RuntimeError(QStringLiteral("The file can only be read, not written."));
    if (check) check(*db);

    if (access == Access::ReadWrite) {
        // A rollback journal, also for a file that arrives in write-ahead-log mode: it is switched,
        // so that every commit lands in the database file itself and that one file, copied or
        // carried away, holds every stored record. While another program holds such a file open
        // the switch cannot be made and is not waited for: the file keeps its log, and full sync
        // still makes each commit durable when it returns, in the log beside the file.
        db->setBusyTimeout(0);
        Stmt journal = prepare(*db, QStringLiteral("PRAGMA journal_mode=DELETE"));
        sqlite3_step(journal.get());
        journal.reset();
        db->setBusyTimeout(2000);
    }
    // A change is on disk when the call returns, and one cut short by a crash is rolled back at the
    // next open. Not left to the engine's default, which a build of it may set otherwise.
    db->exec(QStringLiteral("PRAGMA synchronous=FULL"));
    return db;
}

Database::~Database() {
    sqlite3_close_v2(db_);
}

bool Database::isReadOnly() const {
    return sqlite3_db_readonly(db_, "main") == 1;
}

void Database::fail(const QString& context) const {
    QString msg = QString::fromUtf8(sqlite3_errmsg(db_));
    if (!msg.isEmpty()) msg[0] = msg[0].toUpper();
    if (!msg.endsWith(QLatin1Char('.'))) msg += QLatin1Char('.');
    throw RuntimeError(context.isEmpty() ? msg : context + QStringLiteral(": ") + msg);
}

void Database::requireTable(const QString& table, const QStringList& fields) const {
    Stmt s = prepare(*this, QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    bindAll(*this, s.get(), {table});
    QStringList present;
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW)
        present
            << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0))).toLower();
    if (rc != SQLITE_DONE) fail();
    if (present.isEmpty()) throw RuntimeError(QStringLiteral("The table %1 does not exist.").arg(table));
    QStringList missing;
    for (const QString& f : fields)
        if (!present.contains(f.toLower())) missing << f;
    if (!missing.isEmpty())
        throw RuntimeError(QStringLiteral("The table %1 lacks the fields %2.")
                               .arg(table, missing.join(QStringLiteral(", "))));
}

void Database::setBusyTimeout(int milliseconds) {
    sqlite3_busy_timeout(db_, milliseconds);
}

void Database::exec(const QString& sql, const QVariantList& params) {
    Stmt s = prepare(*this, sql);
    bindAll(*this, s.get(), params);
    run(*this, s.get());
}

void Database::transaction(const std::function<void()>& fn) {
    if (!sqlite3_get_autocommit(db_)) {
        fn();
        return;
    }
    // IMMEDIATE takes the write lock at once, so a lock held elsewhere fails before anything is done.
    exec(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        fn();
        exec(QStringLiteral("COMMIT"));
    } catch (...) {
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// ---- Recordset ----

std::shared_ptr<Recordset> Recordset::open(std::shared_ptr<Database> db, const QString& sql,
                                           const QVariantList& params) {
    if (!db) throw RuntimeError(QStringLiteral("No database is open."));
    std::shared_ptr<Recordset> rs(new Recordset());
    rs->db_ = db;

    // "SELECT * FROM <table> ..." is read with each row's rowid in front, so that the row can be
    // changed or deleted later.
    QString text = sql;
    if (const auto plain = plainSelect(sql)) {
        rs->table_ = plain->first;
        text = QStringLiteral("SELECT rowid, * FROM ") + quoteName(rs->table_) + plain->second;
    }
    Stmt s = prepare(*db, text);
    bindAll(*db, s.get(), params);
    const int first = rs->isUpdatable() ? 1 : 0;
    for (int c = first; c < sqlite3_column_count(s.get()); ++c) {
        const QString name = QString::fromUtf8(sqlite3_column_name(s.get(), c));
        rs->columnIndex_.insert(name.toLower(), int(rs->columns_.size()));
        rs->columns_ << name;
    }
    rs->stmt_ = s.release();
    return rs;
}

Recordset::~Recordset() {
    sqlite3_finalize(stmt_);
    sqlite3_finalize(deleteStmt_);
}

void Recordset::load() {
    if (loaded_) return;
    const int first = isUpdatable() ? 1 : 0;
    const int count = int(columns_.size());
    int rc;
    std::vector<Row> rows;
    while ((rc = sqlite3_step(stmt_)) == SQLITE_ROW) {
        Row row;
        if (isUpdatable()) row.rowid = sqlite3_column_int64(stmt_, 0);
        row.values.reserve(count);
        for (int c = 0; c < count; ++c) row.values << columnValue(stmt_, c + first);
        rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        const StmtReset reset{stmt_};  // after the message is taken: the query can run again next use
        db_->fail();
    }
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    // Records this set added before its rows were read are among them already.
    rows_ = std::move(rows);
    pos_ = 0;
    loaded_ = true;
}

int Recordset::column(const QString& name) const {
    const auto it = columnIndex_.constFind(name.toLower());
    if (it == columnIndex_.constEnd())
        throw RuntimeError(QStringLiteral("The record set has no field %1.").arg(name));
    return it.value();
}

Recordset::Row& Recordset::currentRow() {
    load();
    if (pos_ >= rows_.size() || rows_[pos_].deleted) throw RuntimeError(QStringLiteral("No current record."));
    return rows_[pos_];
}

// After a stored change: the row as the table holds it now. A failed read leaves the row marked,
// and its fields are read again when they are asked for (failing then, never shown empty).
void Recordset::reread(Row& row) {
    skipOnFailure(QStringLiteral("Reading a stored record back"), [&] {
        row.values = readRow(row.rowid);
        row.stale = false;
    });
}

QVariantList Recordset::readRow(qint64 rowid) const {
    Stmt s = prepare(*db_, QStringLiteral("SELECT * FROM %1 WHERE rowid=?").arg(quoteName(table_)));
    bindAll(*db_, s.get(), {rowid});
    QVariantList values;
    const int rc = sqlite3_step(s.get());
    if (rc == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(s.get()); ++c) values << columnValue(s.get(), c);
    } else if (rc != SQLITE_DONE) {
        db_->fail();
    }
    return values;
}

void Recordset::addNew() {
    if (!isUpdatable()) throw RuntimeError(QStringLiteral("The record set cannot be updated."));
    mode_ = Mode::AddNew;
    pending_.clear();
}

void Recordset::edit() {
    if (!isUpdatable()) throw RuntimeError(QStringLiteral("The record set cannot be updated."));
    currentRow();
    mode_ = Mode::Edit;
    pending_.clear();
}

void Recordset::setField(const QString& name, const QVariant& value) {
    if (mode_ == Mode::None) throw RuntimeError(QStringLiteral("A field is set without AddNew or Edit."));
    pending_[column(name)] = value;
}

void Recordset::cancelUpdate() {
    mode_ = Mode::None;
    pending_.clear();
}

void Recordset::update() {
    if (mode_ == Mode::None) throw RuntimeError(QStringLiteral("Update without AddNew or Edit."));
    QStringList names;
    QVariantList values;
    for (auto it = pending_.constBegin(); it != pending_.constEnd(); ++it) {
        names << quoteName(columns_[it.key()]);
        values << it.value();
    }
    const Mode mode = mode_;
    if (mode == Mode::AddNew) {
        QString sql;
        if (names.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteName(table_));
        } else {
            QStringList marks;
            for (qsizetype i = 0; i < names.size(); ++i) marks << QStringLiteral("?");
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(quoteName(table_), names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
        }
        db_->exec(sql, values);
        // Stored. Nothing after this point may report the change as failed.
        mode_ = Mode::None;
        pending_.clear();
        if (loaded_) {
            rows_.push_back(Row{sqlite3_last_insert_rowid(db_->handle()), {}, false, true});
            reread(rows_.back());
        }
        return;
    }

    Row& row = currentRow();
    if (!names.isEmpty()) {
        QStringList sets;
        for (const QString& n : names) sets << n + QStringLiteral("=?");
        values << row.rowid;
        db_->exec(QStringLiteral("UPDATE %1 SET %2 WHERE rowid=?")
                      .arg(quoteName(table_), sets.join(QLatin1Char(','))),
                  values);
        if (sqlite3_changes(db_->handle()) == 0)
            throw RuntimeError(QStringLiteral("The record has been deleted meanwhile."));
        row.stale = true;  // stored; what follows cannot make it a failure
        reread(row);
    }
    mode_ = Mode::None;
    pending_.clear();
}

void Recordset::deleteCurrent() {
    if (!isUpdatable()) throw RuntimeError(QStringLiteral("The record set cannot be updated."));
    Row& row = currentRow();
    cancelUpdate();
    // A record that is gone already (deleted elsewhere) is as good as deleted.
    if (!deleteStmt_)
        deleteStmt_ =
            prepare(*db_, QStringLiteral("DELETE FROM %1 WHERE rowid=?").arg(quoteName(table_))).release();
    const StmtReset reset{deleteStmt_};
    bindAll(*db_, deleteStmt_, {row.rowid});
    run(*db_, deleteStmt_);
    row.deleted = true;
}

void Recordset::moveNext() {
    load();
    if (pos_ >= rows_.size()) throw RuntimeError(QStringLiteral("No current record."));
    cancelUpdate();
    ++pos_;
    while (pos_ < rows_.size() && rows_[pos_].deleted) ++pos_;
}

bool Recordset::eof() {
    load();
    return pos_ >= rows_.size();
}

int Recordset::recordCount() {
    load();
    int n = 0;
    for (const Row& r : rows_)
        if (!r.deleted) ++n;
    return n;
}

QVariant Recordset::field(const QString& name) {
    const int c = column(name);
    if (mode_ != Mode::None && pending_.contains(c)) return pending_.value(c);
    if (mode_ == Mode::AddNew) return QVariant();
    Row& row = currentRow();
    if (row.stale) {
        row.values = readRow(row.rowid);
        row.stale = false;
    }
    return row.values.value(c);
}

}  // namespace platform
