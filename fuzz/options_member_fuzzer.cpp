// Feeds an options member ("debtopt.tmp" of a list file: the results window's saved options) to
// its reader directly, through the saved-table JSON reader with the list file's limits, and what
// it takes to the results window's reading of the options.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "MemberFuzz.h"
#include "files/OptionsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace paylode;
    const std::string_view json = fuzz::Text(data, size);
    GridTable table;
    const bool taken = ListFile::ReadOptionsMember(json, table).IsOk();
    const std::optional<SavedOptions> options = OptionsFile::FromMember(json);
    fuzz::Check(taken == options.has_value());
    if (taken) {
        fuzz::ExpectSound(table);
        (void)OptionsFile::Interpret(*options);
        fuzz::Check(OptionsFile::FromMember(OptionsFile::Member(*options)) == options);
    }
    return 0;
}
