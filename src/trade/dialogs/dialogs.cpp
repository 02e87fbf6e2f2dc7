/*
 * Small windows that each work out or edit one thing for a document: a quantity, a percentage
 * price, a rate or a remark. Each is registered under a name with its description, then opened by
 * that name through a matching function, which passes the starting value as the opening's argument
 * and reads the outcome. The argument's type must agree between that function and the window's
 * constructor. The two quantity calculators share a base with a working record of its own, so the
 * caller's line changes only after OK.
 */
#include "trade/dialogs/dialogs.h"

#include "core/mask.h"
#include "trade/rules/fields.h"
#include "trade/rules/pricing.h"

namespace zf {
namespace {

// What calculateQuantity copies back to the line. The unit names that the pack calculator shows
// are left out, so they reach the dialog but do not return.
const std::vector<Field> quantityParts{line::tradeqty, line::pqty1,  line::pqty2,
                                       line::pqty4,    line::pquan1, line::pquan2};

/// A line's dialog takes typing when its document does.
Window::Traits likeOpener(const Opening& opening, const QString& caption)
{
    return {caption, !opening.opener || opening.opener->isEditing() ? Mode::Edit : Mode::Browse};
}

/// A dialog that computes something: a trial button beside OK and quit.
Piece trialAndConfirm(Window& dialog, Action trial, Action confirm)
{
    // OK is looked up by name below, so okAndQuit must have made it first. Trial and OK are tied
    // to editing and quit is not, which leaves a way out of a dialog that only shows.
    Button& tryOut = dialog.button("trialbtn", "試算", std::move(trial)).icon("calculator").key('T').whileEditing();
    const Piece buttons = dialog.okAndQuit(std::move(confirm));
    static_cast<Button*>(dialog.findControl("okbtn"))->whileEditing();
    return Row{tryOut, Stretch{buttons}};
}

// A derived class first adjusts `parts`, then calls this class's setBody with its inputs and the
// function that computes the quantity. The inputs are bound to `parts`, so that function reads
// what was typed.
class QuantityCalculator : public Window {
protected:
    QuantityCalculator(const Opening& opening, const QString& caption) : Window(opening, likeOpener(opening, caption))
    {
        parts.assign(opening.argumentAs<Record>());
    }

    // Hides Window::setBody, hence the qualified call at the end. Confirming runs the trial again,
    // so the quantity handed back fits the parts even if one was changed after the last trial. The
    // lambdas copy `compute` because they outlive this call.
    void setBody(const Piece& formula, std::function<Decimal()> compute)
    {
        const auto trial = [=, this] { parts.set(line::tradeqty, compute().rounded(quantityDecimals())); };
        const auto confirm = [=, this] {
            trial();
            finish(Outcome::of(parts));
        };
        Input& total = input("total", "合計數量", {parts, line::tradeqty}).mask(quantityMask).readOnly();
        // A firm that names no factor gets no empty frame.
        if (formula.controls.empty())
            delete formula.layout;
        const Piece frame = formula.controls.empty() ? Piece() : Group{formula};
        Window::setBody(Column{frame, Row{Stretch{}, total}, trialAndConfirm(*this, trial, confirm)});
    }

