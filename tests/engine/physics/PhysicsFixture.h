#pragma once

#include "engine/physics/Contacts.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace Engine {

/// Writes down the reports that its object gets, as "hit Ground" or "enter Zone".
class ContactLog final : public Component, public ICollisionHandler, public ITriggerHandler {
    REFLECTED(ContactLog, Component, ICollisionHandler, ITriggerHandler);

public:
    Collision lastCollision;
    Action<> onReport;

    std::vector<std::string> Take() { return std::exchange(_reports, {}); }

private:
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override { Add("enter", other); }
    void OnTriggerExit(Collider& other) override { Add("exit", other); }
    void Add(const std::string& what, const Collider& other);

    std::vector<std::string> _reports;
};

class PhysicsFixture : public Testing::EngineTest {
protected:
    /// A collider of the default size, on an object of its own.
    template <class T = BoxCollider>
    static T& Place(std::string name, Vector3 position) {
        T& collider = SpawnComponent<T>(std::move(name));
        collider.transform().setPosition(position);
        return collider;
    }

    static BoxCollider& PlaceTrigger(std::string name, Vector3 position);
    /// Its top is at y = 0.
    static BoxCollider& PlaceGround();
    static Rigidbody& AddBody(const Collider& collider) { return collider.sceneObject().AddComponent<Rigidbody>(); }
    static ContactLog& Watch(const Component& component) { return component.sceneObject().AddComponent<ContactLog>(); }
};

} // namespace Engine
