/*
 * Builds the window for goods placed with a customer and registers it as "cabinet". The
 * constructor gives the base window its texts, price rule and price history, adds the columns,
 * then lays out header form, grid and totals. Prices reach a line along different paths: a scanned
 * barcode takes the terms set up in totals(), while a batch or a matrix goes through takeTerms();
 * both ask heldBy() what the customer holds already. Header and lines share the counter
 * cabinet::imaxno, which is raised before a line takes its serial from it.
 */
#include "consignment/documents/consignment_dialogs.h"
#include "consignment/documents/consignment_window.h"
#include "consignment/windows.h"
#include "core/big5.h"
#include "framework/finders/listing.h"
#include "master/lookups.h"

namespace zf {
namespace {

class PlacementWindow : public ConsignmentWindow {
public:
    explicit PlacementWindow(const Opening& opening)
        : ConsignmentWindow(opening, {.kind = placements(),
                                      .caption = "寄售上櫃管理系統",
                                      .blankNumber = "S 寄櫃單號無法為空白,故不可存檔",
                                      .missingDate = "X寄櫃日期未輸入",
                                      .dateCaption = "上櫃日期",
                                      .unknownCustomerStays = true,
                                      .priceRule = param::placementPriceRule,
                                      .history = placementHistory,
                                      .discountAlwaysReprices = true})
    {
        // "combo1" is the representative's field in headerForm(); the two names have to stay the
        // same for the key to find it.
        setFocusKey(Qt::Key_F8, "combo1");
        queryWith("cabsfmt", NoChoice::FirstUnlessCancelled);
        browseWith("lookcabbrs", NoChoice::Stay);
        onPrint(
            [this] { open(settings().on(param::printPlacementByColour) ? "pcabcolor" : "pcabinet", {.key = key()}); });
        addColumns();
        addHelpBar("CS01");
        setBody(Column{headerForm(), Stretch{lineGrid}, totals()});
    }

private:
    Piece headerForm()
    {
        return Group{
            Form{{numberField("寄櫃單號", "seekcabinet"), Row{dateInput, fields.calendar("scmdbtn1")},
                  checkBox("chkbox1", "追加", {master, cabinet::addmark})},
                 {customerRow(), fields.partyDetail("getkey3", "客戶名稱", ctm::ctmname).width(28),
                  fields.partyDetail("getkey10", "聯  絡  人", ctm::attention).width(14)},
                 {Span{addressInput.width(50), 2}, fields.partyDetail("getkey11", "電        話", ctm::tel1).width(13)},
                 {Span{fields("getkey5", "送貨方式", cabinet::sendtype).phrases(), 2},
                  Row{fields("getkey6", "備        註", cabinet::rem).phrases(),
                      button("scmdbtn9", "詳細備註", [this] { editDetailedRemark(); })}},
                 {Row{fields.warehouse("combo2", "庫別代號"), fields.warehouseName("getkey16", "庫別名稱").width(14)},
                  fields.representative("combo1", "業務代號"), fields.representativeName("getkey17")},
                 {fields.currency("combo4", "幣        別"), fields.exchangeRate("getkey15")}}};
    }

    Piece totals()
    {
        const auto terms = [this](Record& line, const Record& goods) {
            // Price and discount fall back separately here: goods held with a price but no
            // discount get the held price at the customer's general discount. takeTerms() decides
            // once for both instead.
            const Record held = heldBy(goods[goods::goodno]);
            line.set(cabitem::saleprice, held[cgoods::price].orElse(goods[goods::listprice]))
                .set(cabitem::discrate, held[cgoods::discrate].orElse(party()[ctm::discrate]));
        };
        return Row{sumButton(), barcodePanel("上櫃數量", terms), Stretch{},
                   fields("getkey7", "總  數  量", cabinet::totqty).mask(quantityMask).readOnly(),
                   fields.total("getkey8", "總  金  額", cabinet::tamount)};
    }

    void addColumns()
    {
        // A line has its serial, which sale lines and the stock rows point to, from the moment its goods are entered.
        goodsCodeColumn("貨品代號").onEntered([this] {
            // A line that has a serial keeps it when its goods are entered again. The counter is
            // raised first and then read back: with imaxno at 7, header and line both get 8.
            if (isEditing() && lines[cabitem::pkno] == 0) {
                header().set(cabinet::imaxno, header()[cabinet::imaxno] + 1);
                lines.set(cabitem::pkno, header()[cabinet::imaxno]);
            }
        });
        groupColumns("cabrem", cabitem::rem);
        nameColumn(cabitem::rem);
        quantityColumn("寄櫃數量").onLeft([this] { warnOfLowStock(); });
        columns.unit();
        addPriceColumns("標準售價", "單價", true);
        lineGrid.lineNumberColumn("項次", cabitem::line_no).readOnly();
        lineGrid.column("備註", cabitem::rem).width(12);
        saleLinkColumn();

        // Its save keeps a line without a quantity, but a batch takes its place.
        tools.batch(
            "cagoodadd", [this](Record& row) { takeTerms(row); },
            [this] { fillZeroDiscounts(lines, settings().on(param::keepZeroDiscount)); },
            LineTools::Empty::OrUnquantified);
        tools.matrix(LineTools::Merge::ByCode, [this](const MatrixPick& pick) {
            // Goes through the whole grid, so lines entered before the matrix take their terms
            // anew as well.
            for (Record& line : lines) {
                takeTerms(line);
                // A matrix price of 0 counts as none, and the net price from takeTerms() stands.
                // Any other price replaces that net price; list price and discount stay.
                if (!pick.price.isZero())
                    line.set(cabitem::saleprice2, pick.price);
            }
            giveSerials(true);
            fillZeroDiscounts(lines, settings().on(param::keepZeroDiscount));
            sumLines();
        });
        lineGrid.column("寄銷序", cabitem::upkno).width(5);
        lineGrid.column("上櫃序", cabitem::pkno).readOnly().width(5);
    }