    Record parts{opitem::table};
};

// Two large packs of 12, three middle packs of 6 and 5 loose units make 24 + 18 + 5 = 47.
class PackCalculator : public QuantityCalculator {
public:
    PackCalculator(const Opening& opening, const QString& caption) : QuantityCalculator(opening, caption)
    {
        // Rounds the count in `parts` before an input is bound to it, so a confirmed dialog
        // returns the rounded count even if nobody touched it. Pack sizes are not rounded.
        const auto count = [this](const DecimalField& field, const TextField& unit) {
            parts.set(field, parts[field].rounded(quantityDecimals()));
            return Row{input(field.nameText(), "", {parts, field}).mask(quantityMask),
                       input(unit.nameText(), "", {parts, unit}).readOnly()};
        };
        const auto size = [this](const DecimalField& field) -> Input& {
            return input(field.nameText(), "ｘ", {parts, field}).mask("99999.9999");
        };
        setBody(Form{{"", count(line::pqty1, line::punit1), size(line::pquan1)},
                     {"＋", count(line::pqty2, line::punit2), size(line::pquan2)},
                     {"＋", count(line::pqty4, line::unit)}},
                [this] {
                    return parts[line::pqty1] * parts[line::pquan1] + parts[line::pqty2] * parts[line::pquan2] +
                           parts[line::pqty4];
                });
    }
};

// Multiplies all five factors, named or not. An unnamed one is set to 1 and gets no input, so with
// the first and third named and typed as 2 and 5 the product is 2 × 1 × 5 × 1 × 1 = 10. Confirming
// writes the ones back to the line too.
class FactorCalculator : public QuantityCalculator {
public:
    FactorCalculator(const Opening& opening, const QString& caption) : QuantityCalculator(opening, caption)
    {
        parts.set(line::tradeqty, 0);
        std::vector<Pieces> rows;
        for (const auto& [field, width, name, decimals] : factors) {
            const int places = settings().digit(decimals);
            const bool named = !settings().text(name).isEmpty();
            parts.set(field, named ? parts[field].rounded(places) : 1);
            if (named)
                rows.push_back(
                    {rows.empty() ? "" : "ｘ",
                     input(field.nameText(), settings().text(name), {parts, field}).mask(digitMask(width, places))});
        }
        setBody(Form(rows), [this] {
            Decimal product = 1;
            for (const Factor& factor : factors)
                product *= parts[factor.field];
            return product;
        });
    }

private:
    struct Factor {
        DecimalField field;
        int width;
        Parameter name;
        Switch decimals;
    };
    // The pack calculator keeps its counts and sizes in these same fields, so a line's parts make
    // sense only to the kind of calculator that filled them.
    static constexpr Factor factors[] = {{line::pquan1, 10, param::factorName1, param::factorDecimals1},
                                         {line::pquan2, 10, param::factorName2, param::factorDecimals2},
                                         {line::pqty1, 13, param::factorName3, param::factorDecimals3},
                                         {line::pqty2, 13, param::factorName4, param::factorDecimals4},
                                         {line::pqty4, 13, param::factorName5, param::factorDecimals5}};
};

class PercentWindow : public Window {
public:
    PercentWindow(const Opening& opening, const PercentDialog& dialog) : Window(opening, {.caption = "輸入折數"})
    {
        Input& base = input("getkey1", dialog.baseCaption, {line::saleprice.type, opening.argumentAs<Decimal>()});
        Input& percent = input("getkey2", "折        數", line::discrate.type);
        Input& result = input("getkey3", dialog.resultCaption, line::saleprice.type).readOnly();
        // The inputs outlive the constructor and are held by reference; `trial` is a local, so
        // `confirm` needs a copy. Confirming recomputes, which keeps price and percentage in step.
        // A base of 200 at 85 gives 170.
        const auto trial = [&] { result.setValue(percentOf(base.number(), percent.number())); };
        const auto confirm = [&, trial] {
            trial();
            finish(Outcome::of(PercentPrice{result.number(), percent.number()}));
        };
        setBody(Column{Group{Form{{base.mask(priceMask)}, {Row{percent, "％"}}, {result.mask(priceMask)}}},
                       trialAndConfirm(*this, trial, confirm)});
    }
};

class RateWindow : public Window {
public:
    RateWindow(const Opening& opening, const RateDialog& dialog) : Window(opening, {.caption = dialog.caption})
    {
        // The argument must be an optional Decimal, as askRate passes it. A given 0 is kept; an
        // absent rate falls back to the dialog's own.
        const Decimal first = opening.argumentAs<std::optional<Decimal>>().value_or(dialog.first);
        Input& rate = input("getkey1", dialog.fieldCaption, {line::discrate.type, first}).mask("99999.99");
        const auto confirm = [this, &rate] { finish(Outcome::of(rate.number())); };
        setBody(Column{Group{Row{rate, "％"}}, okAndQuit(confirm)});
        // Replaces the quit button's action, so okAndQuit must come first. Quitting then settles
        // the typing and returns the rate as OK does.
        if (dialog.inPlace)
            static_cast<Button*>(findControl("quitbtn"))->onClick([=, this] { focusPath().settleAnd(confirm); });
    }
};

struct Remark {
    QString text;
    FieldType type = line::rem.type;
};

struct RemarkDialog {
    QString caption;
    RemarkClose close;
};

class RemarkWindow : public Window {
public:
    RemarkWindow(const Opening& opening, const RemarkDialog& dialog)
        : Window(opening, likeOpener(opening, dialog.caption))
    {
        const auto remark = opening.argumentAs<Remark>();
        Input& text = input("stextbox1", "", {remark.type, remark.text}).phrases();
        // The remark is the dialog's one purpose: it is shown whole, not only as far as a form's field would be.
        text.widget()->setMinimumWidth(widthOfDigits(*text.widget(), remark.type.width) + 14);
        // The one button serves for confirming and cancelling alike, so both return the text. It
        // is read inside the settled action, not before.
        const auto close = [this, &text] { focusPath().settleAnd([&] { finish(Outcome::chosen(text.text())); }); };
        Button& button = dialog.close == RemarkClose::Confirm
                             ? this->button("okbtn", "確定", close).icon("ok").key('O')
                             : this->button("quitbtn", "離開", close).icon("quit").key('C');
        setBody(Row{text, button.confirms().cancels()});
    }
};

} // namespace

void registerPackCalculator(const QString& name, const QString& caption)
{
    registerDescribed<PackCalculator>(name, caption);
}

void registerFactorCalculator(const QString& name, const QString& caption)
{
    registerDescribed<FactorCalculator>(name, caption);
}

// Returns false and leaves the line alone when the dialog was quit.
bool calculateQuantity(Window& opener, const QString& calculator, Record& line)
{
    const auto parts = opener.open(calculator, {.argument = line}).as<Record>();
    if (parts)
        line.assign(*parts, quantityParts);
    return parts.has_value();
}

void registerWindow(const PercentDialog& dialog)
{
    registerDescribed<PercentWindow>(dialog.name, dialog);
}

std::optional<PercentPrice> askPercentPrice(Window& opener, const QString& dialog, Decimal base)
{
    return opener.open(dialog, {.argument = base}).as<PercentPrice>();
}

void registerWindow(const RateDialog& dialog)
{
    registerDescribed<RateWindow>(dialog.name, dialog);
}

std::optional<Decimal> askRate(Window& opener, const QString& dialog, std::optional<Decimal> first)
{
    return opener.open(dialog, {.argument = first}).as<Decimal>();
}

void registerRemarkDialog(const QString& name, const QString& caption, RemarkClose close)
{
    registerDescribed<RemarkWindow>(name, RemarkDialog{caption, close});
}

// The type comes from the line's own shape, not from `remark`, so the line must have that field,
// and its width there governs the input. The typed text returns as the outcome's key.
void editRemark(Window& opener, const QString& dialog, Record& line, const TextField& remark)
{
    const FieldType type = line.shape().fields()[line.shape().indexOf(remark)].type;
    if (const Outcome typed = opener.open(dialog, {.argument = Remark{line[remark], type}}))
        line.set(remark, typed.key);
}

} // namespace zf
