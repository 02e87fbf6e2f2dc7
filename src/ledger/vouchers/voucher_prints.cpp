#include "framework/report_window.h"
#include "ledger/lookups.h"
#include "ledger/vouchers/voucher_print.h"
#include "ledger/windows.h"

namespace zf {
namespace {

using ledger::VoucherForm;

/// `paccfmt`: the voucher that the voucher window shows.
class VoucherPrint : public ReportWindow {
public:
    explicit VoucherPrint(const Opening& opening) : ReportWindow(opening, "傳票列印視窗")
    {
        number_.setValue(opening.key);
        bar["prgsetbtn"].withdraw();
        setBody(Form{{Row{number_, Stretch{}}}});
    }

private:
    void run(const Output& output) override { printVoucher(number_.text(), VoucherForm::Chosen, output); }

    Input& number_ = input("getkey1", "傳票編號", acc::accno.type).readOnly();
};

/// `ppriacc`: each voucher of a range of numbers as a document of its own.
class ContinuousVoucherPrint : public ReportWindow {
public:
    explicit ContinuousVoucherPrint(const Opening& opening) : ReportWindow(opening, "連續傳票列印")
    {
        range_.startingWithAllOf(acc::accno);
        setBody(Form{{range_}});
    }

private:
    void run(const Output& output) override
    {
        const Records vouchers =
            db().query("SELECT accno FROM acc" + where(range_.covers(acc::accno)) + "ORDER BY" + rowIdOf(acc::table));
        for (const Record& voucher : vouchers) {
            if (!printVoucher(voucher[acc::accno], VoucherForm::Continuous, output))
                return;
        }
    }

    Range& range_ = add<Range>("pchoice_w1", "傳票代號 從", lookups::voucher);
};

} // namespace

void ledger::registerVoucherPrints()
{
    const auto sampleVoucher = [] { return Opening{.key = db().first(acc::table)[acc::accno]}; };
    registerWindow<VoucherPrint>("paccfmt", {.sample = sampleVoucher});
    registerWindow<ContinuousVoucherPrint>("ppriacc");
}

} // namespace zf
