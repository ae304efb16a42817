#include "fire/spread/KovFireSpreadPass.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>
#include <thread>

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

/// Below this a pass is not worth sharing between threads.
constexpr int MinCellsToShare = 1 << 13;

int CountHelpers(const KovGridInfo& grid) {
  if (grid.GetCellCount() < MinCellsToShare || grid.zLength < 2) return 0;
  const int processors = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(processors, 1, KovFireSpreadPass::MaxWorkers) - 1;
}

/// Lets another thread of the processor core run while this one waits.
void Relax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

}  // namespace

KovFireSpreadPass::Helpers::Helpers(int count) {
  _threads.reserve(count);
  for (int i = 0; i < count; ++i) _threads.emplace_back([this] { Serve(); });
}

KovFireSpreadPass::Helpers::~Helpers() {
  _isEnding = true;
  _round.fetch_add(1, std::memory_order_release);
  _round.notify_all();
}

void KovFireSpreadPass::Helpers::Run(const std::function<void()>& work) {
  if (_threads.empty()) {
    work();
    return;
  }
  _work = &work;
  _busy.store(static_cast<int>(_threads.size()), std::memory_order_relaxed);
  _round.fetch_add(1, std::memory_order_release);
  _round.notify_all();
  work();
  for (int busy; (busy = _busy.load(std::memory_order_acquire)) != 0;) _busy.wait(busy);
}

void KovFireSpreadPass::Helpers::Serve() {
  // A run begins only once every helper has ended the one before, so none is missed.
  for (unsigned seen = 0;;) {
    _round.wait(seen, std::memory_order_acquire);
    seen = _round.load(std::memory_order_acquire);
    if (_isEnding) return;
    (*_work)();
    if (_busy.fetch_sub(1, std::memory_order_acq_rel) == 1) _busy.notify_all();
  }
}

KovFireSpreadPass::Progress::Progress(int planes)
    : _count(planes), _planes(std::make_unique<Plane[]>(planes)) {}

void KovFireSpreadPass::Progress::Reset() {
  for (Plane& plane : std::span(_planes.get(), _count)) {
    plane.rows.store(0, std::memory_order_relaxed);
  }
  _next.store(0, std::memory_order_relaxed);
}

// A waiter that goes to sleep counts itself first, and the thread that advances looks at the count
// only after it has: one of the two sees the other.
void KovFireSpreadPass::Progress::Advance(int plane, int rows) {
  Plane& at = _planes[plane];
  at.rows.fetch_add(rows, std::memory_order_seq_cst);
  if (at.sleepers.load(std::memory_order_seq_cst) != 0) at.rows.notify_all();
}

bool KovFireSpreadPass::Progress::Await(int plane, int rows) {
  Plane& at = _planes[plane];
  // The plane before is usually a band of rows or so ahead, which takes microseconds. A thread that
  // sleeps may wake only milliseconds later on a busy machine, and stall the planes behind it; so
  // it first spins for about half a millisecond.
  constexpr int Spins = 1 << 14;
  for (int spin = 0; spin < Spins; ++spin) {
    if (const int done = at.rows.load(std::memory_order_acquire); done >= rows) {
      return done < Stopped;
    }
    Relax();
  }
  at.sleepers.fetch_add(1, std::memory_order_seq_cst);
  int done = at.rows.load(std::memory_order_seq_cst);
  while (done < rows) {
    at.rows.wait(done, std::memory_order_seq_cst);
    done = at.rows.load(std::memory_order_seq_cst);
  }
  at.sleepers.fetch_sub(1, std::memory_order_relaxed);
  return done < Stopped;
}

void KovFireSpreadPass::Progress::Abandon() {
  for (Plane& plane : std::span(_planes.get(), _count)) {
    plane.rows.fetch_or(Stopped, std::memory_order_seq_cst);
    plane.rows.notify_all();
  }
}

KovFireSpreadPass::KovFireSpreadPass(KovGridInfo& grid, Runtime::Random random,
                                     std::stop_token stop)
    : _grid(grid),
      _random(random),
      _stop(std::move(stop)),
      _places(Locate(grid)),
      _marks((grid.GetCellCount() + BitsPerMark - 1) / BitsPerMark),
      _hotRows(grid.yLength * grid.zLength),
      _processed(grid.GetCellCount()),
      _progress(grid.zLength),
      _helpers(CountHelpers(grid)) {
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
  const int cells = _grid.GetCellCount();
  for (int word = 0; word < std::ssize(_marks); ++word) {
    std::uint64_t marks = GetMarks(word);
    for (int bit = 0, index = word * BitsPerMark; bit < BitsPerMark && index < cells;
         ++bit, ++index) {
      const bool isHot = _grid.hitPoint[index] < KovGridInfo::HotHitPoint;
      if (isHot) _hotRows[GetRow(index)] = true;
      if (isHot || _grid.smoke[index] > 0) marks |= std::uint64_t{1} << bit;
    }
    _marks[word] = marks;
  }
}

void KovFireSpreadPass::SetMarks(int word, std::uint64_t marks) {
  // Most cells are marked already, and then no word is locked.
  if ((GetMarks(word) & marks) == marks) return;
  _marks[word].Update([&](std::uint64_t old) { return old | marks; });
}

void KovFireSpreadPass::Unmark(int index) {
  const std::uint64_t mark = std::uint64_t{1} << (index & 63);
  if ((GetMarks(index >> 6) & mark) == 0) return;
  _marks[index >> 6].Update([&](std::uint64_t old) { return old & ~mark; });
}

