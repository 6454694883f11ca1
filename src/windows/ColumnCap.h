#pragma once

#include <functional>

class QTableView;

namespace paylode {

// Keeps column `col` of `view` as wide as `wanted` says, but never wider than a third of the view's
// viewport: one long text (a creditor's name) is cut short with its whole text in the tooltip, and
// does not push the other columns out of view. Follows the view's size and its model's changes.
void CapColumnAtThird(QTableView& view, int col, std::function<int()> wanted);

}  // namespace paylode
