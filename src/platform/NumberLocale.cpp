#include "NumberLocale.h"

#include <optional>
#include <utility>

#include "NumberFormat.h"

namespace paylode {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A letter or digit before a number makes it part of a word ("A1"), which stays as it is.
bool IsWordByte(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

std::size_t DigitsFrom(std::string_view text, std::size_t i) {
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
    }
    return i;
}

// A number in the program's form at `i`: digits with thousands commas (each followed by exactly
// three digits), then a point and decimals. `leadingPoint` lets it start at the point ("$.50" of
// the advice format).
struct ProgramNumber {
    std::size_t end = 0;
    bool found = false;
};

ProgramNumber ScanProgramNumber(std::string_view text, std::size_t i, bool leadingPoint) {
    ProgramNumber number;
    std::size_t at = DigitsFrom(text, i);
    const bool integer = at > i;
    if (integer) {
        while (at < text.size() && text[at] == ',' && DigitsFrom(text, at + 1) == at + 4) {
            at += 4;
        }
    }
    if ((integer || leadingPoint) && at + 1 < text.size() && text[at] == '.' && IsDigit(text[at + 1])) {
        at = DigitsFrom(text, at + 1);
    }
    number.found = at > i && (integer || leadingPoint);
    number.end = at;
    return number;
}

void AppendLocalDigits(std::string& out, std::string_view number, const NumberLocale& locale) {
    for (char c : number) {
        if (c == ',') {
            out += locale.group;
        } else if (c == '.') {
            out += locale.decimal;
        } else {
            out += c;
        }
    }
}

bool StartsWith(std::string_view text, std::size_t at, std::string_view part) {
    return !part.empty() && text.substr(at, part.size()) == part;
}

// The blanks a typed amount may have around it and between it and a currency sign: spaces and the
// no-break spaces locales write.
constexpr std::string_view kBlanks[] = {" ", "\t", "\u00A0", "\u202F"};

std::size_t BlankAt(std::string_view text, std::size_t at) {
    for (std::string_view blank : kBlanks) {
        if (text.substr(at, blank.size()) == blank) {
            return blank.size();
        }
    }
    return 0;
}

std::string_view Trimmed(std::string_view text) {
    for (std::size_t n = 0; !text.empty() && (n = BlankAt(text, 0)) > 0;) {
        text.remove_prefix(n);
    }
    bool trimmed = true;
    while (trimmed && !text.empty()) {
        trimmed = false;
        for (std::string_view blank : kBlanks) {
            if (text.size() >= blank.size() && text.substr(text.size() - blank.size()) == blank) {
                text.remove_suffix(blank.size());
                trimmed = true;
            }
        }
    }
    return text;
}

// The group separators a user may type for the locale's: any blank for a blank, a plain
// apostrophe for the typographic one of Swiss German.
bool IsGroupAt(std::string_view text, std::size_t at, const NumberLocale& locale, std::size_t& length) {
    if (StartsWith(text, at, locale.group)) {
        length = locale.group.size();
        return true;
    }
    if (BlankAt(locale.group, 0) == locale.group.size() && (length = BlankAt(text, at)) > 0) {
        return true;
    }
    if (locale.group == "\u2019" && at < text.size() && text[at] == '\'') {
        length = 1;
        return true;
    }
    return false;
}

// A signed amount as the locale writes it, the currency sign before or after it (its own or "$"),
// read into the program's form ("-1234.56"); nothing when the text is not one.
std::optional<std::string> ReadLocaleAmount(std::string_view text, const NumberLocale& locale) {
    text = Trimmed(text);
    bool negative = false;
    const auto takeSign = [&] {
        if (!negative && !text.empty() && text.front() == '-') {
            negative = true;
            text.remove_prefix(1);
        }
    };
    const auto takeCurrency = [&](bool front) {
        for (std::string_view sign : {std::string_view(locale.currency), std::string_view("$")}) {
            if (sign.empty() || text.size() < sign.size()) {
                continue;
            }
            if (front && text.substr(0, sign.size()) == sign) {
                text = Trimmed(text.substr(sign.size()));
                return;
            }
            if (!front && text.substr(text.size() - sign.size()) == sign) {
                text = Trimmed(text.substr(0, text.size() - sign.size()));
                return;
            }
        }
    };
    takeSign();
    takeCurrency(true);
    takeSign();
    takeCurrency(false);

    std::string program = negative ? "-" : "";
    std::size_t at = DigitsFrom(text, 0);
    program += text.substr(0, at);
    bool digits = at > 0;
    for (std::size_t length = 0; digits && IsGroupAt(text, at, locale, length);) {
        const std::size_t group = DigitsFrom(text, at + length);
        if (group != at + length + 3 || (group < text.size() && IsDigit(text[group]))) {
            return std::nullopt;
        }
        program += text.substr(at + length, 3);
        at = group;
    }
    if (StartsWith(text, at, locale.decimal)) {
        const std::size_t first = at + locale.decimal.size();
        const std::size_t end = DigitsFrom(text, first);
        if (end == first) {
            return std::nullopt;
        }
        program += digits ? "." : "0.";
        program += text.substr(first, end - first);
        at = end;
        digits = true;
    }
    if (!digits || at != text.size()) {
        return std::nullopt;
    }
    return program;
}

NumberLocale& Chosen() {
    static NumberLocale chosen;
    return chosen;
}

}  // namespace

