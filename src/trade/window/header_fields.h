#pragma once

#include "framework/window.h"

namespace zf {

class DocumentWindow;

/// The controls that document headers have in common, with their rules. The first argument is the control's name.
class HeaderFields {
public:
    explicit HeaderFields(DocumentWindow& window) : window_(window) {}

    /// Any field of the header.
    Input& operator()(const QString& name, const QString& caption, const Field& field);
    /// A sum that is only shown.
    Input& total(const QString& name, const QString& caption, const Field& field);
    /// Sets the document's date.
    Button& calendar(const QString& name);

    /// `fgetkey2`. `fillIn` runs whenever it is left with a code that is on file.
    Input& party(const QString& caption, std::function<void(const Record& party)> fillIn);
    /// The same, and an unknown customer may be added on the spot.
    Input& customerOrNew(const QString& caption, std::function<void(const Record& customer)> fillIn);
    /// Takes the code from a query window; a supplier search that is quit blanks it. Outside new and edit mode it is
    /// disabled, or says `outsideEditing` where one is given.
    Button& partySearch(const QString& name, const QString& query, const QString& outsideEditing = {},
                        const QString& caption = ".....");
    /// Shows a field of the party's master record.
    Input& partyDetail(const QString& name, const QString& caption, const Field& field);
    /// "#1" to "#3" stand for the customer's addresses.
    Input& deliveryAddress(const QString& name, const QString& caption);
    Input& representative(const QString& name, const QString& caption);
    Input& representativeName(const QString& name);

    Input& warehouse(const QString& name, const QString& caption);
    /// The name of the warehouse chosen, shown beside it.
    Input& warehouseName(const QString& name, const QString& caption);
    // Both only for firms that deal in foreign currencies.
    Input& currency(const QString& name, const QString& caption);
    Input& exchangeRate(const QString& name);

    /// `opkey1`
    Input& taxKind(const QString& caption, const QStringList& options = {"外加", "內含", "免稅"});
    /// `stextbox1`, open when the firm types its taxes. With a RateDialog, a right-click computes it from a rate.
    Input& tax(const QString& caption, const QString& rateDialog = {});
    /// `scmdbtn4`: turns tax-included prices into prices without tax.
    Button& excludeTax();
    /// `scmdbtn17`: edits the document's own rate in a RateDialog. `afterwards` runs once the tax follows the rate.
    Button& taxRate(const QString& rateDialog, Action afterwards = {});

private:
    DocumentWindow& window_;
};

/// "#1" to "#3" at the start of the field become that address of the customer.
void expandAddressShortcut(Input& address, const Record& customer);
/// The tip that tells the shortcuts.
QString addressShortcuts(const Record& customer);

} // namespace zf
