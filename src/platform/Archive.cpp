/*
 * Holds a zip archive in memory as an ordered list of name and content pairs, read and written
 * with libzip. FromBytes checks an archive against Limits and refuses folders, encrypted members
 * and repeated names. It fills the target only on success. ToBytes deflates the members into a
 * buffer in memory. WriteFile builds the bytes, checks that they open again under the same limits,
 * and then replaces the file atomically. AddMembers and ExtractMember build read-change-write and
 * read-one-member on top of these.
 */
#include "Archive.h"

#include <zip.h>

#include <algorithm>
#include <memory>
#include <set>

#include "FileSystem.h"

namespace paylode {

namespace {

std::string Describe(zip_error_t* error) {
    // The text belongs to error and is freed by zip_error_fini, so it is copied into a std::string
    // before callers finish the error.
    return zip_error_strerror(error);
}

struct ZipDiscard {
    // Frees an archive without writing it, together with the source it was opened on.
    void operator()(zip_t* zip) const { zip_discard(zip); }
};
struct ZipFileClose {
    // A member opened for reading only: what was read was counted and checked already.
    void operator()(zip_file_t* file) const { (void)zip_fclose(file); }
};
struct ZipSourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};

// Unpacks one entry, counting the bytes as they come: a forged declared size changes nothing.
Result ReadEntry(zip_t* zip, zip_uint64_t index, std::size_t maxBytes, std::size_t& budget,
                 std::string& content) {
    const std::unique_ptr<zip_file_t, ZipFileClose> file(zip_fopen_index(zip, index, 0));
    if (!file) {
        return Result::Failure("a member cannot be read (" + Describe(zip_get_error(zip)) + ")");
    }
    content.clear();
    char buffer[16 * 1024];
    for (;;) {
        const zip_int64_t got = zip_fread(file.get(), buffer, sizeof buffer);
        if (got < 0) {
            return Result::Failure("a member is damaged (" + Describe(zip_file_get_error(file.get())) + ")");
        }
        if (got == 0) {
            return Result::Ok();
        }
        const auto size = static_cast<std::size_t>(got);
        // maxBytes bounds this member. budget is shared by every member of one FromBytes call and
        // bounds their sum: with 100 bytes of budget left, a 120-byte chunk fails even within the
        // member's own limit.
        if (content.size() + size > maxBytes || size > budget) {
            return Result::Failure("a member is too large");
        }
        budget -= size;
        content.append(buffer, size);
    }
}

// The end record of a zip archive without entries, which libzip does not write itself.
constexpr char kEmptyArchive[22] = {'P', 'K', 5, 6};

// The consistency check refuses two entries of the same name without naming it: the archive is
// opened again, unchecked and only for its names, to say which.
std::string DuplicateNameMessage(std::string_view bytes) {
    const std::string unnamed = "the archive holds two members of the same name";
    // With freep 0, libzip reads the bytes in place and never frees them.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    if (source == nullptr) {
        return unnamed;
    }
    // Opened without ZIP_CHECKCONS, so repeated names are accepted and can be listed.
    const std::unique_ptr<zip_t, ZipDiscard> zip(zip_open_from_source(source, ZIP_RDONLY, nullptr));
    if (!zip) {
        // After a failed open the source still belongs to the caller; after a successful one the
        // archive owns it, and ZipDiscard frees both.
        zip_source_free(source);
        return unnamed;
    }
    std::set<std::string, std::less<>> names;
    const zip_int64_t entries = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t index = 0; index < entries; ++index) {
        const char* name = zip_get_name(zip.get(), static_cast<zip_uint64_t>(index), 0);
        if (name != nullptr && !names.insert(name).second) {
            return std::string("the archive holds two members named ") + name;
        }
    }
    // Reached when the names read here show no repeat.
    return unnamed;
}

}  // namespace

