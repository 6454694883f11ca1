#include "platform/JsonString.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "support/CaseName.h"

namespace paylode {
namespace {

struct JsonCase {
    friend void PrintTo(const JsonCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    std::string text;
    std::string json;  // as written
    std::string read;  // what a JSON reader makes of it
};

class JsonString : public ::testing::TestWithParam<JsonCase> {};

TEST_P(JsonString, IsWrittenAsValidJsonThatReadsBackAsTheText) {
    // Starting from "x" shows that the text is appended after what the string already holds;
    // substr(1) drops that prefix before parsing.
    std::string out = "x";
    AppendJsonString(out, GetParam().text);
    EXPECT_EQ(out, "x" + GetParam().json);
    EXPECT_EQ(nlohmann::json::parse(out.substr(1)).get<std::string>(), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonString,
    ::testing::Values(JsonCase{"Plain", "Visa", "\"Visa\"", "Visa"},
                      JsonCase{"QuoteAndBackslash", "a\"b\\c", "\"a\\\"b\\\\c\"", "a\"b\\c"},
                      JsonCase{"LineBreaksAndTab", "1 payments \n( 1 months)\r\t",
                               "\"1 payments \\n( 1 months)\\r\\t\"", "1 payments \n( 1 months)\r\t"},
                      JsonCase{"ControlAndDelete", std::string("\x01\x1f\x7f", 3),
                               "\"\\u0001\\u001f\\u007f\"", std::string("\x01\x1f\x7f", 3)},
                      JsonCase{"Utf8IsKept", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
                               "\"Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\"",
                               "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
                      JsonCase{"ALoneByte", "Bad\xFF", "\"Bad\\ufffd\"", "Bad\xEF\xBF\xBD"},
                      JsonCase{"Overlong", "\xC0\x80", "\"\\ufffd\\ufffd\"", "\xEF\xBF\xBD\xEF\xBF\xBD"},
                      JsonCase{"Surrogate", "\xED\xA0\x80", "\"\\ufffd\\ufffd\\ufffd\"",
                               "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
                      JsonCase{"CutShort", "ok\xE2\x82", "\"ok\\ufffd\\ufffd\"",
                               "ok\xEF\xBF\xBD\xEF\xBF\xBD"}),
    test::CaseName());

}  // namespace
}  // namespace paylode
