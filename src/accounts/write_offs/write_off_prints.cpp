/*
 * Prints single write-off vouchers and rebuilds the settled amounts and offset marks of documents
 * and returns. VoucherWindow asks writeOffVoucher for a report and runs it if it has rows.
 * CheckWindow runs its two rebuilds in one transaction and reports success only if both went
 * through. CheckMenu opens the receipt or the payment check by its registered name. The voucher
 * and check windows take their side and wording from constants they hold by reference.
 */
#include "accounts/windows.h"
#include "accounts/write_offs/write_off_reports.h"
#include "framework/report_window.h"
#include "master/lookups.h"

namespace zf {
namespace {

struct VoucherWindowTexts {
    const WriteOffPrintTexts& print;
    QString caption;
    Lookup number;
};

/// Prints a stored write-off, the one its window showed or another typed here.
class VoucherWindow : public ReportWindow {
public:
    VoucherWindow(const Opening& opening, const VoucherWindowTexts& texts)
        : ReportWindow(opening, texts.caption), texts_(texts)
    {
        // Just a starting value: run reads the field afresh, so a number typed over it is the one
        // printed.
        number_.setValue(opening.key);
        setBody(Row{number_, Stretch{}});
    }

private:
    void run(const Output& output) override
    {
        const Report voucher = writeOffVoucher(texts_.print, number_.text());
        // An unknown number ends here with a message, and no empty voucher is printed.
        if (voucher.rows.empty())
            return void(msgbox("S無資料"));
        runReport(voucher, output);
    }

    const VoucherWindowTexts& texts_;
    Input& number_ = input("fgetkey1", "沖帳序號", texts_.number.key.type).lookUp(texts_.number);
};

// A text left out stays empty; payments do so with returnsChecked, and check then skips that
// message.
struct CheckWindowTexts {
    const WriteOffSide& side;
    QString caption;
    QString documentRange;
    Lookup document;
    QString returnRange;
    Lookup returned;
    QString checking;
    QString documentsChecked;
    QString returning;
    QString returnsChecked;
};

/// Rebuilds what the write-offs have settled, from their stored lines.
class CheckWindow : public Window {
public:
    CheckWindow(const Opening& opening, const CheckWindowTexts& texts)
        : Window(opening, {.caption = texts.caption}), texts_(texts)
    {
        // Both ranges start out covering all numbers, so confirming at once checks everything.
        documents_.startingWithAllOf(texts.document.key);
        returns_.startingWithAllOf(texts.returned.key);
        setBody(Column{Group{Form{{documents_}, {returns_}}}, okAndQuit([this] { check(); })});
    }

private:
    void check()
    {
        // Gives each bound exactly 10 characters: "A123" gets six spaces, and 12 characters are
        // cut to the first 10.
        const auto padded = [](const Input& bound) { return bound.text().leftJustified(10, u' ', true); };
        // Each write is tried whatever the other gave, so that the flags name both that fail.
        QString flags = "11";
        // Turns the flag at the given position to 0 when its rebuild throws: "01" means the
        // documents failed, "10" the returns. The error is swallowed only while the transaction is
        // still open; once it is gone, a further rebuild would run outside it, so the error is
        // passed on.
        const auto write = [&](int flag, const std::function<void()>& rebuild) {
            try {
                rebuild();
            } catch (const Error&) {
                flags[flag] = u'0';
                if (!db().inTransaction())
                    throw;
            }
        };
        try {
            db().transaction([&] {
                write(0, [&] {
                    // The callback shows each number the rebuild reports, so the user can follow
                    // its progress.
                    rebuildSettledAmounts(texts_.side, padded(documents_.from), padded(documents_.to),
                                          [this](const QString& number) { msgbox("C" + texts_.checking + number); });
                });
                msgbox("C" + texts_.documentsChecked);
                write(1, [&] {
                    rebuildOffsetMarks(texts_.side, padded(returns_.from), padded(returns_.to),
                                       [this](const QString& number) { msgbox("C" + texts_.returning + number); });
                });
                if (!texts_.returnsChecked.isEmpty())
                    msgbox("C" + texts_.returnsChecked);
                // Swallowed errors would otherwise let the transaction end normally. Throwing here
                // takes a partial failure to the catch below.
                if (flags != "11")
                    throw Error(flags);
            });
        } catch (const Error&) {
            // An Error from the transaction itself, with both rebuilds done, also lands here and
            // shows "11".
            return void(msgbox("S存檔不成功!請重存!(" + flags + ")"));
        }
        // Reached only when the transaction returned without an Error.
        msgbox("S存檔完畢!");
    }

