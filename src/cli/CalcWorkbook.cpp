/*
 * Writes a workbook through Workbook::Write, stamped with today's local date and with the number
 * locale last given to SetWorkbookNumbers, which is kept in a function-local static that every
 * later write reads.
 */
#include "CalcWorkbook.h"

#include <ctime>

namespace paylode {

namespace {

// The static is built on first use, so a write made before any SetWorkbookNumbers call gets a
// default-constructed NumberLocale.
NumberLocale& WorkbookNumbers() {
    static NumberLocale numbers;
    return numbers;
}

}  // namespace

void SetWorkbookNumbers(const NumberLocale& numbers) {
    WorkbookNumbers() = numbers;
}

bool WriteCalcWorkbook(const std::string& path, const std::string& title, std::vector<WorkbookSheet> sheets,
                       std::ostream& err) {
    WorkbookRequest request;
    request.title = title;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0: March 2026 arrives as 126 and 2, and is stored
    // as 2026 and 3.
    request.year = local.tm_year + 1900;
    request.month = local.tm_mon + 1;
    request.day = local.tm_mday;
    request.sheets = std::move(sheets);
    request.numbers = WorkbookNumbers();
    const Result written = Workbook::Write(path, request);
    if (written.Failed()) {
        err << "paylode-calc: " << path << ": " << written.Description() << '\n';
        return false;
    }
    return true;
}

}  // namespace paylode
