/*
 * Lets the user enter the cheque of a receipt or a payment straight into the fields of the
 * subject's row, and works out when the cheque should be cashed. One dialog class serves both
 * directions, with a ChequeTexts for the wording and a sample page on the matching table.
 */
#include "accounts/windows.h"
#include "master/shapes/row_page.h"
#include "schema/tables.h"

namespace zf {
namespace {

struct ChequeTexts {
    QString caption;
    /// Of `paydate`: when the cheque was received, or issued.
    QString handedOver;
};

/// The cheque of a write-off, in its window's header row, which saves or undoes it with the rest.
class ChequeDialog : public RowPage {
public:
    ChequeDialog(const Opening& opening, const ChequeTexts& texts) : RowPage(opening, texts.caption)
    {
        // Just viewing a write-off must not change its row, hence the check.
        if (isEditing())
            subject.row.fill(cashin::paydate, workingDate());
        Input& cashDate = field("兌現日期", cashin::cashdate).onEntered([this] {
            subject.row.fill(cashin::cashdate, workingDate());
        });
        // Leaving the field recalculates the expected date, which is read-only in the form because
        // it is derived.
        Input& days = field("預計兌現天數", cashin::cashday).onLeft([this] { expectCash(); });
        setBody(Column{Group{Form{{field("票據號碼", cashin::checkno)},
                                  {withCalendarButton(cashDate)},
                                  {field("票面金額", cashin::checkpay).mask(amountMask)},
                                  {field("付款銀行", cashin::paybank).width(30)},
                                  {withCalendarButton(field(texts.handedOver, cashin::paydate))},
                                  {field.checkBox("外        地", cashin::outplace)},
                                  {days},
                                  {field("預估兌現日期", cashin::pcashdate).readOnly()}}},
                       Row{Stretch{}, closeButton("確定")}});
    }

private:
    // Adds the days to the cash date: the 10th and 5 days give the 15th. Without a valid cash date
    // the forecast is cleared, so no outdated one stays behind.
    void expectCash()
    {
        const QDate cashDate = subject.row[cashin::cashdate];
        subject.row.set(cashin::pcashdate,
                        cashDate.isValid() ? cashDate.addDays(subject.row[cashin::cashday]) : QDate());
    }
};

const ChequeTexts received{.caption = "應收票據輸入視窗", .handedOver = "收票日期"};
const ChequeTexts issued{.caption = "應付票據輸入視窗", .handedOver = "付票日期"};

} // namespace

void accounts::registerChequeDialogs()
{
    registerDescribed<ChequeDialog>("cashckin", std::cref(received), sampleRowPage(cashin::table));
    // The counter payment's, on its receipt in the making.
    registerDescribed<ChequeDialog>("cashckin2", std::cref(received), sampleRowPage(cashin::table));
    // The dialog names its fields through cashin here too, so cashout rows must have fields of the
    // same names.
    registerDescribed<ChequeDialog>("cashckot", std::cref(issued), sampleRowPage(cashout::table));
}

} // namespace zf
