#pragma once

#include "data/record.h"

namespace zf {

enum class ImportFormat {
    Text, ///< Columns of fixed width, in Big5 bytes.
    Csv,  ///< The first line holds headings.
    Xls,  ///< The first worksheet; headings are recognised and passed over.
};

/// A field as a column of a file.
struct ImportColumn {
    explicit ImportColumn(const Field& field);

    /// C text, N number, I integer, D date.
    QString letter;
    int width;
    int decimals;
};

/// The rows of a file whose columns are these fields, the first being the key. Rows with a blank key are left out.
/// Throws an Error that names the first row which does not fit.
Records readImportFile(const QString& path, ImportFormat format, const std::vector<Field>& fields);

} // namespace zf
