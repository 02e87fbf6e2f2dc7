/*
 * Registers the report windows for vouchers. `VoucherPrint` serves three of them: it shows the
 * number it was opened with and passes it to the print function of its kind.
 * `ContinuousVoucherPrint` takes a range of numbers and prints the matching `acc` vouchers one
 * after another. Layouts and data are left to the functions they call.
 */
#include "framework/report_window.h"
#include "ledger/lookups.h"
#include "ledger/vouchers/voucher_print.h"
#include "ledger/windows.h"

namespace zf {
namespace {

using ledger::VoucherForm;

/// How a voucher window's print is told from another's.
struct PrintOfShown {
    QString caption;
    // Returns nothing, so functions that return a bool fit as well; their result is dropped.
    std::function<void(const QString& number, const Output& output)> print;
    // When false, the button `prgsetbtn` is taken off the bar.
    bool adjustable;
};

/// `paccfmt` and `pcashacc`: the voucher that the voucher window shows.
class VoucherPrint : public ReportWindow {
public:
    VoucherPrint(const Opening& opening, const PrintOfShown& kind) : ReportWindow(opening, kind.caption), kind_(kind)
    {
        // The key is the only source of the number, as the field is read-only.
        number_.setValue(opening.key);
        if (!kind.adjustable)
            bar["prgsetbtn"].withdraw();
        setBody(Form{{Row{number_, Stretch{}}}});
    }

private:
    void run(const Output& output) override { kind_.print(number_.text(), output); }

    PrintOfShown kind_;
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
        // The numbers are all read before the first voucher is printed. They come in the order of
        // the table's rows, which need not be that of the numbers.
        const Records vouchers =
            db().query("SELECT accno FROM acc" + where(range_.covers(acc::accno)) + "ORDER BY" + rowIdOf(acc::table));
        for (const Record& voucher : vouchers) {
            // A failed print ends the run: if the third of five fails, the fourth and fifth are
            // not tried.
            if (!printVoucher(voucher[acc::accno], VoucherForm::Continuous, output))
                return;
        }
    }

    Range& range_ = add<Range>("pchoice_w1", "傳票代號 從", lookups::voucher);
};

} // namespace

void ledger::registerVoucherPrints()
{
    // A function, so the first voucher is looked up when a sample is asked for.
    const auto sampleVoucher = [] { return Opening{.key = db().first(acc::table)[acc::accno]}; };
    registerDescribed<VoucherPrint>("paccfmt",
                                    PrintOfShown{"傳票列印視窗",
                                                 [](const QString& number, const Output& output) {
                                                     // `printVoucher` also takes a form, so it needs this
                                                     // wrapper; the other two are passed as they are.
                                                     printVoucher(number, VoucherForm::Chosen, output);
                                                 },
                                                 false},
                                    {.sample = sampleVoucher});
    registerDescribed<VoucherPrint>(
        "pcashacc", PrintOfShown{"現金傳票列印視窗", printCashVoucher, true},
        {.sample = [] { return Opening{.key = db().first(cashacc::table)[cashacc::accno]}; }});
    registerDescribed<VoucherPrint>("phacc", PrintOfShown{"歷史傳票列印視窗", printPastVoucher, true},
                                    {.sample = [] { return Opening{.key = db().first(hacc::table)[hacc::accno]}; }});
    registerWindow<ContinuousVoucherPrint>("ppriacc");
}

} // namespace zf
