#pragma once

#include "platform/facility.h"

#include <QVariantList>

#include <memory>

namespace zf {

/// A label printer's library, or a label designer's automation object: its functions are called by name. Texts reach
/// it in Big5. The results are of no use to the label printing, and so are not given.
class LabelDriver {
public:
    virtual ~LabelDriver() = default;
    /// Throws Error for the user when the driver lacks the function.
    virtual void call(const QString& function, const QVariantList& arguments = {}) = 0;
};

/// The label printers and designers of their makers, found at run time.
class LabelDevices : public Facility {
public:
    /// A maker's library by its file name, "tsclib.dll". Throws Error for the user when it is not installed.
    virtual std::unique_ptr<LabelDriver> library(const QString& file) = 0;
    /// An automation object by its program identifier, "bpac.Document"; released with the driver. Throws Error for
    /// the user when it is not installed.
    virtual std::unique_ptr<LabelDriver> automation(const QString& programId) = 0;
};

LabelDevices& labelDevices();

} // namespace zf