    /// The terms under which the customer holds the goods already, or else the goods' list price at the customer's
    /// discount. The net price follows them.
    void takeTerms(Record& line) const
    {
        const QString goodsCode = line[cabitem::goodno];
        // isStored() tells goods held at a price of 0 from goods not held: a stored row gives both
        // its values even when they are 0, and the list price is not asked.
        const Record held = heldBy(goodsCode);
        if (held.isStored())
            line.set(cabitem::saleprice, held[cgoods::price]).set(cabitem::discrate, held[cgoods::discrate]);
        else
            line.set(cabitem::saleprice, lookUp(goods::goodno, goodsCode)[goods::listprice])
                .set(cabitem::discrate, party()[ctm::discrate]);
        // A missing discount counts as 100, so that the net price becomes the list price and not
        // 0: 200 at 85 gives 170, 200 without a discount stays 200. The left set() is evaluated
        // before the arguments of the right one, so netPrice() already reads the completed
        // discount.
        line.set(cabitem::discrate, line[cabitem::discrate].orElse(100)).set(cabitem::saleprice2, netPrice(line));
    }

    Record heldBy(const QString& goodsCode) const
    {
        // Each call is a query of its own, for the customer named at that moment.
        return db().first(cgoods::table, cgoods::ctmno == partyCode() && cgoods::goodno == goodsCode);
    }

    /// The sale line that the line refills, chosen among those of its goods.
    void saleLinkColumn()
    {
        Input& sale = lineGrid.column("寄銷單號", cabitem::upno).width(10);
        sale.onCheck([&sale] {
            // An empty number passes, since a line need not refill a sale; any other must exist in
            // upoi.
            if (sale.isEmpty() || db().exists(upoi::upno, sale.value()))
                return true;
            sayCodeIsUnknown();
            return false;
        });
        const auto choose = [this] {
            // The list below is narrowed to the line's goods, so without a goods code there is
            // nothing to choose from.
            if (isBlank(lines[cabitem::goodno])) {
                msgbox("S 請輸入貨品代號");
                return;
            }
            const Listing saleLines("SELECT * FROM upoitem" + where(upoitem::goodno == lines[cabitem::goodno]),
                                    listOf({upoitem::upno, upoitem::pkno, rowIdOf(upoitem::table)}));
            const Outcome picked = open("seekupoi2", {.argument = saleLines});
            if (picked.isCancelled())
                return;
            // Quitting has left the link alone by now. An outcome that is not cancelled but
            // carries no record becomes an empty one, which clears number and serial together.
            const Record chosen = picked.as<Record>().value_or(Record(upoitem::table));
            lines.set(cabitem::upno, chosen[upoitem::upno]).set(cabitem::upkno, chosen[upoitem::pkno]);
        };
        sale.onDoubleClick(choose).onKey(Qt::Key_F2, choose);
    }

    void editDetailedRemark()
    {
        const auto edited = open("editrem", {.argument = DetailedRemark{key(), master[cabinet::rem2], isEditing()}});
        // The dialog also opens for a placement that is merely shown; its text is then dropped, so
        // that the record changes only while it is edited.
        if (edited && isEditing())
            master.set(cabinet::rem2, edited.key);
    }

    void fillInCustomer(const Record& customer) override
    {
        header().fill(cabinet::addresss, customer[ctm::addresss]);
        header().fill(cabinet::salesno, customer[ctm::salesno]);
        addressInput.tip(addressShortcuts(customer));
    }

    void warnOfLowStock() const
    {
        // With 50 in stock, 30 on the line and a safety stock of 25 the rest of 20 brings the
        // message; a rest of exactly 25 does not. It is a notice for new placements and leaves the
        // quantity as entered.
        const Record goods = lineGoods();
        if (mode() == Mode::New && !settings().on(param::skipSafetyStockWarning) &&
            goods[goods::quantity] - lines[cabitem::tradeqty] < goods[goods::safeqty])
            msgbox("S注意!銷貨後,庫存量將小於安全庫存");
    }

    // Initialised after the base class and before the constructor's body, so headerForm() finds it
    // ready.
    Input& addressInput = fields.deliveryAddress("getkey4", "送貨地址");
};

} // namespace

void consignment::registerPlacementWindow()
{
    registerWindow<PlacementWindow>("cabinet");
}

} // namespace zf
