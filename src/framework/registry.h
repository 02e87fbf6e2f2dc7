#pragma once

#include "services/session.h"

#include <QPoint>
#include <QStringList>

#include <any>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace zf {

class Window;

/// What a window is opened with.
struct Opening {
    /// Whose rights apply. Without one the window has every right, except an adjust right that its opener lacks.
    std::optional<MenuPosition> position;
    /// The code that it is about: a pick list's start, the record to show, the document to print.
    QString key;
    /// Anything more, as a type that the window declares.
    std::any argument;
    /// In place of the window's own choice.
    std::optional<bool> modal;
    Window* opener = nullptr;

    // Filled in by the registry.
    QString name;
    QString scriptName;

    /// A default one when the opener gave none.
    template <class T>
    T argumentAs() const
    {
        return argument.has_value() ? std::any_cast<T>(argument) : T{};
    }
};

/// How a modal window ended.
struct Outcome {
    enum class Kind {
        Cancelled,
        Blank, ///< Ended without a choice, which some openers tell from cancelling.
        Chosen,
    };

    Kind kind = Kind::Cancelled;
    QString key;
    std::any value;

    static Outcome chosen(QString key, std::any value = {}) { return {Kind::Chosen, std::move(key), std::move(value)}; }
    static Outcome of(std::any value) { return chosen({}, std::move(value)); }
    static Outcome blank() { return {Kind::Blank}; }

    explicit operator bool() const { return kind == Kind::Chosen; }
    bool isCancelled() const { return kind == Kind::Cancelled; }
    template <class T>
    std::optional<T> as() const
    {
        return *this ? std::optional(std::any_cast<T>(value)) : std::nullopt;
    }
};

struct Registration {
    /// Names the field-name program and the adjust window, "scr_" + this. The window's own name when left out.
    QString scriptName;
    /// What the gallery opens it with, on the sample firm.
    std::function<Opening()> sample;
};

using WindowFactory = std::function<std::unique_ptr<Window>(const Opening&)>;

/// Names are lower case.
void registerWindow(const QString& name, WindowFactory make, Registration registration = {});

template <class SomeWindow>
void registerWindow(const QString& name, Registration registration = {})
{
    const auto make = [](const Opening& opening) { return std::make_unique<SomeWindow>(opening); };
    registerWindow(name, make, std::move(registration));
}

/// For one class that is several windows: it is constructed from the opening and the description.
template <class SomeWindow, class Description>
void registerDescribed(const QString& name, Description description, Registration registration = {})
{
    const auto make = [description = std::move(description)](const Opening& opening) {
        return std::make_unique<SomeWindow>(opening, description);
    };
    registerWindow(name, make, std::move(registration));
}

/// For a test that has put a stand-in in a window's place.
void unregisterWindow(const QString& name);
bool isRegistered(const QString& name);
QStringList registeredWindows();
Opening sampleOpening(const QString& name);

/// Waits for a modal window; a modeless one is "cancelled" at once and lives on. Throws Error when there is no such
/// window or it cannot start. Inside a window, Window::open() also says who the opener is.
Outcome openWindow(const QString& name, Opening opening = {});
/// Started but not shown, for whoever shows it in another way.
std::unique_ptr<Window> createWindow(const QString& name, Opening opening = {});

/// Oldest first.
const std::vector<Window*>& openWindows();
bool isOpen(const QString& name);

/// Windows without an opener stay above this one.
void setMainWindow(QWidget* window);
QWidget* mainWindow();
/// The places, from 1 to 4, at which windows with that preset appear.
void setWindowAnchor(int preset, QPoint topLeft);
std::optional<QPoint> windowAnchor(int preset);

/// Asks for the program's end, as a backup does once it has copied. The shell says how with onEndProgram().
void endProgram();
void onEndProgram(std::function<void()> end);

/// Gives every registered window its empty field-name program, unless it has one.
void addMissingPrograms();

/// Kept by Window.
void noteOpened(Window& window);
void noteClosed(Window& window);

} // namespace zf
