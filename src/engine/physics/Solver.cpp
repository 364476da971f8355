/*
 * Simulates bodies with Bullet and reports the contacts that begin. Each `Body` owns a compound
 * shape with one child per part, and each child points back at its `PartShape`, where Bullet's
 * callbacks find layers and surfaces. `Solver::Step` splits the time into substeps and after each
 * one compares the pairs in contact with those of the substep before. A body refers to the
 * solver's `World` and takes itself out of it when destroyed, so it must go before the solver
 * does.
 */
#include "engine/physics/Solver.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace Engine {
namespace {

/// A step is split so that nothing moves further than this at once, and so sinks no deeper into what it hits.
constexpr float kLongestMove = 0.05F;
constexpr int kMostSubsteps = 8;
/// Parts whose gap is smaller than this touch.
constexpr float kContactGap = 0.005F;
/// Bodies rest this deep in each other: Bullet forgets a contact as soon as the parts' bounds come apart.
constexpr float kRestingDepth = 0.002F;
/// Slower impacts do not bounce, so that bouncing ends.
constexpr float kSlowestBounce = 1;
/// A body that stays slower than this falls asleep.
constexpr float kSleepingSpeed = 0.05F;
// Flatter boxes are thickened to this: one with a half extent of 0 becomes 0.01 thick.
constexpr float kThinnestHalfExtent = 0.005F;

btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

btTransform ToBullet(Vector3 position, Quaternion q) {
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}

std::unique_ptr<btCollisionShape> ToBullet(const Shape& shape) {
    if (shape.isSphere())
        return std::make_unique<btSphereShape>(shape.radius);
    // Bullet measures a capsule between the centres of its caps, which is the length of the core,
    // not the full height.
    if (!shape.isBox())
        return std::make_unique<btCapsuleShape>(shape.radius, shape.halfExtents.y * 2);
    return std::make_unique<btBoxShape>(ToBullet(Vector3::Max(shape.halfExtents, Vector3::one * kThinnestHalfExtent)));
}

/// Bullet takes the share that is lost in a second.
float DampingFor(float drag) {
    // A drag of 1 loses about 0.63 of the speed in a second and a drag of 0 none. However large
    // the drag, the share does not pass 1.
    return 1 - Math::Exp(-drag);
}

Vector3 CenterOfMass(std::span<const BodyPart> parts) {
    Vector3 center;
    for (const BodyPart& part : parts)
        center += part.shape.center / static_cast<float>(parts.size());
    return center;
}

/// What the user pointer of each child shape points at.
struct PartShape {
    BodyPart part;
    /// Never reused.
    std::uint64_t id;
    // Carried by each part, because Bullet's callbacks are plain functions with no solver at hand.
    const LayerMatrix* layers;
    std::unique_ptr<btCollisionShape> shape;
};

const PartShape& PartOf(const btCollisionShape* shape) {
    return *static_cast<const PartShape*>(shape->getUserPointer());
}

const PartShape& PartOf(const btCollisionObject* body, int index) {
    return PartOf(static_cast<const btCompoundShape*>(body->getCollisionShape())->getChildShape(index));
}

bool PartsCollide(const btCollisionShape* first, const btCollisionShape* second) {
    return PartOf(first).layers->Collide(PartOf(first).part.layer, PartOf(second).part.layer);
}

// Replaces the friction and restitution that Bullet combined itself. The wrappers hold the child
// shapes here, so `PartOf` finds the parts directly.
bool CombineSurfaces(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                     const btCollisionObjectWrapper* second, int, int) {
    const Surface& a = PartOf(first->getCollisionShape()).part.surface;
    const Surface& b = PartOf(second->getCollisionShape()).part.surface;
    point.m_combinedFriction = a.FrictionWith(b);
    point.m_combinedRestitution = a.BouncinessWith(b);
    return true;
}

const btManifoldPoint* FindTouchingPoint(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        // A positive impulse means that the solver has already pushed the parts apart at this
        // point, even if the measured gap is wider.
        if (point.getDistance() < kContactGap || point.getAppliedImpulse() > 0)
            return &point;
    }
    return nullptr;
}

struct Waker final : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();
        return true;
    }
};

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 256;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return pools;
}

} // namespace

struct Solver::World {
    using ContactKey = std::pair<std::uint64_t, std::uint64_t>;

    float TopSpeed() const;
    void TrackContacts(std::vector<NewContact>& begun);

