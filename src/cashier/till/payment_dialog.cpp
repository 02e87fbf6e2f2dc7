/*
 * Holds the till's modal dialogs for payment, whole-sale discount and typed slip numbers, with the
 * functions that open them by name and turn their outcome into a value. registerTillDialogs() has
 * to run before those names can be opened. The payment window binds its boxes to a copy of the
 * sale's header, recomputes the change as tenders are set, and refuses to confirm while they fall
 * short of the total. Confirming and cancelling both hand back that header, with the choice to
 * print and whether it was paid.
 */
#include "cashier/desk/desk.h"
#include "cashier/device_jobs.h"
#include "cashier/till/till_dialogs.h"

namespace zf::cashier {
namespace {

struct PaymentRequest {
    Record sale;
    bool quickCash = false;
};

// The two captions name the choice in force, not what pressing the key would bring.
const QString printedCaption = "   要印     發票";
const QString unprintedCaption = "   不印     發票";

/// The card number as the slip keeps it: only its last four digits readable.
QString maskedCard(const QString& number)
{
    // "1234-5678-9012-3456" becomes "****-****-****-3456": separators stay, and a text of four
    // characters or fewer is left whole. Masking a masked number changes nothing, so a header may
    // pass through here again when payment is asked a second time.
    QString masked = number.trimmed();
    for (int at = 0; at < masked.size() - 4; ++at) {
        if (masked[at].isDigit())
            masked[at] = u'*';
    }
    return masked;
}

/// A stop of the focus path that hands the focus on to `target` whenever it comes here, so that going on from the
/// last box leads back to it.
class FocusRelay : public ControlOf<FocusRelay> {
public:
    FocusRelay(Window& window, const QString& name, const QString& caption, Control& target)
        : ControlOf(window, name), target_(target)
    {
        auto* stop = new QWidget;
        // Without a focus policy the empty widget would be passed over, and the focus would never
        // reach the relay.
        stop->setFocusPolicy(Qt::StrongFocus);
        stop->setFixedSize(0, 0);
        setWidget(stop);
        Control::setCaption(caption);
    }

