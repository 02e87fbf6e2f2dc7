#pragma once

#include "services/reports/report_runner.h"

#include <QImage>

namespace zf::test {

/// One run of a report.
struct Printed : Report {
    Output output;
    report::Document document;

    /// By its name in any case; empty when it was not given.
    Value variable(const QString& name) const;
    int pageCount() const { return document.pageCount(); }
    /// What is printed, line by line, with '|' between the texts of a line: "A01|原子筆|1,200". Pages count from 1; 0
    /// is all of them.
    QStringList lines(int page = 0) const;
    /// All lines as one text.
    QString text() const { return lines().join(u'\n'); }
    QImage image(int page = 1) const;
};

/// While this lives, reports are laid out and kept instead of being printed, previewed or exported. A missing or
/// faulty layout still gives its message, and a name that the layout reads and the report does not give fails the
/// test, as after a variable was renamed on one side only. With ZF_PRINTS naming a folder, each first page is saved
/// there as a picture.
class PrintedReports {
public:
    /// Examples of layouts, run without the variables of any real report, may leave names unset.
    enum class Unset { Refused, Allowed };

    explicit PrintedReports(Unset unset = Unset::Refused);
    ~PrintedReports();
    PrintedReports(const PrintedReports&) = delete;
    PrintedReports& operator=(const PrintedReports&) = delete;

    int size() const { return static_cast<int>(runs_.size()); }
    bool empty() const { return runs_.empty(); }
    const Printed& operator[](int index) const { return runs_.at(index); }
    /// Throws when nothing was printed.
    const Printed& last() const;
    QStringList layouts() const;
    void clear() { runs_.clear(); }

    /// When not empty, the printer fails with these words and keeps nothing, as one that is off or out of paper.
    QString jamsWith;

private:
    std::vector<Printed> runs_;
};

} // namespace zf::test
