/*
 * Runs the dial host against real DBF tables in a temporary folder, as stations and the phone host
 * share them. The fixture writes fstatus with four rows, and tfstatus is absent until a test
 * creates it. Tests ask for the call waiting for an extension, or dial, which adds a request row
 * to both tables. The last test runs two dialling threads and a polling reader on the same files
 * at once.
 */
#include "core/clock.h"
#include "data/dbf.h"
#include "platform/dial_host.h"
#include "support/testing.h"

#include <QTemporaryDir>

#include <atomic>
#include <thread>

namespace zf {
namespace {

using testing::ElementsAre;

constexpr TextField callid{"callid", type::text(20)};
constexpr TextField telidno{"telidno", type::text(10)};
constexpr TextField wstatus{"wstatus", type::text(1)};
constexpr DateField datadate{"datadate", type::date};
constexpr TextField ttime{"ttime", type::text(5)};
constexpr TextField datem{"datem", type::text(14)};

/// The host's folder, with its status table as the host left it.
class DialHostTables : public testing::Test {
protected:
    DialHostTables()
    {
        Records rows{Shape{callid, telidno, wstatus, datadate, ttime, datem}};
        // Status 1 marks a waiting call. 0244 has status 2 and the earliest moment, so it would be
        // the answer for extension 1 if the status were ignored.
        for (const auto& [number, extension, status, moment] : {std::tuple{"0211", "12", "1", "103001"},
                                                                {"0222", "1", "1", "103010"},
                                                                {"0233", "", "1", "103020"},
                                                                {"0244", "1", "2", "103000"}})
            rows.append().set(callid, number).set(telidno, extension).set(wstatus, status).set(datem, moment);
        writeDbf(table("fstatus"), rows);
    }

    QString table(const QString& name) const { return folder_.filePath(name + ".dbf"); }
    QString folder() const { return folder_.path() + "/"; }

    // Leaves out datem, a column that tfstatus lacks, so that rows of both tables can be compared
    // as the same text.
    static QStringList rowsOf(const QString& path)
    {
        QStringList texts;
        for (const Record& row : readDbf(path))
            texts << QStringList{row[callid], row[telidno], row[wstatus], row.value(datadate).toText(), row[ttime]}
                         .join(u'|');
        return texts;
    }

private:
    QTemporaryDir folder_;
};

TEST_F(DialHostTables, AStationTakesTheEarliestCallForItsWholeExtensionOrForNoneInParticular)
{
    // Extension 1 must not match 12, or 0211 would come first. An empty extension takes the
    // earliest call of all, and 3, which has no call of its own, gets 0233, the one without an
    // extension.
    for (const auto& [extension, number] : {std::pair{"1", "0222"}, {" 12 ", "0211"}, {"", "0211"}, {"3", "0233"}})
        EXPECT_EQ(dialHost().waitingCall(folder(), extension), number) << extension;
    EXPECT_EQ(dialHost().waitingCall(folder() + "elsewhere/", "1"), std::nullopt)
        << "no table is no call, and no error";
}

TEST_F(DialHostTables, ACallIsRungThroughBothTablesOrNeither)
{
    // The request's time is expected as 09:05: the 40 seconds are cut off, not rounded up.
    clock::fix(QDateTime({2024, 5, 24}, {9, 5, 40}));
    EXPECT_FALSE(dialHost().dial(folder(), "0223", "12"));
    EXPECT_EQ(rowsOf(table("fstatus")).size(), 4);

    writeDbf(table("tfstatus"), Records{Shape{callid, telidno, wstatus, datadate, ttime}});
    EXPECT_TRUE(dialHost().dial(folder(), "0223", "12"));
    // An empty number succeeds without adding a row, so fstatus ends at five: the fixture's four
    // and the one for 0223.
    EXPECT_TRUE(dialHost().dial(folder(), "", "12"));
    clock::fix(std::nullopt);
    EXPECT_EQ(rowsOf(table("fstatus")).size(), 5);
    EXPECT_EQ(rowsOf(table("fstatus")).front(), "0211|12|1||") << "the host's rows stay";
    EXPECT_EQ(rowsOf(table("fstatus")).back(), "0223|12|2|2024-05-24|09:05");
    EXPECT_THAT(rowsOf(table("tfstatus")), ElementsAre("0223|12|2|2024-05-24|09:05"));
}

TEST_F(DialHostTables, StationsDiallingAtOnceEachKeepTheirRequestsWhileTheHostReadsOn)
{
    writeDbf(table("tfstatus"), Records{Shape{callid, telidno, wstatus, datadate, ttime}});
    constexpr int requests = 200;
    // Each thread lowers this after its last request, and zero ends the polling loop below.
    std::atomic<int> stationsDialling = 2;
    QString readingFailed;
    // Each dial opens the tables anew, as another workstation would.
    const auto station = [&](const QString& extension) {
        for (int request = 0; request < requests; ++request)
            dialHost().dial(folder(), QString("09%1").arg(request), extension);
        --stationsDialling;
    };
    std::thread first(station, "21");
    std::thread second(station, "22");
    int reads = 0;
    while (stationsDialling > 0 && readingFailed.isEmpty()) {
        // The requests carry status 2 and extensions 21 and 22, so the call waiting for extension
        // 1 stays the same throughout.
        readingFailed = test::errorOf([&] { EXPECT_EQ(dialHost().waitingCall(folder(), "1"), "0222"); });
        ++reads;
    }
    // Joined even when polling stopped early on an error, because destroying a thread that is
    // still joinable ends the whole program.
    first.join();
    second.join();
    EXPECT_EQ(readingFailed, "");
    EXPECT_GT(reads, 1) << "the host's polls are not held up by the requests";

    for (const char* name : {"fstatus", "tfstatus"}) {
        QStringList rung;
        for (const QString& row : rowsOf(table(name)))
            if (row.section(u'|', 2, 2) == "2" && row.section(u'|', 1, 1).startsWith("2"))
                rung << row.section(u'|', 1, 1) + ":" + row.section(u'|', 0, 0);
        EXPECT_EQ(rung.size(), 2 * requests) << name;
        // Both threads dial 090 to 09199, so the extension in front keeps 21:090 and 22:090 apart.
        // A repeated entry would mean that a request was written twice.
        EXPECT_EQ(rung.removeDuplicates(), 0) << name;
    }
    EXPECT_EQ(rowsOf(table("fstatus")).size(), 4 + 2 * requests) << "the host's own rows stay";
}

} // namespace
} // namespace zf