Result Archive::FromBytes(std::string_view bytes, const Limits& limits, Archive& archive) {
    // The size is checked before anything is parsed, and the empty check after it.
    if (bytes.size() > limits.maxArchiveBytes) {
        return Result::Failure("the file is too large");
    }
    if (bytes.empty()) {
        return Result::Failure("the file is empty");
    }
    zip_error_t error;
    zip_error_init(&error);
    // The bytes are used in place, so they must stay valid while zip is open; zip is discarded
    // before this function returns.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (source == nullptr) {
        const std::string text = Describe(&error);
        zip_error_fini(&error);
        return Result::Failure(text);
    }
    // The consistency check refuses, among others, two entries of the same name.
    const std::unique_ptr<zip_t, ZipDiscard> zip(
        zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!zip) {
        zip_source_free(source);
        const std::string text =
            zip_error_code_zip(&error) == ZIP_ER_EXISTS ? DuplicateNameMessage(bytes) : Describe(&error);
        zip_error_fini(&error);
        return Result::Failure(text);
    }
    zip_error_fini(&error);

    const zip_int64_t entries = zip_get_num_entries(zip.get(), 0);
    // A negative count is libzip's error value and is refused like too many members.
    if (entries < 0 || entries > limits.maxEntries) {
        return Result::Failure("the archive holds too many members");
    }
    // Filled separately, so a failure partway through leaves the caller's archive as it was.
    Archive read;
    std::set<std::string, std::less<>> names;
    std::size_t budget = limits.maxTotalBytes;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(entries); ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(zip.get(), index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_NAME) == 0 ||
            stat.name == nullptr) {
            return Result::Failure("a member has no name");
        }
        std::string name = stat.name;
        // In zip, a name ending in "/" is a folder entry; an empty name is refused along with it.
        if (name.empty() || name.back() == '/') {
            return Result::Failure("the archive holds a folder");
        }
        // Checked only when libzip reports an encryption method for the member.
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && stat.encryption_method != ZIP_EM_NONE) {
            return Result::Failure("a member is encrypted");
        }
        if (!names.insert(name).second) {
            return Result::Failure("the archive holds two members named " + name);
        }
        std::string content;
        const Result unpacked = ReadEntry(zip.get(), index, limits.maxMemberBytes, budget, content);
        if (unpacked.Failed()) {
            return unpacked;
        }
        // Members keep the order they have in the archive.
        read.members_.emplace_back(std::move(name), std::move(content));
    }
    archive = std::move(read);
    return Result::Ok();
}

Result Archive::ReadFile(const std::string& path, const Limits& limits, Archive& archive) {
    const ResultOf<std::string> bytes = FileSystem::ReadFile(path, limits.maxArchiveBytes);
    if (bytes.Failed()) {
        return Result::Failure(bytes.Error());
    }
    return FromBytes(bytes.Value(), limits, archive);
}

const std::string* Archive::Member(std::string_view name) const {
    // A linear search where the first match wins. Names stay unique, because FromBytes refuses
    // repeats and SetMember replaces in place.
    const auto found = std::find_if(members_.begin(), members_.end(),
                                    [&](const auto& member) { return member.first == name; });
    return found == members_.end() ? nullptr : &found->second;
}

void Archive::SetMember(std::string name, std::string content) {
    const auto found = std::find_if(members_.begin(), members_.end(),
                                    [&](const auto& member) { return member.first == name; });
    // An existing name keeps its place and gets the new content; a new name goes to the end.
    if (found != members_.end()) {
        found->second = std::move(content);
    } else {
        members_.emplace_back(std::move(name), std::move(content));
    }
}

void Archive::RemoveMember(std::string_view name) {
    // Removes every member of that name; an absent name changes nothing.
    std::erase_if(members_, [name](const auto& member) { return member.first == name; });
}

std::vector<std::string> Archive::MemberNames() const {
    std::vector<std::string> names;
    names.reserve(members_.size());
    for (const auto& member : members_) {
        names.push_back(member.first);
    }
    return names;
}

// zlib's own default: most of the size gain at a fraction of the best level's time.
constexpr zip_uint32_t kDeflateLevel = 6;

