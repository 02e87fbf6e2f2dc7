#pragma once

#include "admin/parameters/description.h"

namespace zf::editor {

/// The values of a parameter window's controls, from its opening to its save.
class Draft {
public:
    explicit Draft(const Description& description);

    QString value(const Control& control) const { return entries_.at(control.name).now; }
    /// A table's field is written at once, and then this may throw Error.
    void set(const Control& control, const QString& value);

    /// The control of a parameter or a global, by the name of either.
    const Control& control(std::string_view name) const;
    template <class Place>
    QString operator[](const Place& place) const
    {
        return value(control(place.name));
    }

    /// Stores what the user has changed, and nothing that another window or workstation may have changed meanwhile.
    /// Returns the message of a refusal. After that, as after an Error, the settings are as they were.
    [[nodiscard]] QString save() const;

private:
    struct Entry {
        const Control* control;
        QString opened;
        QString now;
    };

    void applyTo(Settings& target, const Settings& onFile) const;

    const Description& description_;
    std::map<QString, Entry> entries_;
};

} // namespace zf::editor