    const CheckWindowTexts& texts_;
    // The initializers of both ranges read texts_, which must therefore stay declared above them.
    Range& documents_ = add<Range>("pchoice_x1", texts_.documentRange, texts_.document);
    Range& returns_ = add<Range>("pchoice_x2", texts_.returnRange, texts_.returned);
};

/// Leads to the two checks, which can be run one after the other.
class CheckMenu : public Window {
public:
    explicit CheckMenu(const Opening& opening) : Window(opening, {.caption = "資料檢核處理"})
    {
        // The names opened here must match those in registerWriteOffPrints.
        Button& receipts = button("scmdbtn1", "應收沖帳檢核", [this] { open("chkcashin"); });
        Button& payments = button("scmdbtn2", "應付沖帳檢核", [this] { open("chkcashout"); });
        Button& close = button("quitbtn", "", [this] { finish(); }).icon("quit").tip("離開").cancels();
        setBody(Column{receipts, payments, Row{Stretch{}, close}});
    }
};

// The lookup opens the pick list that the write-off finders register under this name; the payment
// voucher does the same with seekcashout.
const VoucherWindowTexts receiptVoucher{receiptPrint(), "應收沖帳資料列印", {cashin::cashino, "seekcashin"}};
const VoucherWindowTexts paymentVoucher{paymentPrint(), "應付沖帳資料列印", {cashout::cashino, "seekcashout"}};

const CheckWindowTexts receiptCheck{.side = receipts(),
                                    .caption = "客戶應收沖帳檢核",
                                    .documentRange = "銷貨單號 從",
                                    .document = {outp::tradeno, "seekoutp"},
                                    .returnRange = "銷退單號 從",
                                    .returned = {outback::tradeno, "seekoutpback"},
                                    .checking = "檢核 銷貨單號",
                                    .documentsChecked = "銷貨單檢核完畢",
                                    .returning = "銷退單號",
                                    .returnsChecked = "銷退單檢核完畢"};
const CheckWindowTexts paymentCheck{.side = payments(),
                                    .caption = "廠商應付沖帳檢核",
                                    .documentRange = "進貨單號 從",
                                    .document = {inp::tradeno, "seekinp"},
                                    .returnRange = "進退單號 從",
                                    .returned = {inpback::tradeno, "seekibp"},
                                    .checking = "檢核 進貨單號",
                                    .documentsChecked = "進貨單檢核完畢",
                                    .returning = "進退單號"};

// Supplies a sample opening on the smallest write-off number in the table. The query sits in a
// lambda, so registering doesn't touch the database. The table is captured by reference and must
// live as long as the registration.
Registration firstWriteOff(const Table& headers)
{
    return {.sample = [&headers] { return Opening{.key = db().smallest(headers[cashin::cashino]).toText()}; }};
}

} // namespace

void accounts::registerWriteOffPrints()
{
    registerDescribed<VoucherWindow>("pcashin", std::cref(receiptVoucher), firstWriteOff(cashin::table));
    registerDescribed<VoucherWindow>("pcashout", std::cref(paymentVoucher), firstWriteOff(cashout::table));
    registerDescribed<CheckWindow>("chkcashin", std::cref(receiptCheck));
    registerDescribed<CheckWindow>("chkcashout", std::cref(paymentCheck));
    // The menu has no description to pass, so it is registered directly.
    registerWindow<CheckMenu>("chkall");
}

} // namespace zf
