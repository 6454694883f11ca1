// The help document comes from outside the program: any bytes must be read or refused with a
// description, never crash or run away.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/RtfParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    paylode::RichText document;
    const paylode::Result result =
        paylode::RtfParser::Parse(std::string_view(reinterpret_cast<const char*>(data), size), document);
    // A refused document leaves nothing half read behind.
    if (result.Failed() && (!document.paragraphs.empty() || result.Description().empty())) {
        __builtin_trap();
    }
    return 0;
}
