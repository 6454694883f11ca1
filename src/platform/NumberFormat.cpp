#include "NumberFormat.h"

#include "TextTranslation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace paylode {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsSign(char c) {
    return c == '+' || c == '-';
}

std::size_t SkipBlanks(std::string_view text, std::size_t i) {
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    return i;
}

// The unsigned number found at a position of a text, ready for std::from_chars.
struct NumberScan {
    std::string plain;    // digits, point and exponent, without thousands commas
    std::size_t end = 0;  // one past the last character that belongs to the number
    bool found = false;   // at least one digit of integer part or decimals
    long long magnitude =
        0;  // roughly the decimal exponent of the leading digit, to tell overflow from underflow
};

// A thousands comma at `i`: it follows a digit and exactly three digits follow it ("1,500"); in
// "1,5" or "1,5000" the comma ends the number.
bool IsThousandsComma(std::string_view text, std::size_t i) {
    // Fewer than four characters from i leave no room for the comma and three digits. This test
    // comes first, so text[k] below never reads past the end.
    if (text[i] != ',' || text.size() - i < 4) {
        return false;
    }
    for (std::size_t k = i + 1; k <= i + 3; ++k) {
        if (!IsDigit(text[k])) {
            return false;
        }
    }
    // A fourth digit would make "1,5000", so the comma is a thousands comma only when the digits
    // stop after three.
    return i + 4 == text.size() || !IsDigit(text[i + 4]);
}

// Reads digits, at most one point, decimals and an exponent that has digits ("5e" reads as 5).
// Thousands commas are taken only in the integer part, after a digit.
NumberScan ScanUnsigned(std::string_view text, std::size_t i, bool allowCommas) {
    NumberScan scan;
    scan.end = i;
    const std::size_t n = text.size();
    long long integerDigits = 0;  // significant ones, leading zeros left out
    long long fractionZeros = 0;  // zeros after the point before the first other digit
    bool significant = false;
    while (i < n) {
        if (IsDigit(text[i])) {
            scan.plain += text[i];
            scan.found = true;
            // Leading zeros such as those of "007" are not counted, so integerDigits is 1 there
            // and the magnitude stays right.
            if (text[i] != '0' || significant) {
                significant = true;
                ++integerDigits;
            }
            ++i;
        } else if (allowCommas && scan.found && IsThousandsComma(text, i)) {
            ++i;
        } else {
            break;
        }
    }
    if (i < n && text[i] == '.') {
        std::size_t j = i + 1;
        std::string decimals;
        while (j < n && IsDigit(text[j])) {
            if (!significant) {
                if (text[j] == '0') {
                    ++fractionZeros;
                } else {
                    significant = true;
                }
            }
            decimals += text[j];
            ++j;
        }
        // A bare point after digits ("5.") is consumed but left out of plain. A point with no
        // digit on either side leaves i on the point, so no number is found.
        if (!decimals.empty() || scan.found) {
            if (!decimals.empty()) {
                if (scan.plain.empty()) {
                    scan.plain += '0';
                }
                scan.plain += '.';
                scan.plain += decimals;
                scan.found = true;
            }
            i = j;
        }
    }
    if (!scan.found) {
        return scan;
    }
    long long exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool negative = false;
        if (j < n && IsSign(text[j])) {
            negative = text[j] == '-';
            ++j;
        }
        // The exponent is taken only when a digit follows the e and its optional sign. Otherwise i
        // stays on the e, so "5e" and "5e-" read as 5.
        if (j < n && IsDigit(text[j])) {
            scan.plain += 'e';
            if (negative) {
                scan.plain += '-';
            }
            while (j < n && IsDigit(text[j])) {
                scan.plain += text[j];
                // The exponent value stops growing near a million, so a very long exponent cannot
                // overflow it. plain still keeps every digit for from_chars.
                if (exponent < 1000000) {
                    exponent = exponent * 10 + (text[j] - '0');
                }
                ++j;
            }
            if (negative) {
                exponent = -exponent;
            }
            i = j;
        }
    }
    // For "123.4e2", three integer digits plus 2 give 5. For "0.004", there are no significant
    // integer digits and two zeros after the point, giving -2.
    scan.magnitude = (integerDigits > 0 ? integerDigits : -fractionZeros) + exponent;
    scan.end = i;
    return scan;
}