    bool canTakeFocus() const override { return isVisible() && isEnabled() && window().isPlaced(*widget()); }
    void entered() override { target_.focus(); }

private:
    Control& target_;
};

/// Works on a copy of the sale's header, which it hands back when the payment is confirmed.
class PaymentWindow : public Window {
public:
    explicit PaymentWindow(const Opening& opening)
        : Window(opening, {.caption = "", .firmColour = true, .logsOpening = false, .maximisable = false}),
          sale_(opening.argumentAs<PaymentRequest>().sale), quickCash_(opening.argumentAs<PaymentRequest>().quickCash),
          printing_(!settings().on(param::noInvoiceByDefault))
    {
        // No title bar, at the till's top left corner, so that the keypad fits beside it.
        setWindowFlag(Qt::FramelessWindowHint);
        if (opening.opener)
            move(opening.opener->geometry().topLeft());
        // Bound to the header's field, so these boxes show what the handlers write into the copy.
        const auto shown = [this](const QString& name, const QString& caption, const DecimalField& field) -> Input& {
            return input(name, caption, {sale_, field}).mask(amountMask).readOnly();
        };
        // Leaving a tender box brings the change up to date. The box also joins boxes_, which the
        // loop below walks to bind the function keys, so the tenders must be made before it.
        const auto tender = [this](const QString& name, const QString& caption, const DecimalField& field) -> Input& {
            Input& box = input(name, caption, {sale_, field}).mask(amountMask).onLeft([this] { recomputeChange(); });
            boxes_.push_back(&box);
            return box;
        };
        Input& amount = shown("getkey1", "銷貨總計", outp::amount);
        Input& tax = shown("getkey2", "稅　　金", outp::tax);
        Input& due = shown("getkey3", "應收總計", outp::tamount);
        Input& cash = tender("getkey4", "收現金額", outp::cashpay);
        Input& card = tender("getkey5", "刷卡金額", outp::crdpay);
        Input& cardNumber = input("getkey6", "信用卡號", {sale_, outp::crdno});
        boxes_.push_back(&cardNumber);
        Input& advance = tender("getkey7", "預收金額", outp::prepay);
        Input& voucher = tender("getkey8", "禮券金額", outp::billpay);
        Input& prepaid = tender("getkey9", "預付卡額", outp::pcardpay);
        Input& charged = tender("getkey10", "簽帳金額", outp::debtamt);
        Input& other1 = tender("getkey11", "其它1", outp::othpay1);
        Input& other2 = tender("getkey12", "其它2", outp::othpay2);
        Input& allowance = tender("getkey13", "現金折讓", outp::discount);
        allowance_ = &allowance;
        Input& change = shown("getkey14", "找零金額", outp::retcash);
        Input& service = input("getkey15", "服務費用", {outp::amount.type, 0}).mask(amountMask).readOnly();
        // confirm() stores the choice as a number, not as this text, so the order of the entries
        // matters to stored sales.
        Input& cardType = options("opkey1", "信用卡別", {"VISA", "MASTER", "JCB", "大萊", "其它"});
        cardType_ = &cardType;

        Button& toggle = button("scmdbtn3", printing_ ? printedCaption : unprintedCaption, [this] { toggleInvoice(); })
                             .key('3')
                             .withoutCheck();
        toggle_ = &toggle;
        // Each key is shown beside its button.
        const auto withKey = [this](const QString& key, Button& pressed) {
            return Row{label("lbl" + key.toLower(), key), pressed};
        };
        const Piece buttons = Row{
            withKey("A1", button("scmdbtn12", "錢櫃", [this] { openTheDrawer(); }).key('1').withoutCheck()),
            // What is being typed is taken first, so that it is cleared too.
            withKey("A2", button("scmdbtn2", "歸零", [this] { clearTenders(); }).key('2')),
            withKey("A3", toggle),
            withKey("A5", button("scmdbtn5", "現金", [this] { payInCash(); }).key('5')),
            Stretch{},
            withKey("F3", button("okbtn", "結帳", [this] { confirm(); }).icon("ok")),
            withKey("F10", button("quitbtn", "取消", [this] { cancel(); }).icon("cancel").withoutCheck()),
        };
        // Each keypad tender sets its field, with its key in every box.
        const auto keyed = [this](const QString& name, const QString& caption, Qt::Key key, Input& box,
                                  std::function<void()> after = {}) -> Button& {
            Button& pressed = button(name, caption, [this, &box, after] {
                // Zero leaves the tender as it was, so the keypad cannot clear one; 歸零 or typing
                // in the box does. Any other amount replaces the tender and is not added to it.
                const Decimal amount = askAmount(*this, beside());
                if (amount.isZero())
                    return;
                sale_.set(box.field(), amount);
                recomputeChange();
                box.focus();
                // Used by 刷卡, which asks for the card number once its amount is in.
                if (after)
                    after();
            });
            // Collected for the loop over the boxes, which therefore has to come after the whole
            // keypad has been built.
            keys_.emplace_back(key, &pressed);
            return pressed;
        };
        const Piece keypad =
            Row{withKey("F4", keyed("scmdbtn4", "找零", Qt::Key_F4, cash)),
                withKey("F5", keyed("scmdbtn6", "禮券", Qt::Key_F5, voucher)),
                withKey("F6", keyed("scmdbtn7", "預付卡", Qt::Key_F6, prepaid)),
                withKey("F7", keyed("scmdbtn8", "刷卡", Qt::Key_F7, card, [this] { askCard(beside()); })),
                withKey("F8", keyed("scmdbtn9", "預收", Qt::Key_F8, advance)),
                withKey("F9", keyed("scmdbtn10", "折讓", Qt::Key_F9, allowance)),
                withKey("F11", keyed("scmdbtn11", "其它一", Qt::Key_F11, other1)),
                withKey("F12", keyed("scmdbtn13", "其它二", Qt::Key_F12, other2)),
                withKey("A4", keyed("scmdbtn14", "簽帳", Qt::Key_4, charged).key('4')),
                button("scmdbtn15", "卡號", [this] { askCard(); })};
        for (Input* box : boxes_) {
            // confirm() recomputes the change itself, so it does not rely on a box having been
            // left first.
            box->onKey(Qt::Key_F3, [this] { confirm(); });
            box->onKey(Qt::Key_F10, [this] { cancel(); });
            for (const auto& [key, pressed] : keys_) {
                // 簽帳 is listed under the plain digit 4. Binding that in the boxes would catch the
                // digit while an amount is being typed, so only function keys are passed on.
                if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
                    box->onKey(key, [pressed] { pressed->press(); });
            }
        }

        // Shows the shortage from the start: with 500 due and nothing tendered, the change reads
        // −500.
        if (settings().on(param::zeroTaxWithoutInvoice))
            recomputeChange();
        // The relay stands last, so the focus path leads from the final button back to the
        // allowance.
        setBody(Column{Group{Form{{amount, tax, due},
                                  {cash, card, cardNumber},
                                  {advance, voucher, prepaid},
                                  {charged, other1, other2},
                                  {allowance, change, service},
                                  {Span{cardType, 3}}}},
                       keypad, buttons, add<FocusRelay>("scmdbtn16", "指向折讓", allowance)});
    }

private:
    void started() override
    {
        allowance_->focus();
        // Posted, not called, so that the window has finished starting before a quick cash payment
        // ends it.
        if (quickCash_)
            post([this] { payInCash(); });
    }
    /// Ends only through 結帳 or 取消.
    void closeRequested() override {}

