#pragma once

#include <optional>
#include <string>
#include <string_view>

// The program's number texts. The decimal point and the thousands comma are fixed, whatever the
// machine's locale: table cells are stored in list files and must read the same everywhere.
namespace paylode {

inline constexpr std::string_view kMoneyFormat = "$###,###,##0.00";     // results and schedule
inline constexpr std::string_view kListMoneyFormat = "$##,###,##0.00";  // debt list table
inline constexpr std::string_view kRateFormat = "##0.0000";
inline constexpr std::string_view kAdviceMoneyFormat = "$#,###,###.00";
inline constexpr std::string_view kAmountFieldFormat = "$#,##0.00;($#,##0.00)";

// The leading number of a text: blanks skipped, an optional sign, digits, at most one decimal
// point and an optional exponent; reading stops at the first other character; 0 when the text
// does not begin with a number ("50abc" gives 50, "$50" gives 0, "1,500" gives 1), and so
// does one beyond the range of a double.
double LeadingNumber(std::string_view text);
// The same number, or nothing where LeadingNumber gives 0 for want of one ("abc", "", "1e999").
std::optional<double> ReadLeadingNumber(std::string_view text);

// A numeric text of the entry form: blanks around it aside, the whole text reads as one number;
// thousands commas (each followed by exactly three digits) and a leading currency sign are
// allowed ("$1,234.50"). Nothing otherwise.
std::optional<double> NumericValue(std::string_view text);

// Money as the entry form reads it, from the start of a text: blanks, an optional sign, an optional
// "$", digits with thousands commas and at most one point; whatever follows is ignored and a text
// without digits gives 0 ("$2,500.00" gives 2500, "25.5 per month" 25.5, "abc" 0).
double MoneyAmount(std::string_view text);

// The amount of a table cell written in one of the program's formats (money, rate, plain):
// a currency sign and thousands commas allowed, a leading minus sign kept; 0 when none.
double CellAmount(std::string_view cell);

// The amount of a cell whose whole text (blanks around it aside) is one such amount; nothing for
// any other text. "($12.50)" is negative; the parentheses of the totals format "$(1,234.50)",
// which stand after the currency sign, are not.
std::optional<double> CellNumber(std::string_view cell);

// A number written with a display pattern of '#', '0', ',', '.' and literal characters, with an
// optional second section after ';' for negative values ("$##,###,##0.00", "$(#,###.00)").
std::string FormatNumber(double value, std::string_view pattern);

// The amount a two-decimal money text shows for `value`: rounded to the cent exactly as
// FormatNumber writes it. A total of shown figures adds these, never the unrounded values.
double RoundedToCents(double value);

// No currency sign or separators, only the decimals needed (at most 15 significant digits),
// a zero before the point below 1, a minus sign when negative.
std::string PlainNumberText(double value);

// A number of payments with, on a second line, the years and months it makes ("13 payments \n( 1
// year 1 month)"); P + " payments " when years and months are both 0 or less.
std::string PayoffPeriodText(long long payments, long long years, long long months);
// The same with the years and months worked out: both truncated toward zero.
std::string PayoffPeriodText(long long payments);

// A whole number held in a double (a number of payments), its fraction dropped.
inline long long WholeNumber(double value) {
    return static_cast<long long>(value);
}

}  // namespace paylode
