#pragma once

#include <string>
#include <string_view>

// Money and numbers in the user's locale. The program's own texts (the cells of its tables, the
// list file, the tab-separated export) always write the point, the thousands comma and "$", so a
// file reads the same everywhere; this turns those texts into the locale's form where they are
// shown, printed or put in a workbook, and reads the locale's form where amounts are typed.
namespace paylode {

struct NumberLocale {
    std::string decimal = ".";
    std::string group = ",";
    std::string currency = "$";
    bool currencyAfter = false;  // "1.234,56 €" rather than "$1,234.56"
    std::string currencyGap;     // between the amount and the currency sign

    // The program's own form: shown texts are the cells' texts unchanged.
    bool IsProgramForm() const;
    bool operator==(const NumberLocale&) const = default;
};

// The amounts of a text in the program's form written in `locale`'s: "$1,234.56" becomes
// "1.234,56 €" in German, "19.9900" "19,9900", "$(1,234.50)" "(1.234,50) €". Words, dates and
// counts without separators stay as they are.
std::string LocalNumbers(std::string_view text, const NumberLocale& locale);

// A typed amount in the program's form, so the readers of the entry form take it. A text that
// reads one way only is read that way: "1.234,56" in German is 1234.56 and so is "1,234.56". A
// text that reads both ways with different amounts ("1,234" or "1.234" in German) is read in the
// locale's form, which the user sees everywhere else, unless it carries the "$" of the program's
// form while the locale's currency is another. A text that reads neither way is returned as typed,
// so the readers say what is wrong with it as they always have.
std::string ProgramNumberText(std::string_view typed, const NumberLocale& locale);

// The form every window, printout and workbook of this process shows numbers in: the program's own
// unless the program chose one (from the Preferences, or the calculator's --locale).
const NumberLocale& DisplayNumbers();
void SetDisplayNumbers(NumberLocale locale);

// LocalNumbers in the form of DisplayNumbers().
std::string Displayed(std::string_view text);

}  // namespace paylode
