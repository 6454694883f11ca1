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
inline constexpr std::string_view kTotalsFormat = "$(#,###.00)";
inline constexpr std::string_view kAdviceMoneyFormat = "$#,###,###.00";
inline constexpr std::string_view kAmountFieldFormat = "$#,##0.00;($#,##0.00)";

// The leading number of a text: blanks skipped, an optional sign, digits, at most one decimal
// point and an optional exponent; reading stops at the first other character; 0 when the text
// does not begin with a number ("50abc" gives 50, "$50" gives 0, "1,500" gives 1), and so
// does one beyond the range of a double.
double LeadingNumber(std::string_view text);

// A numeric text of the entry form: blanks around it aside, the whole text reads as one number;
// thousands commas and a leading currency sign are allowed ("$1,234.50"). Nothing otherwise.
std::optional<double> NumericValue(std::string_view text);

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
