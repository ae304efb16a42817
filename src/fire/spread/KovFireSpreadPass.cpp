#include "fire/spread/KovFireSpreadPass.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>

namespace Kovenza::Engine::Systems::FireSystem {

using Model::AxisIndexes;
using Model::KovGridInfo;

namespace {

constexpr int MaxBurnPercent = 300;
constexpr int NeighbourhoodSize = 27;
constexpr int BitsPerMark = 64;

/// How many cells a row of a band lags the one before. Two would do for the order: a cell then sees
/// every change that visiting in index order would have made around it, and none that it would not.
/// With three the cells visited together share no neighbour, so that none waits for another.
constexpr int RowLag = 3;

}  // namespace

KovFireSpreadPass::KovFireSpreadPass(KovGridInfo& grid, Runtime::Random random,
                                     std::stop_token stop)
    : _grid(grid),
      _random(random),
      _stop(std::move(stop)),
      _places(Locate(grid)),
      _marks((grid.GetCellCount() + BitsPerMark - 1) / BitsPerMark),
      _hotRows(grid.yLength * grid.zLength),
      _processed(grid.GetCellCount()) {
  MarkAll();
}

auto KovFireSpreadPass::Locate(const KovGridInfo& grid) -> std::vector<Place> {
  std::vector<Place> places(grid.GetCellCount(), Place::Edge);
  for (int z = 1; z < grid.zLength - 1; ++z) {
    for (int y = 1; y < grid.yLength - 1; ++y) {
      for (int x = 1; x < grid.xLength - 1; ++x) places[grid.IndexOf(x, y, z)] = Place::OpenAir;
    }
  }
  for (int index = 0; index < grid.GetCellCount(); ++index) {
    if (!grid.flammable[index]) continue;
    grid.ForEachCellAround(grid.GetDimensionIndexes(index), 1, [&](AxisIndexes cell) {
      Place& place = places[grid.IndexOf(cell)];
      place = std::min(place, Place::Inside);
    });
  }
  return places;
}

void KovFireSpreadPass::MarkAll() {
  _ignitions = _grid.ignitions.Get();
  for (int index = 0; index < _grid.GetCellCount(); ++index) {
    const bool isHot = _grid.hitPoint[index] < KovGridInfo::HotHitPoint;
    if (isHot) _hotRows[GetRow(index)] = true;
    if (isHot || _grid.smoke[index] > 0) Mark(index);
  }
}

void KovFireSpreadPass::MarkThree(int index) {
  const int bit = index & (BitsPerMark - 1);
  _marks[index >> 6] |= std::uint64_t{7} << bit;
  if (bit > BitsPerMark - 3) _marks[(index >> 6) + 1] |= std::uint64_t{7} >> (BitsPerMark - bit);
}

bool KovFireSpreadPass::IsAnyMarked(int first, int end) const {
  const int firstWord = first / BitsPerMark, endWord = (end + BitsPerMark - 1) / BitsPerMark;
  return std::any_of(_marks.begin() + firstWord, _marks.begin() + endWord,
                     [](std::uint64_t word) { return word != 0; });
}

bool KovFireSpreadPass::SpreadFire(float hitDelta) {
  if (_grid.ignitions.Get() != _ignitions) MarkAll();
  _hitDelta = hitDelta;
  _wasAnyHot = false;

  const int xLength = _grid.xLength, rows = _grid.yLength * _grid.zLength;
  bool isStopped = false;
  for (int firstRow = 0; firstRow < rows && !isStopped; firstRow += BandRows) {
    const int endRow = std::min(firstRow + BandRows, rows);
    if (!IsAnyMarked(firstRow * xLength, endRow * xLength)) continue;
    // Burning draws random numbers, which must come in index order.
    const bool isAnyHot = std::any_of(_hotRows.begin() + firstRow, _hotRows.begin() + endRow,
                                      [](std::uint8_t isHot) { return isHot != 0; });
    if (isAnyHot) {
      VisitInOrder(firstRow, endRow);
    } else {
      VisitInterleaved(firstRow, endRow);
    }
    isStopped = _stop.stop_requested();
  }

  if (!isStopped) {
    VentBorders();
    UpdateBurnAmounts();
  }
  for (const int index : _burnt) _processed[index] = false;
  _burnt.clear();
  return _wasAnyHot;
}

void KovFireSpreadPass::VisitInOrder(int firstRow, int endRow) {
  const int xLength = _grid.xLength;
  for (int row = firstRow; row < endRow; ++row) {
    // Set again by any cell of the row that is hot at its turn, or that a later cell heats.
    _hotRows[row] = false;
    const int end = (row + 1) * xLength;
    // Words are read afresh, since visits mark cells further on.
    for (int index = row * xLength; index < end;) {
      const std::uint64_t word = _marks[index >> 6] >> (index & 63);
      if (word == 0) {
        index = (index | (BitsPerMark - 1)) + 1;
        continue;
      }
      index += std::countr_zero(word);
      if (index >= end) break;
      Visit(index);
      ++index;
      if (IsStopDue()) {
        _hotRows[row] = true;  // For all it knows.
        return;
      }
    }
  }
}

bool KovFireSpreadPass::IsStopDue() {
  // However long its rows, a pass looks often enough, and not so often that looking costs.
  constexpr unsigned VisitsBetweenLooks = 1 << 12;
  return ++_visitsSinceLook % VisitsBetweenLooks == 0 && _stop.stop_requested();
}

void KovFireSpreadPass::VisitInterleaved(int firstRow, int endRow) {
  const int xLength = _grid.xLength, bandRows = endRow - firstRow;
  const int steps = xLength + RowLag * (bandRows - 1);
  Runs runs;
  for (int step = FindStep(firstRow, bandRows, 0); step < steps;) {
    Band cells{};
    std::uint32_t runsGoingOn = 0;  // A bit for each row.
    for (int row = 0; row < bandRows; ++row) {
      const int x = step - RowLag * row;
      if (x < 0) break;
      Run& run = runs[row];
      if (x >= xLength) {
        EndRun(run);
        continue;
      }
      const int index = (firstRow + row) * xLength + x;
      const bool isRunGoingOn = run.cell >= 0;
      if (!isRunGoingOn && !IsMarked(index)) continue;
      // No cell of the band is hot, unless an ignition is racing this pass; and one in open air
      // has nothing to burn.
      const bool isOpenAir = _places[index] == Place::OpenAir;
      if (isRunGoingOn && isOpenAir && run.mean > 0) {
        cells[row] = index;
        runsGoingOn |= 1u << row;
        continue;
      }
      EndRun(run);
      if (!IsMarked(index)) continue;
      if (isOpenAir && _grid.smoke[index] > 0) {
        StartRun(run, index);
      } else {
        Visit(index);
      }
    }
    if (runsGoingOn != 0) ShareSmokeAlongRuns(cells, runsGoingOn, runs);
    // A visit marks no cell that an earlier step would have visited.
    const bool isAnyRunGoingOn =
        std::ranges::any_of(runs, [](const Run& run) { return run.cell >= 0; });
    step = isAnyRunGoingOn ? step + 1 : FindStep(firstRow, bandRows, step + 1);
    if (IsStopDue()) break;
  }
  for (Run& run : runs) EndRun(run);
}

int KovFireSpreadPass::FindStep(int firstRow, int bandRows, int from) const {
  const int xLength = _grid.xLength;
  int found = xLength + RowLag * (bandRows - 1);
  for (int row = 0; row < bandRows; ++row) {
    const int first = (firstRow + row) * xLength, end = first + xLength;
    for (int index = first + std::max(0, from - RowLag * row); index < end;) {
      const std::uint64_t word = _marks[index >> 6] >> (index & 63);
      if (word == 0) {
        index = (index | (BitsPerMark - 1)) + 1;
        continue;
      }
      index += std::countr_zero(word);
      if (index < end) found = std::min(found, index - first + RowLag * row);
      break;
    }
  }
  return found;
}

void KovFireSpreadPass::StartRun(Run& run, int index) {
  const std::span smokes(_grid.smoke);
  float total = smokes[index];
  bool isAllSmoky = true;
  ForEachNeighbourInside(index, [&](int neighbour) {
    if (neighbour == index) return;
    const float value = smokes[neighbour];
    isAllSmoky &= value > 0;
    total += value;
  });
  run = {index, total / NeighbourhoodSize};
  const int row = _grid.IndexOf(0, 1, 0), plane = _grid.IndexOf(0, 0, 1);
  for (int z = -1; z <= 1; ++z) {
    for (int y = -1; y <= 1; ++y) {
      const int behind = index - 1 + y * row + z * plane;
      smokes[behind] = run.mean;
      // Smoky cells are marked already.
      if (!isAllSmoky) MarkThree(behind);
    }
  }
}

void KovFireSpreadPass::EndRun(Run& run) {
  if (run.cell < 0) return;
  const int row = _grid.IndexOf(0, 1, 0), plane = _grid.IndexOf(0, 0, 1);
  for (int z = -1; z <= 1; ++z) {
    for (int y = -1; y <= 1; ++y) {
      const int first = run.cell + y * row + z * plane;
      _grid.smoke[first] = run.mean;
      _grid.smoke[first + 1] = run.mean;
    }
  }
  run.cell = -1;
}

void KovFireSpreadPass::Visit(int index) {
  const bool isHot = _grid.hitPoint[index] < KovGridInfo::HotHitPoint;
  // Read before the cell burns itself: the mean replaces the smoke that this adds.
  const float smoke = _grid.smoke[index];
  if (!isHot && !(smoke > 0)) {
    Unmark(index);
    return;
  }
  if (isHot) {
    _wasAnyHot = true;
    _hotRows[GetRow(index)] = true;
    BurnAround(_grid.GetDimensionIndexes(index));
  }
  if (!(smoke > 0)) return;
  switch (_places[index]) {
    case Place::OpenAir:
      ShareSmokeInOpenAir(index, smoke);
      break;
    case Place::Inside:
      ShareSmokeInside(index, smoke);
      break;
    case Place::Edge:
      ShareSmoke(_grid.GetDimensionIndexes(index), smoke);
      break;
  }
}

void KovFireSpreadPass::BurnAround(AxisIndexes cell) {
  _grid.ForEachCellAround(cell, 1, [&](AxisIndexes neighbour) {
    const int index = _grid.IndexOf(neighbour);
    if (!_grid.flammable[index] || _processed[index]) return;
    ApplySpread(index, _hitDelta * static_cast<float>(_random.Range(0, MaxBurnPercent)) / 100);
    EmitSmoke(index);
  });
}

void KovFireSpreadPass::ApplySpread(int index, float amount) {
  Model::KovSharedValue<float>& hitPoint = _grid.hitPoint[index];
  hitPoint.Update(
      [&](float value) { return value > KovGridInfo::HottestHitPoint ? value - amount : value; });
  if (hitPoint < KovGridInfo::HotHitPoint) _hotRows[GetRow(index)] = true;
  if (const float fuel = _grid.lifeTime[index]; fuel > 0) {
    _grid.lifeTime[index] = std::clamp(fuel - amount, 0.0f, KovGridInfo::FullLifeTime);
    _isFuelBurnt = true;
  }
  _processed[index] = true;
  _burnt.push_back(index);
  Mark(index);
}

void KovFireSpreadPass::EmitSmoke(int index) {
  _grid.smoke[index] = _grid.smoke[index] + EmitAmount;
}

void KovFireSpreadPass::ShareSmoke(AxisIndexes cell, float smoke) {
  const int index = _grid.IndexOf(cell);
  const AxisIndexes first = glm::max(cell - 1, AxisIndexes(0)) - cell;
  const AxisIndexes last = glm::min(cell + 1, _grid.GetLengths() - 1) - cell;
  const int row = _grid.IndexOf(0, 1, 0), plane = _grid.IndexOf(0, 0, 1);
  ShareSmokeAmong(index, smoke, [&](auto visit) {
    for (int x = first.x; x <= last.x; ++x) {
      for (int y = first.y; y <= last.y; ++y) {
        for (int z = first.z; z <= last.z; ++z) visit(index + x + y * row + z * plane);
      }
    }
  });
}

void KovFireSpreadPass::ShareSmokeInside(int index, float smoke) {
  ShareSmokeAmong(index, smoke, [&](auto visit) { ForEachNeighbourInside(index, visit); });
}

// A trace of smoke reaches much of the grid within a few passes, so this is where the time goes. It
// adds in the same order as `ShareSmokeAmong`, and so rounds the same.
void KovFireSpreadPass::ShareSmokeInOpenAir(int index, float smoke) {
  const std::span smokes(_grid.smoke);
  float total = smoke;
  bool isAllSmoky = true;
  ForEachNeighbourInside(index, [&](int neighbour) {
    if (neighbour == index) return;
    const float value = smokes[neighbour];
    isAllSmoky &= value > 0;
    total += value;
  });
  const float mean = total / NeighbourhoodSize;
  ForEachNeighbourInside(index, [&](int neighbour) { smokes[neighbour] = mean; });
  // Smoky cells are marked already.
  if (isAllSmoky) return;
  const int row = _grid.IndexOf(0, 1, 0), plane = _grid.IndexOf(0, 0, 1);
  for (int z = -1; z <= 1; ++z) {
    for (int y = -1; y <= 1; ++y) MarkThree(index - 1 + y * row + z * plane);
  }
}

// A run's next cell and those before and beside it hold the mean of its last cell, so only the nine
// ahead are read. The sum is the same as `StartRun`'s, to the last bit.
void KovFireSpreadPass::ShareSmokeAlongRuns(Band cells, std::uint32_t rows, Runs& runs) {
  // Lanes of four, for which every processor has instructions.
  using Four = float __attribute__((vector_size(4 * sizeof(float))));
  using FourMasks = int __attribute__((vector_size(4 * sizeof(int))));
  constexpr int Fours = BandRows / 4;
  static_assert(BandRows % 4 == 0);

  // The other lanes repeat a row: they work out and write the same.
  const int first = std::countr_zero(rows);
  std::array<float, BandRows> lastMeans;
  for (int lane = 0; lane < BandRows; ++lane) {
    const bool isUsed = (rows >> lane & 1) != 0;
    if (!isUsed) cells[lane] = cells[first];
    lastMeans[lane] = runs[isUsed ? lane : first].mean;
  }
  const std::span smokes(_grid.smoke);
  const Four none{};
  std::array<Four, Fours> total;
  std::array<FourMasks, Fours> isSmoky;
  for (int four = 0; four < Fours; ++four) {
    const float* const at = &lastMeans[4 * four];
    const Four last{at[0], at[1], at[2], at[3]};
    total[four] = last;
    isSmoky[four] = last > none;
    constexpr int Known = 17;  // The neighbours before and beside it.
    for (int i = 0; i < Known; ++i) total[four] += last;
  }
  ForEachNeighbourAhead([&](int offset) {
    for (int four = 0; four < Fours; ++four) {
      const int* const at = &cells[4 * four];
      const Four values{smokes[at[0] + offset], smokes[at[1] + offset], smokes[at[2] + offset],
                        smokes[at[3] + offset]};
      isSmoky[four] &= values > none;
      total[four] += values;
    }
  });
  std::array<float, BandRows> mean;
  for (int four = 0; four < Fours; ++four) {
    const Four quotient = total[four] / static_cast<float>(NeighbourhoodSize);
    for (int lane = 0; lane < 4; ++lane) mean[4 * four + lane] = quotient[lane];
  }

  const int row = _grid.IndexOf(0, 1, 0), plane = _grid.IndexOf(0, 0, 1);
  for (int z = -1; z <= 1; ++z) {
    for (int y = -1; y <= 1; ++y) {
      const int behind = y * row + z * plane - 1;
      for (int lane = 0; lane < BandRows; ++lane) smokes[cells[lane] + behind] = mean[lane];
    }
  }
  for (int lane = 0; lane < BandRows; ++lane) {
    if ((rows >> lane & 1) == 0) continue;
    runs[lane] = {cells[lane], mean[lane]};
    // Only the nine ahead can be new to smoke.
    if (isSmoky[lane / 4][lane % 4] != 0) continue;
    for (int z = -1; z <= 1; ++z) {
      for (int y = -1; y <= 1; ++y) MarkThree(cells[lane] - 1 + y * row + z * plane);
    }
  }
}

template <class ForEachNeighbour>
void KovFireSpreadPass::ShareSmokeAmong(int source, float smoke,
                                        ForEachNeighbour forEachNeighbour) {
  std::array<int, NeighbourhoodSize> group;
  int groupSize = 0;
  group[groupSize++] = source;
  float total = smoke;
  forEachNeighbour([&](int index) {
    if (_grid.flammable[index] || index == source) return;
    group[groupSize++] = index;
    total += _grid.smoke[index];
  });
  if (groupSize < 2) return;

  const float mean = total / static_cast<float>(groupSize);
  for (const int index : std::span(group).first(groupSize)) {
    // Smoky cells are marked already.
    if (!(_grid.smoke[index] > 0)) Mark(index);
    _grid.smoke[index] = mean;
  }
}

template <class Visit>
void KovFireSpreadPass::ForEachNeighbourInside(int index, Visit visit) const {
  const int row = _grid.IndexOf(0, 1, 0), plane = _grid.IndexOf(0, 0, 1);
#pragma unroll
  for (int i = 0; i < NeighbourhoodSize; ++i) {
    const int x = i / 9 - 1, y = i / 3 % 3 - 1, z = i % 3 - 1;
    visit(index + x + y * row + z * plane);
  }
}

template <class Visit>
void KovFireSpreadPass::ForEachNeighbourAhead(Visit visit) const {
  const int row = _grid.IndexOf(0, 1, 0), plane = _grid.IndexOf(0, 0, 1);
  for (int y = -1; y <= 1; ++y) {
    for (int z = -1; z <= 1; ++z) visit(1 + y * row + z * plane);
  }
}

void KovFireSpreadPass::VentBorders() {
  for (const int index : _grid.borderIndexes) {
    if (const float smoke = _grid.smoke[index]; smoke > KovGridInfo::SmokeEmitTreshold) {
      _grid.smoke[index] = smoke - EmitAmount;
      _grid.borderEmit[index] = true;
    }
  }
}

void KovFireSpreadPass::UpdateBurnAmounts() {
  if (!std::exchange(_isFuelBurnt, false)) return;
  for (const auto& [mesh, cells] : _grid.meshToNodeMapping) {
    if (cells.empty()) continue;
    float fuel = 0;
    for (const int index : cells) fuel += _grid.lifeTime[index];
    _grid.meshBurnAmount[mesh] =
        1 - fuel / (static_cast<float>(cells.size()) * KovGridInfo::FullLifeTime);
  }
}

}  // namespace Kovenza::Engine::Systems::FireSystem