Result Archive::ToBytes(std::string& bytes) const {
    // An archive with no members is written from the fixed end record instead of through libzip.
    if (members_.empty()) {
        bytes.assign(kEmptyArchive, sizeof kEmptyArchive);
        return Result::Ok();
    }
    zip_error_t error;
    zip_error_init(&error);
    const std::unique_ptr<zip_source_t, ZipSourceFree> target(
        zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!target) {
        const std::string text = Describe(&error);
        zip_error_fini(&error);
        return Result::Failure(text);
    }
    // The archive writes into `target` on close; keep it alive past the archive.
    zip_source_keep(target.get());
    zip_t* zip = zip_open_from_source(target.get(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (zip == nullptr) {
        zip_source_free(target.get());  // gives back the extra reference
        const std::string text = Describe(&error);
        zip_error_fini(&error);
        return Result::Failure(text);
    }
    zip_error_fini(&error);
    for (const auto& [name, content] : members_) {
        // With freep 0 the content is referenced, not copied, and it is read only at zip_close.
        // This const method leaves members_ unchanged until then.
        zip_source_t* member = zip_source_buffer(zip, content.data(), content.size(), 0);
        const zip_int64_t index =
            member == nullptr ? -1 : zip_file_add(zip, name.c_str(), member, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // zip_file_add did not take the source, so it is freed here.
            if (member != nullptr) {
                zip_source_free(member);
            }
            const std::string text = Describe(zip_get_error(zip));
            zip_discard(zip);
            return Result::Failure(text);
        }
        // libzip deflates at its best compression unless told otherwise, which takes several times
        // as long on a member of many similar rows (a journal of years) for a few per cent of size.
        if (zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, kDeflateLevel) !=
            0) {
            const std::string text = Describe(zip_get_error(zip));
            zip_discard(zip);
            return Result::Failure(text);
        }
    }
    // zip_close compresses and writes every member. If it fails, the archive is still open and is
    // discarded.
    if (zip_close(zip) != 0) {
        const std::string text = Describe(zip_get_error(zip));
        zip_discard(zip);
        return Result::Failure(text);
    }

    zip_stat_t stat;
    zip_stat_init(&stat);
    // The buffer source must be opened before it can be read back.
    if (zip_source_stat(target.get(), &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0 ||
        zip_source_open(target.get()) != 0) {
        return Result::Failure(Describe(zip_source_error(target.get())));
    }
    bytes.resize(static_cast<std::size_t>(stat.size));
    const zip_int64_t got = zip_source_read(target.get(), bytes.data(), stat.size);
    // A source in memory, read whole: the bytes were counted above and closing it loses nothing.
    (void)zip_source_close(target.get());
    // On a short read no partial bytes are returned.
    if (got < 0 || static_cast<zip_uint64_t>(got) != stat.size) {
        bytes.clear();
        return Result::Failure("the archive could not be built");
    }
    return Result::Ok();
}

Result Archive::WriteFile(const std::string& path, const Limits& limits) const {
    std::string bytes;
    const Result built = ToBytes(bytes);
    if (built.Failed()) {
        return built;
    }
    // What is written must open again.
    Archive check;
    // Reading the bytes back under the same limits means an archive these limits would refuse,
    // such as one with more than maxEntries members, is never written.
    if (const Result readable = FromBytes(bytes, limits, check); readable.Failed()) {
        return Result::Failure("it would not open again (" + readable.Description() + ")");
    }
    return FileSystem::WriteFileAtomically(path, bytes);
}

Result Archive::AddMembers(const std::string& path,
                           const std::vector<std::pair<std::string, std::string>>& members,
                           const Limits& limits) {
    Archive archive;
    // A missing file starts an empty archive. An existing file that cannot be read fails and is
    // not overwritten.
    if (FileSystem::FileExists(path)) {
        const Result read = ReadFile(path, limits, archive);
        if (read.Failed()) {
            return read;
        }
    }
    // A later pair with a name already seen replaces the earlier content.
    for (const auto& [name, content] : members) {
        archive.SetMember(name, content);
    }
    return archive.WriteFile(path, limits);
}

Result Archive::ExtractMember(const std::string& path, std::string_view name, const Limits& limits,
                              std::string& content) {
    Archive archive;
    // Every member is unpacked under the limits, even though only one is returned.
    const Result read = ReadFile(path, limits, archive);
    if (read.Failed()) {
        return read;
    }
    const std::string* member = archive.Member(name);
    if (member == nullptr) {
        return Result::Failure("the member " + std::string(name) + " is missing");
    }
    content = *member;
    return Result::Ok();
}

}  // namespace paylode
