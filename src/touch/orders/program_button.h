#pragma once

#include <QPushButton>

namespace zf::touch {

/// A button whose work is an editable program of the installation: a touch runs the program named after the
/// button's object name with "_click" added, and waits for it.
class ProgramButton : public QPushButton {
public:
    explicit ProgramButton(const QString& name, QWidget* parent = nullptr);

    QString programName() const;
    /// Says so when the program is missing or fails.
    void run();
};

} // namespace zf::touch
