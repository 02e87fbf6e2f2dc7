#include "cashier/desk/desk.h"
#include "cashier/device_jobs.h"
#include "cashier/invoice_numbers.h"
#include "cashier/till/checkout.h"
#include "cashier/till/customer_panel.h"
#include "cashier/till/line_panel.h"
#include "cashier/till/sale.h"
#include "cashier/till/sale_save.h"
#include "cashier/till/sale_ticket.h"
#include "cashier/till/till_dialogs.h"
#include "cashier/windows.h"
#include "core/big5.h"
#include "core/clock.h"
#include "framework/adjust_spot.h"
#include "framework/controls/clock_box.h"
#include "master/groups/quantity_matrix.h"
#include "sales/slips/sales_slip.h"
#include "services/look.h"
#include "services/menus/edition.h"
#include "services/menus/positions.h"
#include "services/search_path.h"
#include "trade/rules/settlement.h"
#include "trade/window/document_window.h"

#include <QAbstractButton>
#include <QToolButton>

namespace zf::cashier {
namespace {

constexpr int linesPerPage = 8;

QString taxKindName(TaxKind kind)
{
    switch (kind) {
    case TaxKind::Added: return "三聯";
    case TaxKind::Included: return "二聯";
    case TaxKind::Exempt: return "零稅";
    case TaxKind::Unset: break;
    }
    return {};
}

/// The counter's window: one sale at a time, rung up by scanner, keyboard or touch, checked out and stored as a
/// sales slip with its receipt.
class TillWindow : public DocumentWindow, private TillScreen {
public:
    explicit TillWindow(const Opening& opening)
        : DocumentWindow(opening, salesSlips(),
                         {.caption = "前台收銀管理系統", .blankNumber = "S 銷貨單號無法為空白,故不可存檔"},
                         {.mode = Mode::Browse, .modal = true})
    {
        keyControl = "getkey1";
        // The whole screen, without a title bar or frame to press by mistake on a touch screen. A maximise button
        // would bring the title bar back.
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        // The till's own buttons have the Alt keys.
        for (const char* command :
             {"newbtn", "seabtn", "editbtn", "delbtn", "savebtn", "abortbtn", "prnbtn", "showbtn", "closebtn"})
            toolbar[command].key(0);
        queryWith("seekoutp", NoChoice::Stay);
        onPrint([this] { checkout_.printByLayout(); });
        addColumns();
        setBody(
            Column{headerRow(),
                   Row{Stretch{Column{Stretch{lineGrid}, entryRow(), linePanel_.piece(), customerPanel_.piece()}, 3},
                       saleButtons()},
                   totalsRow(), functionButtons()});
    }

private:
    // The face

    Input& shown(const QString& name, const QString& caption, const Field& field)
    {
        return input(name, caption, {master, field}).readOnly();
    }

    Piece headerRow()
    {
        Input& number = shown("fgetkey1", "交易單號", outp::tradeno);
        Input& name =
            input("ctmname", "客戶名稱", [this] { return lookUp(ctm::ctmno, partyCode())[ctm::ctmname]; }).readOnly();
        Input& kind = input("taxkind", "稅　　別", [this] { return taxKindName(sale_.taxKind()); }).readOnly();
        Input& clock = clockBox(*this, "clock", "時間:", "HH:mm:ss");
        Input& nextInvoice =
            input("nowrecp", "", [this] {
                return lastInvoiceNumber(settings().text(param::invoiceRangeInUse), static_cast<int>(sale_.taxKind()));
            }).readOnly();
        return Group{Form{
            {number, shown("ctmno", "客戶代號", outp::ctmno), name, shown("idno", "統一編號", outp::idno)},
            {shown("tradedate", "銷貨日期", outp::tradedate), shown("tradetime", "銷售時間", outp::tradetime),
             shown("salesno", "收銀人員", outp::salesno), shown("schno", "班別", outp::schno)},
            {shown("stno", "庫別", outp::stno), kind, Row{shown("recpno", "", outp::recpno), nextInvoice}, clock}}};
    }

