/*
 * Builds the window for consignment sales and registers it as "upoi". Lines are typed, imported
 * from a collector, made by a batch or matrix, or fetched from a placement with its prices.
 * pricing() extends the base window's rule by the document's exchange rate, which is what gives a
 * sale line its cost. A sale also carries the number of a sales slip: mayBeSaved() turns away a
 * slip numbering that is typed by hand, and prepareSave() relies on this when it draws the number
 * itself.
 */
#include "consignment/documents/collector_import.h"
#include "consignment/documents/consignment_window.h"
#include "consignment/windows.h"
#include "core/big5.h"
#include "framework/finders/listing.h"
#include "trade/dialogs/dialogs.h"

namespace zf {
namespace {

class ConsignmentSaleWindow : public ConsignmentWindow {
public:
    explicit ConsignmentSaleWindow(const Opening& opening)
        : ConsignmentWindow(opening, {.kind = consignmentSales(),
                                      .caption = "寄售銷貨管理系統",
                                      .blankNumber = "S 寄售銷貨單號無法為空白,故不可存檔",
                                      .missingDate = "X寄櫃日期未輸入",
                                      .dateCaption = "建檔日期",
                                      // Its own numbering as it was when it opened.
                                      .numberingReadAtEachNew = false,
                                      .priceRule = param::consignmentSalePriceRule,
                                      .history = consignmentSaleHistory})
    {
        queryWith("upoisfmt", NoChoice::FirstUnlessCancelled);
        browseWith("lookupoibrs", NoChoice::Stay);
        onPrint([this] {
            open(settings().on(param::printConsignmentSaleByColour) ? "pupoicolor" : "pupoi", {.key = key()});
        });
        addColumns();
        // A copy starts with a shipqty of 0, whatever the line it was copied from has reached.
        lineGrid.onCopiedRow([](Record& copy) { copy.set(upoitem::shipqty, 0); });
        addHelpBar("CS03");
        setBody(Column{headerForm(), Stretch{lineGrid}, totals()});
    }

private:
    Piece headerForm()
    {
        // The trailing return type matters: without it the lambda would return a copy of the input
        // instead of the input itself. The inner lambda copies `date`, since it runs long after
        // this call has ended.
        const auto today = [this](const QString& name, const QString& caption, const DateField& date) -> Input& {
            return fields(name, caption, date).onEntered([=, this] { header().fill(date, workingDate()); });
        };
        Input& placement = fields("getkey9", "寄售單號", upoi::cabino).lookUp({cabinet::cabino, "seekcabinet"});
        const Piece fetch =
            button("scmdbtn3", "帶寄出單", [this] { fetchPlacement(); }).tip("代入寄售出貨單資料").whileEditing();
        return Group{
            Form{{numberField("寄售銷貨單", "seekupoi"), Row{dateInput, fields.calendar("scmdbtn1")},
                  fields("getkey2", "銷貨單號", upoi::tradeno).readOnly()},
                 {Row{customerInput, fields.partySearch("scmdbtn2", "ctmsfmt").tip("按右鍵查客戶資料")},
                  Span{fields.partyDetail("getkey12", "客戶名稱", ctm::ctmname).width(28), 2}},
                 {fields("getkey8", "帳款月份", upoi::monthsec), fields.representative("combo1", "業　　務"),
                  fields.warehouse("combo2", "出庫庫別")},
                 {Row{placement, fetch}, Span{addressInput.width(50), 2}},
                 {today("getkey13", "預收兌現日", upoi::paydate), today("getkey14", "預計收款日", upoi::paymdate),
                  fields("getkey10", "發票號碼", upoi::recpno)},
                 {Span{fields("getkey11", "備　　註", upoi::remark).width(31).typedWidth(31), 2},
                  Row{fields.currency("combo4", "幣　　別"), fields.exchangeRate("getkey15")}}}};
    }

    Piece totals()
    {
        // The dialog gets a pointer to the window's own lines and so can change them without going
        // through the grid. The empty rewrite() afterwards has no change of its own to make; it is
        // there for the grid to take up the new lines.
        const auto importReadings = [this] {
            open("chkupiin", {.argument = SaleImport{&lines, partyCode(), master[upoi::exrate]}});
            lineGrid.rewrite([] {});
        };
        // Read once, while the window is built; both buttons keep their visibility until it is
        // opened again.
        const bool collects = settings().on(param::stockCountModule);
        return Row{button("image1", "", importReadings)
                       .icon("barcode")
                       .tip("刷條碼或按快速鍵Alt+B")
                       .whileEditing()
                       .visible(collects),
                   button("scmdbtn10", "盤點機匯入", importReadings).key('B').whileEditing().visible(collects),
                   Stretch{},
                   fields.total("getkey6", "金額小計", upoi::amount),
                   fields.taxKind(""),
                   fields.tax("加 值 稅", "getotax"),
                   fields.excludeTax(),
                   fields.taxRate("gettaxupoi", [this] { recomputeTax(); }).tip("按此鈕可自行輸入稅率"),
                   fields.total("stextbox2", "銷貨總計", upoi::tamount)};
    }

