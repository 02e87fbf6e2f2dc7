#pragma once

#include "framework/window.h"
#include "schema/trade_tables.h"

namespace zf::cashier {

class Sale;

/// The till's quantity and price panel, shown under the lines in place of the entry box's work: changes the
/// quantity, the price and the remark of the current line, which the grid keeps while it is open.
class LinePanel {
public:
    struct Hooks {
        /// The panel is closed, the line changed or not: back to the entry box.
        Action closed;
        /// A touch button that calls the on-screen keyboard.
        std::function<Button&(const QString& name)> keyboardButton;
    };

    LinePanel(Window& window, Sale& sale, Hooks hooks);

    Piece piece();
    bool isOpen() const { return open_; }
    /// What the box with the focus changes, for the entry mode's place.
    const QString& word() const { return word_; }
    /// On the current line.
    void show();
    /// Its changes are dropped.
    void hide() { open_ = false; }

private:
    void close(bool confirmed);

    Window& window_;
    Sale& sale_;
    Hooks hooks_;
    bool open_ = false;
    QString word_;
    int lineNumber_ = 0;
    QString description_;
    Input& quantity_ = window_.input("qtyqty", "數量:", {opitem::tradeqty.type, Decimal()});
    Input& price_ = window_.input("qtyprice", "單價:", {opitem::saleprice.type, Decimal()});
    Input& remark_ = window_.input("qtyrem", "備註:", {opitem::rem.type, QString()});
};

} // namespace zf::cashier
