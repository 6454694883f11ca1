/*
 * Shows a GridTable through a GridModel in a QTableView, with three overlay QTableViews on the
 * same model that cover the fixed rows, the frozen columns and their corner, so those parts stay
 * in place while the main view scrolls. The model's gridLayoutChanged rebuilds the layout in a
 * fixed order: sizes first (ApplyLayout, which ends in ApplyWidths), then spans (ApplySpans), then
 * overlay geometry (PlaceOverlays). Each of these steps copies the same sizes or spans into all
 * four views. Scrolling the main view drives the overlays' scroll bars and works out spans for the
 * rows that come into view. The overlays' mouse, wheel and tooltip events are caught in
 * eventFilter and turned into the main view's signals, and the current row is kept in step with
 * the table in both directions, with syncing_ stopping the echo.
 */
#include "GridView.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <algorithm>
#include <map>

#include "GridAccessible.h"
#include "GridModel.h"
#include "GridTextWidths.h"

namespace paylode {

namespace {

// Rows worked out for merging above and below the rows on screen, so that a short scroll finds
// its spans already in place.
constexpr int kSpanMargin = 60;

// Sets the state every grid view shares. Section sizes are set only by code, with a minimum of 1
// pixel so that a narrow twips width is kept. Scrolling is per pixel, so a scroll value is a pixel
// offset that scrollTo can shift by a pixel difference. Text wraps, and cells are not edited in
// place.
void SetUpHeaders(QTableView& view) {
    view.horizontalHeader()->hide();
    view.verticalHeader()->hide();
    view.horizontalHeader()->setMinimumSectionSize(1);
    view.verticalHeader()->setMinimumSectionSize(1);
    view.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.setWordWrap(true);
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// Shows the whole text of the cell under the pointer when its cell shows only part of it; false
// when it shows all of it.
bool ShowWholeText(QTableView& view, QHelpEvent* event) {
    const QModelIndex index = view.indexAt(event->pos());
    const QString text = index.data(Qt::DisplayRole).toString();
    if (!index.isValid() || text.isEmpty()) {
        QToolTip::hideText();
        return false;
    }
    const QVariant cellFont = index.data(Qt::FontRole);
    const QFontMetrics metrics(cellFont.isValid() ? cellFont.value<QFont>() : view.font());
    const QRect cell = view.visualRect(index);
    // The room for text is the cell less the focus-frame margin plus one pixel on each side; a
    // 100-pixel cell with a 2-pixel margin leaves 94 pixels.
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    const QRect room = cell.adjusted(margin, 0, -margin, 0);
    const int flags = view.wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
    // The very tall box leaves the height free, so with word wrap the bounding rect counts the
    // lines the text takes at the room's width. A text that needs 3 lines of 15 pixels in a
    // 20-pixel cell reports 45 pixels and gets a tooltip.
    const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), flags, text);
    if (needed.width() <= room.width() && needed.height() <= room.height()) {
        QToolTip::hideText();
        return false;
    }
    // Passing the cell's rect keeps the tooltip up only while the pointer stays inside that cell.
    QToolTip::showText(event->globalPos(), text, view.viewport(), cell);
    return true;
}

}  // namespace

GridView::GridView(GridTable& table, QWidget* parent)
    : QTableView(parent), model_(new GridModel(table, this)) {
    // The function-local static installs the accessibility factory once per process, however many
    // grids are built.
    static const bool readable = [] {
        QAccessible::installFactory(&GridAccessibleTable::Factory);
        return true;
    }();
    Q_UNUSED(readable);
    SetUpHeaders(*this);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    // The arrows move along the rows; Tab goes on to the next control, as it does from every field.
    setTabKeyNavigation(false);
    // This must come before the selectionModel() connection below, because the selection model
    // exists only once a model is set.
    setModel(model_);

    // PlaceOverlays returns early until topView_ exists, which covers the geometry updates that
    // arrive while the view is being built.
    topView_ = MakeOverlay();
    leftView_ = MakeOverlay();
    cornerView_ = MakeOverlay();

    connect(model_, &GridModel::gridLayoutChanged, this, [this] {
        ApplyLayout();
        ApplySpans();
        PlaceOverlays();
    });
    // A reset drops the selection, so it is rebuilt from the table's own current row.
    connect(model_, &QAbstractItemModel::modelReset, this, &GridView::SyncCurrentRow);
    // Edited cells can only widen columns here; a full re-measure happens only through
    // ApplyLayout.
    connect(model_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                WidenForRows(topLeft.row(), bottomRight.row());
            });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { OnCurrentRowChanged(current); });
    // The top overlay follows the main view sideways and the left overlay follows it up and down;
    // the corner never scrolls.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { topView_->horizontalScrollBar()->setValue(value); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        leftView_->verticalScrollBar()->setValue(value);
        ApplySpans();
    });

    ApplyLayout();
    ApplySpans();
}

