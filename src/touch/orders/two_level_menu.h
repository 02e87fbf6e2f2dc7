#pragma once

#include "touch/orders/order_host.h"

namespace zf::touch {

/// The columns of a row that carry its own look.
struct LookColumns {
    std::string_view colour;
    std::string_view font;
    std::string_view back;
};

/// The row styling of the second menu layout and the taste panel: the row's caption colour, font text and back
/// colour, where it has them, as far as three switches let them show; what does not show is the default.
void styleFromRow(OrderButton& button, const Record& row, const LookColumns& columns, const ParameterSource& parameters,
                  const QString& defaultFontText, const QColor& defaultBack);

/// The second menu layout, of two levels: the menu panel (`kindctn`) lists the menus on show, a menu touch fills the
/// item panel (`goodctn`) with its items on sale, each priced by its own row, and each panel's pager turns its pages
/// and hands the focus back to the order grid. The rows' own looks show as three parameter switches allow.
class TwoLevelMenu {
public:
    /// Takes over the touches of the host's menu buttons and of both pagers.
    explicit TwoLevelMenu(OrderHost& host);

    /// The window's own first fill of the menu panel.
    bool openMenus();
    bool chooseMenu(const OrderButton& button);
    bool pageBack(const Pager& pager);
    bool pageNext(const Pager& pager);
    /// The English captions of the pagers and the menus' font.
    void refresh();

private:
    Sql filterOf(Level level) const;
    Sql orderOf(Level level) const;
    void fill(Level level, const Records& rows);
    void style(OrderButton& button, Level level, const Record& row) const;
    bool turn(const Pager& pager, bool forward);
    bool english() const;

    OrderHost& host_;
};

} // namespace zf::touch
