// Feeds arbitrary bytes to the list file reader: the archive, the tables it holds with every debt
// row checked as the entry form checks it, the plan's what-ifs, the options member and the export
// of what was read. A list file is outside input: nothing may crash, hang or hold memory beyond the
// reader's limits, and whatever the reader takes must pass the form's checks and be written and
// read back alike.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/DebtRowText.h"
#include "files/Export.h"
#include "files/ListFile.h"
#include "files/PlanWhatIfsFile.h"
#include "platform/Archive.h"
#include "platform/GridTable.h"

namespace {

using namespace paylode;

bool EveryRowPassesTheForm(const GridTable& debtList) {
    for (int row = 1; row < debtList.Rows(); ++row) {
        if (MakeDebtRowTexts(DebtRowFields(debtList, row)).Failed()) {
            return false;
        }
    }
    return true;
}

// The tables and what-ifs written as Save writes them open again as the same.
bool SavesAndOpensAgain(const GridTable& debtList, const GridTable& names, const PlanWhatIfs& whatIfs) {
    Archive archive;
    archive.SetMember(std::string(ListFile::kDebtListMember), debtList.Save());
    archive.SetMember(std::string(ListFile::kNamesMember), names.Save());
    if (!whatIfs.Empty()) {
        archive.SetMember(std::string(ListFile::kPlanMember), PlanWhatIfsFile::Member(whatIfs, debtList));
    }
    std::string bytes;
    if (archive.ToBytes(bytes).Failed()) {
        return false;
    }
    GridTable debtsAgain;
    GridTable namesAgain;
    PlanWhatIfs whatIfsAgain;
    return ListFile::OpenBytes(bytes, "again.pyl", debtsAgain, namesAgain, whatIfsAgain).IsOk() &&
           debtsAgain.Save() == debtList.Save() && namesAgain.Save() == names.Save() &&
           whatIfsAgain == whatIfs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    GridTable debtList;
    GridTable names;
    PlanWhatIfs whatIfs;
    if (ListFile::OpenBytes(bytes, "fuzz.pyl", debtList, names, whatIfs).IsOk()) {
        if (!EveryRowPassesTheForm(debtList) || !SavesAndOpensAgain(debtList, names, whatIfs)) {
            __builtin_trap();
        }
        (void)Export::ExportText(debtList, " " + ListFile::ListName(names));
    }

    Archive archive;
    if (Archive::FromBytes(bytes, ListFile::ArchiveLimits(), archive).IsOk()) {
        if (const std::string* options = archive.Member(ListFile::kOptionsMember)) {
            GridTable vsOpt;
            (void)vsOpt.Load(*options, ListFile::TableLimits());
        }
    }
    return 0;
}
