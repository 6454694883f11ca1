// Feeds a terms member ("debtterms.tmp" of a list file: the debts' terms, budget changes, yearly
// one-offs and the person's own order) to its reader directly, against a debt list of five debts
// numbered 1, 2, 3, 7 and 12 and a plan of two one-offs, as Open reads it after the plan member.
// Whatever it takes must name only debts of the list, pass the plan's checks of terms, and be
// written and read back alike.

#include <cstddef>
#include <cstdint>

#include "MemberFuzz.h"
#include "engine/DebtListLayout.h"
#include "engine/DebtRowText.h"
#include "files/DebtTermsFile.h"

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

bool Listed(const GridTable& debts, const std::string& number) {
    for (int row = 1; row < debts.Rows(); ++row) {
        if (debts.TextMatrix(row, DebtListColumns::Number) == number) {
            return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const GridTable debts = MakeDebtList();
    PlanWhatIfs whatIfs;
    whatIfs.oneOffs = {OneOffPayment{YearMonth{2027, 4}, 1500, "tax refund"},
                       OneOffPayment{YearMonth{2027, 5}, 200, "gift"}};
    if (DebtTermsFile::Read(fuzz::Text(data, size), debts, whatIfs).IsOk()) {
        fuzz::Check(whatIfs.oneOffs.size() == 2);
        for (const DebtTermsEntry& entry : whatIfs.terms) {
            fuzz::Check(Listed(debts, entry.entryNumber));
            fuzz::Check(CheckDebtTerms(entry.terms, "").IsOk());
        }
        for (const std::string& number : whatIfs.settings.customOrder) {
            fuzz::Check(Listed(debts, number));
        }
        PlanWhatIfs again;
        again.oneOffs = whatIfs.oneOffs;
        for (OneOffPayment& payment : again.oneOffs) {
            payment.yearly = false;
        }
        fuzz::Check(DebtTermsFile::Read(DebtTermsFile::Member(whatIfs, debts), debts, again).IsOk());
        fuzz::Check(again == whatIfs);
    }
    return 0;
}