    void addColumns()
    {
        const auto ofGoods = [](const Field& field) { return CellSource::lookedUp(goods::goodno, field); };
        lineGrid.withoutAppending().withoutButtons().rows(linesPerPage);
        Input& code = lineGrid.column("產品編號", opitem::goodno).readOnly();
        lineGrid.column("貨組編號", ofGoods(goods::gitemno)).visible(settings().flag(param::showGroupColumn) == '1');
        lineGrid.column("顏色", ofGoods(goods::color)).visible(settings().flag(param::showColourColumn) == '1');
        lineGrid.column("尺寸", ofGoods(goods::size)).visible(settings().flag(param::showSizeColumn) == '1');
        lineGrid.column("廠牌", ofGoods(goods::model));
        lineGrid.column("產品名稱", ofGoods(goods::goodname));
        lineGrid.column("目前庫存", ofGoods(goods::quantity))
            .mask(quantityMask)
            .visible(settings().on(param::cashierShowsStock));
        Input& quantity = lineGrid.column("數量", opitem::tradeqty).mask(quantityMask).readOnly();
        lineGrid.column("單位", ofGoods(goods::unit));
        Input& list = lineGrid.column("牌價", opitem::saleprice2).mask(priceMask).readOnly();
        Input& discount = lineGrid.column("折扣%", opitem::discrate).mask(discountMask).readOnly();
        Input& price = lineGrid.column("單價", opitem::saleprice).mask(priceMask).readOnly();
        Input& amount = lineGrid.column("總價", [](const Record& line) { return lineAmount(line); }).mask(amountMask);
        lineGrid.rowColour(
            [](const Record& line) {
                const char marked = settings().flag(param::markedLines);
                const int wanted = marked == '0' ? 1 : marked == '1' ? 2 : 0;
                return wanted != 0 && line[opitem::colormk] == wanted
                           ? colourFromSetting(settings().integer(setting::markedLineColour))
                           : QColor();
            },
            {&code, &quantity, &list, &discount, &price, &amount});
        lineGrid.enabledWhen([this] { return !linePanel_.isOpen(); });
        // Entering the lines hides the customer panel; its boxes keep what they hold.
        lineGrid.onMoved([this] { customerPanel_.hide(); });
    }

    Piece entryRow()
    {
        entry_.onKey(Qt::Key_Return, [this] { confirmEntry(); })
            .onKey(Qt::Key_Tab, [this] { confirmEntry(); })
            .onCheck([this] { return passesCustomerCheck(); })
            .onLeft([this] {
                if (!isBlank(entry_.text()))
                    confirmEntry();
                else
                    endEmptyEntry();
            })
            .onKey(Qt::Key_F3, [this] { checkout(); })
            .onKey(Qt::Key_F4, [this] { openTheDrawer(DrawerControl::Button); })
            .onKey(Qt::Key_F5, [this] { checkoutInCash(); })
            .onKey(Qt::Key_F6, [] {})
            .onKey(Qt::Key_F7, [this] { mode_ = EntryMode::DeleteLine; })
            .onKey(Qt::Key_F8, [this] { mode_ = EntryMode::EditLine; })
            .onKey(Qt::Key_F9, [this] { leave(); })
            .onKey(Qt::Key_F10, [this] { cancelSale(); })
            .onKey(Qt::Key_PageUp, [this] { pageLines(-1); })
            .onKey(Qt::Key_PageDown, [this] { pageLines(1); });
        Input& word = input("entrymode", "", [this] {
                          return linePanel_.isOpen() ? linePanel_.word() : wordOf(mode_);
                      }).readOnly();
        Input& number = input("shownno", "", [this] { return sale_.shown.number; }).readOnly().width(4);
        Input& name = input("shownname", "", [this] { return sale_.shown.name; }).readOnly();
        Input& quantity =
            input("shownqty", "X", [this] { return sale_.shown.quantity; }).mask(quantityMask).readOnly().width(6);
        return Row{Stretch{entry_, 2}, word, number, Stretch{name}, quantity, drawerShape()};
    }

