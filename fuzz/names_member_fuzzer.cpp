// Feeds a names member ("name012.tmp" of a list file: the income and the list name) to its reader
// directly, through the saved-table JSON reader with the list file's limits. Whatever it takes
// must be sound and hold both cells.

#include <cstddef>
#include <cstdint>

#include "MemberFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace paylode;
    GridTable names;
    if (ListFile::ReadNamesMember(fuzz::Text(data, size), names).IsOk()) {
        fuzz::ExpectSound(names);
        fuzz::Check(names.Rows() >= 1 && names.Cols() >= 2);
        const std::string income = ListFile::Income(names);
        const std::string name = ListFile::ListName(names);
        ListFile::WriteNames(names, income, name);
        GridTable again;
        fuzz::Check(ListFile::ReadNamesMember(names.Save(), again).IsOk());
        fuzz::Check(ListFile::Income(again) == income && ListFile::ListName(again) == name);
    }
    return 0;
}
