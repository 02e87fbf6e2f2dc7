/*
 * Builds a plain window holding the panels and text boxes that the option buttons work on, so a
 * test can press buttons and read results without the full dialogs. The constructor fills two maps
 * keyed by enum value. Later reads and writes look a box or panel up with at(), which throws for a
 * key the constructor did not enter. A quantity question is answered at once from a public field
 * and logged with its arguments.
 */
#include "option_host_window.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace zf::test {

OptionHostWindow::OptionHostWindow(touch::OrderData& data, int sizes, int groups, int items) : data_(data)
{
    setObjectName("form1");
    optionLooks = {"Sans", 11, QColor(200, 255, 200), QColor(255, 255, 200)};
    auto* layout = new QVBoxLayout(this);
    using touch::OptionPanel;
    for (const auto& [panel, count] : {std::pair{OptionPanel::Sizes, sizes},
                                       {OptionPanel::SeasoningGroups, groups},
                                       {OptionPanel::SeasoningItems, items},
                                       {OptionPanel::SetMealGroups, groups},
                                       {OptionPanel::SetMealItems, items}}) {
        // The window is the Qt parent and deletes the panel, so the map holds plain pointers.
        panels_[panel] = new touch::ButtonPanel(count, count, this);
        layout->addWidget(panels_[panel]);
    }
    const std::pair<touch::OptionBox, const char*> names[] = {{touch::OptionBox::Names, "stextbox1"},
                                                              {touch::OptionBox::SeasoningNames, "stextbox2"},
                                                              {touch::OptionBox::Price, "stextbox3"},
                                                              {touch::OptionBox::SeasoningPrice, "stextbox4"}};
    for (const auto& [box, name] : names) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        boxes_[box] = edit;
        layout->addWidget(edit);
    }
}

void OptionHostWindow::setBox(touch::OptionBox box, const QString& text)
{
    boxes_.at(box)->setText(text);
}

QString OptionHostWindow::box(touch::OptionBox box) const
{
    return boxes_.at(box)->text();
}

Decimal OptionHostWindow::askQuantity(const QPoint& at, Decimal start)
{
    quantitiesAsked.emplace_back(at, start);
    return quantity;
}

QStringList OptionHostWindow::captions(touch::OptionPanel panel)
{
    QStringList shown;
    touch::ButtonPanel& buttons = *panels_.at(panel);
    for (int number = 1; number <= buttons.size(); ++number) {
        const touch::OrderButton& button = buttons.button(number);
        // isVisibleTo asks whether the button would show once this window does, so the list is
        // right even if the window itself is never shown.
        shown << (!button.isVisibleTo(this) ? "-" : button.caption() + (button.pselect ? "*" : ""));
    }
    return shown;
}

} // namespace zf::test
