#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "files/Workbook.h"

namespace paylode {

// Writes `--xlsx`'s workbook with today's date; a failure is told on `err`. Returns whether it
// was written.
// The locale of --locale, whose currency sign the workbooks' money shows (the program's own
// form unless set).
void SetWorkbookNumbers(const NumberLocale& numbers);

bool WriteCalcWorkbook(const std::string& path, const std::string& title, std::vector<WorkbookSheet> sheets,
                       std::ostream& err);

}  // namespace paylode