    /// The drawer's own borderless spot: it kicks the drawer as checkout and the receipt do, not as 錢櫃 does.
    Button& drawerShape()
    {
        Button& shape = touch("shape46", "", [this] { openTheDrawer(DrawerControl::Shape); }).icon("money").tip("錢櫃");
        qobject_cast<QToolButton*>(shape.widget())->setAutoRaise(true);
        return shape;
    }

    /// Calls the on-screen keyboard, leaving the focus where it is.
    Button& keyboardButton(const QString& name)
    {
        return touch(name, "", [] { startScreenKeyboard(); }).icon("keyboard").tip("呼叫螢幕鍵盤");
    }

    /// A touch button that changes the sale, and so works only while one is open.
    Button& onSale(const QString& name, const QString& caption, Action action)
    {
        return touch(name, caption, std::move(action)).enabledWhen([this] { return mayChangeSale(); });
    }

    /// A sale whose save failed, or that could not have its receipt number, is paid, numbered and printed: it waits to
    /// be stored as it stands, and no line joins it.
    bool mayChangeSale() const { return isEditing() && !checkout_.isKept(); }

    /// The checkout's keys store a kept sale.
    Button& checkingOut(const QString& name, const QString& caption, Action action)
    {
        return touch(name, caption, std::move(action)).enabledWhen([this] { return isEditing(); });
    }

    /// A touch button: it takes no focus, so what the entry box holds stays unconfirmed.
    Button& touch(const QString& name, const QString& caption, Action action)
    {
        Button& pressed = button(name, caption, std::move(action)).withoutCheck();
        pressed.widget()->setFocusPolicy(Qt::NoFocus);
        return pressed;
    }

    Piece saleButtons()
    {
        Button& back = onSale("returnbtn", "退貨", [this] {
            sale_.returnMode = !sale_.returnMode;
            showReturnMode();
        });
        returnButton_ = qobject_cast<QAbstractButton*>(back.widget());
        returnButton_->setCheckable(true);
        return Column{Form(2, {checkingOut("cashbtn", "現金", [this] { checkoutInCash(); }),
                               onSale("linedisbtn", "單折", [this] { setMode(EntryMode::LineDiscount); }),
                               onSale("idnobtn", "統編", [this] { setMode(EntryMode::TaxId); }),
                               onSale("disbtn", "折扣", [this] { chooseDiscount(); }),
                               onSale("ctmfindbtn", "客查", [this] { customerPanel_.show(); }),
                               onSale("ctmeditbtn", "客修", [this] { setMode(EntryMode::Customer); }), back,
                               touch("pageupbtn", "上頁", [this] { pageLines(-1); }),
                               touch("pagedownbtn", "下頁", [this] { pageLines(1); }),
                               touch("upbtn", "上移", [this] { moveLine(-1); }),
                               touch("downbtn", "下移", [this] { moveLine(1); }),
                               touch("cancelbtn", "取消", [this] { cancelSale(); })}),
                      Stretch{}, recountButtons()};
    }

    Piece recountButtons()
    {
        return Column{onSale("taxcalcbtn", "計算稅金及總計", [this] { recount(); }),
                      onSale("qtycalcbtn", "計算銷貨數量", [this] { recount(); }),
                      onSale("colourbtn", "重設GRID背景色", [this] {
                          sale_.markFirstOrders();
                          lines.moveTo(0);
                          refresh();
                      })};
    }

