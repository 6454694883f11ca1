// Feeds arbitrary bytes to the list file reader: the archive, the tables it holds, the options
// member and the export of what was read. A list file is outside input: nothing may crash, hang
// or hold memory beyond the reader's limits.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/Export.h"
#include "files/ListFile.h"
#include "platform/Archive.h"
#include "platform/GridTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace paylode;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    GridTable debtList;
    GridTable names;
    if (ListFile::OpenBytes(bytes, "fuzz.pyl", debtList, names).IsOk()) {
        (void)Export::ExportText(debtList, " " + ListFile::ListName(names));
        (void)debtList.Save();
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