    // The allowance counts as a tender: 1000 due is covered by 950 in cash and 50 allowed. The
    // change is left out, since it is derived from this sum.
    Decimal tendered() const
    {
        Decimal sum;
        for (const DecimalField& field : {outp::cashpay, outp::crdpay, outp::prepay, outp::billpay, outp::pcardpay,
                                          outp::debtamt, outp::othpay1, outp::othpay2, outp::discount})
            sum += sale_[field];
        return sum;
    }

    // Every tender counts towards the change, so it is negative while the sale is short.
    void recomputeChange() { sale_.set(outp::retcash, tendered() - sale_[outp::tamount]); }

    void payInCash()
    {
        // With no other tender the change comes to 0, and confirm() accepts the payment without
        // further typing.
        sale_.set(outp::cashpay, sale_[outp::tamount]);
        recomputeChange();
        confirm();
    }

    void clearTenders()
    {
        // The change is set to 0 and not recomputed, so it does not show the whole total as
        // missing until the next tender is set. The card type keeps its choice.
        for (const Field& field : {outp::cashpay, outp::discount, outp::billpay, outp::crdpay, outp::prepay,
                                   outp::pcardpay, outp::debtamt, outp::retcash, outp::othpay1, outp::othpay2})
            sale_.set(field, 0);
        sale_.set(outp::crdno, "");
        allowance_->focus();
    }

    void toggleInvoice()
    {
        // Flipped before anything else, as the caption and the tax kind below depend on the new
        // choice.
        printing_ = !printing_;
        toggle_->setCaption(printing_ ? printedCaption : unprintedCaption);
        // With this setting on, the tax figures in the header stay as they are; the switch changes
        // the caption and the print choice alone.
        if (settings().on(param::zeroTaxWithoutInvoice))
            return allowance_->focus();
        // Where the firm names no kind the sale is left without one, as a new sale is, and stored untaxed.
        const TaxKind kind =
            printing_ ? taxKindFor(sale_[outp::ctmno], KindUnknown::TwoPartIfMissing).value_or(TaxKind::Unset)
                      : TaxKind::Exempt;
        // Starts from the amount before tax, so switching back and forth does not add tax upon
        // tax. For an amount of 1000 at 5 percent, added tax gives 50 and a total of 1050; any
        // other kind gives 0 and 1000.
        const Decimal amount = sale_[outp::amount];
        const Decimal tax = kind == TaxKind::Added
                                ? addedTax(amount, taxPercent(sale_, TaxRate::OwnIfCustom), amountDecimals())
                                : Decimal();
        // The total may move here after tenders were entered; confirm() compares them with the new
        // one and recomputes the change.
        sale_.set(outp::taxmark, static_cast<int>(kind))
            .set(outp::taxamount, amount)
            .set(outp::tax, tax)
            .set(outp::tamount, amount + tax);
    }

    /// Where the keypad stands: beside the dialog, its figures and 結帳 left in sight.
    DialogPlace beside() const { return DialogPlace::beside(frameGeometry()); }

    /// A blank number leaves the card as it was.
    void askCard(const DialogPlace& place = {})
    {
        const CardEntry entry = askCardNumber(*this, place);
        if (entry.number.trimmed().isEmpty())
            return;
        // Held in full while the window is open; confirm() and cancel() mask it before the header
        // leaves.
        sale_.set(outp::crdno, entry.number);
        cardType_->setValue(entry.type);
    }

