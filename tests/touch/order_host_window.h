#pragma once

#include "tile_host_window.h"

#include "touch/orders/order_host.h"

#include <functional>
#include <map>

class QLineEdit;
class QTableWidget;

namespace zf::test {

/// An ordering window reduced to its three panels of the three-level layout, the order's boxes and grid, the
/// displays, and the outside dialogs answered from a script.
class OrderHostWindow : public Window, public touch::OrderHost {
public:
    /// Panels of `menus`, `kinds` and `goods` buttons.
    OrderHostWindow(touch::OrderData& data, int menus, int kinds, int goods, const QString& secondScreenFile = {});

    touch::OrderData& data() override { return data_; }
    touch::ButtonPanel& panel(touch::Level level) override;
    touch::MenuState& state() override { return menuState; }
    const touch::OrderLooks& looks() const override { return orderLooks; }
    void refresh() override;

    const touch::ParameterSource& parameters() const override { return parameters_; }
    QString editionCode() const override { return edition; }
    touch::LineKindNames englishKindNames() const override { return {"Attach", "Service", "Discount"}; }
    QDateTime now() const override { return clock; }
    touch::Decimals decimals() const override { return shownDecimals; }
    bool mobileStation() const override { return mobile; }
    touch::Slip& slip() override { return slipData; }
    QString box(touch::OrderBox box) const override;
    void setBox(touch::OrderBox box, const QString& text) override;
    void refreshGrid() override;
    void focusGrid(int column) override { focusedColumns.push_back(column); }
    void advanceGrid() override { ++activeRow; }
    void openQuantityKeypad() override { ++keypads; }
    void chooseOptions(const touch::OptionRequest& request, touch::OptionChoices& choices) override;
    void chooseSetMeal(const touch::OptionRequest& request, touch::OptionChoices& choices) override;
    touch::ItemAnswer offerItem(const touch::ItemOffer& offer) override;
    void pickCombination(touch::CombinationOffer& offer) override;
    Decimal askItemQuantity() override
    {
        ++quantitiesAsked;
        return itemQuantity;
    }
    std::optional<touch::FlavourChoice> chooseFlavours(const touch::FlavourRequest& request) override
    {
        flavourRequests.push_back(request);
        return chooseFlavoursBy ? chooseFlavoursBy(request) : flavourChoice;
    }
    QString choosePairing(const Records& offers) override
    {
        pairingOffers = offers.size();
        return pairing;
    }
    QString readWeight(int port) override
    {
        weighedPorts.push_back(port);
        if (weights.empty())
            return "0";
        QString reading = weights.front();
        weights.pop_front();
        return reading;
    }
    int poleDisplayPort() const override { return polePort; }
    Window& window() override { return *this; }
    std::shared_ptr<SerialConnection> digitDisplay() override;
    const touch::SecondScreen& secondScreen() const override { return screen_; }

    /// The captions of the panel's buttons on show, "-" for a hidden one.
    QStringList captions(touch::Level level);
    QLineEdit& boxWidget(touch::OrderBox box) const { return *boxes_.at(box); }
    /// Rows as the grid shows them.
    int gridRows() const;

    touch::MenuState menuState;
    touch::OrderLooks orderLooks;
    int refreshes = 0;
    /// Runs at each refresh, as the window's own refresh reaches every button.
    std::function<void()> onRefresh;

    QString edition;
    touch::Slip slipData;
    QDateTime clock;
    touch::Decimals shownDecimals{0, 0, 0};
    bool mobile = false;
    std::vector<int> focusedColumns;
    int activeRow = 1;
    int keypads = 0;
    int gridRefreshes = 0;
    /// The dialogs' scripts: what a clerk picks in them.
    std::function<void(touch::OptionChoices&)> optionDialog;
    std::function<void(touch::OptionChoices&)> setMealDialog;
    std::vector<touch::OptionRequest> optionRequests;
    std::vector<touch::OptionRequest> setMealRequests;
    touch::ItemAnswer itemAnswer;
    std::vector<touch::ItemOffer> itemOffers;
    /// The rows taken, by their place from 0, and their quantities.
    std::map<int, Decimal> combinationPicks;
    std::vector<touch::CombinationOffer> combinationOffers;
    Decimal itemQuantity = 1;
    int quantitiesAsked = 0;
    std::vector<touch::FlavourRequest> flavourRequests;
    std::optional<touch::FlavourChoice> flavourChoice;
    /// A flavour dialog worked in place of the fixed answer.
    std::function<std::optional<touch::FlavourChoice>(const touch::FlavourRequest&)> chooseFlavoursBy;
    int pairingOffers = 0;
    QString pairing;
    std::deque<QString> weights;
    std::vector<int> weighedPorts;
    int polePort = 3;
    /// Opened at its first use and kept open.
    int digitPort = 4;

private:
    touch::OrderData& data_;
    touch::InstallationParameters parameters_;
    touch::SecondScreen screen_;
    touch::ButtonPanel* menus_;
    touch::ButtonPanel* kinds_;
    touch::ButtonPanel* goods_;
    std::map<touch::OrderBox, QLineEdit*> boxes_;
    QTableWidget* grid_;
    std::shared_ptr<SerialConnection> digits_;
};

} // namespace zf::test
