/*
 * Keeps a Bullet collision object in step with its collider, and tests placed shapes for contact.
 * The constructor only queues the proxy; `Sync` then compares the collider's state with the last
 * one read, and either moves the object or takes it out, builds a new shape and adds it again.
 * Triggers and colliders on bodies get convex shapes, which lets `ShapesTouch` test them against
 * scenery, whose triangle meshes stay concave.
 */
#include "runtime/physics/ColliderProxy.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "runtime/content/Project.h"
#include "runtime/physics/BulletMath.h"
#include "runtime/physics/ColliderShape.h"
#include "runtime/scene/SceneObject.h"

namespace Runtime {
namespace {

/// Bullet rounds edges by this much. Its default of 0.04 shows on small things.
constexpr float Margin = 0.005f;
/// Something scaled to nothing still needs a volume.
constexpr float SmallestHalfSize = 2 * Margin;

struct TriangleShape {
  explicit TriangleShape(const std::vector<Vec3>& points) {
    for (std::size_t i = 0; i < points.size(); i += 3) {
      triangles.addTriangle(ToBullet(points[i]), ToBullet(points[i + 1]), ToBullet(points[i + 2]));
    }
    shape.emplace(&triangles, /*useQuantizedAabbCompression=*/true);
  }

  // The shape points into the mesh, so it is built once the triangles are in and, declared after
  // them, is destroyed first.
  btTriangleMesh triangles;
  std::optional<btBvhTriangleMeshShape> shape;
};

std::shared_ptr<btCollisionShape> MakeShape(const ColliderShape& shape, bool mustBeConvex) {
  const Vec3 half = max(shape.halfSize, SmallestHalfSize);
  if (shape.kind == ColliderShape::Kind::Box) {
    auto box = std::make_shared<btBoxShape>(ToBullet(half));
    box->setMargin(Margin);
    return box;
  }
  if (shape.kind == ColliderShape::Kind::Capsule) {
    // Bullet's capsule height leaves out the round ends: half sizes of 0.5 across and 1 up give
    // radius 0.5 and height 1, so 2 in all. Equal half sizes leave no middle part, hence a sphere.
    if (half.y == half.x) return std::make_shared<btSphereShape>(half.x);
    return std::make_shared<btCapsuleShape>(half.x, 2 * (half.y - half.x));
  }
  if (shape.triangles.empty()) return nullptr;
  if (mustBeConvex) {
    auto hull = std::make_shared<btConvexHullShape>();
    hull->setMargin(Margin);
    for (const Vec3& point : shape.triangles) hull->addPoint(ToBullet(point), false);
    hull->recalcLocalAabb();
    return hull;
  }
  auto mesh = std::make_shared<TriangleShape>(shape.triangles);
  // Shares ownership of the whole `TriangleShape` but points at the shape inside, so the triangles
  // live as long as anyone holds the shape.
  return {mesh, &*mesh->shape};
}

bool ConvexesTouch(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                   const btTransform& poseB) {
  // The distance is between the shapes without their margins, and there is none when those overlap.
  btGjkEpaSolver2::sResults result{};
  const btVector3 guess = poseA.getBasis()[0];
  // A sphere's margin in Bullet is its radius, and what is left is a point, so one of radius 0.5
  // touches a box of margin 0.005 up to 0.505 from its core.
  return !btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, guess, result) ||
         result.distance <= a.getMargin() + b.getMargin();
}

struct TouchesAnyTriangle : btTriangleCallback {
  TouchesAnyTriangle(const btConvexShape& convex, const btTransform& poseInMesh)
      : shape(convex), pose(poseInMesh) {}

  void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
    if (touches) return;
    btTriangleShape triangle(corners[0], corners[1], corners[2]);
    triangle.setMargin(0);
    touches = ConvexesTouch(shape, pose, triangle, btTransform::getIdentity());
  }

  const btConvexShape& shape;
  btTransform pose;
  bool touches = false;
};

}  // namespace

LayerFilter::LayerFilter(int layer)
    : group(static_cast<int>(LayerMask::Of(layer).bits)),
      mask(static_cast<int>(Project::Current().GetContactMask(layer).bits)) {}

bool LayersMeet(const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
  return (a.m_collisionFilterMask & b.m_collisionFilterGroup) != 0;
}