GridView::~GridView() = default;

GridTable* GridView::Table() const {
    return model_->Table();
}

QTableView* GridView::MakeOverlay() {
    auto* overlay = new QTableView(this);
    SetUpHeaders(*overlay);
    overlay->setFocusPolicy(Qt::NoFocus);
    overlay->setSelectionMode(NoSelection);
    overlay->setFrameShape(QFrame::NoFrame);
    overlay->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    overlay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    overlay->setModel(model_);
    overlay->viewport()->installEventFilter(this);
    overlay->hide();
    return overlay;
}

// At 96 dpi, kTwipsPerInch twips come to 96 pixels and half of that to 48, rounded to the nearest
// pixel.
int GridView::TwipsToPixelsX(int twips) const {
    return qRound(twips * logicalDpiX() / static_cast<double>(kTwipsPerInch));
}

int GridView::TwipsToPixelsY(int twips) const {
    return qRound(twips * logicalDpiY() / static_cast<double>(kTwipsPerInch));
}

void GridView::ApplyLayout() {
    const GridTable* table = Table();
    if (table == nullptr) {
        return;
    }
    const int rows = table->Rows();
    const int fixedRows = std::min(table->FixedRows(), rows);

    // The commonest data row height becomes the default, so that a long table sets few rows by hand.
    std::map<int, int> heightCounts;
    // Only data rows are counted, since fixed rows are always set one by one below. With no data
    // rows the map is empty and kDefaultRowHeight stays. The map runs in ascending height and only
    // a strictly higher count wins, so with 50 rows of 240 and 50 rows of 300 the default is 240.
    for (int r = fixedRows; r < rows; ++r) {
        ++heightCounts[table->RowHeight(r)];
    }
    int defaultHeight = kDefaultRowHeight;
    int best = 0;
    for (const auto& [height, count] : heightCounts) {
        if (count > best) {
            best = count;
            defaultHeight = height;
        }
    }

    // A column is never narrower than its widest text, up to a third of the view: money or a
    // heading is never cut, and one long name does not push every other column out of view.
    needed_ = WidestTextWidths(*table, *this);
    // The overlays must match the main view pixel for pixel, or the frozen cells would not line up
    // with the cells they cover.
    for (QTableView* view : {static_cast<QTableView*>(this), topView_, leftView_, cornerView_}) {
        view->horizontalHeader()->setDefaultSectionSize(TwipsToPixelsX(kDefaultColWidth));
        view->verticalHeader()->setDefaultSectionSize(TwipsToPixelsY(defaultHeight));
        // The fixed-rows views never show the data rows.
        const bool allRows = view == this || view == leftView_;
        // The top and corner overlays get heights only for the fixed rows; the main view and the
        // left overlay get heights for every row.
        const int lastRow = allRows ? rows : fixedRows;
        for (int r = 0; r < lastRow; ++r) {
            const int height = table->RowHeight(r);
            if (height != defaultHeight || r < fixedRows) {
                view->setRowHeight(r, TwipsToPixelsY(height));
            }
        }
    }
    // After the default sizes, which reset the sections.
    ApplyWidths();
}

// This uses WidthOfColumn, so it reflects the present view width even before ApplyWidths has run
// for it.
int GridView::ShownColumnsWidth() const {
    int width = 0;
    for (int col = 0; col < model()->columnCount(); ++col) {
        width += isColumnHidden(col) ? 0 : WidthOfColumn(col);
    }
    return width;
}

void GridView::SetFrozenCols(int cols) {
    // A negative count becomes 0; FrozenCols still raises it to the table's fixed columns.
    frozenCols_ = std::max(cols, 0);
    PlaceOverlays();
}

int GridView::FrozenCols() const {
    const GridTable* table = Table();
    // With 5 frozen, 2 fixed and 3 columns this gives 3; with no table it gives 0.
    return table == nullptr ? 0 : std::min(std::max(frozenCols_, table->FixedCols()), table->Cols());
}

