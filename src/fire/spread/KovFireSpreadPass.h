#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>
#include <thread>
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
///
/// On a large grid a pass shares its planes of z with a few helper threads of its own, each plane
/// following the one before closely enough that every cell still finds what a visit in index order
/// would find. A copy of a pass has helpers of its own.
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

  /// The most threads, the calling one among them, that share a pass.
  static constexpr int MaxWorkers = 4;

 private:
  /// Threads that run the same work beside the calling thread, waiting in between.
  class Helpers {
   public:
    explicit Helpers(int count);
    Helpers(const Helpers& other) : Helpers(static_cast<int>(other._threads.size())) {}
    Helpers& operator=(const Helpers&) = delete;
    ~Helpers();

    /// Runs `work` on every helper and on the calling thread, and returns once all have ended it.
    void Run(const std::function<void()>& work);

   private:
    void Serve();

    std::atomic<unsigned> _round = 0;  ///< Raised for each run, and to end.
    std::atomic<int> _busy = 0;        ///< Helpers yet to end the run.
    std::atomic<bool> _isEnding = false;
    const std::function<void()>* _work = nullptr;  ///< Of the run under way.
    std::vector<std::jthread> _threads;            ///< Last, so that they end first.
  };

  /// How far each plane of z has come in a pass, in rows of x, which the threads wait on.
  class Progress {
   public:
    explicit Progress(int planes);
    Progress(const Progress& other) : Progress(other._count) {}
    Progress& operator=(const Progress&) = delete;

    /// For a new pass: no plane claimed or begun.
    void Reset();
    /// The next plane for a thread to take, in order; the plane count once all are taken.
    int Claim() { return _next.fetch_add(1, std::memory_order_relaxed); }
    /// Makes `rows` more rows of `plane` done, and all that their visits wrote visible.
    void Advance(int plane, int rows);
    /// Waits until `rows` rows of `plane` are done, and sees what their visits wrote; false once
    /// the pass is stopped.
    bool Await(int plane, int rows);
    /// Wakes every waiter for good, which then finds the pass stopped.
    void Abandon();

   private:
    struct alignas(64) Plane {
      std::atomic<int> rows = 0;      ///< Done, and `Stopped` once the pass is stopped.
      std::atomic<int> sleepers = 0;  ///< Threads asleep on `rows`.
    };
    static constexpr int Stopped = 1 << 30;

    int _count;
    std::unique_ptr<Plane[]> _planes;
    std::atomic<int> _next = 0;
  };

  /// Where a cell lies, which decides how its smoke can be shared quickly.
  enum class Place : std::uint8_t {
    Edge,     ///< On a face of the grid, so that it lacks some of its 26 neighbours.
    Inside,   ///< It has all 26 neighbours.
    OpenAir,  ///< Inside, and neither it nor any of its neighbours is flammable.
  };

  static std::vector<Place> Locate(const Model::KovGridInfo& grid);

  /// Marks every cell that is hot or smoky, as a pass finds them.
  void MarkAll();
  /// Threads that share a pass mark cells of neighbouring rows, which may share a word.
  std::uint64_t GetMarks(int word) const { return _marks[word].Get(); }
  bool IsMarked(int index) const { return (GetMarks(index >> 6) >> (index & 63) & 1) != 0; }
  void SetMarks(int word, std::uint64_t marks);
  void Mark(int index) { SetMarks(index >> 6, std::uint64_t{1} << (index & 63)); }
  /// Marks a cell and the two after it.
  void MarkThree(int index);
  void Unmark(int index);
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
  /// The share of a pass of each thread: planes of z, in order, until none is left.
  void SpreadOverPlanes();
  /// Whether `_stop` has been asked, looking only now and then; `visits` counts for the thread.
  bool IsStopDue(unsigned& visits) const;
  void VisitInOrder(int firstRow, int endRow, unsigned& visits);
  void VisitInterleaved(int firstRow, int endRow, unsigned& visits);
  /// The first step of a band, from `from` on, at which a row has a marked cell.
  int FindStep(int firstRow, int bandRows, int from) const;
  /// Writes the rest of a run's mean.
  void EndRun(Run& run);
  /// Evens out the cell's smoke and, if `mayBurn`, burns around it when it is hot. Rows that may
  /// hold no hot cell pass false: a cell that an ignition heats during a pass then burns from the
  /// next pass on, and burning stays in index order whichever thread visits the cell.
  void Visit(int index, bool mayBurn);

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
  std::vector<Place> _places;                                ///< Per cell.
  std::vector<Model::KovSharedValue<std::uint64_t>> _marks;  ///< A bit per cell: hot or smoky.
  std::vector<std::uint8_t> _hotRows;    ///< Per row of x: a cell of it may be hot.
  std::vector<std::uint8_t> _processed;  ///< Per cell: already burnt in this pass.
  std::vector<int> _burnt;               ///< The cells burnt in this pass.
  unsigned _ignitions = 0;               ///< The grid's count when its hot cells were last marked.
  bool _isFuelBurnt = true;  ///< Some fuel burnt since the burn amounts were last worked out.

  // Of the pass under way. Rows with a hot cell are visited by one thread at a time, in order.
  float _hitDelta = 0;
  bool _wasAnyHot = false;

  Progress _progress;
  Helpers _helpers;  ///< Last, so that they end before anything they use is destroyed.
};

}  // namespace Kovenza::Engine::Systems::FireSystem
