#pragma once

// The texts that plain C++ layers make for people (the presenters' headings and sentences) are
// English until the program hands this seam a translator: the calculator never does, so its output
// stays as it is, and the desktop program hands it its Qt catalogues. A text is looked up by its
// context (the unit that makes it) and its English source.

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text in a table for the translation tools where it is defined; it is put into the user's
// language where it is shown, by TrText with the same context.
#define PAYLODE_TEXT(context, text) text

namespace paylode {

using TextTranslator = std::string (*)(const char* context, const char* text);

// Hands the seam its translator; nullptr goes back to English.
void SetTextTranslator(TextTranslator translator);

// Whether the seam puts texts into the user's language on this thread: a translator handed over
// and no EnglishTexts alive.
bool TextsTranslated();

// While one lives, the seam gives this thread the English texts, as a file format keeps them
// whatever the window's language. Only this thread: a plan worked out elsewhere meanwhile stays in
// the user's language.
class EnglishTexts {
public:
    EnglishTexts();
    ~EnglishTexts();
    EnglishTexts(const EnglishTexts&) = delete;
    EnglishTexts& operator=(const EnglishTexts&) = delete;
};

// The text in the user's language, or the English text when there is no translator or translation.
std::string TrText(const char* context, const char* text);
std::string TrText(const char* context, std::string_view text);

// The pattern with %1 to %9 replaced by the arguments, in one pass, so that an argument holding "%1"
// stays as it is; a translated sentence puts the figures where its language wants them.
std::string FillText(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace paylode