void KovFireSpreadPass::MarkThree(int index) {
  const int bit = index & (BitsPerMark - 1);
  SetMarks(index >> 6, std::uint64_t{7} << bit);
  if (bit > BitsPerMark - 3) SetMarks((index >> 6) + 1, std::uint64_t{7} >> (BitsPerMark - bit));
}

bool KovFireSpreadPass::IsAnyMarked(int first, int end) const {
  const int firstWord = first / BitsPerMark, endWord = (end + BitsPerMark - 1) / BitsPerMark;
  for (int word = firstWord; word < endWord; ++word) {
    if (GetMarks(word) != 0) return true;
  }
  return false;
}

bool KovFireSpreadPass::SpreadFire(float hitDelta) {
  if (_grid.ignitions.Get() != _ignitions) MarkAll();
  _hitDelta = hitDelta;
  _wasAnyHot = false;

  _progress.Reset();
  {
    const std::stop_callback abandon(_stop, [this] { _progress.Abandon(); });
    _helpers.Run([this] { SpreadOverPlanes(); });
  }

  if (!_stop.stop_requested()) {
    VentBorders();
    UpdateBurnAmounts();
  }
  for (const int index : _burnt) _processed[index] = false;
  _burnt.clear();
  return _wasAnyHot;
}

// A cell reaches one row and one plane either way. So once a plane has done all its rows up to two
// beyond a row, the next plane may visit that row: it finds the plane before as far done as a visit
// in index order would, and the rest of that plane keeps to rows that it does not reach.
void KovFireSpreadPass::SpreadOverPlanes() {
  const int xLength = _grid.xLength, yLength = _grid.yLength;
  unsigned visits = 0;
  for (int z = _progress.Claim(); z < _grid.zLength; z = _progress.Claim()) {
    for (int y = 0; y < yLength; y += BandRows) {
      const int endY = std::min(y + BandRows, yLength);
      if (z > 0 && !_progress.Await(z - 1, std::min(endY + 2, yLength))) return;
      const int firstRow = z * yLength + y, endRow = z * yLength + endY;
      if (IsAnyMarked(firstRow * xLength, endRow * xLength)) {
        const bool isAnyHot = std::any_of(_hotRows.begin() + firstRow, _hotRows.begin() + endRow,
                                          [](std::uint8_t isHot) { return isHot != 0; });
        if (!isAnyHot) {
          VisitInterleaved(firstRow, endRow, visits);
        } else if (z == 0 || _progress.Await(z - 1, yLength)) {
          // Burning draws random numbers, which must come in index order: after every earlier row.
          VisitInOrder(firstRow, endRow, visits);
        } else {
          return;
        }
      }
      if (_stop.stop_requested()) return;
      _progress.Advance(z, endY - y);
    }
  }
}

void KovFireSpreadPass::VisitInOrder(int firstRow, int endRow, unsigned& visits) {
  const int xLength = _grid.xLength;
  for (int row = firstRow; row < endRow; ++row) {
    // Set again by any cell of the row that is hot at its turn, or that a later cell heats.
    _hotRows[row] = false;
    const int end = (row + 1) * xLength;
    // Words are read afresh, since visits mark cells further on.
    for (int index = row * xLength; index < end;) {
      const std::uint64_t word = GetMarks(index >> 6) >> (index & 63);
      if (word == 0) {
        index = (index | (BitsPerMark - 1)) + 1;
        continue;
      }
      index += std::countr_zero(word);
      if (index >= end) break;
      Visit(index, true);
      ++index;
      if (IsStopDue(visits)) {
        _hotRows[row] = true;  // For all it knows.
        return;
      }
    }
  }
}

bool KovFireSpreadPass::IsStopDue(unsigned& visits) const {
  // However long its rows, a pass looks often enough, and not so often that looking costs.
  constexpr unsigned VisitsBetweenLooks = 1 << 12;
  return ++visits % VisitsBetweenLooks == 0 && _stop.stop_requested();
}

void KovFireSpreadPass::VisitInterleaved(int firstRow, int endRow, unsigned& visits) {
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
      // No cell of the band is hot, unless an ignition is racing this pass, which the next pass
      // finds; and one in open air has nothing to burn.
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
        Visit(index, false);
      }
    }
    if (runsGoingOn != 0) ShareSmokeAlongRuns(cells, runsGoingOn, runs);
    // A visit marks no cell that an earlier step would have visited.
    const bool isAnyRunGoingOn =
        std::ranges::any_of(runs, [](const Run& run) { return run.cell >= 0; });
    step = isAnyRunGoingOn ? step + 1 : FindStep(firstRow, bandRows, step + 1);
    if (IsStopDue(visits)) break;
  }
  for (Run& run : runs) EndRun(run);
}

int KovFireSpreadPass::FindStep(int firstRow, int bandRows, int from) const {
  const int xLength = _grid.xLength;
  int found = xLength + RowLag * (bandRows - 1);
  for (int row = 0; row < bandRows; ++row) {
    const int first = (firstRow + row) * xLength, end = first + xLength;
    for (int index = first + std::max(0, from - RowLag * row); index < end;) {
      const std::uint64_t word = GetMarks(index >> 6) >> (index & 63);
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

void KovFireSpreadPass::Visit(int index, bool mayBurn) {
  const bool isHot = mayBurn && _grid.hitPoint[index] < KovGridInfo::HotHitPoint;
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
