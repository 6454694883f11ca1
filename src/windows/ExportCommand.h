#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "files/Workbook.h"

class QWidget;

namespace paylode {

class Dialogs;
class GridTable;

// What one export writes: the table, the extra line above its rows (none for the schedule) and
// the name and folder the save dialog offers (empty for none).
struct ExportRequest {
    const GridTable& table;
    std::optional<std::string> firstLine;
    QString presetName;
    QString presetFolder = {};
    // The workbook's one sheet holds the table under this name...
    std::string sheetName = "Sheet1";
    // ...unless sheets are given: then the workbook holds these in their order.
    std::vector<WorkbookSheet> workbookSheets = {};
};

// The save dialog's filters: the workbook first, the tab-separated text as before.
inline const QString kExportFilters = QStringLiteral("Excel workbook (*.xlsx);;Tab-separated text (*.xls)");

// The steps every export shares: the save dialog (a workbook or tab-separated text), "Enter a file
// name!" for an empty name, ".xls" added to a name typed without an extension, the question before
// overwriting, the workbook for a name ending in ".xlsx" and the tab-separated file for any other,
// and "File exported - File name : " with the path. A cancelled dialog ends
// quietly. The table is never changed. Returns the name chosen in the dialog (nothing when it was
// cancelled), which a window's dialog keeps for next time, written or not.
std::optional<QString> ExportTable(Dialogs& dialogs, QWidget* parent, const ExportRequest& request);

// The workbook an export writes: the first line (or the preset name) as its title, today's date,
// and the request's sheets.
WorkbookRequest ExportWorkbook(const ExportRequest& request);

}  // namespace paylode
