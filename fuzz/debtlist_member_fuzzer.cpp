// Feeds a debt list member ("debtlist.tmp" of a list file) to its reader directly: the saved-table
// JSON reader with the list file's limits and the checks Open makes of the debt list (its layout,
// at most the form's debts, each "#" and each debt as the form takes them). Seeded with members the
// program wrote and with the format's keys as a dictionary, the mutations land on the values.
// Whatever the reader takes must be sound, pass the form's checks and read back alike; the plain
// table reader must survive every text too.

#include <cstddef>
#include <cstdint>

#include "MemberFuzz.h"
#include "engine/DebtListLayout.h"
#include "engine/DebtRowText.h"
#include "engine/PayoffLimits.h"
#include "files/Export.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace paylode;
    const std::string_view json = fuzz::Text(data, size);

    GridTable plain;
    if (plain.Load(json, ListFile::TableLimits()).IsOk()) {
        fuzz::ExpectSound(plain);
    }

    GridTable debts;
    if (ListFile::ReadDebtListMember(json, debts).IsOk()) {
        fuzz::ExpectSound(debts);
        fuzz::Check(debts.Cols() == DebtListColumns::Count && debts.Rows() >= 1 &&
                    debts.Rows() - 1 <= MaxDebts);
        for (int row = 1; row < debts.Rows(); ++row) {
            fuzz::Check(MakeDebtRowTexts(DebtRowFields(debts, row)).IsOk());
        }
        GridTable again;
        fuzz::Check(ListFile::ReadDebtListMember(debts.Save(), again).IsOk());
        (void)Export::ExportText(debts, " fuzz");
    }
    return 0;
}
