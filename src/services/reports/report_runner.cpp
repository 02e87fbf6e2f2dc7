#include "services/reports/report_runner.h"

#include "core/clock.h"
#include "report/engine/pagination.h"
#include "report/engine/painting.h"
#include "report/layout/layout_file.h"
#include "services/look_up.h"
#include "services/messages.h"
#include "services/reports/printers.h"
#include "services/session.h"
#include "services/settings/settings.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

namespace zf {
namespace {

std::function<void(const Report&, const Output&, const report::Document&)> interceptor;

/// What every layout may print without being given it.
ReportVariables firmsVariables()
{
    ReportVariables variables{
        {"_xtoday", workingDate()},    {"_time", clock::now().toString("HH:mm")},
        {"_xnowuser", session().user}, {"cqtydec", quantityDecimals()},
        {"cpridec", priceDecimals()},  {"camodec", amountDecimals()},
        {"cqtypic", quantityMask()},   {"cpripic", priceMask()},
        {"camopic", amountMask()},     {"_discountdec", discountDecimals()},
    };
    for (const Global& global :
         {setting::companyName, setting::companyAddress, setting::companyTelephone, setting::companyFax,
          setting::companyMail, setting::companyWebsite, setting::companyEnglishName, setting::companyEnglishAddress1,
          setting::companyEnglishAddress2})
        variables[QLatin1String(global.name.data(), global.name.size())] = settings().text(global).trimmed();
    return variables;
}

} // namespace

report::Document layOut(const Report& report)
{
    report::Source source{report.rows, firmsVariables(), report.master, dateStyle(),
                          [](const Field& key, const Value& value) { return lookUp(key, value); }};
    for (const auto& [name, value] : report.variables)
        source.variables[name.toLower()] = value;

    Progress progress(bilingual("報表資料整理中", "Report data compilation"));
    return report::paginate(report::loadLayout(report.layout), source, [&] { progress.advance(); });
}

bool runReport(const Report& report, const Output& output)
{
    return guarded([&] {
        const report::Document document = layOut(report);
        if (interceptor)
            return interceptor(report, output, document);
        if (output.mode == OutputMode::Printer)
            return printDocument(document, {output.firstPage, output.lastPage}, report.printer);
        QPrintPreviewDialog preview;
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, [&](QPrinter* printer) {
            printer->setFullPage(true);
            std::ignore = report::paintPages(*printer, document);
        });
        preview.exec();
    });
}

void interceptReports(std::function<void(const Report&, const Output&, const report::Document&)> take)
{
    interceptor = std::move(take);
}

} // namespace zf
