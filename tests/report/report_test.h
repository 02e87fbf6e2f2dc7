/*
 * Gives report tests their rows and a short way from a layout string to a finished document:
 * reportOf() saves the layout and names it in a Report, and print() lays that out at once. part()
 * and useTool() reach into the dialog in front.
 */
#pragma once

#include "core/files.h"
#include "support/clerk.h"
#include "support/printed_reports.h"
#include "support/workbooks.h"

#include <QAction>

namespace zf::test {

/// Runs layouts that the test writes itself.
class ReportTest : public WindowTest {
protected:
    /// Customer A has slips S1 (two lines) and S2, customer B has S3.
    static Records sales()
    {
        // The slip total is added to the shape of the rows and repeated on each row of its slip,
        // so S1 carries 58 + 2,000 = 2,058 twice. It is entered by hand and has to follow any
        // change of quantity or price.
        Records rows(Shape(opitem::table).with({outp::tamount}));
        const auto add = [&](const char* customer, const char* slip, const char* code, int quantity, Decimal price,
                             int slipTotal) {
            Record& row = rows.append().set(opitem::ctmno, customer).set(opitem::tradeno, slip);
            row.set(opitem::goodno, code).set(opitem::tradeqty, quantity).set(opitem::saleprice, price);
            row.set(outp::tamount, slipTotal).set(opitem::tradedate, today());
        };
        add("A", "S1", "G1", 50, 1.15_d, 2058);
        add("A", "S1", "G2", 2, 1000, 2058);
        add("A", "S2", "G1", 1, 10, 10);
        add("B", "S3", "G2", 3, 100, 300);
        return rows;
    }

    /// Rows whose `tradeqty` is 1, 2, 3 …
    static Records numbered(int count)
    {
        Records rows(opitem::table);
        for (int number = 1; number <= count; ++number)
            rows.append().set(opitem::goodno, "貨品" + QString::number(number)).set(opitem::tradeqty, number);
        return rows;
    }

    /// In the plain dialog that is in front.
    template <class Part>
    static Part& part(const QString& name)
    {
        Part* found = frontWidget().findChild<Part*>(name);
        // Throwing names the part and the dialog, where using a null pointer would crash the whole
        // test program.
        if (!found)
            throw Error("no " + name + " in " + frontWidget().objectName());
        return *found;
    }

    void useTool(const QString& name)
    {
        // The action is looked up before run() starts, so a missing tool fails right here in the
        // test.
        run([action = &part<QAction>(name)] { action->trigger(); });
    }

    Report reportOf(const QByteArray& layout, const Records& rows, const ReportVariables& variables = {}) const
    {
        // The same file is overwritten on each call and the report holds only its name, so lay one
        // report out before making the next.
        writeFile(path("rpt/rptest.json"), layout);
        return {"rptest", rows, variables};
    }

    Printed print(const QByteArray& layout, const Records& rows, const ReportVariables& variables = {}) const
    {
        const Report report = reportOf(layout, rows, variables);
        return {report, {}, layOut(report)};
    }
};

} // namespace zf::test
