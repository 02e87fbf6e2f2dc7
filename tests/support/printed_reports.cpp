/*
 * Keeps the reports run while a PrintedReports lives and reads their pages back as text or
 * pictures. The constructor hands interceptReports() a callback that stores report, output and
 * document as one run, and the accessors work on those stored runs.
 */
#include "support/printed_reports.h"

#include "report/engine/painting.h"

#include <QDir>

#include <gtest/gtest.h>

namespace zf::test {

Value Printed::variable(const QString& name) const
{
    for (const auto& [given, value] : variables) {
        if (given.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QStringList Printed::lines(int page) const
{
    QStringList all;
    for (const report::Page& each : (page > 0 ? document.excerpt(page, page) : document).pages) {
        for (const auto& line : report::linesOf(each)) {
            QStringList texts;
            for (const report::Mark* mark : line)
                texts << mark->text;
            all << texts.join(u'|');
        }
    }
    return all;
}

QImage Printed::image(int page) const
{
    // Pages count from 1 here but from 0 in pageImage(), so page 1 asks for index 0.
    return report::pageImage(document, page - 1);
}

PrintedReports::PrintedReports(Unset unset)
{
    interceptReports([this, unset](const Report& report, const Output& output, const report::Document& document) {
        if (!jamsWith.isEmpty())
            throw Error(jamsWith);
        runs_.push_back({report, output, document});
        if (unset == Unset::Refused && !document.unsetNames.isEmpty()) {
            QStringList names = document.unsetNames.values();
            names.sort();
            ADD_FAILURE() << report.layout.toStdString()
                          << " reads what nobody gives: " << names.join(", ").toStdString();
        }
        // Runs of one layout share a file name, so a later picture replaces the earlier.
        if (const QString folder = qEnvironmentVariable("ZF_PRINTS"); !folder.isEmpty() && document.pageCount() > 0)
            last().image().save(QDir(folder).filePath(report.layout + ".png"));
    });
}

PrintedReports::~PrintedReports()
{
    // The callback holds `this`, so it must not outlive the object.
    interceptReports({});
}

// The reference holds only until the next run or clear(), since a growing vector may move its
// elements.
const Printed& PrintedReports::last() const
{
    if (runs_.empty())
        throw Error("nothing was printed");
    return runs_.back();
}

QStringList PrintedReports::layouts() const
{
    QStringList names;
    for (const Printed& run : runs_)
        names << run.layout;
    return names;
}

} // namespace zf::test