    Piece totalsRow()
    {
        const auto amountBox = [this](const QString& name, const QString& caption, std::function<Decimal()> value) {
            return &input(name, caption, std::move(value)).mask(amountMask).readOnly();
        };
        const auto quantityBox = [this](const QString& name, const QString& caption, std::function<Decimal()> value) {
            return &input(name, caption, std::move(value)).mask(quantityMask).readOnly();
        };
        const SaleCounts& counts = sale_.counts;
        return Group{Form{{input("items", "項目:", [&counts] { return counts.items; }).readOnly(),
                           quantityBox("totalqty", "總數:", [&counts] { return counts.quantity; }),
                           quantityBox("soldqty", "銷貨 件", [&counts] { return counts.soldQuantity; }),
                           amountBox("soldamt", "金額 元", [&counts] { return counts.soldAmount; }),
                           quantityBox("backqty", "退貨 件", [&counts] { return counts.returnedQuantity; }),
                           amountBox("backamt", "金額 元", [&counts] { return counts.returnedAmount; })},
                          {shown("amount", "小計金額", outp::amount).mask(amountMask),
                           shown("tax", "稅　　金", outp::tax).mask(amountMask),
                           shown("tamount", "TOTAL:", outp::tamount).mask(amountMask),
                           amountBox("unpay", "目前未收", [this] { return sale_.unpaid; })}}};
    }

    Piece functionButtons()
    {
        const auto opening = [this](const char* name, MenuPosition position) {
            return [this, name, position] { openWithRight(name, position); };
        };
        return Form(10,
                    {
                        checkingOut("checkoutbtn", "結帳", [this] { checkout(); }),
                        onSale("editlinebtn", "修改", [this] { linePanel_.show(); }),
                        onSale("matrixbtn", "色盤", [this] { pickSizesAndColours(); }),
                        onSale("photobtn", "看圖", [this] { browseLinePictures(); }),
                        onSale("dellinebtn", "刪除", [this] { tell(sale_.deleteCurrentLine()); }),
                        touch("endbtn", "結束", [this] { leave(); }),
                        touch("inputbtn", "進貨", opening("input", {1, 2})),
                        touch("gitembtn", "貨品", opening("gitem", {6, 5})),
                        touch("supbtn", "廠商", opening("sup", {6, 2})),
                        touch("ctmbtn", "客戶", opening("ctm", {6, 1})),
                        touch("drawerbtn", "錢櫃", [this] { openTheDrawer(DrawerControl::Button); }),
                        touch("voidbtn", "作廢", [this] { openWithRight("badrecp", voidsPosition()); }).visibleWhen([] {
                            return isRegistered("badrecp");
                        }),
                        touch("ticketbtn", "送單", [this] { printTicket(); }),
                        touch("shiftbtn", "換班", [this] { changeCashier(); }),
                        touch("historybtn", "歷史", [this] { showSalesHistory(*this, partyCode()); }),
                        touch("invoicebtn", "發票", [this] { manageInvoiceRanges(*this, master[outp::machno]); }),
                        touch("paymentbtn", "入金", [this] { takePayment(); }),
                        touch("slipbtn", "查單",
                              opening(settings().flag(param::slipLayout) == '6' ? "output1" : "output", {2, 2})),
                        addAdjustSpot(*this, {.beforeCompiling = "S按確定編譯程式%1",
                                              .missing = "S欄位名稱及程式調整檔(%1),不存在",
                                              .withoutRight = "W本功能未授權,請洽資訊管理人員"}),
                        button("backentry", "修改數量<F3>",
                               [this] {
                                   entry_.setValue(QString());
                                   entry_.focus();
                               })
                            .withoutCheck(),
                    });
    }

    // Steps

    void started() override
    {
        DocumentWindow::started();
        setGeometry(screen()->availableGeometry());
        // The next scan, after any window that the till opened, goes into the box.
        takesFocusBackIn(entry_);
        checkStart();
        newRecord();
    }
    /// Ends only through its own buttons.
    void closeRequested() override {}

    void checkStart()
    {
        const QString staff = cashierStaff();
        if (settings().on(param::loginRequired) && !isBlank(staff) && !db().exists(sales::salesno, staff))
            msgbox("S 登入者帳號在業務基本資料未建立,請檢查");
        const QString warehouse = settings().text(param::cashierWarehouse).trimmed();
        if (!warehouse.isEmpty() && !db().exists(stock::stno, warehouse))
            msgbox("S 庫別在基本資料中未建立,請檢查");
        if (!db().exists(goods::goodno, Sale::discountGoods()))
            msgbox("S 折扣代號,未在貨品基本資料建立,請檢查");
    }