int GridView::WidthOfColumn(int col) const {
    const GridTable* table = Table();
    if (table == nullptr || col < 0 || col >= table->Cols()) {
        return 0;
    }
    const int own = TwipsToPixelsX(table->ColWidth(col));
    // needed_ may be shorter than the column count when the table has gained columns since the
    // last measure; such a column gets 0 here and keeps its own width.
    const int needed = col < static_cast<int>(needed_.size()) ? needed_[static_cast<std::size_t>(col)] : 0;
    // The width is known at once, also before the view shows and hears of its size.
    return std::max(own, std::min(needed, width() / 3));
}

void GridView::ApplyWidths() {
    const GridTable* table = Table();
    if (table == nullptr) {
        return;
    }
    // Recorded so that resizeEvent re-applies widths only when the width changes, because the
    // third-of-view cap depends on it.
    appliedWidth_ = width();
    const int cols = table->Cols();
    for (QTableView* view : {static_cast<QTableView*>(this), topView_, leftView_, cornerView_}) {
        if (view == nullptr) {
            continue;
        }
        for (int c = 0; c < cols; ++c) {
            const int columnWidth = WidthOfColumn(c);
            if (view->columnWidth(c) != columnWidth) {
                view->setColumnWidth(c, columnWidth);
            }
            view->setColumnHidden(c, table->ColHidden(c));
        }
    }
    // Columns shown or hidden change what a screen reader finds in the table.
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&event);
    }
}

// Changed cells may need more room than their columns have; a column never narrows for them, so
// that typing or a fill never makes the table jump.
void GridView::WidenForRows(int firstRow, int lastRow) {
    const GridTable* table = Table();
    if (table == nullptr) {
        return;
    }
    // Only the changed rows are measured. needed_ grows to cover new columns and keeps the larger
    // need: [100] with [90, 120] becomes [100, 120].
    const std::vector<int> needed = WidestTextWidths(*table, *this, firstRow, lastRow);
    needed_.resize(std::max(needed_.size(), needed.size()), 0);
    bool widened = false;
    for (int c = 0; c < static_cast<int>(needed.size()); ++c) {
        needed_[static_cast<std::size_t>(c)] = std::max(needed_[static_cast<std::size_t>(c)], needed[c]);
        const int columnWidth = WidthOfColumn(c);
        // This compares with the main view's present width, so a column only ever widens here.
        if (columnWidth > this->columnWidth(c)) {
            for (QTableView* view : {static_cast<QTableView*>(this), topView_, leftView_, cornerView_}) {
                view->setColumnWidth(c, columnWidth);
            }
            widened = true;
        }
    }
    if (widened) {
        // A wider frozen column changes FixedWidth, so the overlays have to be sized again.
        PlaceOverlays();
    }
}

void GridView::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    // A new font changes every text width and the pixel sizes, so everything is measured again.
    if (event->type() == QEvent::FontChange) {
        ApplyLayout();
        PlaceOverlays();
    }
}

void GridView::ApplySpans() {
    std::vector<std::array<int, 4>> spans;
    const GridTable* table = Table();
    const int rows = table != nullptr ? table->Rows() : 0;
    const int cols = table != nullptr ? table->Cols() : 0;
    if (rows > 0 && cols > 0 && table->MergeCells() != MergeSetting::Never) {
        const int fixedRows = std::min(table->FixedRows(), rows);
        // rowAt returns -1 outside the rows. The window runs from kSpanMargin rows above the first
        // visible row to kSpanMargin rows below the last, clamped to the data rows. When the
        // viewport reaches past the last row, the window runs to the end.
        int first = rowAt(0);
        int last = rowAt(viewport()->height() - 1);
        first = std::max(fixedRows, (first < 0 ? 0 : first) - kSpanMargin);
        last = std::min(rows - 1, (last < 0 ? rows - 1 : last) + kSpanMargin);
        // Fixed rows never merge with data rows, so the two queries cannot return the same block.
        std::vector<GridSpan> blocks;
        if (fixedRows > 0) {
            blocks = table->MergedSpans(0, fixedRows - 1, 0, cols - 1);
        }
        if (first <= last) {
            const std::vector<GridSpan> dataBlocks = table->MergedSpans(first, last, 0, cols - 1);
            blocks.insert(blocks.end(), dataBlocks.begin(), dataBlocks.end());
        }
        for (const GridSpan& block : blocks) {
            spans.push_back(
                {block.row1, block.col1, block.row2 - block.row1 + 1, block.col2 - block.col1 + 1});
        }
    }
    // Most scroll steps leave the set unchanged, so comparing first spares clearing and re-adding
    // every span on four views.
    if (spans == spans_) {
        return;
    }
    spans_ = std::move(spans);
    for (QTableView* view : {static_cast<QTableView*>(this), topView_, leftView_, cornerView_}) {
        view->clearSpans();
        for (const auto& [r, c, rowSpan, colSpan] : spans_) {
            view->setSpan(r, c, rowSpan, colSpan);
        }
    }
}

