#include "ListFile.h"

#include <utility>
#include <vector>

#include "PlanSettingsFile.h"
#include "PlanWhatIfsFile.h"
#include "engine/DebtListLayout.h"
#include "engine/DebtRowText.h"
#include "platform/FileSystem.h"

namespace paylode {

namespace {

Result CannotOpen(const std::string& path, const std::string& reason) {
    return Result::Failure("The file " + path + " cannot be opened: " + reason + ".");
}

// Loads a member into a table of its own, so that a damaged member touches no table on screen.
Result LoadMember(const Archive& archive, std::string_view member, const std::string& what,
                  GridTable& table) {
    const std::string* json = archive.Member(member);
    if (json == nullptr) {
        return Result::Failure(what + " is missing");
    }
    const Result loaded = table.Load(*json, ListFile::TableLimits());
    if (loaded.Failed()) {
        return Result::Failure(what + " is damaged (" + loaded.Description() + ")");
    }
    return Result::Ok();
}

std::string FieldName(DebtField field) {
    switch (field) {
        case DebtField::Income:
            return "Net Monthly Income";
        case DebtField::Creditor:
            return "Creditor Name";
        case DebtField::Principal:
            return "Principal Balance";
        case DebtField::Payment:
            return "Minimum Monthly Payment";
        case DebtField::Rate:
            return "APR";
        case DebtField::Compounding:
            break;
    }
    return "Compound Period";
}

// Every debt must be one that the entry form would take: a row it refuses (a negative rate, an
// amount of 1e308) would give the calculation nonsense.
Result CheckDebtRows(const GridTable& debtList) {
    for (int row = 1; row < debtList.Rows(); ++row) {
        const ResultOf<DebtRowTexts, DebtFieldError> check = MakeDebtRowTexts(DebtRowFields(debtList, row));
        if (check.Failed()) {
            return Result::Failure("the " + FieldName(check.Error().field) + " of its debt in row " +
                                   std::to_string(row) + " is refused (" + check.Error().message + ")");
        }
    }
    return Result::Ok();
}

// Reads a list file's bytes into `archive`, checks both tables in it and reads the plan's what-ifs
// (none without a plan member); the description says what is wrong.
Result CheckListBytes(std::string_view bytes, Archive& archive, PlanWhatIfs& whatIfs) {
    const Result read = Archive::FromBytes(bytes, ListFile::ArchiveLimits(), archive);
    if (read.Failed()) {
        return Result::Failure("it is not a list file or it is damaged (" + read.Description() + ")");
    }
    GridTable debts;
    if (const Result loaded = LoadMember(archive, ListFile::kDebtListMember, "its debt list", debts);
        loaded.Failed()) {
        return loaded;
    }
    if (debts.Cols() != DebtListColumns::Count || debts.Rows() < 1) {
        return Result::Failure("its debt list is not laid out as a debt list");
    }
    if (const Result rows = CheckDebtRows(debts); rows.Failed()) {
        return rows;
    }
    GridTable names;
    if (const Result loaded = LoadMember(archive, ListFile::kNamesMember, "its list name and income", names);
        loaded.Failed()) {
        return loaded;
    }
    if (names.Rows() < 1 || names.Cols() < 2) {
        return Result::Failure("its list name and income are missing");
    }
    whatIfs = PlanWhatIfs{};
    if (const std::string* plan = archive.Member(ListFile::kPlanMember)) {
        if (const Result planRead = PlanWhatIfsFile::Read(*plan, debts, whatIfs); planRead.Failed()) {
            return planRead;
        }
    }
    if (const std::string* settings = archive.Member(ListFile::kPlanSettingsMember)) {
        return PlanSettingsFile::Read(*settings, whatIfs.settings);
    }
    return Result::Ok();
}

}  // namespace

Archive::Limits ListFile::ArchiveLimits() {
    return Archive::Limits{};
}

GridTable::LoadLimits ListFile::TableLimits() {
    GridTable::LoadLimits limits;
    // Far more debts than the entry form takes: such a list opens, and the calculation refuses it.
    limits.maxRows = 10000;
    limits.maxCols = 64;
    // A cell may be as long as its member: whatever was saved opens again, and the form's fields
    // stay far below.
    limits.maxCellChars = ArchiveLimits().maxMemberBytes;
    limits.maxTextBytes = ArchiveLimits().maxMemberBytes;
    return limits;
}

Result ListFile::Save(const std::string& path, const GridTable& debtList, const GridTable& names,
                      Unreadable unreadable, const std::optional<std::string>& options,
                      const PlanWhatIfs& whatIfs) {
    const auto notSaved = [&path](const std::string& reason) {
        return Result::Failure("The file " + path + " was not saved: " + reason + ".");
    };
    Archive archive;
    if (FileSystem::FileExists(path)) {
        const Result read = Archive::ReadFile(path, ArchiveLimits(), archive);
        if (read.Failed() && unreadable == Unreadable::Refuse) {
            return Result::Failure("The file " + path + " is not a list file (" + read.Description() + ").");
        }
        if (read.Failed()) {
            archive = Archive();
        }
    }
    archive.SetMember(std::string(kDebtListMember), debtList.Save());
    archive.SetMember(std::string(kNamesMember), names.Save());
    if (options) {
        archive.SetMember(std::string(kOptionsMember), *options);
    }
    // A list without what-ifs is saved as it always was; a plan member of the file's earlier list
    // would not belong to this one.
    if (whatIfs.Empty()) {
        archive.RemoveMember(kPlanMember);
    } else {
        archive.SetMember(std::string(kPlanMember), PlanWhatIfsFile::Member(whatIfs, debtList));
    }
    // The plan window's settings have a member of their own, which an earlier release passes over.
    if (whatIfs.settings.Empty()) {
        archive.RemoveMember(kPlanSettingsMember);
    } else {
        archive.SetMember(std::string(kPlanSettingsMember), PlanSettingsFile::Member(whatIfs.settings));
    }
    std::string bytes;
    if (const Result built = archive.ToBytes(bytes); built.Failed()) {
        return notSaved(built.Description());
    }
    // Nothing is written that the next Open would refuse.
    Archive reread;
    PlanWhatIfs rereadWhatIfs;
    if (const Result reopened = CheckListBytes(bytes, reread, rereadWhatIfs); reopened.Failed()) {
        return notSaved("it could not be opened again: " + reopened.Description());
    }
    if (const Result written = FileSystem::WriteFileAtomically(path, bytes); written.Failed()) {
        return notSaved(written.Description());
    }
    return Result::Ok();
}

std::optional<std::string> ListFile::OptionsMember(const std::string& path) {
    std::string member;
    if (Archive::ExtractMember(path, kOptionsMember, ArchiveLimits(), member).Failed()) {
        return std::nullopt;
    }
    return member;
}

Result ListFile::Open(const std::string& path, GridTable& debtList, GridTable& names, PlanWhatIfs& whatIfs) {
    const ResultOf<std::string> bytes = FileSystem::ReadFile(path, ArchiveLimits().maxArchiveBytes);
    if (bytes.Failed()) {
        return CannotOpen(path, "it cannot be read (" + bytes.Error() + ")");
    }
    return OpenBytes(bytes.Value(), path, debtList, names, whatIfs);
}

Result ListFile::Open(const std::string& path, GridTable& debtList, GridTable& names) {
    PlanWhatIfs whatIfs;
    return Open(path, debtList, names, whatIfs);
}

Result ListFile::OpenBytes(std::string_view bytes, const std::string& path, GridTable& debtList,
                           GridTable& names) {
    PlanWhatIfs whatIfs;
    return OpenBytes(bytes, path, debtList, names, whatIfs);
}

Result ListFile::OpenBytes(std::string_view bytes, const std::string& path, GridTable& debtList,
                           GridTable& names, PlanWhatIfs& whatIfs) {
    Archive archive;
    PlanWhatIfs read;
    if (const Result checked = CheckListBytes(bytes, archive, read); checked.Failed()) {
        return CannotOpen(path, checked.Description());
    }

    // Everything was read and checked: the tables on screen change only now, and the same texts
    // load the same way again.
    const std::string previousDebts = debtList.Save();
    if (debtList.Load(*archive.Member(kDebtListMember), TableLimits()).Failed()) {
        return CannotOpen(path, "its debt list cannot be loaded");
    }
    if (names.Load(*archive.Member(kNamesMember), TableLimits()).Failed()) {
        (void)debtList.Load(previousDebts);
        return CannotOpen(path, "its list name and income cannot be loaded");
    }
    whatIfs = std::move(read);
    return Result::Ok();
}

void ListFile::WriteNames(GridTable& names, const std::string& income, const std::string& listName) {
    if (names.Rows() < 1) {
        names.SetRows(1);
    }
    if (names.Cols() < 2) {
        names.SetCols(2);
    }
    names.SetTextMatrix(0, 0, income);
    names.SetTextMatrix(0, 1, listName);
}

const std::string& ListFile::Income(const GridTable& names) {
    return names.TextMatrix(0, 0);
}

const std::string& ListFile::ListName(const GridTable& names) {
    return names.TextMatrix(0, 1);
}

}  // namespace paylode
