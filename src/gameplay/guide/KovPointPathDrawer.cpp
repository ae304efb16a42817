/*
 * Guides a mover with two lines: one from the mover to the next corner, and one through the
 * corners still ahead. `CreatePath` plans at once on `Initialize`; after that `OnFrame` follows
 * the path and plans only on every 15th frame. The corners are stored goal first, so the next one
 * is at the back and passing it is a `pop_back`.
 */
#include "gameplay/guide/KovPointPathDrawer.h"

#include "runtime/content/Resources.h"
#include "runtime/core/Time.h"
#include "runtime/graphics/LineRenderer.h"

namespace Kovenza::Engine {
namespace {

using Runtime::Ref;
using Runtime::Vec3;

constexpr int UpdatePathInterval = 15;  ///< Frames.
constexpr float SampleRadius = 5;
constexpr float CornerRadius = 1;
constexpr float StrayDistance = 5;
constexpr float GoalRadius = 2;
/// The cosine of 60 degrees: see two corners further apart than that, and the first is beside you.
constexpr float PassingCosine = 0.5f;

struct DrawerTemplate {
  std::string path = "Templates/KovPointPathDrawer";
};

// Tests the global frame count, so all guides plan in the same frames, four times a second at 60
// frames per second.
bool IsTimeToPlan() { return Runtime::Time::GetFrameCount() % UpdatePathInterval == 0; }

// A corner also counts as passed when the one after it is nearer: with the corner 3 away and the
// following one 2 away, the mover has cut it.
bool HasPassed(Vec3 mover, Vec3 corner, Vec3 following) {
  return distance(mover, corner) > distance(mover, following) ||
         dot(Runtime::Normalized(corner - mover), Runtime::Normalized(following - mover)) <
             PassingCosine;
}

}  // namespace

void KovPointPathDrawer::Describe(Runtime::TypeBuilder<KovPointPathDrawer>& type) {
  type.Field("fromOffset", &KovPointPathDrawer::_fromOffset)
      .Field("toOffset", &KovPointPathDrawer::_toOffset)
      .Field("targetLine", &KovPointPathDrawer::_targetLine)
      .Field("pathLine", &KovPointPathDrawer::_pathLine);
}

std::string& KovPointPathDrawer::DefaultResourcePath() {
  return Runtime::Shared<DrawerTemplate>().path;
}

Ref<KovPointPathDrawer> KovPointPathDrawer::Create(const Ref<Runtime::Transform>& from, Vec3 to,
                                                   const std::string& resourcePath) {
  const auto source = Runtime::Resources::Load<KovPointPathDrawer>(resourcePath);
  if (!source) throw Runtime::ArgumentError("There is no guide line at \"{}\"", resourcePath);
  const Ref<KovPointPathDrawer> drawer = Runtime::Instantiate(source);
  drawer->Initialize(from, to);
  return drawer;
}

void KovPointPathDrawer::Initialize(Ref<Runtime::Transform> from, Vec3 to) {
  From = std::move(from);
  To = to;
  CreatePath();
}

void KovPointPathDrawer::OnFrame() {
  if (!From) return;
  if (!_hasPath) {
    if (IsTimeToPlan()) CreatePath();
  } else if (!FollowPath()) {
    return;
  }
  // Measured in a straight line to the goal itself, not to its place on the mesh, and also while
  // there is no path: a mover that starts 1.5 away arrives on its first frame.
  if (distance(GetFromPosition(), GetToPosition()) < GoalRadius) {
    // Listeners are told before the object is destroyed, so they can still use the guide.
    OnReachTarget.Emit();
    Runtime::Destroy(GetSceneObject());
  }
}

bool KovPointPathDrawer::FollowPath() {
  const Vec3 mover = GetFromPosition();
  const Vec3 corner = GetNextCorner();
  _targetLine->points = {mover, corner};

  std::vector<Vec3>& corners = _pathLine->points;
  const bool hasFollowing = corners.size() >= 2;
  // The last corner has none after it to compare with, so it is dropped only by coming within
  // `CornerRadius`.
  const bool hasPassed = hasFollowing && HasPassed(mover, corner, corners[corners.size() - 2]);
  if (hasFollowing && !hasPassed && IsTimeToPlan()) {
    UpdatePath();
    return false;
  }

  // A passed corner counts as reached, whatever its distance, which makes the next line drop it.
  const float toCorner = hasPassed ? 0 : distance(mover, corner);
  if (toCorner < CornerRadius && !corners.empty()) corners.pop_back();
  // Planning frames with two or more corners left have returned above or have passed a corner, so
  // this serves the last corner and the goal after it.
  if (toCorner > StrayDistance && IsTimeToPlan()) UpdatePath();
  return true;
}

Runtime::NavMeshPath KovPointPathDrawer::CalcPath() {
  const auto from = Runtime::NavMesh::SamplePosition(GetFromPosition(), SampleRadius);
  const auto to = Runtime::NavMesh::SamplePosition(GetToPosition(), SampleRadius);
  // Either end may be up to 5 units off the mesh; beyond that there is no path, and `_toSampled`
  // keeps its last value.
  if (!from || !to) return {};
  _toSampled = to->position;
  return Runtime::NavMesh::CalculatePath(from->position, to->position);
}

void KovPointPathDrawer::ApplyPath(const Runtime::NavMeshPath& path) {
  std::vector<Vec3>& corners = _pathLine->points;
  corners.assign(path.corners.rbegin(), path.corners.rend());
  // Drops the start, where the mover already is: a path of S, A, G is stored as {G, A}, and A is
  // next. A path of one point keeps it, since an empty line means that there is no path.
  if (corners.size() > 1) corners.pop_back();
  _hasPath = !corners.empty();
  if (!_hasPath) _targetLine->points.clear();
}

void KovPointPathDrawer::CreatePath() {
  // Has to come first, as the target line needs the new `_hasPath` and the new next corner.
  ApplyPath(CalcPath());
  CreateToTargetLine();
}

void KovPointPathDrawer::CreateToTargetLine() {
  if (_hasPath) _targetLine->points = {GetFromPosition(), GetNextCorner()};
}

void KovPointPathDrawer::UpdatePath() {
  const Runtime::NavMeshPath path = CalcPath();
  if (path.corners.empty() || path.corners.size() != _pathLine->points.size()) ApplyPath(path);
}

Vec3 KovPointPathDrawer::GetNextCorner() const {
  return _pathLine->points.empty() ? _toSampled : _pathLine->points.back();
}

}  // namespace Kovenza::Engine
