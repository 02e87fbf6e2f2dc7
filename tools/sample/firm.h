#pragma once

#include <QDate>

/// A small clothing wholesaler in Taipei. All names and numbers are invented, and the same at every run.
namespace zf::sample {

/// The day on which the firm's books stand.
inline QDate today()
{
    return {2024, 5, 24};
}

/// Fills the open Installation, which must be new.
void makeFirm();
/// Two months of its business, up to the working date.
void addDocuments();

} // namespace zf::sample