    const LayerMatrix& layers;
    // The dispatcher is built from this, and `bullet` from all four members above it, so their
    // order must stay.
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver constraints;
    btDiscreteDynamicsWorld bullet{&dispatcher, &broadphase, &constraints, &configuration};
    std::vector<const btRigidBody*> freeBodies;
    /// Sorted.
    std::vector<ContactKey> contacts;
    std::vector<ContactKey> formerContacts;
    std::uint64_t partCount = 0;
};

/// Negative when every body sleeps.
float Solver::World::TopSpeed() const {
    float top = -1;
    for (const btRigidBody* body : freeBodies) {
        // An awake body at rest gives 0, which must differ from -1, since it still has to be
        // stepped to start falling.
        if (body->isActive())
            top = std::max(top, body->getLinearVelocity().length());
    }
    return top;
}

/// A contact lasts for as long as Bullet keeps a point of it, which is a little further than it takes to begin.
void Solver::World::TrackContacts(std::vector<NewContact>& begun) {
    std::swap(contacts, formerContacts);
    contacts.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0)
            continue;
        const PartShape& first = PartOf(manifold.getBody0(), manifold.getContactPoint(0).m_index0);
        const PartShape& second = PartOf(manifold.getBody1(), manifold.getContactPoint(0).m_index1);
        // Ordered, so that a pair has one key whichever body Bullet lists first: ids 7 and 3 give
        // (3, 7) either way.
        const ContactKey key = std::minmax(first.id, second.id);
        // A known pair needs only some point to last, while a new one needs a touching point. A
        // pair that hovers about `kContactGap` is therefore not reported over and over.
        if (std::ranges::binary_search(formerContacts, key)) {
            contacts.push_back(key);
        } else if (const btManifoldPoint* point = FindTouchingPoint(manifold)) {
            contacts.push_back(key);
            begun.push_back({first.part.collider, second.part.collider, FromBullet(point->getPositionWorldOnB()),
                             FromBullet(point->m_normalWorldOnB)});
        }
    }
    std::ranges::sort(contacts);
}

Solver::Solver(const LayerMatrix& layers) : _world(new World{layers}) {
    // Both callbacks are globals of Bullet and shared by all solvers, so they may rely only on
    // what the parts carry.
    gCompoundCompoundChildShapePairCallback = &PartsCollide;
    gContactAddedCallback = &CombineSurfaces;
    _world->bullet.setForceUpdateAllAabbs(false);

    // Overlap is undone quickly and never by speed, so a body that has landed is at once still and on the surface.
    btContactSolverInfo& tuning = _world->bullet.getSolverInfo();
    tuning.m_splitImpulsePenetrationThreshold = 0;
    tuning.m_erp2 = 0.8F;
    tuning.m_linearSlop = kRestingDepth;
    tuning.m_restitutionVelocityThreshold = kSlowestBounce;
}

Solver::~Solver() = default;

void Solver::Step(float seconds, std::vector<NewContact>& begun) {
    const float topSpeed = _world->TopSpeed();
    // The contacts are left as they were, so pairs that fell asleep in touch are not reported anew
    // on waking.
    if (topSpeed < 0)
        return;
    // At speed 9 and 0.02 seconds the fastest body moves 0.18, which makes 4 substeps of 0.045. At
    // speed 50 it moves 1, and the cap of 8 lets each substep move it 0.125.
    const int count = Math::Clamp(Math::CeilToInt(topSpeed * seconds / kLongestMove), 1, kMostSubsteps);
    for (int i = 0; i < count; ++i) {
        // With 0 as its limit of substeps, Bullet takes the given time as one step and does not
        // cut it into fixed ones.
        _world->bullet.stepSimulation(seconds / static_cast<float>(count), 0);
        // Tracked after each substep, so that a contact which ends again within the same step is
        // still reported.
        _world->TrackContacts(begun);
    }
}

struct Solver::Body::State {
    // Bullet places a body by its centre of mass, while a `BodyPose` places its origin. With the
    // centre at (0, 1, 0) and no rotation, a pose at (5, 0, 0) gives a frame at (5, 1, 0).
    // `Body::pose` takes the offset off again.
    btTransform FrameAt(const BodyPose& pose) const {
        return ToBullet(pose.position + pose.rotation * centerOfMass, pose.rotation);
    }

