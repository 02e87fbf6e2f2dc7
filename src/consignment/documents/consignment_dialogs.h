#pragma once

#include <QString>

namespace zf {

/// What `editrem` shows: a placement's detailed remark, which it hands back edited.
struct DetailedRemark {
    QString number;
    QString text;
    bool editable = true;
};

} // namespace zf
