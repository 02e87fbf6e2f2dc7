#pragma once

#include "touch/orders/option_host.h"

namespace zf::touch {

/// The buttons of the option and set-meal dialogs: a group touch shows the group's items, marking those already
/// chosen; an item touch chooses or unchooses it within the group's limits and shows the names and price of all
/// that is chosen; the pagers turn the group and item panels. The choices live in the pick records, so they survive
/// paging and a group shown again. Every step gives false when the server's tables cannot be read, after saying so.
class OptionButtons {
public:
    /// The option dialog holds the sizes and the seasonings, the set-meal dialog the set-meal groups.
    enum class Dialog { Options, SetMeal };

    /// Takes over the touches of the dialog's panels and their pagers.
    OptionButtons(OptionHost& host, Dialog dialog);

    /// The dialogs' own first fills: the goods' sizes, and the first page of its seasoning or set-meal groups.
    bool openSizes();
    bool openGroups(OptionPanel groups);

    bool chooseGroup(const OrderButton& group);
    bool pick(OrderButton& item);
    bool pageBack(const Pager& pager);
    bool pageNext(const Pager& pager);
    /// An item button shows its price, quantity and chosen mark.
    void show(OrderButton& item) const;

private:
    struct ListOf;

    ListOf listOf(OptionPanel panel) const;
    Sql goodsFilter(bool withGoods) const;
    std::optional<OptionPanel> pagedBy(const Pager& pager) const;
    PanelLook defaultLook(OptionPanel panel) const;
    void fill(OptionPanel panel, const Records& rows);
    void style(OrderButton& button, const Record& row) const;
    bool turn(const Pager& pager, bool forward);

    bool pickSize(OrderButton& item);
    bool pickItem(OrderButton& item, bool setMeal);
    void markItems(OptionPanel panel);
    /// Every item of every group of the goods, group by group.
    std::vector<Record> summary(bool setMeal);
    void showSeasonings();
    void showSetMeal();

    OptionHost& host_;
    Dialog dialog_;
};

} // namespace zf::touch