// Nothing when the number lies beyond the range of a double; a number too small for it reads as 0.
std::optional<double> ToDouble(const NumberScan& scan, bool negative) {
    double value = 0.0;
    const char* first = scan.plain.data();
    const char* last = first + scan.plain.size();
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // from_chars reports both overflow and underflow as out of range. A positive magnitude means
    // the number is too large, so it reads as nothing; otherwise it reads as 0. For example,
    // "1e-400" has magnitude 1 - 400 = -399.
    if (ec == std::errc::result_out_of_range) {
        if (scan.magnitude > 0) {
            return std::nullopt;
        }
        return 0.0;
    }
    // Any other parse error, or a character of plain left unread, also gives nothing.
    if (ec != std::errc() || ptr != last) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

// The start of an amount: an optional sign, then an optional currency sign that may carry the
// sign after it when none came before ("-$5", "$-5").
struct AmountStart {
    std::size_t next = 0;
    bool negative = false;
    bool currency = false;
};

AmountStart ReadAmountStart(std::string_view text, std::size_t i) {
    AmountStart start;
    const std::size_t n = text.size();
    bool signSeen = false;
    if (i < n && IsSign(text[i])) {
        start.negative = text[i] == '-';
        signSeen = true;
        ++i;
    }
    if (i < n && text[i] == '$') {
        start.currency = true;
        ++i;
        // A sign after '$' is taken only when none came before. In "-$-5" the second '-' is left
        // in place, so the scan that follows finds no digit.
        if (!signSeen && i < n && IsSign(text[i])) {
            start.negative = text[i] == '-';
            ++i;
        }
    }
    start.next = i;
    return start;
}

// A cell amount: an optional accounting parenthesis, sign, currency sign, a second sign, the
// totals format's literal parenthesis, then the number. `whole` asks the whole text to be it.
std::optional<double> ReadCellAmount(std::string_view text, bool whole) {
    std::size_t i = SkipBlanks(text, 0);
    const std::size_t n = text.size();
    bool accountingParen = false;
    bool literalParen = false;
    // A '(' before any sign marks the accounting form, in which "(12.50)" is negative.
    // ReadAmountStart still takes a sign or '$' inside the parenthesis.
    if (i < n && text[i] == '(') {
        accountingParen = true;
        ++i;
    }
    const AmountStart start = ReadAmountStart(text, i);
    const bool negative = start.negative;
    i = start.next;
    // A '(' after '$' is the totals format's literal parenthesis, and it keeps the number
    // positive: "$(1,234.50)" gives 1234.5.
    if (start.currency && !accountingParen && i < n && text[i] == '(') {
        literalParen = true;
        ++i;
    }
    const NumberScan scan = ScanUnsigned(text, i, true);
    if (!scan.found) {
        return std::nullopt;
    }
    // Without `whole`, anything after the number is ignored, including a missing ')': "(5" still
    // gives -5.
    if (whole) {
        i = scan.end;
        if (accountingParen || literalParen) {
            if (i >= n || text[i] != ')') {
                return std::nullopt;
            }
            ++i;
        }
        if (SkipBlanks(text, i) != n) {
            return std::nullopt;
        }
    }
    // The accounting parenthesis flips the sign, so "(-5)" gives 5.
    return ToDouble(scan, negative != accountingParen);
}

// One section of a display pattern: literal text around one run of '#', '0', ',' and '.'.
struct PatternSection {
    std::string_view prefix;
    std::string_view suffix;
    bool hasNumber = false;
    int minIntegerDigits = 0;
    bool grouping = false;
    bool point = false;
    int minDecimals = 0;
    int maxDecimals = 0;
};

PatternSection ParseSection(std::string_view section) {
    PatternSection p;
    // Only '#', '0' and '.' bound the number run, so a ',' at either edge of it falls into the
    // prefix or the suffix.
    const std::size_t first = section.find_first_of("#0.");
    if (first == std::string_view::npos) {
        p.prefix = section;
        return p;
    }
    const std::size_t last = section.find_last_of("#0.");
    p.hasNumber = true;
    p.prefix = section.substr(0, first);
    p.suffix = section.substr(last + 1);
    bool required = false;
    bool inDecimals = false;
    bool decimalsRequired = true;
    for (char c : section.substr(first, last - first + 1)) {
        if (c == '.') {
            p.point = true;
            inDecimals = true;
        } else if (c == ',') {
            // Any ',' before the point turns on grouping in threes, whatever its place or count; a
            // ',' after the point is ignored.
            p.grouping = p.grouping || !inDecimals;
        } else if (c == '0' || c == '#') {
            if (inDecimals) {
                ++p.maxDecimals;
                // Decimals are required only while every one so far is '0': ".0#0" gives one
                // required decimal and at most three.
                decimalsRequired = decimalsRequired && c == '0';
                if (decimalsRequired) {
                    ++p.minDecimals;
                }
            } else {
                // Integer digits are required from the first '0' onward: "#,##0" requires one, and
                // "0#0" requires three.
                required = required || c == '0';
                if (required) {
                    ++p.minIntegerDigits;
                }
            }
        }
    }
    return p;
}

constexpr int kMaxPatternDecimals = 40;

// The correctly rounded decimal digits of a non-negative value, held in a buffer of its own so
// that the many cells a table fills need no allocation for them.
class RoundedDigits {
public:
    RoundedDigits(double absValue, int decimals) {
        // The cap keeps buffer_ large enough, since to_chars then writes at most 309 integer
        // digits, the point and 40 decimals.
        decimals = std::min(decimals, kMaxPatternDecimals);
        const auto result =
            std::to_chars(buffer_, buffer_ + sizeof buffer_, absValue, std::chars_format::fixed, decimals);
        const std::string_view text(buffer_, result.ptr - buffer_);
        const std::size_t point = text.find('.');
        // With zero decimals there is no point, and npos makes the whole text the integer part.
        integer_ = text.substr(0, point);
        fraction_ = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    }

    std::string_view Integer() const { return integer_; }
    std::string_view Fraction() const { return fraction_; }
    bool IsZero() const {
        return integer_.find_first_not_of('0') == std::string_view::npos &&
               fraction_.find_first_not_of('0') == std::string_view::npos;
    }

private:
    char buffer_[320 + kMaxPatternDecimals];  // the largest double has 309 integer digits
    std::string_view integer_;
    std::string_view fraction_;
};

void AppendSection(std::string& out, const RoundedDigits& digits, const PatternSection& p) {
    out += p.prefix;
    if (!p.hasNumber) {
        return;
    }
    std::string_view fraction = digits.Fraction();
    // Trailing zeros are trimmed down to minDecimals. For 2.5, ".0#" gives "2.5" and ".00" gives
    // "2.50".
    while (static_cast<int>(fraction.size()) > p.minDecimals && fraction.back() == '0') {
        fraction.remove_suffix(1);
    }
    std::string_view integer = digits.Integer();
    // Leading zeros are removed, so 0.5 with "#.00" shows ".50". Padding restores the required
    // ones, so "0.00" shows "0.50".
    integer.remove_prefix(std::min(integer.find_first_not_of('0'), integer.size()));
    const int padding = std::max(p.minIntegerDigits - static_cast<int>(integer.size()), 0);
    const int length = padding + static_cast<int>(integer.size());
    for (int i = 0; i < length; ++i) {
        // A comma goes before each digit that has a multiple of three digits after it: for a
        // length of 7, 1234567 becomes "1,234,567".
        if (p.grouping && i > 0 && (length - i) % 3 == 0) {
            out += ',';
        }
        out += i < padding ? '0' : integer[i - padding];
    }
    // The point is written whenever the pattern has one, even when no decimals follow it.
    if (p.point) {
        out += '.';
        out += fraction;
    }
    out += p.suffix;
}

std::string NonFiniteText(double value) {
    if (std::isnan(value)) {
        return "nan";
    }
    return value < 0 ? "-inf" : "inf";
}

}  // namespace

