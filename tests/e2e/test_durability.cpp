// Durability under kill: a driver program plays matches through the real windows and reports each
// end after its Next End has returned; it is killed with SIGKILL at random moments, again and again,
// on one match database. After every kill the file is whole, holds every end reported and no end
// twice, and the program starts on it again.

#include <cstdio>
#include <random>
#include <set>
#include <tuple>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "tools/EmptyDatabase.h"

namespace {

using StoredEnd = std::tuple<int, int, int, int>;  // match number, end, red points, blue points

class Database {
public:
    explicit Database(const QString& path) {
        // Read and write: a kill inside a commit leaves a hot journal, which the first reader must
        // roll back, as the program's next start would.
        sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    }
    ~Database() { sqlite3_close(db_); }
    QString integrity() const {
        QString result;
        query("PRAGMA integrity_check", [&](sqlite3_stmt* st) {
            result += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        });
        return result;
    }
    // Every regular end stored, and how often.
    std::multiset<StoredEnd> ends() const {
        std::multiset<StoredEnd> all;
        query("SELECT KampNr, OmgangNr, RPoeng, BPoeng FROM VemrikSystem WHERE TieBreak = 0",
              [&](sqlite3_stmt* st) {
                  all.emplace(sqlite3_column_int(st, 0), sqlite3_column_int(st, 1), sqlite3_column_int(st, 2),
                              sqlite3_column_int(st, 3));
              });
        return all;
    }

private:
    template <class F>
    void query(const char* sql, F&& row) const {
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db_, sql, -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) row(st);
        EXPECT_EQ(rc, SQLITE_DONE) << sqlite3_errmsg(db_);
        sqlite3_finalize(st);
    }
    sqlite3* db_ = nullptr;
};

// The lines the driver printed, each a whole line.
QStringList lines(QProcess& process) {
    QStringList all;
    while (process.canReadLine()) all << QString::fromUtf8(process.readLine()).trimmed();
    return all;
}

TEST(Durability, KilledAtRandomMomentsTheDatabaseKeepsEveryReportedEndOnce) {
    QTemporaryDir folder;
    const QString database = folder.filePath(QStringLiteral("Boccia_Vemrik.vrk"));
    ASSERT_TRUE(createEmptyMatchDatabase(database));

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    std::set<StoredEnd> reported;
    constexpr int kKills = 20;
    for (int run = 0; run <= kKills; ++run) {
        QProcess driver;
        driver.setProcessChannelMode(QProcess::SeparateChannels);
        const bool last = run == kKills;
        // The last run plays one whole match to its end: the program still works on the file.
        QStringList arguments{folder.path()};
        if (last) arguments << QStringLiteral("1");
        driver.start(QStringLiteral(MATCH_DRIVER), arguments);
        ASSERT_TRUE(driver.waitForStarted(10000));
        ASSERT_TRUE(driver.waitForReadyRead(20000))
            << "run " << run << " did not start: " << driver.readAllStandardError().toStdString();
        QStringList said;
        if (last) {
            ASSERT_TRUE(driver.waitForFinished(60000));
            EXPECT_EQ(driver.exitCode(), 0) << driver.readAllStandardError().toStdString();
        } else {
            // From "ready" on, a match takes some hundred milliseconds: the kill lands anywhere in
            // the first few matches, also inside a Next End.
            QElapsedTimer clock;
            clock.start();
            const int killAfter = static_cast<int>(random() % 1500);
            while (clock.elapsed() < killAfter && driver.state() == QProcess::Running)
                driver.waitForReadyRead(10);
            driver.kill();  // SIGKILL: no handler runs, nothing is flushed or closed
            driver.waitForFinished(10000);
        }
        said = lines(driver);
        if (last) {
            EXPECT_EQ(said.filter(QStringLiteral("stored ")).size(), 4) << "the whole last match";
        }
        ASSERT_FALSE(said.isEmpty());
        EXPECT_EQ(said.front(), QStringLiteral("ready")) << "run " << run;
        for (const QString& line : said) {
            EXPECT_FALSE(line.startsWith(QStringLiteral("critical")))
                << "run " << run << ": " << line.toStdString();
            const QStringList w = line.split(QLatin1Char(' '));
            if (w.size() == 5 && w[0] == QStringLiteral("stored"))
                reported.emplace(w[1].toInt(), w[2].toInt(), w[3].toInt(), w[4].toInt());
        }

        const Database db(database);
        ASSERT_EQ(db.integrity(), QStringLiteral("ok")) << "run " << run;
        const std::multiset<StoredEnd> stored = db.ends();
        for (const StoredEnd& end : reported)
            EXPECT_EQ(stored.count(end), 1u)
                << "run " << run << ": match " << std::get<0>(end) << " end " << std::get<1>(end);
        std::set<std::pair<int, int>> seen;
        for (const StoredEnd& end : stored)
            EXPECT_TRUE(seen.emplace(std::get<0>(end), std::get<1>(end)).second)
                << "run " << run << ": match " << std::get<0>(end) << " end " << std::get<1>(end)
                << " stored twice";
    }
    std::printf("%d kills, %zu ends reported and found stored once each\n", kKills, reported.size());
}

}  // namespace
