/*
 * Saves and reads the plan's what-ifs (promotional rates, one-off payments and a target month) as
 * a five-column table, checking them against the debt list when reading. Both directions build a
 * map from entry number to creditor once. Member uses it to put the creditor in a promo row's
 * Note. Read keeps it in a ReadState, together with the set of debts already promoted, while
 * ReadRow checks each row after the header. Read fills a fresh PlanWhatIfs and moves it into the
 * caller's only when every row is accepted.
 */
#include "PlanWhatIfsFile.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>

#include "ListFile.h"
#include "engine/DebtListLayout.h"
#include "engine/WhatIfFields.h"
#include "platform/GridTable.h"
#include "platform/NumberFormat.h"

namespace paylode {

namespace {

// Count comes after the real columns, so its value is the column count; kHeaders lists the headers
// in this same order.
enum class WhatIfColumn { Kind, Debt, Month, Amount, Note, Count };
constexpr int kColumns = static_cast<int>(WhatIfColumn::Count);
constexpr std::array<const char*, kColumns> kHeaders = {"Kind", "Debt", "Month", "Amount", "Note"};

constexpr std::string_view kPromoKind = "promo";
constexpr std::string_view kOneOffKind = "one-off";
constexpr std::string_view kTargetKind = "target";

// Returns a reference into the table, valid while the table is unchanged.
const std::string& Cell(const GridTable& table, int row, WhatIfColumn col) {
    return table.TextMatrix(row, static_cast<int>(col));
}

// Appends one row; the month is always written as YYYY-MM, the other cells as given.
void AddRow(GridTable& table, std::string_view kind, const std::string& debt, YearMonth month,
            const std::string& amount, const std::string& note) {
    const int row = table.Rows();
    table.SetRows(row + 1);
    const std::array<std::string, kColumns> cells = {std::string(kind), debt, IsoMonthText(month), amount,
                                                     note};
    for (int col = 0; col < kColumns; ++col) {
        table.SetTextMatrix(row, col, cells[static_cast<std::size_t>(col)]);
    }
}

// The creditor of each "#" of the list (the last one's, for a number given twice), made once so that
// reading and writing the what-ifs stay linear in their rows and the list's debts.
std::unordered_map<std::string, std::string> CreditorsByNumber(const GridTable& debtList) {
    std::unordered_map<std::string, std::string> creditors;
    // The rows minus the header; max keeps the reserve at 0 for a table with no rows.
    creditors.reserve(static_cast<std::size_t>(std::max(debtList.Rows() - 1, 0)));
    // Starts at 1 to skip the debt list's header row.
    for (int row = 1; row < debtList.Rows(); ++row) {
        creditors[debtList.TextMatrix(row, DebtListColumns::Number)] =
            debtList.TextMatrix(row, DebtListColumns::Creditor);
    }
    return creditors;
}

// What reading the rows keeps between them.
struct ReadState {
    std::unordered_map<std::string, std::string> creditors;
    // The entry numbers already given a promo, so that a second one for the same debt is refused.
    std::unordered_set<std::string> promoted;
};

// One row's setting added to `whatIfs`, or what is wrong with it.
Result ReadRow(const GridTable& table, int row, ReadState& state, PlanWhatIfs& whatIfs) {
    const std::string& kind = Cell(table, row, WhatIfColumn::Kind);
    // The month is checked before the kind, so every row, even one of an unknown kind, is refused
    // first for a bad month.
    const std::optional<YearMonth> month = ParseIsoMonth(Cell(table, row, WhatIfColumn::Month));
    if (!month || !IsWhatIfMonth(*month)) {
        return Result::Failure("its month must be a month from " + IsoMonthText(kFirstWhatIfMonth) + " to " +
                               IsoMonthText(kLastWhatIfMonth) + " written as YYYY-MM");
    }
    if (kind == kPromoKind) {
        const std::string& entryNumber = Cell(table, row, WhatIfColumn::Debt);
        // Only the key matters here: the promo's debt must be an entry number of the list.
        if (state.creditors.find(entryNumber) == state.creditors.end()) {
            return Result::Failure("its promotional rate is for debt '" + entryNumber +
                                   "', which is not in the list");
        }
        // insert sets .second to false when the number was already in the set.
        if (!state.promoted.insert(entryNumber).second) {
            return Result::Failure("debt '" + entryNumber + "' has a second promotional rate");
        }
        // For this kind the Amount cell holds the promotional rate.
        const ResultOf<RateField> rate = CheckPromoRate(Cell(table, row, WhatIfColumn::Amount));
        if (rate.Failed()) {
            return Result::Failure(rate.Error());
        }
        whatIfs.promos.push_back(DebtPromo{entryNumber, PromoPeriod{rate.Value().rate, *month}});
    } else if (kind == kOneOffKind) {
        const ResultOf<WhatIfField> amount = CheckOneOffAmount(Cell(table, row, WhatIfColumn::Amount));
        if (amount.Failed()) {
            return Result::Failure(amount.Error());
        }
        whatIfs.oneOffs.push_back(
            OneOffPayment{*month, amount.Value().value, Cell(table, row, WhatIfColumn::Note)});
    } else if (kind == kTargetKind) {
        // A second target row fails rather than replacing the first.
        if (whatIfs.target) {
            return Result::Failure("it is a second month to be debt-free by");
        }
        whatIfs.target = *month;
    } else {
        return Result::Failure("'" + kind + "' is not a setting of the plan");
    }
    return Result::Ok();
}

}  // namespace

std::string PlanWhatIfsFile::Member(const PlanWhatIfs& whatIfs, const GridTable& debtList) {
    GridTable table;
    table.SetCols(kColumns);
    table.SetRows(1);
    table.SetFixedRows(1);
    for (int col = 0; col < kColumns; ++col) {
        table.SetTextMatrix(0, col, kHeaders[static_cast<std::size_t>(col)]);
    }
    const std::unordered_map<std::string, std::string> creditors = CreditorsByNumber(debtList);
    // Rows are written promos first, then one-offs, then the target, each group in its vector's
    // order.
    for (const DebtPromo& promo : whatIfs.promos) {
        const auto creditor = creditors.find(promo.entryNumber);
        // The Note is only there for a person reading the file: it is left empty when the number
        // is not in the list, and Read does not read a promo's note.
        AddRow(table, kPromoKind, promo.entryNumber, promo.period.until, RateCellText(promo.period.rate),
               creditor == creditors.end() ? std::string() : creditor->second);
    }
    for (const OneOffPayment& payment : whatIfs.oneOffs) {
        // One-off amounts are written in the list's money format; Read passes that text to
        // CheckOneOffAmount.
        AddRow(table, kOneOffKind, {}, payment.month, FormatNumber(payment.amount, kListMoneyFormat),
               payment.note);
    }
    if (whatIfs.target) {
        // The target row carries only its kind and month.
        AddRow(table, kTargetKind, {}, *whatIfs.target, {}, {});
    }
    return table.Save();
}

Result PlanWhatIfsFile::Read(std::string_view member, const GridTable& debtList, PlanWhatIfs& whatIfs) {
    GridTable table;
    if (const Result loaded = table.Load(member, ListFile::TableLimits()); loaded.Failed()) {
        return Result::Failure("its debt-free plan settings are damaged (" + loaded.Description() + ")");
    }
    // Extra columns beyond the five are accepted; fewer are refused.
    if (table.Rows() < 1 || table.Cols() < kColumns) {
        return Result::Failure("its debt-free plan settings are not laid out as such");
    }
    PlanWhatIfs read;
    // The creditor map is built once for the whole read.
    ReadState state{CreditorsByNumber(debtList), {}};
    for (int row = 1; row < table.Rows(); ++row) {
        if (const Result taken = ReadRow(table, row, state, read); taken.Failed()) {
            return Result::Failure("its debt-free plan setting in row " + std::to_string(row) +
                                   " is refused (" + taken.Error() + ")");
        }
    }
    // Moved in only after every row has been accepted.
    whatIfs = std::move(read);
    return Result::Ok();
}

}  // namespace paylode
