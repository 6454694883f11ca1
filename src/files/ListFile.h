#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/FollowedPlan.h"
#include "engine/PlanWhatIfs.h"
#include "platform/Archive.h"
#include "platform/GridTable.h"
#include "platform/Result.h"

namespace paylode {

// A debt list file: a zip archive holding the debt list table as "debtlist.tmp" and the hidden
// names table (income in cell 0,0, list name in cell 0,1) as "name012.tmp", each the table's full
// save, and possibly the results window's options as "debtopt.tmp", the debt-free plan's
// what-ifs as "debtplan.tmp", its window's settings as "plansettings.tmp" and the plan being
// followed with its journal and the debts' due days as "debtlog.tmp". The members are built and read
// in memory; nothing is written beside the user's file but the new file that replaces it.
class ListFile {
public:
    static constexpr std::string_view kDebtListMember = "debtlist.tmp";
    static constexpr std::string_view kNamesMember = "name012.tmp";
    static constexpr std::string_view kOptionsMember = "debtopt.tmp";
    static constexpr std::string_view kPlanMember = "debtplan.tmp";
    static constexpr std::string_view kPlanSettingsMember = "plansettings.tmp";
    static constexpr std::string_view kDebtLogMember = "debtlog.tmp";

    // What reading a list file accepts: a list file is outside input.
    static Archive::Limits ArchiveLimits();
    static GridTable::LoadLimits TableLimits();

    // What a save does with an existing file that cannot be read as a list file.
    enum class Unreadable { Refuse, Replace };

    // Writes the list into the file at `path`, replacing it whole: both tables, `options` as the
    // options member when the list has saved options, and the plan's what-ifs as the plan member
    // when there are any, the plan window's settings as a member of their own, and `log` (the
    // followed plan, the journal and the due days) as the log member when it is not empty. Nothing of the
    // file that was there survives into the new one. The file is replaced atomically: a failed save leaves
    // it. A list that Open would refuse is not written; an existing file that is not a list file is replaced
    // only when `unreadable` allows it.
    [[nodiscard]] static Result Save(const std::string& path, const GridTable& debtList,
                                     const GridTable& names, Unreadable unreadable = Unreadable::Refuse,
                                     const std::optional<std::string>& options = std::nullopt,
                                     const PlanWhatIfs& whatIfs = {}, const DebtLog& log = {});

    // Reads and checks the whole file first: every debt row with the entry form's checks (at most
    // the form's 100 debts, each "#" a number the form gives), the saved options and the plan's
    // what-ifs with theirs; only then are both tables, the what-ifs (none when the file has no plan
    // member), the log (empty when the file has none) and the options member (nothing when none)
    // replaced. On a failure nothing changes
    // and the description names the file (and the row and field of a refused debt or setting).
    [[nodiscard]] static Result Open(const std::string& path, GridTable& debtList, GridTable& names,
                                     PlanWhatIfs& whatIfs, std::optional<std::string>& options, DebtLog& log);
    [[nodiscard]] static Result Open(const std::string& path, GridTable& debtList, GridTable& names,
                                     PlanWhatIfs& whatIfs, std::optional<std::string>& options);
    [[nodiscard]] static Result Open(const std::string& path, GridTable& debtList, GridTable& names,
                                     PlanWhatIfs& whatIfs);
    [[nodiscard]] static Result Open(const std::string& path, GridTable& debtList, GridTable& names);
    // The same for the bytes of a list file; `path` only names it in a failure.
    [[nodiscard]] static Result OpenBytes(std::string_view bytes, const std::string& path,
                                          GridTable& debtList, GridTable& names, PlanWhatIfs& whatIfs,
                                          std::optional<std::string>& options, DebtLog& log);
    [[nodiscard]] static Result OpenBytes(std::string_view bytes, const std::string& path,
                                          GridTable& debtList, GridTable& names, PlanWhatIfs& whatIfs,
                                          std::optional<std::string>& options);
    [[nodiscard]] static Result OpenBytes(std::string_view bytes, const std::string& path,
                                          GridTable& debtList, GridTable& names, PlanWhatIfs& whatIfs);
    [[nodiscard]] static Result OpenBytes(std::string_view bytes, const std::string& path,
                                          GridTable& debtList, GridTable& names);

    // The checks Open makes of each member, one member at a time: `table` (a table of the caller's
    // own, never one on screen) receives the member when it passes. The description completes
    // "The file ... cannot be opened: ".
    [[nodiscard]] static Result ReadDebtListMember(std::string_view json, GridTable& table);
    [[nodiscard]] static Result ReadNamesMember(std::string_view json, GridTable& table);
    [[nodiscard]] static Result ReadOptionsMember(std::string_view json, GridTable& table);

    // Writes the income and the list name into their cells of the names table.
    static void WriteNames(GridTable& names, const std::string& income, const std::string& listName);
    static const std::string& Income(const GridTable& names);
    static const std::string& ListName(const GridTable& names);
};

}  // namespace paylode
