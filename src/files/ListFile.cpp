#include "ListFile.h"

#include <utility>
#include <vector>

#include "engine/DebtListLayout.h"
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

}  // namespace

Archive::Limits ListFile::ArchiveLimits() {
    return Archive::Limits{};
}

GridTable::LoadLimits ListFile::TableLimits() {
    GridTable::LoadLimits limits;
    // Far more debts than the entry form takes: such a list opens, and the calculation refuses it.
    limits.maxRows = 10000;
    limits.maxCols = 64;
    limits.maxTextBytes = ArchiveLimits().maxMemberBytes;
    return limits;
}

Result ListFile::Save(const std::string& path, const GridTable& debtList, const GridTable& names,
                      Unreadable unreadable) {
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
    return archive.WriteFile(path);
}

Result ListFile::Open(const std::string& path, GridTable& debtList, GridTable& names) {
    std::string bytes;
    const Result read = FileSystem::ReadFile(path, ArchiveLimits().maxArchiveBytes, bytes);
    if (read.Failed()) {
        return CannotOpen(path, "it cannot be read (" + read.Description() + ")");
    }
    return OpenBytes(bytes, path, debtList, names);
}

Result ListFile::OpenBytes(std::string_view bytes, const std::string& path, GridTable& debtList,
                           GridTable& names) {
    Archive archive;
    const Result read = Archive::FromBytes(bytes, ArchiveLimits(), archive);
    if (read.Failed()) {
        return CannotOpen(path, "it is not a list file or it is damaged (" + read.Description() + ")");
    }
    GridTable loadedDebts;
    Result loaded = LoadMember(archive, kDebtListMember, "its debt list", loadedDebts);
    if (loaded.Failed()) {
        return CannotOpen(path, loaded.Description());
    }
    if (loadedDebts.Cols() != DebtListColumns::Count || loadedDebts.Rows() < 1) {
        return CannotOpen(path, "its debt list is not laid out as a debt list");
    }
    GridTable loadedNames;
    loaded = LoadMember(archive, kNamesMember, "its list name and income", loadedNames);
    if (loaded.Failed()) {
        return CannotOpen(path, loaded.Description());
    }
    if (loadedNames.Rows() < 1 || loadedNames.Cols() < 2) {
        return CannotOpen(path, "its list name and income are missing");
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
