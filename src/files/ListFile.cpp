#include "ListFile.h"

#include <optional>
#include <utility>
#include <vector>

#include "DebtLogFile.h"
#include "DebtTermsFile.h"
#include "PlanSettingsFile.h"
#include "PlanWhatIfsFile.h"
#include "engine/DebtListLayout.h"
#include "engine/DebtRowText.h"
#include "engine/PayoffLimits.h"
#include "platform/FileSystem.h"

namespace paylode {

namespace {

Result CannotOpen(const std::string& path, const std::string& reason) {
    return Result::Failure("The file " + path + " cannot be opened: " + reason + ".");
}

// Loads a member into a table of its own, so that a damaged member touches no table on screen.
// `damaged` says which member is damaged.
Result LoadMember(std::string_view json, const std::string& damaged, GridTable& table) {
    const Result loaded = table.Load(json, ListFile::TableLimits());
    if (loaded.Failed()) {
        return Result::Failure(damaged + " (" + loaded.Description() + ")");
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

// The highest "#" the calculation can tell apart: it keeps a debt's number in 16 bits.
constexpr int kMaxEntryNumber = 32767;

// The number of a "#" cell as the form writes it (decimal digits, no sign, no leading zero, from 1
// to kMaxEntryNumber), or 0.
int EntryNumberOf(std::string_view cell) {
    if (cell.empty() || cell.size() > 5 || cell.front() == '0') {
        return 0;
    }
    int number = 0;
    for (const char digit : cell) {
        if (digit < '0' || digit > '9') {
            return 0;
        }
        number = number * 10 + (digit - '0');
    }
    return number <= kMaxEntryNumber ? number : 0;
}

// Every debt must be one that the entry form would take: a row it refuses (a negative rate, an
// amount of 1e308) would give the calculation nonsense, and a number the form never gives, or
// one given twice, would tie a plan's promotional rate to the wrong debt.
Result CheckDebtRows(const GridTable& debtList) {
    const int debts = debtList.Rows() - 1;
    if (debts > MaxDebts) {
        return Result::Failure("its debt list holds " + std::to_string(debts) +
                               " debts; a list holds at most " + std::to_string(MaxDebts));
    }
    std::vector<bool> numbered(kMaxEntryNumber + 1, false);
    for (int row = 1; row < debtList.Rows(); ++row) {
        const std::string& cell = debtList.TextMatrix(row, DebtListColumns::Number);
        const int number = EntryNumberOf(cell);
        if (number == 0) {
            return Result::Failure("the # of its debt in row " + std::to_string(row) +
                                   " is not a whole number from 1 to " + std::to_string(kMaxEntryNumber));
        }
        if (numbered[static_cast<std::size_t>(number)]) {
            return Result::Failure("its debts in row " + std::to_string(row) +
                                   " and an earlier row are both #" + std::to_string(number));
        }
        numbered[static_cast<std::size_t>(number)] = true;
        const ResultOf<DebtRowTexts, DebtFieldError> check = MakeDebtRowTexts(DebtRowFields(debtList, row));
        if (check.Failed()) {
            return Result::Failure("the " + FieldName(check.Error().field) + " of its debt in row " +
                                   std::to_string(row) + " is refused (" + check.Error().message + ")");
        }
    }
    return Result::Ok();
}

// A list file's members, each read and checked into a value of its own.
struct CheckedList {
    GridTable debts;
    GridTable names;
    PlanWhatIfs whatIfs;
    std::optional<std::string> options;
    DebtLog log;
};

const std::string& RequiredMember(const Archive& archive, std::string_view member, const std::string& what,
                                  Result& missing) {
    static const std::string kNone;
    const std::string* json = archive.Member(member);
    if (json == nullptr) {
        missing = Result::Failure(what + " is missing");
        return kNone;
    }
    return *json;
}

// Reads a list file's bytes and checks every member in them: both tables, the saved options and
// the plan's what-ifs (none without a plan member); the description says what is wrong.
Result CheckListBytes(std::string_view bytes, CheckedList& list) {
    Archive archive;
    const Result read = Archive::FromBytes(bytes, ListFile::ArchiveLimits(), archive);
    if (read.Failed()) {
        return Result::Failure("it is not a list file or it is damaged (" + read.Description() + ")");
    }
    Result missing = Result::Ok();
    const std::string& debts = RequiredMember(archive, ListFile::kDebtListMember, "its debt list", missing);
    if (missing.Failed()) {
        return missing;
    }
    if (const Result checked = ListFile::ReadDebtListMember(debts, list.debts); checked.Failed()) {
        return checked;
    }
    const std::string& names =
        RequiredMember(archive, ListFile::kNamesMember, "its list name and income", missing);
    if (missing.Failed()) {
        return missing;
    }
    if (const Result checked = ListFile::ReadNamesMember(names, list.names); checked.Failed()) {
        return checked;
    }
    if (const std::string* options = archive.Member(ListFile::kOptionsMember)) {
        GridTable table;
        if (const Result checked = ListFile::ReadOptionsMember(*options, table); checked.Failed()) {
            return checked;
        }
        list.options = *options;
    }
    if (const std::string* plan = archive.Member(ListFile::kPlanMember)) {
        if (const Result planRead = PlanWhatIfsFile::Read(*plan, list.debts, list.whatIfs);
            planRead.Failed()) {
            return planRead;
        }
    }
    if (const std::string* settings = archive.Member(ListFile::kPlanSettingsMember)) {
        if (const Result settingsRead = PlanSettingsFile::Read(*settings, list.whatIfs.settings);
            settingsRead.Failed()) {
            return settingsRead;
        }
    }
    // After the plan's what-ifs and settings, whose one-offs and order it completes.
    if (const std::string* terms = archive.Member(ListFile::kTermsMember)) {
        if (const Result termsRead = DebtTermsFile::Read(*terms, list.debts, list.whatIfs);
            termsRead.Failed()) {
            return termsRead;
        }
    }
    if (const std::string* log = archive.Member(ListFile::kDebtLogMember)) {
        return DebtLogFile::Read(*log, list.log);
    }
    return Result::Ok();
}

}  // namespace

Result ListFile::ReadDebtListMember(std::string_view json, GridTable& table) {
    GridTable debts;
    if (const Result loaded = LoadMember(json, "its debt list is damaged", debts); loaded.Failed()) {
        return loaded;
    }
    if (debts.Cols() != DebtListColumns::Count || debts.Rows() < 1) {
        return Result::Failure("its debt list is not laid out as a debt list");
    }
    if (const Result rows = CheckDebtRows(debts); rows.Failed()) {
        return rows;
    }
    table = std::move(debts);
    return Result::Ok();
}

Result ListFile::ReadNamesMember(std::string_view json, GridTable& table) {
    GridTable names;
    if (const Result loaded = LoadMember(json, "its list name and income is damaged", names);
        loaded.Failed()) {
        return loaded;
    }
    if (names.Rows() < 1 || names.Cols() < 2) {
        return Result::Failure("its list name and income are missing");
    }
    table = std::move(names);
    return Result::Ok();
}

Result ListFile::ReadOptionsMember(std::string_view json, GridTable& table) {
    GridTable options;
    if (const Result loaded = LoadMember(json, "its saved options are damaged", options); loaded.Failed()) {
        return loaded;
    }
    // The payoff option, the acceleration, the percent and the amount.
    constexpr int kOptionCells = 4;
    if (options.Rows() < 1 || options.Cols() < kOptionCells) {
        return Result::Failure("its saved options are not laid out as such");
    }
    table = std::move(options);
    return Result::Ok();
}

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
                      const PlanWhatIfs& whatIfs, const DebtLog& log) {
    const auto notSaved = [&path](const std::string& reason) {
        return Result::Failure("The file " + path + " was not saved: " + reason + ".");
    };
    // The current file is never replaced by surprise with something it is not: a file there that
    // is not a list file is kept unless the user chose to replace it.
    if (unreadable == Unreadable::Refuse && FileSystem::FileExists(path)) {
        Archive existing;
        if (const Result read = Archive::ReadFile(path, ArchiveLimits(), existing); read.Failed()) {
            return Result::Failure("The file " + path + " is not a list file (" + read.Description() + ").");
        }
    }
    // A new archive: the list's own members and nothing of the file it replaces.
    Archive archive;
    archive.SetMember(std::string(kDebtListMember), debtList.Save());
    archive.SetMember(std::string(kNamesMember), names.Save());
    if (options) {
        archive.SetMember(std::string(kOptionsMember), *options);
    }
    // A list without what-ifs is saved as it always was.
    if (!whatIfs.Empty()) {
        archive.SetMember(std::string(kPlanMember), PlanWhatIfsFile::Member(whatIfs, debtList));
    }
    // The plan window's settings have a member of their own, which an earlier release passes over
    // (the person's own order goes with the debts' terms).
    const PlanSettings& settings = whatIfs.settings;
    if (settings.extra || settings.order || settings.start) {
        archive.SetMember(std::string(kPlanSettingsMember), PlanSettingsFile::Member(settings));
    }
    // So are the debts' terms: without them the file is what it was before they were known.
    if (DebtTermsFile::Holds(whatIfs)) {
        archive.SetMember(std::string(kTermsMember), DebtTermsFile::Member(whatIfs, debtList));
    }
    // A list that follows no plan is saved as it was before plans were followed.
    if (!log.Empty()) {
        archive.SetMember(std::string(kDebtLogMember), DebtLogFile::Member(log));
    }
    std::string bytes;
    if (const Result built = archive.ToBytes(bytes); built.Failed()) {
        return notSaved(built.Description());
    }
    // Nothing is written that the next Open would refuse.
    CheckedList reread;
    if (const Result reopened = CheckListBytes(bytes, reread); reopened.Failed()) {
        return notSaved("it could not be opened again: " + reopened.Description());
    }
    if (const Result written = FileSystem::WriteFileAtomically(path, bytes); written.Failed()) {
        return notSaved(written.Description());
    }
    return Result::Ok();
}

Result ListFile::Open(const std::string& path, GridTable& debtList, GridTable& names, PlanWhatIfs& whatIfs,
                      std::optional<std::string>& options) {
    DebtLog log;
    return Open(path, debtList, names, whatIfs, options, log);
}

Result ListFile::Open(const std::string& path, GridTable& debtList, GridTable& names, PlanWhatIfs& whatIfs,
                      std::optional<std::string>& options, DebtLog& log) {
    if (const std::optional<std::string> kind = FileSystem::NotAFile(path)) {
        return Result::Failure("The file " + path + " is not a list file: it is " + *kind + ".");
    }
    const ResultOf<std::string> bytes = FileSystem::ReadFile(path, ArchiveLimits().maxArchiveBytes);
    if (bytes.Failed()) {
        return CannotOpen(path, "it cannot be read (" + bytes.Error() + ")");
    }
    return OpenBytes(bytes.Value(), path, debtList, names, whatIfs, options, log);
}

Result ListFile::Open(const std::string& path, GridTable& debtList, GridTable& names, PlanWhatIfs& whatIfs) {
    std::optional<std::string> options;
    return Open(path, debtList, names, whatIfs, options);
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
    std::optional<std::string> options;
    return OpenBytes(bytes, path, debtList, names, whatIfs, options);
}

Result ListFile::OpenBytes(std::string_view bytes, const std::string& path, GridTable& debtList,
                           GridTable& names, PlanWhatIfs& whatIfs, std::optional<std::string>& options) {
    DebtLog log;
    return OpenBytes(bytes, path, debtList, names, whatIfs, options, log);
}

Result ListFile::OpenBytes(std::string_view bytes, const std::string& path, GridTable& debtList,
                           GridTable& names, PlanWhatIfs& whatIfs, std::optional<std::string>& options,
                           DebtLog& log) {
    CheckedList read;
    if (const Result checked = CheckListBytes(bytes, read); checked.Failed()) {
        return CannotOpen(path, checked.Description());
    }
    // Everything was read and checked into values of their own: the tables on screen change only
    // now, by moves that cannot fail, so there is nothing half-loaded to put back.
    debtList = std::move(read.debts);
    names = std::move(read.names);
    whatIfs = std::move(read.whatIfs);
    options = std::move(read.options);
    log = std::move(read.log);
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
