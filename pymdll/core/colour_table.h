#pragma once

#include <optional>
#include <vector>

#include "pymdll/files.h"

namespace PYM {

/// The colours of a table file as ReadXMLFile describes it, however many there are. A green or red list that
/// the file lacks reads as zeros. Nothing when the file cannot be read or is not XML.
std::optional<std::vector<PymColorTriple>> pymReadXMLLookupTable(const char* path);

}  // namespace PYM
