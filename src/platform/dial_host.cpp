/*
 * Exchanges calls with the telephone host through dBASE tables in a shared folder. waitingCall()
 * reads the status table and picks the earliest call for an extension; dial() appends a request to
 * both tables. Calls and requests share the status table and differ by wstatus. Nothing is kept
 * between calls, so the folder and the extension are given each time.
 */
#include "platform/dial_host.h"

#include "core/clock.h"
#include "data/dbf.h"
#include "platform/paths.h"

#include <QFileInfo>

namespace zf {
namespace {

namespace status {
constexpr TextField callid{"callid", type::text(30)};
constexpr TextField telidno{"telidno", type::text(10)};
constexpr TextField wstatus{"wstatus", type::text(1)};
constexpr DateField datadate{"datadate", type::date};
constexpr TextField ttime{"ttime", type::text(5)};
/// Written by the host, in a form of its own that sorts as the calls came.
constexpr TextField datem{"datem", type::text(20)};
} // namespace status

// Values of wstatus: the first marks a call that waits, the second a request to ring, written by
// dial().
constexpr auto incoming = "1";
constexpr auto makeCall = "2";

class SharedTables : public DialHost {
public:
    std::optional<QString> waitingCall(const QString& folder, const QString& extension) override
    {
        const QString path = table(folder, "fstatus");
        if (!QFileInfo::exists(path))
            return std::nullopt;
        const QString own = extension.trimmed();
        // Points into rows, which must stay unchanged until the answer has been read.
        const Record* first = nullptr;
        const Records rows = readDbf(path);
        for (const Record& row : rows) {
            const QString to = textOf(row, status::telidno);
            // For extension "12", rows sent to "12" or to a blank extension pass, and one for "15"
            // does not. Only a strictly earlier row replaces the one held, so among equal times
            // the row nearest the top wins.
            if (textOf(row, status::wstatus) == incoming && (own.isEmpty() || to.isEmpty() || to == own) &&
                (!first || earlier(row, *first)))
                first = &row;
        }
        return first ? textOf(*first, status::callid) : QString();
    }

    bool dial(const QString& folder, const QString& number, const QString& extension) override
    {
        const QStringList paths{table(folder, "fstatus"), table(folder, "tfstatus")};
        // Both are tested before anything is written, so a missing second table leaves no request
        // in the first alone.
        if (!std::ranges::all_of(paths, [](const QString& path) { return QFileInfo::exists(path); }))
            return false;
        if (number.isEmpty())
            return true;
        // Read once, so that the date and the time cannot fall on different sides of midnight.
        const QDateTime now = clock::now();
        // Leaves out datem, which is the host's to write.
        Record request{Shape{status::callid, status::telidno, status::wstatus, status::datadate, status::ttime}};
        request.set(status::callid, number)
            .set(status::telidno, extension)
            .set(status::wstatus, makeCall)
            .set(status::datadate, now.date())
            .set(status::ttime, now.time().toString("hh:mm"));
        for (const QString& path : paths)
            appendDbf(path, request);
        return true;
    }

private:
    static QString table(const QString& folder, const QString& name)
    {
        return resolvePath(folder.trimmed() + name + ".dbf");
    }

    /// Trimmed; empty when the host's table lacks the field.
    static QString textOf(const Record& row, const Field& field)
    {
        return row.has(field) ? row.value(field).toText().trimmed() : QString();
    }

    static bool earlier(const Record& row, const Record& than)
    {
        return textOf(row, status::datem) < textOf(than, status::datem);
    }
};

} // namespace

DialHost& dialHost()
{
    return facility<DialHost, SharedTables>();
}

} // namespace zf
