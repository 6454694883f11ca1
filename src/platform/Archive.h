#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Result.h"

namespace paylode {

// A zip archive held whole in memory: members are read into memory and written back from it,
// never extracted to a path that the archive names. An archive from disk is outside input, so
// reading caps its size, its number of entries and every member's unpacked size.
class Archive {
public:
    struct Limits {
        std::size_t maxArchiveBytes = 16u << 20;
        std::size_t maxMemberBytes = 4u << 20;  // counted while unpacking, whatever the entry declares
        std::size_t maxTotalBytes = 16u << 20;  // all members together
        int maxEntries = 16;
    };

    // An empty archive.
    Archive() = default;

    // Reads every member of a zip archive. Duplicate names, folders, inconsistent or encrypted
    // entries and anything beyond the limits are refused; `archive` is changed only on success.
    [[nodiscard]] static Result FromBytes(std::string_view bytes, const Limits& limits, Archive& archive);
    [[nodiscard]] static Result ReadFile(const std::string& path, const Limits& limits, Archive& archive);

    // The member of that name, or nullptr.
    const std::string* Member(std::string_view name) const;
    // Adds a member, replacing one of the same name in its place; the others stay.
    void SetMember(std::string name, std::string content);
    // Leaves out the member of that name, if there is one.
    void RemoveMember(std::string_view name);
    std::vector<std::string> MemberNames() const;

    [[nodiscard]] Result ToBytes(std::string& bytes) const;
    // Replaces the file at `path` atomically with this archive; refused when reading it back
    // within `limits` would fail, so nothing is written that cannot be opened again.
    [[nodiscard]] Result WriteFile(const std::string& path, const Limits& limits) const;

    // Adds or replaces members of the archive file at `path`, keeping its other members; a
    // missing file starts empty. A file that cannot be read as an archive is refused and left
    // as it is, as is the old file whenever the write fails.
    [[nodiscard]] static Result AddMembers(const std::string& path,
                                           const std::vector<std::pair<std::string, std::string>>& members,
                                           const Limits& limits);
    // One member of the archive file at `path`, read into memory.
    [[nodiscard]] static Result ExtractMember(const std::string& path, std::string_view name,
                                              const Limits& limits, std::string& content);

private:
    std::vector<std::pair<std::string, std::string>> members_;
};

}  // namespace paylode