    void prepareNewRecord() override
    {
        kind.startHeader(header());
        if (!numbering.isTyped())
            master.set(outp::tradeno, numbering.next(workingDate(), Draw::Peek));
        sale_.start();
        checkout_.clear();
        showReturnMode();
        mode_ = EntryMode::AddGoods;
        quickCash_ = false;
        linePanel_.hide();
        entry_.setValue(QString());
    }

    /// Pressed in, with a red caption, while goods are taken back; greyed as any other while it cannot be pressed.
    void showReturnMode()
    {
        returnButton_->setChecked(sale_.returnMode);
        returnButton_->setStyleSheet(sale_.returnMode ? "*:enabled { color: red }" : "*:enabled { color: blue }");
    }

    void setMode(EntryMode mode)
    {
        mode_ = mode;
        customerChecked_ = false;
        entry_.focus();
    }

    void tell(const QStringList& messages)
    {
        for (const QString& message : messages)
            msgbox(message);
    }

    /// The suspended-customer rule, once for each value typed in 客戶修改.
    bool passesCustomerCheck()
    {
        if (mode_ != EntryMode::Customer || customerChecked_ || isBlank(big5::left(entry_.text(), 10)))
            return true;
        switch (sale_.suspension(entry_.text().trimmed())) {
        case Sale::Suspension::Asks:
            if (!confirm("Y 此客戶已暫停交易，是否繼續"))
                return false;
            break;
        case Sale::Suspension::Refused: msgbox("S 此客戶已暫停交易"); return false;
        case Sale::Suspension::Passes: break;
        }
        customerChecked_ = true;
        return true;
    }

    /// Leaving the box empty confirms nothing, but ends the mode that waited for an entry, as the confirmation would:
    /// else the next scan would be read as a percent or a line number. 客戶修改 waits on; 修改統編 takes the empty
    /// value.
    void endEmptyEntry()
    {
        if (mode_ == EntryMode::Customer || !mayChangeSale())
            return;
        if (std::exchange(mode_, EntryMode::AddGoods) == EntryMode::TaxId)
            sale_.setTaxId(QString());
        customerChecked_ = false;
    }

    void confirmEntry()
    {
        // A scan for the next customer must not vanish into the box, nor run into the scan after it.
        if (checkout_.isKept() && !isBlank(entry_.text())) {
            entry_.setValue(QString());
            return void(msgbox("S 此筆已結帳未存檔,請按結帳存檔或按取消放棄"));
        }
        if (!mayChangeSale() || !passesCustomerCheck())
            return;
        const QString text = entry_.text().trimmed();
        const Decimal number = Decimal::parse(text).value_or(Decimal());
        const EntryMode mode = std::exchange(mode_, EntryMode::AddGoods);
        customerChecked_ = false;
        bool keepsText = false;
        switch (mode) {
        case EntryMode::AddGoods: tell(sale_.ringUp(text)); break;
        case EntryMode::EditLine:
            keepsText = number.isZero();
            if (keepsText)
                break;
            if (const auto index = sale_.lineNumbered(number)) {
                lines.moveTo(*index);
                sale_.shown.number = number.toInteger();
                entry_.setValue(QString());
                return linePanel_.show();
            }
            msgbox("S 請輸入正確的項次編號");
            break;
        case EntryMode::DeleteLine:
            keepsText = number.isZero();
            if (!keepsText)
                tell(sale_.deleteLineNumbered(number));
            break;
        case EntryMode::LineDiscount: sale_.discountCurrentLine(number); break;
        case EntryMode::SaleDiscount: sale_.discountSale(number, discountMethod()); break;
        case EntryMode::Allowance: sale_.allow(number); break;
        case EntryMode::TaxId: sale_.setTaxId(text); break;
        case EntryMode::Customer:
            if (text.isEmpty()) {
                mode_ = EntryMode::Customer;
                return;
            }
            tell(sale_.changeCustomer(text));
            break;
        }
        if (!keepsText)
            entry_.setValue(QString());
    }

