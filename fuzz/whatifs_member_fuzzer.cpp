// Feeds a plan member ("debtplan.tmp" of a list file: the debt-free plan's what-ifs) to the what-ifs
// reader directly, against a debt list of five debts numbered 1, 2, 3, 7 and 12, as Open reads it
// after the debt list. Whatever it takes must name only debts of the list, and be written and
// read back alike.

#include <cstddef>
#include <cstdint>

#include "MemberFuzz.h"
#include "engine/DebtListLayout.h"
#include "engine/DebtRowText.h"
#include "files/PlanWhatIfsFile.h"

namespace {

using namespace paylode;

GridTable MakeDebtList() {
    GridTable debts;
    ResetDebtList(debts);
    const char* const numbers[] = {"1", "2", "3", "7", "12"};
    const char* const creditors[] = {"Visa", "Car loan", "Store card", "Student loan", "MasterCard"};
    for (int i = 0; i < 5; ++i) {
        const auto texts = MakeDebtRowTexts(
            DebtFields{"", creditors[i], std::to_string(1000 * (i + 1)), "50", "12.5", "0", "Monthly"});
        fuzz::Check(texts.IsOk());
        AppendDebtRow(debts, texts.Value());
        debts.SetTextMatrix(debts.Rows() - 1, DebtListColumns::Number, numbers[i]);
    }
    return debts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const GridTable debts = MakeDebtList();
    PlanWhatIfs whatIfs;
    if (PlanWhatIfsFile::Read(fuzz::Text(data, size), debts, whatIfs).IsOk()) {
        for (const DebtPromo& promo : whatIfs.promos) {
            bool listed = false;
            for (int row = 1; row < debts.Rows(); ++row) {
                listed = listed || debts.TextMatrix(row, DebtListColumns::Number) == promo.entryNumber;
            }
            fuzz::Check(listed);
        }
        PlanWhatIfs again;
        fuzz::Check(PlanWhatIfsFile::Read(PlanWhatIfsFile::Member(whatIfs, debts), debts, again).IsOk());
        fuzz::Check(again == whatIfs);
    }
    return 0;
}
