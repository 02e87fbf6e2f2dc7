#pragma once

#include "core/decimal.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace zf::touch {

/// An option item as the pick records name it: its group code in 20 Big5 bytes, then its number right-aligned in 10.
QString itemCode(const QString& gtstno, int pkno);
/// A taste as the taste-code list names it: its code in 10 bytes.
QString tasteCode(const QString& tasteno);

/// What an option or set-meal dialog records of the picks of one line: the chosen size, the seasonings, the set-meal
/// items with their quantities, or the tastes. The text is kept as the line stores it, trailing blanks and all, since
/// those belong to the last entry; widths are Big5 bytes, and an entry that would not fit the line's field whole is
/// not added.
class PickRecord {
public:
    enum class Kind { Size, Seasonings, SetMeal, Tastes };
    static constexpr int capacity = 250;

    struct Entry {
        QString code;
        /// On set-meal items only; 0 where none was written.
        int quantity = 0;
    };

    explicit PickRecord(Kind kind, QString text = {}) : kind_(kind), text_(std::move(text)) {}

    const QString& text() const { return text_; }
    bool isEmpty() const { return text_.isEmpty(); }
    /// A plain search for the code, as the dialogs test a pick.
    bool contains(const QString& code) const { return text_.contains(code); }
    /// In the order picked.
    std::vector<Entry> entries() const;
    /// The quantity written after the code, 0 when it is not there.
    int quantityOf(const QString& code) const;

    /// Adds the pick last; a size takes the place of the one chosen before. False when it would not fit.
    bool add(const QString& code, int quantity = 0);
    /// Drops every entry of the code.
    void remove(const QString& code);
    /// Drops every entry whose code begins with the group's 20 bytes.
    void removeGroup(const QString& gtstno);

private:
    int entryWidth() const;
    QString entry(const QString& code, int quantity) const;

    Kind kind_;
    QString text_;
};

/// A chosen name for a name text, with the added price that follows it when it is not 0.
struct PickName {
    QString name;
    Decimal addedPrice;
};

/// The names trimmed and joined by commas, an added price as "(+12)" in whole units.
QString nameText(const std::vector<PickName>& names);

} // namespace zf::touch