    void openTheDrawer()
    {
        openDrawer(*this, CounterDevices::of(settings()), {.control = DrawerControl::PaymentButton});
        allowance_->focus();
    }

    void confirm()
    {
        recomputeChange();
        // Tenders equal to the total are enough. With 1000 due, 999 is refused and the window
        // stays open with its entries; 1200 passes with a change of 200.
        if (tendered() < sale_[outp::tamount]) {
            msgbox("S 結帳金額小於應收總計");
            return allowance_->focus();
        }
        // Both go into the header before it is handed back, since the outcome carries a finished
        // record.
        sale_.set(outp::cardtype, cardType_->integer()).set(outp::crdno, maskedCard(sale_[outp::crdno]));
        finish(Outcome::of(Payment{sale_, printing_, true}));
    }

    /// The card number stays as the slip would keep it, since 存檔 may store the sale without another checkout.
    void cancel()
    {
        for (const Field& field : {outp::cashpay, outp::discount, outp::crdpay, outp::prepay, outp::billpay,
                                   outp::pcardpay, outp::debtamt, outp::retcash})
            sale_.set(field, 0);
        sale_.set(outp::crdno, maskedCard(sale_[outp::crdno]));
        // The print choice, and any tax kind set by switching it, go back with a cancelled payment
        // too; the last value marks it as not paid.
        finish(Outcome::of(Payment{sale_, printing_, false}));
    }

    // The input boxes are bound to this record's fields, so it has to live as long as they do.
    Record sale_;
    bool quickCash_;
    bool printing_;
    std::vector<Input*> boxes_;
    std::vector<std::pair<Qt::Key, Button*>> keys_;
    // These three are set while the constructor builds the controls, and the handlers use them
    // without a null check.
    Input* allowance_ = nullptr;
    Input* cardType_ = nullptr;
    Button* toggle_ = nullptr;
};

// A choice ends the dialog at once with its method. 取消 ends it without an outcome, which
// askDiscountMethod() returns as nothing.
class DiscountMethodWindow : public Window {
public:
    explicit DiscountMethodWindow(const Opening& opening) : Window(opening, {.caption = "全單折扣方式選擇視窗"})
    {
        const auto choice = [this](const QString& name, const QString& caption, DiscountMethod method) -> Button& {
            return button(name, caption, [this, method] { finish(Outcome::of(method)); });
        };
        setBody(Group(Column{choice("scmdbtn1", "全單折扣", DiscountMethod::Line),
                             choice("scmdbtn2", "全單折讓", DiscountMethod::Amount),
                             choice("scmdbtn3", "全單折扣(分攤)", DiscountMethod::Prices),
                             button("quitbtn", "取消", [this] { finish(); }).cancels()}));
    }

private:
    // Closing by the window's frame is ignored, so the dialog ends through one of its buttons.
    void closeRequested() override {}
};

/// `gettradeno`: a typed slip number, refused when it is on file.
class SlipNumberWindow : public Window {
public:
    explicit SlipNumberWindow(const Opening& opening)
        : Window(opening, {.caption = "銷貨單號輸入視窗", .mode = Mode::New})
    {
        setBody(Column{Group{Form{{number_}}}, okAndQuit([this] { finish(Outcome::chosen(number_.text())); })});
    }

private:
    // Initialised with the members, before the constructor's body places it in the form.
    Input& number_ = input("fgetkey1", "銷貨單號", outp::tradeno.type).primaryKey({outp::tradeno, "seekoutp"});
};

} // namespace

QString askSlipNumber(Window& opener)
{
    return opener.open("gettradeno").key.trimmed();
}

Payment askPayment(Window& opener, const Record& sale, bool quickCash)
{
    // A window that ends without a payment gives the header back as it was passed in.
    return opener.open("payform", {.argument = PaymentRequest{sale, quickCash}}).as<Payment>().value_or(Payment{sale});
}

std::optional<DiscountMethod> askDiscountMethod(Window& opener)
{
    return opener.open("getdismethod").as<DiscountMethod>();
}

void registerTillDialogs()
{
    // The window reads a PaymentRequest from its opening, so the sample supplies one made from the
    // first sale on file.
    registerWindow<PaymentWindow>(
        "payform", {.sample = [] { return Opening{.argument = PaymentRequest{db().first(outp::table)}}; }});
    registerWindow<DiscountMethodWindow>("getdismethod");
    registerWindow<SlipNumberWindow>("gettradeno");
}

} // namespace zf::cashier
