#include "GridPrintText.h"

#include <algorithm>
#include <cmath>

#include <QGuiApplication>

namespace paylode::GridPrintText {

double BasePoints() {
    const double points = QGuiApplication::font().pointSizeF();
    return points > 0 ? points : 9.0;
}

double CellPoints(const CellStyle& style) {
    const double points = style.fontSizeTenths > 0 ? style.fontSizeTenths / 10.0 : BasePoints();
    // Fonts are set in whole twips: the size as it comes out on paper.
    return std::max(1.0, std::round(points * kTwipsPerPoint)) / kTwipsPerPoint;
}

QFont FontInTwips(double points, bool bold) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(std::max(1, static_cast<int>(points * kTwipsPerPoint + 0.5)));
    font.setBold(bold);
    return font;
}

}  // namespace paylode::GridPrintText