std::optional<double> ReadLeadingNumber(std::string_view text) {
    std::size_t i = SkipBlanks(text, 0);
    bool negative = false;
    if (i < text.size() && IsSign(text[i])) {
        negative = text[i] == '-';
        ++i;
    }
    const NumberScan scan = ScanUnsigned(text, i, false);
    if (!scan.found) {
        return std::nullopt;
    }
    return ToDouble(scan, negative);
}

double LeadingNumber(std::string_view text) {
    return ReadLeadingNumber(text).value_or(0.0);
}

std::optional<double> NumericValue(std::string_view text) {
    const AmountStart start = ReadAmountStart(text, SkipBlanks(text, 0));
    const NumberScan scan = ScanUnsigned(text, start.next, true);
    if (!scan.found || SkipBlanks(text, scan.end) != text.size()) {
        return std::nullopt;
    }
    return ToDouble(scan, start.negative);
}

double MoneyAmount(std::string_view text) {
    const AmountStart start = ReadAmountStart(text, SkipBlanks(text, 0));
    const NumberScan scan = ScanUnsigned(text, start.next, true);
    if (!scan.found) {
        return 0.0;
    }
    return ToDouble(scan, start.negative).value_or(0.0);
}

double CellAmount(std::string_view cell) {
    return ReadCellAmount(cell, false).value_or(0.0);
}

std::optional<double> CellNumber(std::string_view cell) {
    return ReadCellAmount(cell, true);
}