bool ShapesTouch(const btCollisionObject& a, const btCollisionObject& b) {
  const bool isInOrder = a.getCollisionShape()->isConvex();
  const btCollisionObject& first = isInOrder ? a : b;
  const btCollisionObject& second = isInOrder ? b : a;
  const auto& convex = static_cast<const btConvexShape&>(*first.getCollisionShape());
  const btCollisionShape& other = *second.getCollisionShape();
  if (other.isConvex()) {
    return ConvexesTouch(convex, first.getWorldTransform(),
                         static_cast<const btConvexShape&>(other), second.getWorldTransform());
  }
  // The triangles come in the mesh's space, so the convex shape is moved there: unturned, a mesh
  // at x = 10 and a shape at x = 12 give x = 2.
  TouchesAnyTriangle search(convex,
                            second.getWorldTransform().inverseTimes(first.getWorldTransform()));
  btVector3 min, max;
  convex.getAabb(search.pose, min, max);
  static_cast<const btConcaveShape&>(other).processAllTriangles(&search, min, max);
  return search.touches;
}

ColliderProxy::ColliderProxy(Collider& collider, std::uint64_t serial, btCollisionWorld& world,
                             std::vector<ColliderProxy*>& queue)
    : _collider(collider),
      _component(&collider),
      _transform(&collider.GetTransform()),
      _sceneObject(&collider.GetSceneObject()),
      _serial(serial),
      _world(world),
      _queue(queue) {
  _object.setUserPointer(this);
  _object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
  _object.setActivationState(ISLAND_SLEEPING);
  // Frictions multiply, so this leaves the choice to the body.
  _object.setFriction(1);
  collider._proxy = this;
  Watch(_transform);
  Queue();
}

ColliderProxy::~ColliderProxy() {
  // The collider may be gone already. The queue is not searched for this proxy, so it must be off
  // it by now.
  if (Collider* collider = _collider.Get()) collider->_proxy = nullptr;
  Leave();
}

ColliderProxy::State ColliderProxy::ReadState() const {
  const Collider* collider = _collider.Get();
  if (!collider || !collider->IsActiveAndEnabled()) return {};
  return {collider->GetTransform().GetVersion(), collider->_shapeVersion,
          collider->GetSceneObject().GetLayer(), collider->_isTrigger, true};
}

void ColliderProxy::Sync(BodyProxy* body) {
  const State before = std::exchange(_state, ReadState());
  _body = body;
  if (!_state.isOn) return Leave();

  const Transform& transform = _collider->GetTransform();
  // The new state is already kept, so a collider out of range is not tried again until something
  // changes.
  if (!IsWithinWorld(transform.GetPosition()) || !IsWithinWorld(transform.GetScale())) {
    return Leave();
  }
  const Role role = _state.isTrigger || body ? Role::Sensor : Role::Scenery;
  // The layer goes into the filter given on adding, the role decides whether the shape must be
  // convex, and shape and scale are built in. A mere move or turn skips all this.
  if (!IsPresent() || role != RoleOf(_object) || _state.layer != before.layer ||
      _state.shapeVersion != before.shapeVersion || transform.GetScale() != _scale) {
    Leave();
    // Adding the object runs the pair filter, which reads the role, so it is set first.
    _object.setUserIndex(static_cast<int>(role));
    BuildShape(role == Role::Sensor);
    if (!_shape) return;
  }

  const Quat rotation = transform.GetRotation();
  // The center is scaled already and only needs turning: (1, 0, 0) turned 90 degrees about z, on
  // an object at (10, 0, 0), lands at (10, 1, 0).
  _object.setWorldTransform(ToBullet(transform.GetPosition() + rotation * _center, rotation));
  if (IsPresent()) return _world.updateSingleAabb(&_object);
  const LayerFilter filter(_state.layer);
  _world.addCollisionObject(&_object, filter.group, filter.mask);
}

void ColliderProxy::BuildShape(bool mustBeConvex) {
  const ColliderShape shape = _collider->GetShape();
  _scale = _collider->GetTransform().GetScale();
  _center = shape.center;
  // The old shape may die here while the object still points to it, so `Sync` leaves the world
  // before it calls this.
  _shape = MakeShape(shape, mustBeConvex);
  _object.setCollisionShape(_shape.get());
}

void ColliderProxy::Leave() {
  if (IsPresent()) _world.removeCollisionObject(&_object);
}

}  // namespace Runtime
