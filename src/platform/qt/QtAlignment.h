/*
 * Maps the program's cell alignment to Qt's flags, always centred vertically.
 */
#pragma once

#include <Qt>

#include "platform/GridTable.h"

namespace paylode {

// A cell's alignment as Qt draws it.
inline Qt::Alignment ToQtAlignment(CellAlign align) {
    switch (align) {
        case CellAlign::CenterCenter:
            return Qt::AlignCenter;
        case CellAlign::RightCenter:
            return Qt::AlignRight | Qt::AlignVCenter;
        case CellAlign::LeftCenter:
        case CellAlign::Default:
            break;
    }
    // LeftCenter, Default and any value the switch does not list all give left alignment.
    return Qt::AlignLeft | Qt::AlignVCenter;
}

}  // namespace paylode
