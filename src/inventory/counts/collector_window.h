#pragma once

#include "framework/window.h"

namespace zf {

/// `chkstockin` and its siblings: the path of a collector's file, "匯入" and a quit button. The path starts at the
/// folder that collectors usually write to.
class CollectorFileWindow : public Window {
protected:
    explicit CollectorFileWindow(const Opening& opening);

    /// "匯入" pressed.
    virtual void importFile() = 0;
    /// The path typed, when it names a text file as a collector writes; else nothing, after the message.
    std::optional<QString> textFilePath() const;

private:
    Input& path_ = input("getkey1", "匯入檔案名稱", type::text(50));
};

} // namespace zf
