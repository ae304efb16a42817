/*
 * Finds objects in a wedge in front of its own object, at a set rate. Each scan asks physics for
 * the colliders in a sphere, then keeps those whose position passes the distance, angle and line
 * of sight tests. The result stays in `_objects` until the next scan, where `Filter` and the
 * gizmos read it. The mesh only shows the wedge and takes no part in detection.
 */
#include "hypercasual/sensors/WedgeSensor.h"

#include <algorithm>
#include <numeric>

#include "runtime/content/Project.h"
#include "runtime/core/Time.h"
#include "runtime/graphics/Gizmos.h"
#include "runtime/graphics/Mesh.h"
#include "runtime/graphics/MeshRenderer.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Physics.h"
#include "runtime/scene/SceneObject.h"

namespace Kovenza::Hypercasual::Engine::Sensors {
namespace {

namespace Axis = Runtime::Axis;
namespace Colors = Runtime::Colors;
namespace Gizmos = Runtime::Gizmos;
using Runtime::Vec3;

constexpr int WedgeSegments = 10;
constexpr float MarkerRadius = 0.2f;

// Each three vertices in a row form one triangle, and none are shared, so the edges between faces
// stay hard when normals are computed. The two sides list their corners in mirrored order, as do
// top and bottom, so that all faces point outward.
Runtime::Geometry BuildWedge(float distance, float halfAngle, float height) {
  Runtime::Geometry wedge;
  const auto add = [&wedge](std::initializer_list<Vec3> corners) {
    wedge.vertices.insert(wedge.vertices.end(), corners);
  };
  const auto rim = [distance](float degrees) {
    return Runtime::AngleAxis(degrees, Axis::Up) * Axis::Forward * distance;
  };
  const Vec3 bottom;
  const Vec3 up = Axis::Up * height;

  const Vec3 leftEnd = rim(-halfAngle);
  const Vec3 rightEnd = rim(halfAngle);
  add({bottom, leftEnd, leftEnd + up, leftEnd + up, up, bottom});
  add({bottom, up, rightEnd + up, rightEnd + up, rightEnd, bottom});

  // A half angle of 30 gives steps of 6 degrees, from -30 to 30. Each step adds one far quad, a
  // top and a bottom triangle.
  const float step = 2 * halfAngle / WedgeSegments;
  for (int i = 0; i < WedgeSegments; ++i) {
    const Vec3 left = rim(-halfAngle + i * step);
    const Vec3 right = rim(-halfAngle + (i + 1) * step);
    add({left, right, right + up, right + up, left + up, left});
    add({up, left + up, right + up});
    add({bottom, right, left});
  }

  wedge.triangles.resize(wedge.vertices.size());
  std::iota(wedge.triangles.begin(), wedge.triangles.end(), 0);
  wedge.RecalculateNormals();
  return wedge;
}

}  // namespace

void WedgeSensor::Describe(Runtime::TypeBuilder<WedgeSensor>& type) {
  type.Field("scanLayers", &WedgeSensor::_scanLayers)
      .Field("occlusionLayers", &WedgeSensor::_occlusionLayers)
      .Field("scanFrequency", &WedgeSensor::_scanFrequency)
      .Field("Distance", &WedgeSensor::_distance)
      .Field("angle", &WedgeSensor::_angle)
      .Field("height", &WedgeSensor::_height);
}

int WedgeSensor::Filter(std::span<Runtime::Ref<Runtime::SceneObject>> buffer,
                        std::string_view layerName) const {
  const std::optional<int> layer = Runtime::Project::Current().FindLayer(layerName);
  int count = 0;
  for (const auto& object : _objects) {
    if (count == std::ssize(buffer)) break;
    // An unknown layer name leaves `layer` empty, which equals no object's layer, so the count is
    // 0. The first test passes over objects that are gone since the scan.
    if (object && object->GetLayer() == layer) buffer[count++] = object;
  }
  return count;
}

void WedgeSensor::OnCreate() {
  // Reserved once, so scans that find no more than this many objects need not grow the list.
  _objects.reserve(MaxColliders);
  _mesh = Runtime::Mesh::Create(BuildWedge(_distance, _angle, _height));
  if (const auto renderer = GetComponent<Runtime::MeshRenderer>()) renderer->mesh = _mesh;
}

void WedgeSensor::OnFrame() {
  if (_scanFrequency <= 0) return;
  _secondsToScan -= Runtime::Time::GetDelta();
  if (_secondsToScan >= 0) return;
  // Adding the interval to the overshoot keeps the average rate: at 10 scans per second, a
  // remainder of -0.01 becomes 0.09. After a long frame the sum may be negative, and the limit of
  // 0 drops the missed scans instead of making them up.
  _secondsToScan = std::max(0.0f, _secondsToScan + 1 / _scanFrequency);
  Scan();
}

void WedgeSensor::OnDrawGizmos() {
  const Runtime::Transform& transform = GetTransform();
  Gizmos::DrawWireSphere(transform.GetPosition(), _distance, Colors::White);
  const auto mark = [](const auto& thing, Runtime::Color color) {
    if (thing) Gizmos::DrawSphere(thing->GetTransform().GetPosition(), MarkerRadius, color);
  };
  for (const auto& collider : std::span(_colliders).first(_count)) mark(collider, Colors::White);
  for (const auto& object : _objects) mark(object, Colors::Green);
  Gizmos::DrawMesh(*_mesh, transform.GetPosition(), transform.GetRotation(), transform.GetScale(),
                   Colors::Red);
}

void WedgeSensor::Scan() {
  _count = Runtime::Physics::OverlapSphere(GetTransform().GetPosition(), _distance, _colliders,
                                           _scanLayers);
  _objects.clear();
  for (const auto& collider : std::span(_colliders).first(_count)) {
    if (!collider || !IsInSight(collider->GetTransform().GetPosition())) continue;
    // An object with several colliders in sight is listed and announced once for each. It is added
    // before the event, so a listener that calls `Filter` already finds it.
    _objects.emplace_back(collider->GetSceneObject());
    OnObjectDetected.Emit(collider->GetSceneObject());
  }
}

bool WedgeSensor::IsInSight(Vec3 target) const {
  const Vec3 origin = GetTransform().GetPosition();
  // A collider can reach into the sphere while its position lies outside, so the distance is
  // checked again.
  if (glm::distance(origin, target) > _distance) return false;
  const Vec3 bearing = Runtime::Flattened(target - origin);
  // The angle counts to each side of forward, so a setting of 30 covers 60 degrees, as in the
  // mesh.
  if (Runtime::AngleBetween(bearing, GetTransform().GetForward()) > _angle) return false;
  const Vec3 eyeLevel = Axis::Up * (_height / 2);
  // Both ends are raised by half the height, so the line runs through the middle of the wedge and
  // not along the ground.
  return !Runtime::Physics::Linecast(origin + eyeLevel, target + eyeLevel, _occlusionLayers);
}

}  // namespace Kovenza::Hypercasual::Engine::Sensors
