#pragma once

#include <array>
#include <cstdint>
#include <stop_token>
#include <vector>

#include "fire/grid/KovGridInfo.h"
#include "runtime/core/Random.h"

namespace Kovenza::Engine::Systems::FireSystem {

/// The rules by which fire and smoke advance, one pass at a time, on whichever thread owns it.
///
/// A pass gives what visiting every cell in index order would, but it visits only the cells that
/// may be hot or smoky: those that earlier passes heated or smoked, and those that an ignition
/// (`KovGridInfo::ignitions`) or the grid it was made with had hot. So its cost follows the fire
/// and its smoke, not the size of the grid.
class KovFireSpreadPass {
 public:
  /// The smoke that a cell gives off when it is burnt, and that a border cell vents in one pass.
  static constexpr float EmitAmount = 0.25f;

  /// The grid must be complete, and outlive this object. A pass ends early once `stop` is asked.
  KovFireSpreadPass(Model::KovGridInfo& grid, Runtime::Random random, std::stop_token stop = {});

  /// Hot cells burn the flammable cells around them, each once and by up to three times `hitDelta`;
  /// smoke evens out through the air and vents at the borders; the meshes' burn amounts follow.
  /// Returns whether any cell was hot. A pass that was stopped leaves the grid part done.
  bool SpreadFire(float hitDelta);

 private:
  /// Where a cell lies, which decides how its smoke can be shared quickly.
  enum class Place : std::uint8_t {
    Edge,     ///< On a face of the grid, so that it lacks some of its 26 neighbours.
    Inside,   ///< It has all 26 neighbours.
    OpenAir,  ///< Inside, and neither it nor any of its neighbours is flammable.
  };

  static std::vector<Place> Locate(const Model::KovGridInfo& grid);

  /// Marks every cell that is hot or smoky, as a pass finds them.
  void MarkAll();
  bool IsMarked(int index) const { return (_marks[index >> 6] >> (index & 63) & 1) != 0; }
  void Mark(int index) { _marks[index >> 6] |= std::uint64_t{1} << (index & 63); }
  /// Marks a cell and the two after it.
  void MarkThree(int index);
  void Unmark(int index) { _marks[index >> 6] &= ~(std::uint64_t{1} << (index & 63)); }
  bool IsAnyMarked(int first, int end) const;

  /// Rows of x visited side by side, each a few cells behind the one before, where none of them
  /// holds a hot cell: their smoke then evens out in one vector, while every cell still finds what
  /// a visit in index order would find. Rows with a hot cell go in index order, since burning draws
  /// random numbers.
  static constexpr int BandRows = 4;
  /// A cell of each row of a band.
  using Band = std::array<int, BandRows>;
  /// The last cell in open air that a row of a band has shared smoke around, which has written the
  /// mean only to the cells behind it so far.
  struct Run {
    int cell = -1;
    float mean = 0;
  };
  using Runs = std::array<Run, BandRows>;

  int GetRow(int index) const { return index / _grid.xLength; }
  /// Whether `_stop` has been asked, looking only now and then.
  bool IsStopDue();
  void VisitInOrder(int firstRow, int endRow);
  void VisitInterleaved(int firstRow, int endRow);
  /// The first step of a band, from `from` on, at which a row has a marked cell.
  int FindStep(int firstRow, int bandRows, int from) const;
  /// Writes the rest of a run's mean.
  void EndRun(Run& run);
  void Visit(int index);

  void BurnAround(Model::AxisIndexes cell);
  void ApplySpread(int index, float amount);
  void EmitSmoke(int index);

  void ShareSmoke(Model::AxisIndexes cell, float smoke);
  void ShareSmokeInside(int index, float smoke);
  void ShareSmokeInOpenAir(int index, float smoke);
  /// `ShareSmokeInOpenAir`, writing the mean only to the cells behind: the run's next cell in open
  /// air overwrites the others, or `EndRun` writes them.
  void StartRun(Run& run, int index);
  /// The same for the next cell of each run of the rows whose bits are set in `rows`, side by side.
  void ShareSmokeAlongRuns(Band cells, std::uint32_t rows, Runs& runs);
  /// Evens out the smoke of `source`, which is `smoke`, with that of the neighbours that
  /// `forEachNeighbour(visit)` visits in order, the source among them, leaving out flammable ones.
  template <class ForEachNeighbour>
  void ShareSmokeAmong(int source, float smoke, ForEachNeighbour forEachNeighbour);
  /// Calls `visit(neighbour)` for the 27 cells around a cell that has all its neighbours, itself
  /// included, x outermost.
  template <class Visit>
  void ForEachNeighbourInside(int index, Visit visit) const;
  /// The offsets of the nine neighbours one cell further along x, in the same order.
  template <class Visit>
  void ForEachNeighbourAhead(Visit visit) const;
  void VentBorders();
  void UpdateBurnAmounts();

  Model::KovGridInfo& _grid;
  Runtime::Random _random;
  std::stop_token _stop;
  std::vector<Place> _places;            ///< Per cell.
  std::vector<std::uint64_t> _marks;     ///< A bit per cell: it may be hot or smoky.
  std::vector<std::uint8_t> _hotRows;    ///< Per row of x: a cell of it may be hot.
  std::vector<std::uint8_t> _processed;  ///< Per cell: already burnt in this pass.
  std::vector<int> _burnt;               ///< The cells burnt in this pass.
  unsigned _ignitions = 0;               ///< The grid's count when its hot cells were last marked.
  unsigned _visitsSinceLook = 0;         ///< For `IsStopDue`.
  bool _isFuelBurnt = true;  ///< Some fuel burnt since the burn amounts were last worked out.

  // Of the pass under way.
  float _hitDelta = 0;
  bool _wasAnyHot = false;
};

}  // namespace Kovenza::Engine::Systems::FireSystem
