#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "files/Workbook.h"

namespace paylode {

// Writes `--xlsx`'s workbook with today's date; a failure is told on `err`. Returns whether it
// was written.
bool WriteCalcWorkbook(const std::string& path, const std::string& title, std::vector<WorkbookSheet> sheets,
                       std::ostream& err);

}  // namespace paylode
