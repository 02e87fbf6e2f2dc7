#pragma once

#include "framework/window.h"
#include "support/stand_ins.h"
#include "touch/tile_host.h"
#include "touch/tiles/goods_tile.h"

#include <deque>
#include <functional>
#include <map>

class QGridLayout;
class QLineEdit;
class QTableWidget;

namespace zf::test {

/// Lets the jobs beside the window end and their results be taken, unless a test hangs a device on purpose.
void settle(Window& window);
/// Lets the program run until `done`, for at most ten seconds; whether it is.
bool runUntil(const std::function<bool()>& done);

/// A job that holds the host's input until the test lets it go, and whose result refills the host's tiles, as a page
/// turn does. The touches made meanwhile wait, and are replayed or refused once the result is in.
class HeldTouches {
public:
    HeldTouches(Window& host, std::function<void()> refill);
    ~HeldTouches();
    HeldTouches(const HeldTouches&) = delete;
    HeldTouches& operator=(const HeldTouches&) = delete;

    /// Lets the job end and the touches be replayed: the refusal sounds heard.
    int letGo();

private:
    Window& host_;
    int sounds_ = 0;
    Hang hang_;
};

/// A touch sales window reduced to what the tiles use: the slip's boxes and grid, the tiles, the devices, and the
/// outside forms answered from a script.
class TileHostWindow : public Window, public touch::TileHost {
public:
    /// `local` are the host's own tables where `data` are the server's.
    TileHostWindow(touch::TileData& data, const QString& secondScreenFile, touch::TileData* local = nullptr);
    ~TileHostWindow() override;

    /// A tile of the kind, standing for the goods, placed on the next free spot and refreshed.
    touch::GoodsTile& place(const touch::PickProfile& profile, const QString& goodno, const QString& name = {},
                            Decimal price = {});
    touch::GoodsTile& place(touch::GoodsTile::Touch touch, const QString& goodno,
                            touch::GoodsTile::Face face = touch::GoodsTile::Face::Standard);
    /// Touches the tile with the mouse, as a clerk would, and lets the displays' jobs end unless a test hangs them.
    void click(touch::GoodsTile& tile);
    QLineEdit& boxWidget(touch::Box box) const;

    touch::Slip slipData;
    bool pictures = false;
    bool prices = true;
    bool withoutWeighing = false;
    int polePort = 3;
    /// The port of the eight-digit display, opened at its first use and kept open.
    int digitPort = 4;
    /// The scale's next replies; an empty queue reads 0.
    std::deque<QString> weights;
    std::vector<int> weighedPorts;
    int combinations = 0;
    Decimal tare;
    int followUps = 0;
    Decimal headCount;
    int headCountsAsked = 0;
    /// The unit the clerk picks, and what the choice was offered.
    std::optional<QString> chosenUnit;
    std::vector<touch::PackUnit> offeredUnits;
    QDateTime clock;
    QDate working;
    QStringList shownPictures;
    int processed = 0;
    std::vector<touch::AddOnOffer> offers;
    std::optional<touch::AddOnChoice> addOn;
    std::vector<std::vector<touch::Reminder>> reminded;
    QString chosenCombination;
    int combinationsOffered = 0;
    std::optional<QStringList> pickedMembers;
    QStringList offeredMembers;
    int focusMoves = 0;
    /// How the user answers the selection form of a process goods, choosing lines in it; unset, it is cancelled.
    std::function<std::optional<touch::MaterialsSelection>(std::vector<touch::MaterialLine>& lines)> materials;
    /// Which form opened, for which goods, over which lines.
    std::vector<std::pair<touch::MaterialsForm, QString>> materialsForms;
    std::vector<touch::MaterialLine> offeredMaterials;

    touch::Slip& slip() override { return slipData; }
    QString box(touch::Box box) const override;
    void setBox(touch::Box box, const QString& text) override;
    void focus(touch::Box box) override;
    void refreshLines() override;
    void followUp() override { ++followUps; }
    touch::TileData& data() override { return data_; }
    const touch::ParameterSource& parameters() const override { return parameters_; }
    QDateTime now() const override { return clock; }
    int slipCurrencyPriceDecimals() const override { return 3; }
    int slipCurrencyAmountDecimals() const override { return 2; }
    bool showPictures() const override { return pictures; }
    bool showPrices() const override { return prices; }
    bool noWeighing() const override { return withoutWeighing; }
    int poleDisplayPort() const override { return polePort; }
    Window& window() override { return *this; }
    std::shared_ptr<SerialConnection> digitDisplay() override;
    const touch::SecondScreen& secondScreen() const override { return screen_; }
    QString readWeight(int port) override;
    void addCombination() override { ++combinations; }
    Decimal askTare() override { return tare; }
    Decimal askHeadCount() override
    {
        ++headCountsAsked;
        return headCount;
    }
    QDate workingDate() const override { return working; }
    touch::TileData& localData() override { return local_; }
    void remindOfPromotions(const std::vector<touch::Reminder>& reminders) override { reminded.push_back(reminders); }
    QString chooseCombination(const Records& candidates) override;
    std::optional<QStringList> pickGroupMembers(const Records& members, const QString& group) override;
    void focusAfterPromotion() override { ++focusMoves; }
    void showGoodsPicture(const QString& path) override { shownPictures << path; }
    void processLine() override { ++processed; }
    std::optional<touch::AddOnChoice> offerAddOn(const touch::AddOnOffer& offer) override
    {
        offers.push_back(offer);
        return addOn;
    }
    std::optional<QString> choosePackUnit(const std::vector<touch::PackUnit>& candidates,
                                          const QString& goodno) override;
    std::optional<touch::MaterialsSelection> selectMaterials(touch::MaterialsForm form, const QString& goodno,
                                                             std::vector<touch::MaterialLine>& lines) override;

    /// Rows as the grid shows them.
    int gridRows() const;

private:
    touch::TileData& data_;
    touch::TileData& local_;
    touch::InstallationParameters parameters_;
    touch::SecondScreen screen_;
    std::map<touch::Box, QLineEdit*> boxes_;
    QTableWidget* grid_;
    QGridLayout* tiles_;
    std::vector<std::unique_ptr<touch::GoodsTile>> placed_;
    std::shared_ptr<SerialConnection> digits_;
};

} // namespace zf::test
