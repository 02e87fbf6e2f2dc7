#pragma once

#include "cashier/till/customer_search.h"
#include "framework/window.h"
#include "schema/master_tables.h"

namespace zf::cashier {

class Sale;

/// The till's customer panel, shown and hidden inside it: finds a customer by one of its six boxes, copies a stored
/// one into them, adds the one typed, and gives the sale the customer found.
class CustomerPanel {
public:
    struct Hooks {
        /// The panel is closed: back to the entry box.
        Action closed;
        /// 客戶檔.
        Action openCustomers;
        /// A touch button that calls the on-screen keyboard.
        std::function<Button&(const QString& name)> keyboardButton;
    };

    CustomerPanel(Window& window, Sale& sale, Hooks hooks);

    Piece piece();
    bool isOpen() const { return open_; }
    void show();
    /// Its boxes keep what they hold.
    void hide() { open_ = false; }

private:
    CustomerQuery query() const;
    void reset();
    void close();
    /// Nothing when none is found, which the cashier is told.
    std::optional<Record> search(Match match);
    void take();
    void copy();
    void addTyped();

    Window& window_;
    Sale& sale_;
    Hooks hooks_;
    bool open_ = false;
    Input& code_ = window_.input("pctmno", "客戶代號", {ctm::ctmno.type, QString()});
    Input& name_ = window_.input("pctmname", "客戶名稱", {type::text(60), QString()});
    Input& contact_ = window_.input("pattention", "聯絡人", {type::text(10), QString()});
    Input& telephone_ = window_.input("ptel", "電　　話", {type::text(20), QString()});
    Input& mobile_ = window_.input("pmobtel", "手　機", {type::text(10), QString()});
    Input& address_ = window_.input("paddress", "送貨地址", {type::text(60), QString()});
};

} // namespace zf::cashier