    DiscountMethod discountMethod() const
    {
        switch (settings().flag(param::slipDiscountMethod)) {
        case '0': return DiscountMethod::Line;
        case '3': return chosenMethod_ == DiscountMethod::Line ? DiscountMethod::Line : DiscountMethod::Prices;
        default: return DiscountMethod::Prices;
        }
    }

    void chooseDiscount()
    {
        switch (settings().flag(param::slipDiscountMethod)) {
        case '0':
        case '2': setMode(EntryMode::SaleDiscount); break;
        case '3':
            if (const auto method = askDiscountMethod(*this)) {
                chosenMethod_ = *method;
                setMode(*method == DiscountMethod::Amount ? EntryMode::Allowance : EntryMode::SaleDiscount);
            } else {
                chosenMethod_ = DiscountMethod::None;
            }
            break;
        default: setMode(EntryMode::Allowance);
        }
        entry_.focus();
    }

    void moveLine(int step)
    {
        lines.moveTo(std::clamp(lines.position() + step, 0, std::max(lines.size() - 1, 0)));
        entry_.focus();
    }

    void pageLines(int direction) { moveLine(direction * linesPerPage); }

    /// Totals and counts are one routine; the current line stays current.
    void recount()
    {
        sale_.recount();
        refresh();
    }

    void browseLinePictures()
    {
        if (lines.empty()) {
            msgbox("W未輸入明細");
            return;
        }
        browsePictures(*this, lines);
        sale_.recount();
        lines.moveTo(0);
    }

    /// The sale on screen, saved or not, stamped with the time of printing.
    void printTicket()
    {
        master.set(outp::tradetime, clock::now().toString("HH:mm"));
        printTickets(header(), lines);
    }

    /// Asks again after each pick, until the cashier cancels.
    void pickSizesAndColours()
    {
        while (const auto pick = askMatrix(*this)) {
            sale_.addPick(*pick);
            refresh();
        }
        confirmEntry();
        entry_.focus();
    }

    // Other windows and the drawer

    void openWithRight(const QString& name, MenuPosition position)
    {
        if (settings().on(param::loginRequired) && !session().rightsAt(position).flags().startsWith(u'1')) {
            msgbox("S 使用權限不足,不可使用此功能");
            return;
        }
        open(name, {.position = position, .modal = true});
    }

    /// The voided invoices' own place in the front-desk menu of each edition.
    static MenuPosition voidsPosition()
    {
        return edition() == Edition::Sales ? MenuPosition{11, 53} : MenuPosition{16, 60};
    }

    void openTheDrawer(DrawerControl control)
    {
        if (dropsHeldCommand())
            return;
        openDrawer(*this, CounterDevices::of(settings()), {control, master[outp::tradeno], master[outp::salesno]});
    }

    /// Where checking out, paying and opening the drawer enter. Pressed again while a checkout's jobs ran, such a
    /// command waited for them; once that checkout has stopped it would be a second one, printing and kicking the
    /// drawer unasked, so it is dropped without a word. Pressed after the stop was told, it works.
    bool dropsHeldCommand() const { return checkoutStopped_ && isReplayingHeldInput(); }

    /// The staff and shift of the sale in hand follow whoever logs in; a cancelled log-in leaves them.
    void changeCashier()
    {
        const auto duty = changeShift(*this, master[outp::stno]);
        // A log-in may have brought another user, even one cancelled at last.
        takeRightsAgain();
        if (duty)
            master.set(outp::salesno, duty->staff).set(outp::schno, duty->shift);
    }

    void takePayment()
    {
        takeCounterPayment(*this, partyCode(), master[outp::salesno]);
        sale_.unpaid = unpaidBalance(partyCode());
    }

    // What drops the sale asks first when it is paid or has invoice numbers.

    void undoRecord() override
    {
        if (checkout_.mayDrop())
            dropSale();
    }