int GridView::FixedHeight() const {
    const GridTable* table = Table();
    int height = 0;
    // This sums the main view's pixel heights of the fixed rows only.
    for (int r = 0; table != nullptr && r < std::min(table->FixedRows(), table->Rows()); ++r) {
        height += rowHeight(r);
    }
    return height;
}

int GridView::FixedWidth() const {
    int width = 0;
    for (int c = 0; c < FrozenCols(); ++c) {
        if (!isColumnHidden(c)) {
            width += columnWidth(c);
        }
    }
    return width;
}

void GridView::PlaceOverlays() {
    if (!topView_) {
        return;  // still being built
    }
    // The overlays are children of this widget, so they are placed in its coordinates over the
    // viewport and never reach past it.
    const QRect area = viewport()->geometry();
    const int height = std::min(FixedHeight(), area.height());
    const int width = std::min(FixedWidth(), area.width());
    topView_->setGeometry(area.x(), area.y(), area.width(), height);
    leftView_->setGeometry(area.x(), area.y(), width, area.height());
    cornerView_->setGeometry(area.x(), area.y(), width, height);
    topView_->setVisible(height > 0);
    leftView_->setVisible(width > 0);
    cornerView_->setVisible(height > 0 && width > 0);
    // Raising in this order puts the top overlay over the left one and the corner over both.
    leftView_->raise();
    topView_->raise();
    cornerView_->raise();
    // A newly shown or resized overlay takes the main view's present scroll position.
    topView_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    leftView_->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void GridView::updateGeometries() {
    QTableView::updateGeometries();
    PlaceOverlays();
}

void GridView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    // Only a change of width re-applies widths, since only the third-of-view cap depends on the
    // size; a taller view needs only new overlays and spans.
    if (width() != appliedWidth_) {
        ApplyWidths();
    }
    PlaceOverlays();
    ApplySpans();
}

void GridView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QTableView::scrollTo(index, hint);
    const GridTable* table = Table();
    if (!index.isValid() || table == nullptr) {
        return;
    }
    // Keep the cell out from under the fixed rows and columns.
    const QRect cell = visualRect(index);
    const int height = FixedHeight();
    if (index.row() >= table->FixedRows() && cell.top() < height) {
        // With fixed rows 40 pixels high and the cell's top at 25, the view scrolls back by 15 so
        // the cell starts just below them.
        verticalScrollBar()->setValue(verticalScrollBar()->value() - (height - cell.top()));
    }
    const int width = FixedWidth();
    if (index.column() >= FrozenCols() && cell.left() < width) {
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (width - cell.left()));
    }
}

void GridView::SyncCurrentRow() {
    // While this is set, OnCurrentRowChanged does not write the row back into the table, so
    // setting the selection here causes no echo.
    syncing_ = true;
    const GridTable* table = Table();
    const int row = table != nullptr ? table->Row() : 0;
    if (table != nullptr && row >= table->FixedRows() && row < table->Rows()) {
        // The current column is the first non-fixed one, skipping hidden columns but never going
        // past the last column. With 1 fixed column, 4 columns and column 1 hidden, it is column
        // 2.
        int col = table->FixedCols();
        while (col < table->Cols() - 1 && table->ColHidden(col)) {
            ++col;
        }
        selectionModel()->setCurrentIndex(model_->index(row, col),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    } else {
        // A fixed row, a row past the end or a missing table leaves nothing selected and no
        // current cell.
        selectionModel()->clearSelection();
        selectionModel()->clearCurrentIndex();
    }
    syncing_ = false;
}

// QTableView tells a screen reader which cell has the focus by its own count of the cells, hidden
// columns and fixed rows included; the table a reader is given counts only the cells it shows.
void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // This calls QAbstractItemView's version and passes over QTableView's, so the only focus event
    // sent is the one below, whose child number comes from GridAccessibleTable.
    QAbstractItemView::currentChanged(current, previous);
    if (QAccessible::isActive() && hasFocus()) {
        if (auto* table = dynamic_cast<GridAccessibleTable*>(QAccessible::queryAccessibleInterface(this))) {
            // A negative child means the cell is not in the table a reader is given, so no focus
            // event is sent.
            if (const int child = table->ChildOf(current); child >= 0) {
                QAccessibleEvent event(this, QAccessible::Focus);
                event.setChild(child);
                QAccessible::updateAccessibility(&event);
            }
        }
    }
}

