#pragma once

#include "framework/window.h"

namespace zf {

/// `versview`
class AboutBox : public Window {
public:
    explicit AboutBox(const Opening& opening);

private:
    Piece picture();
    Piece link(const QString& name, const QString& caption, const QString& address, const QString& tip, Action action);

    /// The firm shows its own pictures, and nothing of the maker.
    const bool unbranded_ = settings().on(param::customPictures);
};

} // namespace zf
