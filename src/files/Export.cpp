#include "Export.h"

#include <cctype>
#include <string_view>
#include <utility>

#include "platform/FileSystem.h"

namespace paylode {

namespace {

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// A number as the tables write amounts and rates: a sign, an optional dollar sign, digits with
// thousands commas, and decimals.
bool IsAmountText(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        ++at;
    }
    if (at < text.size() && text[at] == '$') {
        ++at;
    }
    bool digits = false;
    while (at < text.size() && (IsDigit(text[at]) || (digits && text[at] == ','))) {
        digits = true;
        ++at;
    }
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && IsDigit(text[at])) {
            digits = true;
            ++at;
        }
    }
    return digits && at == text.size();
}

}  // namespace

std::string Export::GuardFormula(const std::string& cell) {
    if (cell.empty() || std::string_view("=+-@").find(cell.front()) == std::string_view::npos ||
        IsAmountText(cell)) {
        return cell;
    }
    std::string guarded(1, ' ');
    guarded += cell;
    return guarded;
}

ResultOf<std::string> Export::ExportText(const GridTable& table,
                                         const std::optional<std::string>& firstLine) {
    // A copy made from the table's own full save: cells and layout, and no view attached to it.
    GridTable copy;
    GridTable::LoadLimits limits;
    limits.maxRows = table.Rows();
    limits.maxCols = table.Cols();
    limits.maxCellChars = std::string::npos / 2;
    limits.maxTextBytes = std::string::npos / 2;
    const std::string saved = table.Save();
    const Result copied = copy.Load(saved, limits);
    if (copied.Failed()) {
        return ResultOf<std::string>::Failure(copied.Description());
    }
    for (int row = 0; row < copy.Rows(); ++row) {
        for (int col = 0; col < copy.Cols(); ++col) {
            std::string guarded = GuardFormula(copy.TextMatrix(row, col));
            if (guarded.size() != copy.TextMatrix(row, col).size()) {
                copy.SetTextMatrix(row, col, std::move(guarded));
            }
        }
    }
    if (firstLine) {
        copy.AddItem("", 0);
        // Written into the cell, not split at tabs: a name is one cell.
        copy.SetTextMatrix(0, 0, GuardFormula(*firstLine));
    }
    return copy.TextExport();
}

Result Export::WriteExportFile(const std::string& path, const GridTable& table,
                               const std::optional<std::string>& firstLine) {
    const ResultOf<std::string> text = ExportText(table, firstLine);
    if (text.Failed()) {
        return Result::Failure(text.Description());
    }
    return FileSystem::WriteFileAtomically(path, text.Value());
}

}  // namespace paylode