    Vector3 centerOfMass;
    std::vector<PartShape> parts;
    btCompoundShape compound{};
    btRigidBody body{0, nullptr, &compound};
};

Solver::Body::Body(Solver& solver, std::span<const BodyPart> parts, const BodyPose& pose,
                   const std::optional<BodyTraits>& traits)
    : _world(*solver._world), _state(new State{CenterOfMass(parts)}) {
    for (const BodyPart& part : parts)
        _state->parts.push_back({part, ++_world.partCount, &_world.layers, ToBullet(part.shape)});
    // Linked only once all parts are in the vector, because growing it may move them and leave the
    // user pointers dangling. It must not grow later either.
    for (PartShape& child : _state->parts) {
        const Shape& shape = child.part.shape;
        child.shape->setUserPointer(&child);
        _state->compound.addChildShape(ToBullet(shape.center - _state->centerOfMass, shape.rotation), &*child.shape);
    }

    btRigidBody& body = _state->body;
    body.setCenterOfMassTransform(_state->FrameAt(pose));
    // Otherwise `addRigidBody` would replace the body's own gravity with that of the world.
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    body.setSleepingThresholds(kSleepingSpeed, kSleepingSpeed);
    if (traits) {
        // The mass must be set before `addRigidBody`, which files a body as static or moving by
        // its flags at that moment.
        setTraits(*traits);
        _world.freeBodies.push_back(&body);
    } else {
        // Static, so that steps pass over it; kinematic as well, so that contacts heed the velocity it is given.
        body.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    // Bullet calls `CombineSurfaces` only for contacts in which a body has this flag.
    body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    _world.bullet.addRigidBody(&body);
    Disturb();
}

Solver::Body::~Body() {
    // Comes first, while the body still has its bounds in the broadphase. Without it, whatever
    // sleeps on top would stay hanging in the air.
    Disturb();
    std::erase(_world.freeBodies, &_state->body);
    _world.bullet.removeRigidBody(&_state->body);
}

BodyPose Solver::Body::pose() const {
    const btQuaternion q = _state->body.getOrientation();
    const Quaternion rotation(q.x(), q.y(), q.z(), q.w());
    return {FromBullet(_state->body.getCenterOfMassPosition()) - rotation * _state->centerOfMass, rotation};
}

void Solver::Body::Place(const BodyPose& pose) {
    // Wakes what is around the old place, and the second call what is around the new one, once the
    // bounds are refreshed.
    Disturb();
    _state->body.setCenterOfMassTransform(_state->FrameAt(pose));
    _world.bullet.updateSingleAabb(&_state->body);
    Disturb();
}

void Solver::Body::setTraits(const BodyTraits& traits) {
    btRigidBody& body = _state->body;
    btVector3 inertia(0, 0, 0);
    // Left at zero, the inertia counts as infinite for Bullet, so nothing can turn the body.
    if (!traits.freezeRotation)
        _state->compound.calculateLocalInertia(traits.mass, inertia);
    body.setMassProps(traits.mass, inertia);
    body.updateInertiaTensor();
    // Must follow the mass, because Bullet turns this acceleration into a force with the mass the
    // body has at the time.
    body.setGravity(ToBullet(traits.gravity));
    body.setDamping(DampingFor(traits.drag), DampingFor(traits.angularDrag));
    body.activate();
}

Vector3 Solver::Body::velocity() const {
    return FromBullet(_state->body.getLinearVelocity());
}

Vector3 Solver::Body::spin() const {
    return FromBullet(_state->body.getAngularVelocity());
}

void Solver::Body::SetMotion(Vector3 velocity, Vector3 spin) {
    // Giving a sleeping body the motion it already has must not wake it.
    if (velocity.Equals(this->velocity()) && spin.Equals(this->spin()))
        return;
    _state->body.setLinearVelocity(ToBullet(velocity));
    _state->body.setAngularVelocity(ToBullet(spin));
    _state->body.activate();
}

bool Solver::Body::isAwake() const {
    return _state->body.isActive();
}

void Solver::Body::Disturb() {
    if (_world.freeBodies.empty())
        return;
    const btBroadphaseProxy& proxy = *_state->body.getBroadphaseHandle();
    Waker waker;
    // The body's own bounds are in the broadphase as well, so it wakes itself along with its
    // neighbours.
    _world.broadphase.aabbTest(proxy.m_aabbMin, proxy.m_aabbMax, waker);
}

} // namespace Engine