    void quit() override
    {
        if (checkout_.mayDrop())
            DocumentWindow::quit();
    }

    void leave()
    {
        if (!checkout_.mayDrop())
            return;
        dropSale();
        DocumentWindow::quit();
    }

    void cancelSale()
    {
        if (!checkout_.mayDrop())
            return;
        dropSale();
        newRecord();
    }

    void dropSale()
    {
        checkout_.clear();
        DocumentWindow::undoRecord();
    }

    // The checkout's view of the sale

    Record& saleHeader() override { return header(); }
    const Record& storedHeader() const override { return master.original(); }
    Cursor& saleLines() override { return lines; }
    Sale& sale() override { return sale_; }
    bool isNewSale() const override { return mode() == Mode::New; }
    QString shownNumber() const override { return key(); }
    bool numbersAreTyped() const override { return numbering.isTyped(); }
    bool write(const Action& work) override { return tryTransaction(work, saleWritten()); }
    void tellWhyNotWritten() override { tellFailureReason(); }
    void saleKept() override
    {
        linePanel_.hide();
        customerPanel_.hide();
    }
    void startNextSale() override { newRecord(); }
    Payment askPayment(const Record& header, bool quickCash) override
    {
        return cashier::askPayment(*this, header, quickCash);
    }
    QString askSlipNumber() override { return cashier::askSlipNumber(*this); }
    QString askReceiptNumber() override { return open("getcashino").key.trimmed(); }
    void showPrinterHint() override { open("errorhint"); }
    void leaveField() override { focusPath().abandon(); }
    bool isEditing() const override { return DocumentWindow::isEditing(); }
    CheckoutDevices& devices() override { return devices_; }
    void checkoutEnded(bool completed) override
    {
        // Back to the entry box, whose keys are the cashier's: elsewhere F3 is the window's save.
        if (completed) {
            linePanel_.hide();
            mode_ = EntryMode::AddGoods;
        } else {
            // The input held for its jobs is replayed after this step, and before the next posted one.
            checkoutStopped_ = true;
            post([this] { checkoutStopped_ = false; });
        }
        entry_.focus();
    }

    void checkoutInCash()
    {
        quickCash_ = true;
        checkout();
    }

    void checkout()
    {
        // Whatever ends the checkout, the next one asks for the payment again.
        const auto quickCash = std::exchange(quickCash_, false);
        if (isEditing() && !dropsHeldCommand())
            checkout_.run(quickCash);
    }

    void saveRecord() override { checkout_.store(); }

    Input& entry_ = input("getkey1", "", {type::text(25), QString()});

    Sale sale_{master, lines};
    LinePanel linePanel_{*this,
                         sale_,
                         {.closed =
                              [this] {
                                  mode_ = EntryMode::AddGoods;
                                  refresh();
                                  entry_.focus();
                              },
                          .keyboardButton = [this](const QString& name) -> Button& { return keyboardButton(name); }}};
    CustomerPanel customerPanel_{
        *this,
        sale_,
        {.closed =
             [this] {
                 mode_ = EntryMode::AddGoods;
                 entry_.setValue(QString());
                 refresh();
                 entry_.focus();
             },
         .openCustomers =
             [this] {
                 openWithRight("ctm", {6, 1});
             },
         .keyboardButton = [this](const QString& name) -> Button& { return keyboardButton(name); }}};
    QAbstractButton* returnButton_ = nullptr;

    EntryMode mode_ = EntryMode::AddGoods;
    bool customerChecked_ = false;
    DiscountMethod chosenMethod_ = DiscountMethod::None;
    bool quickCash_ = false;
    /// From a checkout's stop until the input held for its jobs has been replayed.
    bool checkoutStopped_ = false;
    DevicesBeside devices_{*this};
    Checkout checkout_{*this};
};

} // namespace

void registerTill()
{
    registerWindow<TillWindow>("outputm");
    registerPrinterHint();
    registerTillDialogs();
    registerPictureWindows();
}

} // namespace zf::cashier