std::string FormatNumber(double value, std::string_view pattern) {
    if (!std::isfinite(value)) {
        return NonFiniteText(value);
    }
    // There are at most three sections: positive, negative and zero. Anything after a third ';' is
    // dropped.
    std::string_view sections[3];
    int count = 0;
    for (std::size_t start = 0;;) {
        const std::size_t bar = pattern.find(';', start);
        sections[count++] = pattern.substr(start, bar == std::string_view::npos ? bar : bar - start);
        if (bar == std::string_view::npos || count == 3) {
            break;
        }
        start = bar + 1;
    }
    const PatternSection positive = ParseSection(sections[0]);
    const double absValue = std::fabs(value);
    // The positive section's decimals decide whether the value rounds to zero. With "0.00;(0.00)",
    // -0.001 rounds to zero and is written with the positive section, with no sign.
    const RoundedDigits digits(absValue, positive.maxDecimals);
    std::string out;
    out.reserve(32);
    // The zero section formats a real 0, so its own decimals come out as zeros.
    if (digits.IsZero() && count == 3) {
        const PatternSection zero = ParseSection(sections[2]);
        AppendSection(out, RoundedDigits(0.0, zero.maxDecimals), zero);
    } else if (value < 0 && !digits.IsZero()) {
        if (count >= 2) {
            const PatternSection negative = ParseSection(sections[1]);
            // The negative section rounds again with its own decimals. Its literal text carries
            // the sign, so no '-' is added.
            AppendSection(out, RoundedDigits(absValue, negative.maxDecimals), negative);
        } else {
            // With only one section, the '-' goes before the prefix: -5 with "$#.00" gives
            // "-$5.00".
            out += '-';
            AppendSection(out, digits, positive);
        }
    } else {
        AppendSection(out, digits, positive);
    }
    return out;
}

double RoundedToCents(double value) {
    if (!std::isfinite(value)) {
        return value;
    }
    // Rounds with the same to_chars digits FormatNumber uses and then parses them back, so the
    // value matches the text shown at two decimals.
    const RoundedDigits digits(std::fabs(value), 2);
    std::string text(digits.Integer());
    text += '.';
    text += digits.Fraction();
    double rounded = 0;
    std::from_chars(text.data(), text.data() + text.size(), rounded);
    return value < 0 ? -rounded : rounded;
}

std::string PlainNumberText(double value) {
    if (!std::isfinite(value)) {
        return NonFiniteText(value);
    }
    // Zero is returned here directly; -0.0 also compares equal to 0 and gives "0".
    if (value == 0.0) {
        return "0";
    }
    // Fifteen significant digits, as the scientific form rounds them; then written out without
    // an exponent.
    char buffer[64];
    // Precision 14 writes one digit before the point and fourteen after, fifteen significant
    // digits in all.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 14);
    const std::string_view text(buffer, result.ptr - buffer);
    const std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e)) {
        if (IsDigit(c)) {
            digits += c;
        }
    }
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    if (!exponentText.empty() && exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    // to_chars writes the exponent with a '+' or '-', and from_chars takes no '+', so the '+' is
    // removed first.
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    std::string out = value < 0 ? "-" : "";
    // For 1234.5, the digits are "12345" and the exponent is 3, giving four integer digits and
    // "1234.5". For 1.5e20, the digits are "15" and nineteen zeros follow them.
    if (exponent >= 0) {
        const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= integerDigits) {
            out += digits;
            out.append(integerDigits - digits.size(), '0');
        } else {
            out += digits.substr(0, integerDigits);
            out += '.';
            out += digits.substr(integerDigits);
        }
    } else {
        // Below 1, -exponent - 1 zeros follow the point: 0.0012 has exponent -3, giving "0.00"
        // followed by "12".
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    }
    return out;
}

std::string PayoffPeriodText(long long payments, long long years, long long months) {
    const std::string text = FillText(TrText("NumberFormat", "%1 payments "), {std::to_string(payments)});
    const std::string y = std::to_string(years);
    const std::string m = std::to_string(months);
    const char* pattern = nullptr;
    // When years or months are 0 or less, their part is dropped. Without years, positive months
    // use the months-only line.
    if (years == 1) {
        pattern = months == 1  ? PAYLODE_TEXT("NumberFormat", "\n( %1 year %2 month)")
                  : months > 0 ? PAYLODE_TEXT("NumberFormat", "\n( %1 year %2 months)")
                               : PAYLODE_TEXT("NumberFormat", "\n( %1 year)");
    } else if (years > 0) {
        pattern = months == 1  ? PAYLODE_TEXT("NumberFormat", "\n( %1 years %2 month)")
                  : months > 0 ? PAYLODE_TEXT("NumberFormat", "\n( %1 years %2 months)")
                               : PAYLODE_TEXT("NumberFormat", "\n( %1 years)");
    } else if (months > 0) {
        // Without years the months read as months, however few.
        return text + FillText(TrText("NumberFormat", "\n( %1 months)"), {m});
    }
    // When years and months are both 0 or less, pattern stays null and only the payments part is
    // returned.
    return pattern != nullptr ? text + FillText(TrText("NumberFormat", pattern), {y, m}) : text;
}

std::string PayoffPeriodText(long long payments) {
    // 13 payments give 1 year and 1 month. -13 gives -1 and -1 in C++, and both parts fall to the
    // payments text alone.
    return PayoffPeriodText(payments, payments / 12, payments % 12);
}

}  // namespace paylode
