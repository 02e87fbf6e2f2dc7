#include "order_host_window.h"

#include <QVBoxLayout>

namespace zf::test {

OrderHostWindow::OrderHostWindow(touch::OrderData& data, int menus, int kinds, int goods)
    : data_(data), menus_(new touch::ButtonPanel(menus, menus, this)),
      kinds_(new touch::ButtonPanel(kinds, kinds, this)), goods_(new touch::ButtonPanel(goods, 4, this))
{
    orderLooks = {
        false, "新細明體,12,", "Sans", 11, QColor(200, 200, 255), QColor(200, 255, 200), QColor(255, 255, 200)};
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(menus_);
    layout->addWidget(kinds_);
    layout->addWidget(goods_);
}

touch::ButtonPanel& OrderHostWindow::panel(touch::Level level)
{
    return level == touch::Level::Menu ? *menus_ : level == touch::Level::Kind ? *kinds_ : *goods_;
}

QStringList OrderHostWindow::captions(touch::Level level)
{
    QStringList shown;
    touch::ButtonPanel& buttons = panel(level);
    for (int number = 1; number <= buttons.size(); ++number) {
        const touch::OrderButton& button = buttons.button(number);
        shown << (button.isVisibleTo(this) ? button.caption() : "-");
    }
    return shown;
}

} // namespace zf::test
