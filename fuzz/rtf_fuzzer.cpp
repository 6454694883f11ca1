// The help document comes from outside the program: any bytes must be read or refused with a
// description, never crash or run away, and what is read stays within the bounds that keep the
// help window's layout quick.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/RtfParser.h"

namespace {

using namespace paylode;

bool WithinTheLimits(const RichText& document) {
    const RtfParser::Limits limits;
    std::size_t runs = 0;
    std::size_t lines = document.paragraphs.size();
    std::size_t text = 0;
    for (const RichTextParagraph& paragraph : document.paragraphs) {
        std::size_t paragraphBytes = 0;
        for (const RichTextRun& run : paragraph.runs) {
            if (run.format.halfPoints < RtfParser::kMinHalfPoints ||
                run.format.halfPoints > RtfParser::kMaxHalfPoints) {
                return false;
            }
            for (const char c : run.text) {
                lines += c == '\n' ? 1 : 0;
            }
            paragraphBytes += run.text.size();
        }
        runs += paragraph.runs.size();
        text += paragraphBytes;
        if (paragraphBytes > limits.maxParagraphBytes) {
            return false;
        }
    }
    return runs <= limits.maxRuns && lines <= limits.maxLines && text <= limits.maxTextBytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RichText document;
    const Result result =
        RtfParser::Parse(std::string_view(reinterpret_cast<const char*>(data), size), document);
    // A refused document leaves nothing half read behind; a taken one keeps within the limits.
    if (result.Failed() ? (!document.paragraphs.empty() || result.Description().empty())
                        : !WithinTheLimits(document)) {
        __builtin_trap();
    }
    return 0;
}
