#pragma once

#include "platform/facility.h"
#include "platform/write_failure.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace zf {

/// An open parallel port; it closes when destroyed.
class ParallelConnection {
public:
    virtual ~ParallelConnection() = default;
    /// Throws WriteFailure, with the bytes that had left, when the port fails on the way.
    virtual void write(const QByteArray& bytes) = 0;
};

/// Bytes that go to a printer as they are, past its driver's formatting: the printer's own command language.
class RawPrinting : public Facility {
public:
    /// One print job to the printer that the system knows by `printer`. Throws Error when there is no such printer or
    /// the job is refused.
    virtual void toPrinter(const QString& printer, const QByteArray& bytes) = 0;
    /// Straight to a parallel port by its name, "lpt1". Throws Error when the name is no such port or it cannot be
    /// opened. Opening may wait for as long as the printer does not answer.
    virtual std::unique_ptr<ParallelConnection> openParallelPort(const QString& port) = 0;
};

RawPrinting& rawPrinting();

/// The device of a parallel port name: "lpt2" is `\\.\LPT2` on Windows and /dev/lp1 elsewhere. Empty for a name that
/// is no parallel port, so that no other file can be written by way of a setting.
QString parallelPortDevice(const QString& port);

} // namespace zf
