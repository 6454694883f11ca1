#pragma once

#include <string>
#include <string_view>

#include "GridTableData.h"
#include "Result.h"

namespace paylode {

// A grid table's cells and layout as JSON text, the form in which list files hold their tables.
std::string WriteGridTableJson(const GridTableData& data);

// The table of a JSON text. A damaged text, or one beyond the limits, is a failure that says what is
// wrong ("The table is damaged: ..."); reading never holds more than a table within the limits.
ResultOf<GridTableData> ReadGridTableJson(std::string_view json, const GridLoadLimits& limits);

}  // namespace paylode
