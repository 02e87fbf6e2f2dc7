#pragma once

#include "framework/window.h"

namespace zf {

// The small dialogs of the document windows. Each document registers them under its own names and captions.

/// Large packs times their size, plus middle packs times theirs, plus loose units.
void registerPackCalculator(const QString& name, const QString& caption);
/// The product of up to five factors that the firm names.
void registerFactorCalculator(const QString& name, const QString& caption);
/// Opens either on the line; confirming sets its quantity and the parts. Outside an entry it only shows them.
bool calculateQuantity(Window& opener, const QString& calculator, Record& line);

/// A price as a percentage of another, which is the opening's argument.
struct PercentDialog {
    QString name;
    QString baseCaption;
    QString resultCaption;
};
struct PercentPrice {
    Decimal price;
    Decimal percent;
};
void registerWindow(const PercentDialog& dialog);
/// Nothing when the user cancels.
std::optional<PercentPrice> askPercentPrice(Window& opener, const QString& dialog, Decimal base);

/// One percentage. It starts as the opener's rate or else as `first`, and the outcome is the Decimal typed.
struct RateDialog {
    QString name;
    QString caption = "請輸入稅率";
    QString fieldCaption = "稅率";
    Decimal first = 5;
    /// It edits the document's rate in place: whichever button closes it, the outcome is what was typed.
    bool inPlace = false;
};
void registerWindow(const RateDialog& dialog);
/// Starts from `first`, or else from the dialog's own. Nothing when the user cancels.
std::optional<Decimal> askRate(Window& opener, const QString& dialog, std::optional<Decimal> first = {});

/// Whether a remark editor's one button reads as leaving or as confirming. Either only closes it.
enum class RemarkClose { Quit, Confirm };
void registerRemarkDialog(const QString& name, const QString& caption, RemarkClose close = RemarkClose::Quit);
/// Edits that field of the line in place. Outside an entry it only shows it.
void editRemark(Window& opener, const QString& dialog, Record& line, const TextField& remark);

} // namespace zf
