#pragma once

#include <string>
#include <string_view>

namespace paylode {

// Appends a text as a JSON string: quotes and backslashes escaped, control characters and DEL
// written as escapes. Bytes that are not UTF-8 (a creditor typed in another encoding) cannot be
// JSON and are written as \ufffd, so the document stays valid whatever the text.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace paylode
