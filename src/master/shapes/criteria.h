#pragma once

#include "framework/window.h"

namespace zf {

// For query dialogs that search by one criterion only.

/// Typing in one of the fields disables the others until it is empty again.
void lockEachOther(const std::vector<Input*>& fields);

/// A code field that keeps small letters, and whose pick list does not count as typing.
Input& asCodeCriterion(Input& field, const Lookup& lookup);

/// The code of the only row, or else of the one that the user chooses from a result list.
Outcome onlyOrChosen(Window& window, const Records& found, const TextField& code, const QString& resultList);

/// For the gallery: a result list of the table's rows.
Registration sampleListing(const Table& table);

} // namespace zf
