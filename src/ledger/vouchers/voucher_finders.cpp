#include "framework/finders/finders.h"
#include "framework/finders/listing.h"
#include "ledger/lookups.h"
#include "ledger/vouchers/voucher.h"
#include "ledger/windows.h"
#include "master/shapes/criteria.h"
#include "schema/views.h"

namespace zf {
namespace {

/// `accsfmt`: a voucher by its number, or chosen among those of a span of dates. Quitting cancels; a list closed
/// without a choice gives a blank number.
class VoucherQuery : public Window {
public:
    explicit VoucherQuery(const Opening& opening) : Window(opening, {.caption = "會計傳票查詢處理"})
    {
        dates_.startingWith(workingDate(), workingDate());
        dates_.enabledWhen([this] { return !datesClosed_; });
        number_.onEntered([this] { datesClosed_ = false; });
        number_.onLeft([this] { datesClosed_ = !number_.text().trimmed().isEmpty(); });
        setBody(Column{Group{Form{{number_}, {dates_}}}, okAndQuit([this] { choose(); })});
    }

private:
    void choose()
    {
        if (const QString number = number_.text(); !number.trimmed().isEmpty())
            return finish(Outcome::chosen(number.leftJustified(10)));
        const Listing found("SELECT * FROM acc" + where(dates_.covers(acc::accdate)),
                            Sql(acc::accno) + "," + rowIdOf(acc::table));
        const Outcome picked = open("lookacc", {.argument = found});
        finish(picked ? Outcome::chosen(picked.key.left(10)) : Outcome::blank());
    }

    Input& number_ = input("getkey1", "傳票編號", acc::accno.type).lookUp(lookups::voucher);
    Range& dates_ = add<Range>("pchoice_x1", "查詢傳票日期範圍 從:", type::date, "至:");
    bool datesClosed_ = false;
};

} // namespace

void ledger::registerVoucherFinders()
{
    const ListColumn total{"傳票總金額", acc::tpricea, ledgerMask};
    registerWindow(PickList{.name = "seekacc",
                            .caption = "傳票選擇視窗",
                            .view = views::acc_sv,
                            .columns = {{"傳票編號", acc::accno},
                                        {"傳票日期", acc::accdate},
                                        {"主       要       摘       要", acc::memo},
                                        total}});
    registerWindow(ResultList{.name = "lookacc",
                              .caption = "會計傳票瀏覽",
                              .columns = {{"傳票編號", acc::accno},
                                          {"傳票日期", acc::accdate},
                                          {"主     要     摘     要", acc::memo},
                                          total},
                              .result = acc::accno},
                   sampleListing(acc::table));
    registerWindow<VoucherQuery>("accsfmt");
    registerWindow(Browse{.name = "lookaccbrs",
                          .caption = "轉帳傳票資料瀏覽",
                          .selection = "SELECT acc.* FROM acc",
                          .columns = {{"傳票編號", acc::accno},
                                      {"傳票日期", acc::accdate},
                                      {"登入日期", acc::indate},
                                      {"主要摘要", acc::memo},
                                      {"憑證張數", acc::pno},
                                      {"借方總計", acc::tpricea, ledgerMask},
                                      {"貸方總計", acc::tpriceb, ledgerMask}},
                          .sorts = {{"傳票編號", acc::accno},
                                    {"傳票日期", acc::accdate, true},
                                    {"登入日期", acc::indate, true},
                                    {"主要摘要", acc::memo}},
                          .result = acc::accno,
                          .searchCaption = "速        查"});
}

} // namespace zf
