/*
 * Builds a plain form with one line edit for each listed field and lets tiles read and fill it
 * through the ScaleForm calls. Each edit is named by its field's number, and a focus request only
 * records that name. Weights come from a queue that the test fills.
 */
#include "scale_form_window.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QTest>

namespace zf::test {
namespace {

using touch::ScaleField;

// A field missing here gets no box, and the at() calls below would then throw.
constexpr ScaleField fields[] = {
    ScaleField::GoodsNo,     ScaleField::GoodsName, ScaleField::Spec,   ScaleField::Unit,   ScaleField::WeightUnit,
    ScaleField::WeightPrice, ScaleField::Pieces,    ScaleField::Weight, ScaleField::Entry,  ScaleField::EntryKind,
    ScaleField::Tare,        ScaleField::ValidFrom, ScaleField::Expiry, ScaleField::Amount,
};

} // namespace

ScaleFormWindow::ScaleFormWindow(touch::TileData& data)
    : Window({}, {.caption = "秤重標籤", .modal = false, .standardStart = false}), data_(data)
{
    setObjectName("form1");
    auto* form = new QFormLayout(this);
    for (const ScaleField field : fields) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::number(static_cast<int>(field)));
        boxes_[field] = edit;
        form->addRow(edit->objectName(), edit);
    }
    resize(600, 500);
}

void ScaleFormWindow::click(QWidget& tile)
{
    show();
    tile.show();
    auto* area = tile.findChild<QWidget*>("Shape3");
    QTest::mouseClick(area, Qt::LeftButton, {}, area->rect().center());
}

QString ScaleFormWindow::field(ScaleField field) const
{
    return boxes_.at(field)->text();
}

void ScaleFormWindow::setField(ScaleField field, const QString& text)
{
    boxes_.at(field)->setText(text);
}

// Text that is empty or not an ISO date comes back as an invalid QDate.
QDate ScaleFormWindow::date(ScaleField field) const
{
    return QDate::fromString(boxes_.at(field)->text(), Qt::ISODate);
}

void ScaleFormWindow::setDate(ScaleField field, QDate date)
{
    boxes_.at(field)->setText(date.toString(Qt::ISODate));
}

void ScaleFormWindow::focusField(ScaleField field)
{
    focused = boxes_.at(field)->objectName();
}

// The port is noted even when the queue is empty, so tests can count the attempts.
QString ScaleFormWindow::readWeight(int port)
{
    weighedPorts.push_back(port);
    if (weights.empty())
        return "0";
    QString reply = weights.front();
    weights.pop_front();
    return reply;
}

} // namespace zf::test
