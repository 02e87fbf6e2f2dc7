#pragma once

#include "framework/window.h"
#include "touch/scale_form.h"

#include <deque>
#include <map>

class QLineEdit;

namespace zf::test {

/// A weighing or price-label window reduced to the boxes its tiles fill; the scale answers from a script.
class ScaleFormWindow : public Window, public touch::ScaleForm {
public:
    explicit ScaleFormWindow(touch::TileData& data);

    /// Touches a tile's touch area with the mouse, as a clerk would.
    void click(QWidget& tile);

    /// The scale's next replies; an empty queue reads 0.
    std::deque<QString> weights;
    std::vector<int> weighedPorts;
    /// The `printchotype` of each press of the print button.
    QStringList prints;
    /// The box that has the focus, by object name.
    QString focused;

    QString field(touch::ScaleField field) const override;
    void setField(touch::ScaleField field, const QString& text) override;
    QDate date(touch::ScaleField field) const override;
    void setDate(touch::ScaleField field, QDate date) override;
    void focusField(touch::ScaleField field) override;
    touch::TileData& localData() override { return data_; }
    const touch::ParameterSource& parameters() const override { return parameters_; }
    QString readWeight(int port) override;
    void printLabel(const QString& printchotype) override { prints << printchotype; }

private:
    touch::TileData& data_;
    touch::InstallationParameters parameters_;
    std::map<touch::ScaleField, QLineEdit*> boxes_;
};

} // namespace zf::test
