#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/GridTable.h"
#include "platform/NumberLocale.h"
#include "platform/Result.h"

namespace paylode {

// One sheet of a workbook: a table whose fixed rows (at least its first row) are its header.
// Hidden columns are left out.
struct WorkbookSheet {
    std::string name;
    GridTable table;
};

// What a workbook holds: the title (the list's name) and the day it was written in the first rows
// of every sheet, then the sheets' tables.
struct WorkbookRequest {
    std::string title;
    int year = 1970;
    int month = 1;
    int day = 1;
    std::vector<WorkbookSheet> sheets;
    // The currency sign of the money formats and the amounts in texts follow it; the separators of
    // figures are the spreadsheet program's own.
    NumberLocale numbers;
};

// What a column's header says of its cells: names and notes stay text, a rate column's plain
// numbers are rates.
enum class WorkbookColumn { Any, Text, Rate };

// How a cell's text goes into the workbook: amounts, rates and counts as numbers and months as
// dates, each with the number format that shows them as the table does; everything else as text.
struct WorkbookCell {
    enum class Kind { Text, Money, Rate, Number, Month };
    Kind kind = Kind::Text;
    double number = 0;  // the amount, rate or count
    int year = 0;       // a month's year and month
    int month = 0;
    std::string numFormat;  // empty for text
};

// The spreadsheet workbook (.xlsx) of the program's tables, written with libxlsxwriter.
class Workbook {
public:
    // Reads a cell's text as the tables write it: "$1,234.56" is money, "19.99 %" a rate, "12"
    // or "12.5000" a number (a rate in a rate column), "Mar 2031" a month.
    // Money's format shows the currency sign of `numbers` where it puts it.
    static WorkbookCell ReadCell(const std::string& text, WorkbookColumn column = WorkbookColumn::Any,
                                 const NumberLocale& numbers = NumberLocale{});
    // The kind of a column from its header text.
    static WorkbookColumn ColumnOf(const std::string& header);

    // Writes the workbook to `path`, replacing a file of that name whole and atomically.
    [[nodiscard]] static Result Write(const std::string& path, const WorkbookRequest& request);
};

}  // namespace paylode
