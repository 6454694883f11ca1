#pragma once

#include <QString>
#include <optional>
#include <string>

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
};

// The steps every export shares: the save dialog ("(*.xls)"), "Enter a file name!" for an empty
// name, ".xls" added to a name typed without an extension, the question before overwriting, the
// tab-separated file, and "File exported - File name : " with the path. A cancelled dialog ends
// quietly. The table is never changed. Returns the name chosen in the dialog (nothing when it was
// cancelled), which a window's dialog keeps for next time, written or not.
std::optional<QString> ExportTable(Dialogs& dialogs, QWidget* parent, const ExportRequest& request);

}  // namespace paylode