bool NumberLocale::IsProgramForm() const {
    return *this == NumberLocale{};
}

std::string LocalNumbers(std::string_view text, const NumberLocale& locale) {
    if (locale.IsProgramForm()) {
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size() + 8);
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const char c = text[i];
        if (c == '$') {
            // "$-5.00" and the totals' "$(1,234.50)" keep their sign and parentheses next to the
            // amount, the currency sign goes where the locale puts it.
            std::size_t start = i + 1;
            const bool inner = start < n && (text[start] == '-' || text[start] == '(');
            start += inner ? 1 : 0;
            const ProgramNumber number = ScanProgramNumber(text, start, true);
            if (number.found) {
                std::size_t end = number.end;
                const bool closes = inner && text[i + 1] == '(' && end < n && text[end] == ')';
                std::string amount(inner ? text.substr(i + 1, 1) : std::string_view());
                AppendLocalDigits(amount, text.substr(start, number.end - start), locale);
                if (closes) {
                    amount += ')';
                    ++end;
                }
                if (locale.currencyAfter) {
                    out += amount + locale.currencyGap + locale.currency;
                } else {
                    out += locale.currency + locale.currencyGap + amount;
                }
                i = end;
                continue;
            }
        } else if (IsDigit(c) && (i == 0 || !IsWordByte(text[i - 1]))) {
            const ProgramNumber number = ScanProgramNumber(text, i, false);
            AppendLocalDigits(out, text.substr(i, number.end - i), locale);
            i = number.end;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

std::string ProgramNumberText(std::string_view typed, const NumberLocale& locale) {
    if (locale.decimal == "." && locale.group == "," && (locale.currency == "$" || locale.currency.empty())) {
        return std::string(typed);
    }
    const std::optional<double> program = NumericValue(typed);
    const std::optional<std::string> local = ReadLocaleAmount(typed, locale);
    if (!local) {
        return std::string(typed);
    }
    const std::optional<double> localValue = NumericValue(*local);
    if (program &&
        (program == localValue || (typed.find('$') != std::string_view::npos && locale.currency != "$"))) {
        return std::string(typed);
    }
    return *local;
}

const NumberLocale& DisplayNumbers() {
    return Chosen();
}

void SetDisplayNumbers(NumberLocale locale) {
    Chosen() = std::move(locale);
}

std::string Displayed(std::string_view text) {
    return LocalNumbers(text, DisplayNumbers());
}

}  // namespace paylode
