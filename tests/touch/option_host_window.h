#pragma once

#include "touch/orders/option_host.h"

#include <QWidget>

#include <map>

class QLineEdit;

namespace zf::test {

/// The option and set-meal dialogs reduced to their panels, their boxes and the quantity dialog answered from a
/// script.
class OptionHostWindow : public QWidget, public touch::OptionHost {
public:
    /// Panels of `sizes` sizes, and of `groups` groups and `items` items of either kind.
    OptionHostWindow(touch::OrderData& data, int sizes, int groups, int items);

    touch::OrderData& data() override { return data_; }
    touch::ButtonPanel& panel(touch::OptionPanel panel) override { return *panels_.at(panel); }
    touch::OptionState& state() override { return optionState; }
    touch::OptionChoices& choices() override { return optionChoices; }
    const touch::OptionLooks& looks() const override { return optionLooks; }
    const touch::ParameterSource& parameters() const override { return parameters_; }
    touch::Decimals decimals() const override { return {0, 0, 0}; }
    bool mobileStation() const override { return false; }
    void setBox(touch::OptionBox box, const QString& text) override;
    Decimal askQuantity(const QPoint& at, Decimal start) override;
    void refresh() override { ++refreshes; }

    QString box(touch::OptionBox box) const;
    /// The captions on show, "-" for a hidden button, "*" after a chosen one.
    QStringList captions(touch::OptionPanel panel);

    touch::OptionState optionState;
    touch::OptionChoices optionChoices;
    touch::OptionLooks optionLooks;
    int refreshes = 0;
    /// What the quantity dialog answers, and what it was asked.
    Decimal quantity = 1;
    std::vector<std::pair<QPoint, Decimal>> quantitiesAsked;

private:
    touch::OrderData& data_;
    touch::InstallationParameters parameters_;
    std::map<touch::OptionPanel, touch::ButtonPanel*> panels_;
    std::map<touch::OptionBox, QLineEdit*> boxes_;
};

} // namespace zf::test
