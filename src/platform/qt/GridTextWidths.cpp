#include "GridTextWidths.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace paylode {

namespace {

// Widths of texts in one font. A text's width is at most the sum of its characters' advances
// (kerning only draws them closer), so the sum is a safe and fast measure for the long tables;
// texts with other than plain ASCII characters are measured whole.
class TextMeasure {
public:
    explicit TextMeasure(const QFont& font) : metrics_(font) {
        for (int c = 0; c < 128; ++c) {
            advances_[c] = metrics_.horizontalAdvance(QChar(c));
        }
    }

    double Width(std::string_view text) const {
        double widest = 0;
        while (true) {
            const std::size_t end = text.find('\n');
            widest = std::max(widest, LineWidth(text.substr(0, end)));
            if (end == std::string_view::npos) {
                return widest;
            }
            text.remove_prefix(end + 1);
        }
    }

    double LineSpacing() const { return metrics_.lineSpacing(); }

    // The least width at which a one-line text wraps at its blanks into at most `lines` lines, as
    // a wrapping cell breaks it.
    double WrappedWidth(std::string_view text, int lines) const {
        const double whole = Width(text);
        if (lines <= 1 || text.find('\n') != std::string_view::npos) {
            return whole;
        }
        std::vector<double> words;
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t blank = std::min(text.find(' ', start), text.size());
            words.push_back(LineWidth(text.substr(start, blank - start)));
            start = blank + 1;
        }
        const double blank = advances_[' '];
        const auto linesAt = [&](double width) {
            int used = 1;
            double line = -blank;
            for (double word : words) {
                if (line + blank + word > width && line > 0) {
                    ++used;
                    line = word;
                } else {
                    line += blank + word;
                }
            }
            return used;
        };
        double low = *std::max_element(words.begin(), words.end());
        double high = whole;
        if (linesAt(low) <= lines) {
            return low;
        }
        // The lines needed only fall as the width grows: halve the range down to a pixel.
        while (high - low > 1) {
            const double middle = (low + high) / 2;
            (linesAt(middle) <= lines ? high : low) = middle;
        }
        return high;
    }

private:
    double LineWidth(std::string_view line) const {
        double sum = 0;
        for (char c : line) {
            const auto code = static_cast<unsigned char>(c);
            if (code >= 128) {
                const QString whole = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
                return metrics_.horizontalAdvance(whole);
            }
            sum += advances_[code];
        }
        return sum;
    }

    QFontMetricsF metrics_;
    std::array<double, 128> advances_{};
};

// The font a cell is drawn in: the view's, or the program's with the cell's own size and weight,
// as the table's model gives it.
class CellFonts {
public:
    explicit CellFonts(const QWidget& view) : plain_(view.font()) {}

    const TextMeasure& For(const CellStyle& style) {
        if (style.fontSizeTenths == 0 && !style.bold) {
            return plain_;
        }
        const std::pair<int, bool> key{style.fontSizeTenths, style.bold};
        auto found = styled_.find(key);
        if (found == styled_.end()) {
            QFont font = QGuiApplication::font();
            if (style.fontSizeTenths > 0) {
                font.setPointSizeF(style.fontSizeTenths / 10.0);
            }
            font.setBold(style.bold);
            found = styled_.emplace(key, std::make_unique<TextMeasure>(font)).first;
        }
        return *found->second;
    }

private:
    TextMeasure plain_;
    std::map<std::pair<int, bool>, std::unique_ptr<TextMeasure>> styled_;
};

}  // namespace

std::vector<int> WidestTextWidths(const GridTable& table, const QWidget& view, int firstRow, int lastRow) {
    const int cols = table.Cols();
    const int rows = table.Rows();
    firstRow = std::max(firstRow, 0);
    lastRow = lastRow < 0 ? rows - 1 : std::min(lastRow, rows - 1);
    std::vector<double> widest(static_cast<std::size_t>(std::max(cols, 0)), 0.0);
    CellFonts fonts(view);
    const bool merging = table.MergeCells() != MergeSetting::Never;
    const bool wrap = table.WordWrap();
    const auto RowPixels = [&](int row) {
        return table.RowHeight(row) * view.logicalDpiY() / static_cast<double>(kTwipsPerInch);
    };
    for (int row = firstRow; row <= lastRow; ++row) {
        const bool rowMerges = merging && table.MergeRow(row);
        for (int col = 0; col < cols; ++col) {
            if (table.ColHidden(col)) {
                continue;
            }
            if (rowMerges) {
                const GridSpan block = table.MergedSpanAt(row, col);
                if (block.col1 != block.col2) {
                    continue;
                }
            }
            const std::string text = table.DisplayText(row, col);
            if (!text.empty()) {
                const TextMeasure& measure = fonts.For(table.Style(row, col));
                // A wrapping table's text may take the lines its row has room for.
                const double width =
                    wrap ? measure.WrappedWidth(
                               text, static_cast<int>((RowPixels(row) - 2) / measure.LineSpacing()))
                         : measure.Width(text);
                widest[static_cast<std::size_t>(col)] =
                    std::max(widest[static_cast<std::size_t>(col)], width);
            }
        }
    }
    // The text margins of an item view's cell on either side, and the grid line.
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    std::vector<int> needed(widest.size(), 0);
    for (std::size_t col = 0; col < widest.size(); ++col) {
        if (widest[col] > 0) {
            needed[col] = static_cast<int>(std::ceil(widest[col])) + 2 * margin + 1;
        }
    }
    return needed;
}

}  // namespace paylode