void GridView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QAbstractItemView::selectionChanged(selected, deselected);
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::SelectionWithin);
        QAccessible::updateAccessibility(&event);
    }
}

void GridView::OnCurrentRowChanged(const QModelIndex& current) {
    GridTable* table = Table();
    // Fixed rows, invalid indexes and changes caused by SyncCurrentRow never move the table's row.
    if (!syncing_ && table != nullptr && current.isValid() && current.row() >= table->FixedRows()) {
        table->SetRow(current.row());
    }
}

void GridView::mousePressEvent(QMouseEvent* event) {
    // Only the left button moves the current row; a right click leaves the selection alone.
    if (event->button() == Qt::LeftButton) {
        QTableView::mousePressEvent(event);
    } else {
        event->accept();
    }
    // The point is mapped from the viewport into this widget's coordinates, as the signal
    // promises; it is emitted after the base handler has moved the current row.
    emit gridMouseDown(event->button(), event->modifiers(),
                       viewport()->mapTo(this, event->position().toPoint()));
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
    // A release of any other button is swallowed, and no gridClicked follows.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QTableView::mouseReleaseEvent(event);
    emit gridClicked();
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
    emit gridDoubleClicked();
}

bool GridView::viewportEvent(QEvent* event) {
    // Only a cut-off text is shown here; otherwise the base class handles the tooltip event as
    // usual.
    if (event->type() == QEvent::ToolTip && ShowWholeText(*this, static_cast<QHelpEvent*>(event))) {
        return true;
    }
    return QTableView::viewportEvent(event);
}

bool GridView::eventFilter(QObject* watched, QEvent* event) {
    // This finds which overlay, if any, owns the watched viewport; events on any other object go
    // to the base filter.
    QWidget* overlayViewport = nullptr;
    for (QTableView* overlay : {topView_, leftView_, cornerView_}) {
        if (overlay && watched == overlay->viewport()) {
            overlayViewport = overlay->viewport();
        }
    }
    if (!overlayViewport) {
        return QTableView::eventFilter(watched, event);
    }
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint position = mouse->position().toPoint();
            // A click on a row's fixed cell selects the row, as a click on its other cells does.
            if (mouse->button() == Qt::LeftButton && watched == leftView_->viewport() &&
                position.y() >= FixedHeight()) {
                // The left overlay scrolls with the main view, so rowAt at the click's height
                // gives the row under the pointer. Its top FixedHeight pixels lie under the corner
                // overlay.
                const int row = leftView_->rowAt(position.y());
                if (Table() != nullptr && row >= Table()->FixedRows()) {
                    selectRow(row);
                }
            }
            emit gridMouseDown(mouse->button(), mouse->modifiers(), overlayViewport->mapTo(this, position));
            // Presses are consumed, so the overlays never set their own current cell; only the
            // main view's selection changes.
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                emit gridClicked();
            }
            return true;
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                emit gridDoubleClicked();
            }
            return true;
        case QEvent::MouseMove:
            // Consuming moves stops drag-selection and hover effects in the overlays.
            return true;
        case QEvent::ToolTip:
            for (QTableView* overlay : {topView_, leftView_, cornerView_}) {
                if (watched == overlay->viewport()) {
                    // The overlay's own cell geometry decides whether the text is cut off. The
                    // event is consumed either way, so no other tooltip shows there.
                    ShowWholeText(*overlay, static_cast<QHelpEvent*>(event));
                }
            }
            return true;
        case QEvent::Wheel:
            // Wheel turns over a frozen part scroll the whole table; the overlays then follow
            // through the scroll-bar connections.
            QCoreApplication::sendEvent(viewport(), event);
            return true;
        default:
            return QTableView::eventFilter(watched, event);
    }
}

}  // namespace paylode
