/*
 * Keeps one translator function for the whole process and, on each thread, a count of the
 * EnglishTexts scopes that are open. TrText passes a text through the translator only when one is
 * set and the calling thread is inside no such scope; otherwise it returns the text unchanged.
 * FillText replaces %1 to %9 in a pattern with its arguments.
 */
#include "TextTranslation.h"

#include <atomic>
#include <vector>

namespace paylode {

namespace {

std::atomic<TextTranslator> g_translator{nullptr};
// Counts nested EnglishTexts objects on this thread, so texts stay untranslated until the
// outermost one ends.
thread_local int t_englishDepth = 0;

}  // namespace

void SetTextTranslator(TextTranslator translator) {
    g_translator.store(translator);
}

bool TextsTranslated() {
    return t_englishDepth == 0 && g_translator.load() != nullptr;
}

EnglishTexts::EnglishTexts() {
    ++t_englishDepth;
}

EnglishTexts::~EnglishTexts() {
    --t_englishDepth;
}

std::string TrText(const char* context, const char* text) {
    const TextTranslator translator = t_englishDepth == 0 ? g_translator.load() : nullptr;
    return translator != nullptr ? translator(context, text) : std::string(text);
}

std::string TrText(const char* context, std::string_view text) {
    return TrText(context, std::string(text).c_str());
}

std::string FillText(std::string_view pattern, std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> values(args);
    std::string out;
    out.reserve(pattern.size() + 32);
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        // Only '%' followed by a digit from 1 to 9 is a placeholder, and one with no matching
        // argument is copied as written: "%1 of %3" with two arguments gives "x of %3".
        if (c == '%' && at + 1 < pattern.size() && pattern[at + 1] >= '1' && pattern[at + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[at + 1] - '1');
            if (index < values.size()) {
                out += values[index];
                ++at;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace paylode
