/*
 * Lays out children in a grid during the horizontal pass alone; the other three layout steps do
 * nothing. ChooseShape settles rows and columns, StretchCells divides the rect's size by them, and
 * PlaceChildren uses the results, so the order matters. Some fields are both settings and results,
 * since a pass writes computed values back into them.
 */
#include "ui/views/KovFlexibleGridLayoutGroupView.h"

#include <cmath>

#include "runtime/scene/Transform.h"

namespace Kovenza::Engine::Presentation::View {
namespace {

// Needs a positive count: 7 by 3 gives 6 / 3 + 1 = 3, and 6 by 3 gives 5 / 3 + 1 = 2.
int DivideRoundingUp(int count, int divisor) { return (count - 1) / divisor + 1; }

// A length of 320 with 3 cells, spacing 10 and padding 30 leaves 270, so 90 for each cell.
float ShareOut(float length, int cells, float spacing, float padding) {
  return (length - spacing * (cells - 1) - padding) / cells;
}

}  // namespace

void KovFlexibleGridLayoutGroupView::Describe(
    Runtime::TypeBuilder<KovFlexibleGridLayoutGroupView>& type) {
  using Self = KovFlexibleGridLayoutGroupView;
  type.Base<LayoutGroup>()
      .Field("FitType", &Self::_fitType)
      .Field("Rows", &Self::_rows)
      .Field("Columns", &Self::_columns)
      .Field("CellSize", &Self::_cellSize)
      .Field("Spacing", &Self::_spacing)
      .Field("IsFitX", &Self::_isFitX)
      .Field("IsFitY", &Self::_isFitY);
}

void KovFlexibleGridLayoutGroupView::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int childCount = GetTransform().GetChildCount();
  // Returning here keeps zero out of the divisions below.
  if (childCount == 0 || (_fitType == FitType::FixedRows && _rows <= 0) ||
      (_fitType == FitType::FixedColumns && _columns <= 0)) {
    return;
  }
  ChooseShape(childCount);
  StretchCells();
  PlaceChildren();
}

void KovFlexibleGridLayoutGroupView::ChooseShape(int childCount) {
  if (_fitType != FitType::FixedRows && _fitType != FitType::FixedColumns) {
    // Five children give 3 by 3. Width then cuts the rows to 2, and Height the columns.
    _rows = _columns = static_cast<int>(std::ceil(std::sqrt(childCount)));
    _isFitX = _fitType != FitType::Height;
    _isFitY = _fitType != FitType::Width;
  }
  if (_fitType == FitType::Width || _fitType == FitType::FixedColumns) {
    _rows = DivideRoundingUp(childCount, _columns);
  } else if (_fitType == FitType::Height || _fitType == FitType::FixedRows) {
    _columns = DivideRoundingUp(childCount, _rows);
  }
}

void KovFlexibleGridLayoutGroupView::StretchCells() {
  const Runtime::Vec2 size = GetOwnRect().GetSize();
  const auto sides =
      Runtime::Vec2(padding.left, padding.top) + Runtime::Vec2(padding.right, padding.bottom);
  if (_isFitX) _cellSize.x = ShareOut(size.x, _columns, _spacing.x, sides.x);
  if (_isFitY) _cellSize.y = ShareOut(size.y, _rows, _spacing.y, sides.y);
}

void KovFlexibleGridLayoutGroupView::PlaceChildren() {
  int index = 0;
  for (const Runtime::Ref<Runtime::CanvasRect>& child : GetChildRects()) {
    // With 3 columns, the fifth child has index 4 and goes to column 1, row 1.
    const int column = index % _columns;
    const int row = index++ / _columns;
    const Runtime::Vec2 inset = (_cellSize + _spacing) * Runtime::Vec2(column, row);
    SetChildAlongAxis(*child, Runtime::LayoutAxis::Horizontal, inset.x + padding.left, _cellSize.x);
    SetChildAlongAxis(*child, Runtime::LayoutAxis::Vertical, inset.y + padding.top, _cellSize.y);
  }
}

}  // namespace Kovenza::Engine::Presentation::View
