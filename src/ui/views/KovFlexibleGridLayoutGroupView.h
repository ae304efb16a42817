#pragma once

#include "runtime/canvas/LayoutGroup.h"

namespace Kovenza::Engine::Presentation::View {

enum class KovFlexibleGridLayoutGroupFitType {
  Uniform,  ///< As many rows as columns; the cells stretch both ways.
  Width,    ///< The columns of `Uniform` and only the rows needed; only the width stretches.
  Height,   ///< The rows of `Uniform` and only the columns needed; only the height stretches.
  FixedRows,
  FixedColumns,
};

/// A grid, filled row by row from the top left, whose shape follows the number of children.
/// Inactive children count toward that shape but take no cell. With no children, or with a fixed
/// count that is not positive, everything stays as it was.
class KovFlexibleGridLayoutGroupView : public Runtime::LayoutGroup {
 public:
  using FitType = KovFlexibleGridLayoutGroupFitType;

  static void Describe(Runtime::TypeBuilder<KovFlexibleGridLayoutGroupView>& type);

  FitType GetFitType() const { return _fitType; }
  int GetRows() const { return _rows; }
  int GetColumns() const { return _columns; }
  Runtime::Vec2 GetCellSize() const { return _cellSize; }
  Runtime::Vec2 GetSpacing() const { return _spacing; }
  bool IsFitX() const { return _isFitX; }
  bool IsFitY() const { return _isFitY; }

 protected:
  void CalculateLayoutInputHorizontal() override;
  void SetLayoutHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  void SetLayoutVertical() override {}

  FitType _fitType = FitType::Uniform;
  int _rows = 0;            ///< An input only for `FixedRows`.
  int _columns = 0;         ///< An input only for `FixedColumns`.
  Runtime::Vec2 _cellSize;  ///< An input only on an axis that does not stretch.
  Runtime::Vec2 _spacing;
  bool _isFitX = false;  ///< Inputs only for the fixed fits.
  bool _isFitY = false;

 private:
  void ChooseShape(int childCount);
  void StretchCells();
  void PlaceChildren();
};

}  // namespace Kovenza::Engine::Presentation::View
