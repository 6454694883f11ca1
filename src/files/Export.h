#pragma once

#include <optional>
#include <string>

#include "platform/GridTable.h"
#include "platform/Result.h"

namespace paylode {

// The spreadsheet export: tab-separated text of every cell of a table, fixed rows included, one
// line per row. The extra first line goes into a copy of the table kept in memory, so the table
// on screen never changes and no temporary file is written.
class Export {
public:
    // The export text: `firstLine`, when given, in the first cell of a line above the table's own
    // rows (its other cells empty), then the table's rows with their cell texts as shown.
    static ResultOf<std::string> ExportText(const GridTable& table,
                                            const std::optional<std::string>& firstLine);

    // Writes the export text to `path`, replacing a file of that name whole.
    [[nodiscard]] static Result WriteExportFile(const std::string& path, const GridTable& table,
                                                const std::optional<std::string>& firstLine);

    // A spreadsheet evaluates a cell that begins with =, +, - or @ as a formula. Such a text, a
    // creditor's name for instance, gets one leading blank, which keeps it text in every
    // spreadsheet; amounts ("-$5.00", "-12.5000") are left as the table shows them.
    static std::string GuardFormula(const std::string& cell);
};

}  // namespace paylode
