#include "AnnualRate.h"

#include "platform/NumberFormat.h"

namespace paylode {

namespace {

constexpr std::string_view kBlanks = " \t\n\r\f\v";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

RateText SplitPercentSign(std::string_view text) {
    const std::string_view trimmed = Trimmed(text);
    if (!trimmed.empty() && trimmed.back() == '%') {
        return RateText{Trimmed(trimmed.substr(0, trimmed.size() - 1)), true};
    }
    return RateText{trimmed, false};
}

std::string RateCellText(AnnualRate rate) {
    const std::string text = FormatNumber(rate.Entered(), kRateFormat);
    // The sign is judged on the number as the cell keeps it: 1.00004 % is held as "1.0000", which
    // the rule alone would read as 100 %.
    const bool percentage = rate.Entered() > 1 || rate.NeedsPercentSign();
    return AnnualRate::Typed(CellAmount(text), percentage).NeedsPercentSign() ? text + "%" : text;
}

AnnualRate RateOfCell(std::string_view cell) {
    const RateText text = SplitPercentSign(cell);
    return AnnualRate::Typed(CellAmount(text.number), text.percentSign);
}

}  // namespace paylode
