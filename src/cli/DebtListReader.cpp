/*
 * Reads a debt list line by line. Each line that is neither blank nor a comment is split on tabs
 * into five fields, checked and turned into row texts by MakeDebtRowTexts, and appended with
 * AppendDebtRow. The line counter also counts skipped lines, so an error names the line as it
 * stands in the file. Rows appended before a failure stay in the table.
 */
#include "DebtListReader.h"

#include <vector>

#include "engine/DebtRowText.h"
#include "engine/PayoffLimits.h"
#include "platform/GridTable.h"

namespace paylode {

namespace {

constexpr int kFieldCount = 5;

// Empty fields are kept: "a\t\tb" gives three fields, a line without a tab gives one, and a
// trailing tab adds an empty last field.
std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(
            line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

// Only spaces, tabs, vertical tabs and form feeds count; an empty line is blank too, since
// find_first_not_of then returns npos.
bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t\v\f") == std::string_view::npos;
}

}  // namespace

ResultOf<void, DebtListError> ReadDebtList(std::string_view text, GridTable& debtList) {
    using Read = ResultOf<void, DebtListError>;
    int lineNo = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        // For the last line without a line feed, start becomes size() + 1, which ends the loop; a
        // final line feed leaves start at size(), so no empty line follows it.
        start = end + 1;
        ++lineNo;
        // A carriage return is dropped, so CRLF files read like LF files.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // front() is only reached for a non-empty line, because IsBlank holds for an empty one.
        if (IsBlank(line) || line.front() == '#') {
            continue;
        }
        const std::vector<std::string_view> fields = SplitTabs(line);
        if (fields.size() != kFieldCount) {
            return Read::Failure(DebtListError{lineNo,
                                               "Expected 5 fields separated by tabs (creditor, principal, "
                                               "minimum payment, APR, compounding), found " +
                                                   std::to_string(fields.size())});
        }
        DebtFields entry;
        entry.creditor = fields[0];
        entry.principal = fields[1];
        entry.payment = fields[2];
        entry.rate = fields[3];
        entry.compounding = fields[4];
        // The entry form's hidden additional amount is "0" until a row is loaded for update.
        entry.additional = "0";
        const ResultOf<DebtRowTexts, DebtFieldError> texts = MakeDebtRowTexts(entry);
        if (texts.Failed()) {
            return Read::Failure(DebtListError{lineNo, texts.Error().message});
        }
        // The limit is checked before the append, so the line that would add one debt too many is
        // the one reported.
        if (debtList.Rows() - 1 >= MaxDebts) {
            return Read::Failure(DebtListError{lineNo, DebtLimitMessage()});
        }
        AppendDebtRow(debtList, texts.Value());
    }
    return Read::Ok();
}

}  // namespace paylode
