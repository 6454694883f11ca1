/*
 * Keeps a recovery copy of a list, plus a short text note, in the data folder. Write saves the
 * copy through ListFile and then writes the note atomically. Find offers a copy only when the copy
 * file exists and a readable note with a "list=" line is beside it. Read opens the copy as any
 * list file is opened, and Remove deletes the note and then the copy.
 */
#include "RecoveryStore.h"

#include <utility>

#include "files/ListFile.h"
#include "platform/FileSystem.h"

namespace paylode {

namespace {

// The largest note Find will read.
constexpr std::size_t kMaxNoteBytes = 64 * 1024;

// The note: three lines, "list=", "time=" and "date=".
std::string NoteText(const RecoveryInfo& info) {
    return "list=" + info.listFile + "\ntime=" + info.time + "\ndate=" + info.date + "\n";
}

// Lines are split at '\n' and keys matched as prefixes; other lines are skipped, and a key given
// twice keeps its last value. A text without a trailing newline still yields its last line.
std::optional<RecoveryInfo> ReadNote(const std::string& text) {
    RecoveryInfo info;
    bool list = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string line = text.substr(start, end - start);
        if (line.rfind("list=", 0) == 0) {
            info.listFile = line.substr(5);
            list = true;
        } else if (line.rfind("time=", 0) == 0) {
            info.time = line.substr(5);
        } else if (line.rfind("date=", 0) == 0) {
            info.date = line.substr(5);
        }
        start = end + 1;
    }
    // Only a "list=" line makes a note count; an empty value there, for a list never saved, still
    // counts.
    return list ? std::optional(info) : std::nullopt;
}

}  // namespace

RecoveryStore::RecoveryStore(std::string dataFolder) : folder_(std::move(dataFolder)) {}

std::string RecoveryStore::CopyPath() const {
    return folder_ + "/recovery.pyl";
}

std::string RecoveryStore::NotePath() const {
    return folder_ + "/recovery.txt";
}

Result RecoveryStore::Write(const RecoveryInfo& info, const GridTable& debtList, const GridTable& names,
                            const PlanWhatIfs& whatIfs, const DebtLog& log) const {
    // The copy first and the note last: a note always stands beside a whole copy.
    const Result copied = ListFile::Save(CopyPath(), debtList, names, ListFile::Unreadable::Replace,
                                         std::nullopt, whatIfs, log);
    // A failed copy stops before the note is written, so no new note is written beside it.
    if (copied.Failed()) {
        return copied;
    }
    return FileSystem::WriteFileAtomically(NotePath(), NoteText(info));
}

std::optional<RecoveryInfo> RecoveryStore::Find() const {
    // The copy is checked first, so a note with no copy beside it is never offered.
    if (!FileSystem::FileExists(CopyPath())) {
        return std::nullopt;
    }
    const ResultOf<std::string> note = FileSystem::ReadFile(NotePath(), kMaxNoteBytes);
    if (note.Failed()) {
        return std::nullopt;
    }
    return ReadNote(note.Value());
}

Result RecoveryStore::Read(GridTable& debtList, GridTable& names, PlanWhatIfs& whatIfs, DebtLog& log) const {
    // The options that Open reads back are dropped here.
    std::optional<std::string> options;
    return ListFile::Open(CopyPath(), debtList, names, whatIfs, options, log);
}

Result RecoveryStore::Read(GridTable& debtList, GridTable& names, PlanWhatIfs& whatIfs) const {
    // A throwaway log for callers that do not need the journal.
    DebtLog log;
    return Read(debtList, names, whatIfs, log);
}

void RecoveryStore::Remove() const {
    // The note first: without it a copy is never offered.
    (void)FileSystem::DeleteFile(NotePath());
    (void)FileSystem::DeleteFile(CopyPath());
}

}  // namespace paylode
