#pragma once

#include <QStringList>

#include <functional>
#include <vector>

namespace zf::customise {

/// What an adjust window can open.
enum class Target { Layout, FieldNames, Export };

struct Offer {
    Target target;
    /// In place of the target's usual one.
    QString caption;
    bool enabled = true;
};

/// What the user has chosen beside the target.
struct Variant {
    /// Of `Opkey2`, from 0.
    int option = 0;
    bool box1 = false;
    bool box2 = false;
};

/// Gives a layout's name, a program's stored path, or nothing to open.
struct Choice : std::function<QString(const Variant&)> {
    using function::function;
    Choice(const char* only) : function([only](const Variant&) { return QString(only); }) {}
};

/// One adjust window: `scr_` and the owner's name.
struct Adjustment {
    QString owner;
    Choice layout;
    /// The captions of `Opkey2`, `Chkbox1` and `Chkbox2`; each is there only when it has any.
    QStringList options;
    QString box1;
    QString box2;
    int firstOption = 0;
    QString optionsTitle;
    /// Beside the options.
    QStringList notes;

    QString caption = "調整處理視窗";
    std::vector<Offer> offers{{Target::Layout}, {Target::FieldNames}, {Target::Export}};
    int firstOffer = 0;
    /// The name of the field-name program, when it is not always the owner's.
    Choice fieldNames;
    bool compilesFieldNames = true;
};

std::vector<Adjustment> adjustments();

/// `scr_stdadj`, for a window that has no adjust window of its own.
Adjustment generalAdjustment();

} // namespace zf::customise
