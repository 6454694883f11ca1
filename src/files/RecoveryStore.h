#pragma once

#include <optional>
#include <string>

#include "engine/FollowedPlan.h"
#include "engine/PlanWhatIfs.h"
#include "platform/GridTable.h"
#include "platform/Result.h"

namespace paylode {

// What a recovery copy is of: the list file it belongs to (empty for a list never saved) and the
// local time it was written, "14:32" and "2026-12-17".
struct RecoveryInfo {
    std::string listFile;
    std::string time;
    std::string date;

    bool operator==(const RecoveryInfo&) const = default;
};

// The copy of a list with unsaved changes, kept in the data folder (never beside the user's file)
// so that the changes outlive a crash. The copy is a list file, written as every save is; a note
// beside it names the list it belongs to and when it was written. It keeps the plan being followed
// and its journal too: months of typed statements are changes like any other.
class RecoveryStore {
public:
    explicit RecoveryStore(std::string dataFolder);

    [[nodiscard]] Result Write(const RecoveryInfo& info, const GridTable& debtList, const GridTable& names,
                               const PlanWhatIfs& whatIfs, const DebtLog& log = {}) const;
    // The copy left in the folder, if a whole one is there.
    std::optional<RecoveryInfo> Find() const;
    [[nodiscard]] Result Read(GridTable& debtList, GridTable& names, PlanWhatIfs& whatIfs,
                              DebtLog& log) const;
    [[nodiscard]] Result Read(GridTable& debtList, GridTable& names, PlanWhatIfs& whatIfs) const;
    // Removes the copy and its note; nothing there is fine.
    void Remove() const;

    std::string CopyPath() const;
    std::string NotePath() const;

private:
    std::string folder_;
};

}  // namespace paylode
