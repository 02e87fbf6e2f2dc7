/*
 * Lays out the card fields that customers and suppliers share and attaches their behaviour. with()
 * puts together three groups: names, contacts and addresses; payment terms; user fields and
 * remark. The caller's own fields go into the first two. Leaving the name fills the short name,
 * and function keys copy between the addresses. Handlers outlive the form, so they hold on to
 * inputs and the row, not to the form.
 */
#include "master/parties/party_form.h"

#include "master/address/address_dialog.h"
#include "master/shapes/joining.h"
#include "master/user_fields.h"
#include "schema/master_tables.h"

namespace zf {
namespace {

constexpr int columns = 4;
/// F4 leaves a customer's second and third delivery address alone.
constexpr size_t mainAddresses = 3;

/// In an address the function keys copy, and do nothing else.
void addCopyKeys(Input& address, const std::vector<Input*>& all)
{
    // Must come first: the keys set below replace these empty actions, and the rest stay without
    // effect.
    for (int key = Qt::Key_F3; key <= Qt::Key_F12; ++key)
        address.onKey(static_cast<Qt::Key>(key), [] {});
    // Fills only blank addresses. The list is captured by value, since the caller's vector is gone
    // when a key is pressed.
    address.onKey(Qt::Key_F4, [&address, all] {
        for (Input* other : all | std::views::take(mainAddresses)) {
            if (other->isEmpty())
                other->setValue(address.value());
        }
    });
    // Unlike F4, these overwrite what is there, even with a blank. Five addresses use F5 to F9.
    for (int key = Qt::Key_F5; Input * source : all)
        address.onKey(static_cast<Qt::Key>(key++), [&address, source] { address.setValue(source->value()); });
}

} // namespace

Piece PartyForm::with(const Pieces& region, const Pieces& terms)
{
    // Made before the addresses, which need it for their address button, though it is placed after
    // them.
    Input& postalCode = field("郵遞區號", ctm::areano);
    const Pieces place{postalCode, field("國  家  別", ctm::countryno)};
    // Keeps postal code, country, region and e-mail within four columns: one region field leaves
    // the mail one column, none leaves it two. More than one would leave no width.
    const Span mail{field("E_MAIL", ctm::email).width(20), 2 - static_cast<int>(region.size())};
    const Form notes(5, userFieldInputs(field.window, row_, look_.userFields));
    return Column{Group{Form(columns, names() + contacts() + addresses(postalCode) + place + region + Pieces{mail})},
                  Group{Form(3, payment() + terms)},
                  Group{Column{notes, field.memo("備        註", ctm::rem, 2).phrases()}}};
}

Input& PartyForm::text(const QString& caption, const Field& stored) const
{
    Input& input = field(caption, stored);
    return look_.withPhrases.has(stored) ? input.phrases() : input;
}

Pieces PartyForm::names() const
{
    const Party& party = look_.party;
    // Captures the cursor and not the row, so that it works on whichever row is current when the
    // name is left.
    const auto shorten = [&party, &row = row_] { fillShortName(party, row.current()); };
    return {field.key(party.word + "代號", look_.lookup),
            Span{text(party.word + "名稱", party.name).onLeft(shorten), 2}, field("簡        稱", ctm::shortname)};
}

Pieces PartyForm::contacts() const
{
    const auto number = [this](const QString& caption, const Field& stored) {
        // Returns a pointer, because a lambda's deduced return type would drop the reference and
        // ask for a copy of the input.
        return &text(caption, stored).width(14);
    };
    return {field("統一編號", ctm::idno),
            field("負  責  人", ctm::president).width(14),
            field("聯  絡  人", ctm::attention).width(14),
            field("行        動", ctm::mobtel).width(14),
            Span{Row{number("電        話", ctm::tel1), number("/", ctm::tel2)}, 2},
            Span{Row{number("傳        真", ctm::fax1), number("/", ctm::fax2)}, 2}};
}

Pieces PartyForm::addresses(Input& postalCode) const
{
    // All inputs are collected first, as each one's copy keys need the complete list.
    std::vector<Input*> inputs;
    for (const Address& address : look_.addresses)
        inputs.push_back(&text(address.caption, address.field).tip(look_.addressTip));

    Pieces rows;
    for (Input* input : inputs) {
        addCopyKeys(*input, inputs);
        // Only the company address is tied to the postal code.
        Button& compose = addressButton(*input, {}, input->field().is(ctm::addressc) ? &postalCode : nullptr);
        rows.push_back(Span{Row{input, compose}, columns});
    }
    return rows;
}

Pieces PartyForm::payment() const
{
    // paymentSummary() reads a `paytype` of 1 as "貨到", so a change to these choices concerns it
    // too.
    return {
        Row{field.options("付款方式", ctm::paytype, {"貨到", "月結"}), field.spinner("", ctm::payday, 999), "天期票"},
        field.spinner("結 帳 日", ctm::debtday, 31), Row{field("信用額度", ctm::credit), Stretch{}}};
}

} // namespace zf