    void addColumns()
    {
        columns.lineNumber();
        goodsCodeColumn("貨品代號");
        columns.groupColourAndSize();
        nameColumn({}).onRightClick([this] { editRemark(*this, "getgname", lines.current(), upoitem::note); });
        quantityColumn("數量");
        addPriceColumns("售價", "單價", false);
        // Affects the display alone: pricing() hands over the rate in either case, so lines get
        // their cost even when the column is absent.
        if (session().costsShown())
            lineGrid.column("成本", upoitem::cost).mask(priceMask).width(9);

        tools.batch(
            "ogoodadd",
            [this](Record& row) {
                // Works on a copy of the rule, so the changes below hold for this row only.
                // Overwrite replaces prices that the row has already, and the latest price is
                // sought among placements instead of earlier sales.
                ConsignmentPricing rule = pricing();
                rule.fill = ConsignmentPricing::Fill::Overwrite;
                rule.history = &placementHistory;
                rule.price(row);
            },
            [this] { fillZeroDiscounts(lines, settings().on(param::keepZeroDiscountAfterMatrix)); });
        tools.matrix(
            LineTools::Merge::ByCode,
            [this](const MatrixPick& pick) {
                for (Record& line : lines)
                    pricing().price(line);
                lines.removeIf([](const Record& line) { return line[upoitem::tradeqty].isZero(); });
                tools.renumber();
                giveSerials(false);
                fillZeroDiscounts(lines, settings().on(param::keepZeroDiscount));
                // Set after the rule, so that a price given in the matrix wins over it on each
                // remaining line; 0 counts as none.
                if (!pick.price.isZero())
                    lines.setAll(upoitem::saleprice2, pick.price);
                // The sum comes first, since the tax is worked out on the new amount.
                sumLines();
                recomputeTax();
            },
            LineTools::matrixKey, LineTools::Rounds::Once);
    }

    ConsignmentPricing pricing() const override
    {
        ConsignmentPricing rule = ConsignmentWindow::pricing();
        // Read anew at each call, so a changed rate counts for lines priced from then on. A rate
        // being present at all is what makes the rule treat the line as a sale line.
        rule.costAtRate = master[upoi::exrate];
        return rule;
    }

    void fillInCustomer(const Record& customer) override
    {
        // The representative is set outright, so changing the customer replaces one chosen
        // earlier.
        header().set(upoi::salesno, customer[ctm::salesno]).fill(upoi::addresss, customer[ctm::addresss]);
        addressInput.tip(addressShortcuts(customer));
        fillAccountMonth(customer[ctm::debtday]);
    }

    /// The lines of one of the customer's placements, at their placed quantities and prices.
    void fetchPlacement()
    {
        // Lines without goods do not count, so a sale with nothing but blank lines is filled
        // without a question.
        const auto hasGoods = [](const Record& line) { return !isBlank(line[upoitem::goodno]); };
        if (std::ranges::any_of(lines, hasGoods) && !confirm("Y此寄售銷貨單已有資料,是否刪除重新抓入"))
            return;
        // With no customer entered the list offers the placements of all customers; the chosen one
        // then supplies the customer.
        const Sql placements = "SELECT cabinet.*, ctm.ctmname FROM cabinet LEFT JOIN ctm ON ctm.ctmno = cabinet.ctmno" +
                               where(isBlank(partyCode()) ? Sql() : cabinet::ctmno == partyCode());
        const Listing found(placements, rowIdOf(cabinet::table));
        if (found.empty() && !isBlank(partyCode())) {
            msgbox("S 此客戶無寄售出貨單資料");
            return;
        }
        // Up to here nothing has been changed, so quitting the list leaves the sale as it was.
        const auto chosen = open("lookcab", {.argument = found}).as<Record>();
        if (!chosen)
            return;

        // The chosen row serves only for its number; the placement itself is read again from its
        // table.
        const Record placement = db().find(cabinet::cabino, (*chosen)[cabinet::cabino]);
        Records source = db().select(cabitem::table, cabitem::cabino == placement[cabinet::cabino], cabitem::line_no);
        // Checked before the header is touched, so that a placement without lines does not leave
        // its customer and number behind.
        if (source.empty()) {
            msgbox("S 此寄售出貨單無資料");
            return;
        }
        header()
            .set(upoi::cabino, placement[cabinet::cabino])
            .assign(placement, {cabinet::curtype, cabinet::ctmno, cabinet::addresss, cabinet::exrate, cabinet::salesno,
                                cabinet::stno});
        // Has to follow the assignment above: party() is then the placement's customer, whose
        // closing day decides the month.
        fillAccountMonth(party()[ctm::debtday]);
        for (Record& line : source) {
            // The sale numbers its lines itself, so that no two of them share a serial.
            line.set(cabitem::pkno, 0);
        }
        lineGrid.rewrite([this] { lines.clear(); });
        // No question is passed, because it was already put at the top. The rows are given the
        // column stno, which the loop below fills with the placement's warehouse, known only from
        // its header.
        tools.replaceLines(source.with({upoitem::stno}), {});
        for (Record& line : lines)
            line.set(upoitem::stno, placement[cabinet::stno]);
    }

    bool mayBeSaved() override
    {
        // The slip's number is read-only in the form, so there is nowhere to type one; it has to
        // come from a running numbering.
        if (Numbering(consignmentSlipNumbering()).isTyped()) {
            msgbox("S 銷貨單號請設定為流水號");
            return false;
        }
        return ConsignmentWindow::mayBeSaved();
    }

    /// Its slip takes its number with the sale's, before the save.
    bool prepareSave() override
    {
        // The base window's checks come first, so that a refused save does not use up a slip
        // number.
        if (!ConsignmentWindow::prepareSave())
            return false;
        // Drawn once: a sale that is saved again keeps the number it has.
        if (isBlank(master[upoi::tradeno]))
            master.set(upoi::tradeno, Numbering(consignmentSlipNumbering()).next(master[upoi::tradedate], Draw::Take));
        // Follows the drawing of the number, so that the header passed on already contains it.
        kind.stampLines(header(), lines);
        return true;
    }

    void log(Command command, const QString& mark) override { writeLog(command, mark); }

    Input& addressInput = fields.deliveryAddress("getkey4", "送貨地址");
};

} // namespace

void consignment::registerSaleWindow()
{
    registerWindow<ConsignmentSaleWindow>("upoi");
}

} // namespace zf
