/*
 * Makes the controls that document headers share and attaches their rules as hooks. Most are bound
 * to the header through the window's master cursor, and the hooks read it when they run, so they
 * follow whichever document is shown. The party code leads to the party's details and address
 * shortcuts; tax kind, amount and rate lead to the tax, which is set through setTax() or the
 * window's recomputeTax(). Settings of the firm, read when a control is made, decide whether
 * currency and some tax controls are visible or open.
 */
#include "trade/window/header_fields.h"

#include "core/big5.h"
#include "framework/accessories/accessories.h"
#include "master/choices.h"
#include "master/lookups.h"
#include "master/quick_add.h"
#include "trade/dialogs/dialogs.h"
#include "trade/window/document_window.h"

namespace zf {
namespace {

// party() makes the control under this name and partySearch() finds it by the name to give it the
// focus, so a window with the search button needs the party field as well.
constexpr const char* partyFieldName = "fgetkey2";

// Keys must be two characters long, as that is how much of the field is compared with them. The
// map keeps them sorted, which gives the tip its order from #1 to #3.
const std::map<QString, TextField> shortcuts{{"#1", ctm::addresss}, {"#2", ctm::addresss2}, {"#3", ctm::addresss3}};

bool dealsInCurrencies()
{
    return settings().on(param::foreignCurrencies);
}

bool typesTaxes()
{
    return settings().on(param::typedTax);
}

bool sells(const DocumentWindow& window)
{
    // Compares addresses: the kind must refer to the object that customers() returns, not to an
    // equal one.
    return &window.kind.is.party == &customers();
}

} // namespace

void expandAddressShortcut(Input& address, const Record& customer)
{
    // The whole field is replaced, not just the shortcut: "#2 rear door" becomes the customer's
    // second address and the rest is dropped. Text that starts otherwise stays as typed.
    if (const auto shortcut = shortcuts.find(address.text().left(2)); shortcut != shortcuts.end())
        address.setValue(customer[shortcut->second]);
}

QString addressShortcuts(const Record& customer)
{
    QStringList entries;
    for (const auto& [shortcut, address] : shortcuts)
        entries << shortcut + big5::left(customer[address], 15);
    return entries.join(u'\n');
}

Input& HeaderFields::operator()(const QString& name, const QString& caption, const Field& field)
{
    return window_.input(name, caption, {window_.master, field});
}

Input& HeaderFields::total(const QString& name, const QString& caption, const Field& field)
{
    return (*this)(name, caption, field).mask(amountMask).readOnly();
}

Button& HeaderFields::calendar(const QString& name)
{
    const auto pick = [this] {
        const DateField& date = window_.kind.is.date;
        // Without a day chosen the document keeps its date.
        if (const auto day = askDate(window_, window_.master[date]))
            window_.master.set(date, *day);
    };
    return window_.button(name, "", pick).icon("calendar").tip("萬年曆").whileEditing();
}

Input& HeaderFields::party(const QString& caption, std::function<void(const Record&)> fillIn)
{
    return (*this)(partyFieldName, caption, window_.kind.is.party.code)
        .lookUp(sells(window_) ? lookups::customer : lookups::supplier)
        .onChecked([this, fillIn = std::move(fillIn)] {
            // A code that is not on file fills in nothing, so what an earlier party filled in
            // stays until a known code is checked.
            if (const Record party = window_.party(); party.isStored())
                fillIn(party);
        });
}

Input& HeaderFields::customerOrNew(const QString& caption, std::function<void(const Record&)> fillIn)
{
    Input& code = party(caption, std::move(fillIn));
    return code.onUnknownCode([&code] { return offerNewCustomer(code); });
}

Button& HeaderFields::partySearch(const QString& name, const QString& query, const QString& outsideEditing,
                                  const QString& caption)
{
    // Copies the strings, because the parameters are gone when the button is clicked.
    const auto search = [=, this] {
        if (!window_.isEditing()) {
            msgbox(outsideEditing);
            return;
        }
        const Outcome found = window_.open(query);
        if (found || (!sells(window_) && !found.isCancelled()))
            window_.master.set(window_.kind.is.party.code, found.key);
        window_.findControl(partyFieldName)->focus();
    };
    Button& button = window_.button(name, caption, search);
    // With a message to give, the button has to stay enabled outside editing, or no click could
    // bring the message up.
    return outsideEditing.isEmpty() ? button.whileEditing() : button;
}

Input& HeaderFields::partyDetail(const QString& name, const QString& caption, const Field& field)
{
    // Bound to a function instead of a record, so the value is looked up by the party code of the
    // moment and nothing is copied into the header.
    return window_.input(name, caption, {field, [=, this] { return window_.party().value(field); }, {}});
}

Input& HeaderFields::deliveryAddress(const QString& name, const QString& caption)
{
    Input& address = (*this)(name, caption, head::addresss).phrases();
    return address.onChecked([this, &address] { expandAddressShortcut(address, window_.party()); });
}

Input& HeaderFields::representative(const QString& name, const QString& caption)
{
    return window_.combo(name, caption, {window_.master, head::salesno}, choices::representatives());
}

Input& HeaderFields::representativeName(const QString& name)
{
    // Looks up the header's present code at each reading, so the name follows the representative
    // without a hook on that control.
    const auto read = [this] { return lookUp(sales::salesno, window_.master[head::salesno])[sales::salesname]; };
    return window_.input(name, "業務名稱", {sales::salesname, read, {}});
}

Input& HeaderFields::warehouse(const QString& name, const QString& caption)
{
    return window_.combo(name, caption, {window_.master, head::stno}, Choices::ofTable(stock::stno, stock::stname));
}

Input& HeaderFields::warehouseName(const QString& name, const QString& caption)
{
    const auto read = [this] { return lookUp(stock::stno, window_.master[head::stno])[stock::stname]; };
    return window_.input(name, caption, {stock::stname, read, {}});
}

Input& HeaderFields::currency(const QString& name, const QString& caption)
{
    const auto fillRate = [this] {
        window_.header().fill(head::exrate, lookUp(currency::curtype, window_.master[head::curtype])[currency::exrate]);
    };
    // Made even for firms without foreign currencies and then hidden, so a window can lay it out
    // either way.
    return window_
        .combo(name, caption, {window_.master, head::curtype}, Choices::ofTable(currency::curtype, currency::exrate))
        .onChecked(fillRate)
        .visible(dealsInCurrencies());
}

Input& HeaderFields::exchangeRate(const QString& name)
{
    return (*this)(name, "匯率NT$", head::exrate).mask("99999.9999").visible(dealsInCurrencies());
}

Input& HeaderFields::taxKind(const QString& caption, const QStringList& options)
{
    // Goes through the virtual recomputeTax(), so a window that overrides it has its own rule
    // applied here too.
    return window_.options("opkey1", caption, options, {window_.master, head::taxmark}).onChecked([this] {
        window_.recomputeTax();
    });
}

Input& HeaderFields::tax(const QString& caption, const QString& rateDialog)
{
    Input& tax = (*this)("stextbox1", caption, head::tax).mask(amountMask).enabled(typesTaxes());
    // The field is already bound to head::tax; the hook also passes the typed figure through
    // setTax(), the way that computed taxes take.
    tax.onLeft([this, &tax] { setTax(window_.header(), tax.number()); });
    if (rateDialog.isEmpty())
        return tax;
    return tax.tip("按右鍵可自行輸入稅率").onRightClick([=, this, &tax] {
        if (const auto percent = askRate(window_, rateDialog)) {
            // Uses 0 places whatever the kind's own setting is: an amount of 1005 at 5 percent
            // makes 50.25 and is entered as 50. The rate typed is used for this one sum and not
            // stored in the header here.
            setTax(window_.header(), addedTax(window_.master[head::amount], *percent, 0));
            tax.focusAtEnd();
        }
    });
}

Button& HeaderFields::excludeTax()
{
    const auto convert = [this] {
        // The kind changes the very lines that the grid is showing, so it does so inside the
        // grid's rewrite().
        window_.lineGrid.rewrite([this] { window_.kind.excludeTax(window_.header(), window_.lines); });
    };
    return window_.button("scmdbtn4", "...", convert).tip("將單價含稅轉未稅").whileEditing().visible(typesTaxes());
}

Button& HeaderFields::taxRate(const QString& rateDialog, Action afterwards)
{
    const auto edit = [=, this] {
        const auto typed = askRate(window_, rateDialog, window_.master[head::taxrate]);
        Record& header = window_.header();
        // When the dialog gives no rate the old one is written back, and the tax is still worked
        // out again and `afterwards` still runs.
        header.set(head::taxrate, typed.value_or(header[head::taxrate]));
        const Decimal tax = addedTax(header[head::amount], header[head::taxrate], window_.kind.is.tax.places());
        // Only tax that is added on top follows the rate: an amount of 2000 at 5 percent gets 100
        // when the kind is Added and 0 for the others.
        setTax(header, taxKindOf(header) == TaxKind::Added ? tax : 0);
        if (afterwards)
            afterwards();
    };
    return window_.button("scmdbtn17", "...", edit)
        .tip("輸入稅率")
        .whileEditing()
        .visible(settings().on(param::useCustomTaxRate));
}

} // namespace zf
