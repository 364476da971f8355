#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/Serialization.h"
#include "engine/core/OrderedMap.h"
#include "engine/math/Vector.h"
#include "engine/scene/SceneObject.h"

namespace Samples {

using namespace Engine;

enum class Side { None = 0, North = 1, East = 2 };

struct Stats {
    REFLECTED(Stats);

    int health = 10;
    float speed = 1;
};

class Shape : public Object {
    REFLECTED(Shape, Object);

public:
    Ref<Object> neighbour;
};

class Circle final : public Shape {
    REFLECTED(Circle, Shape);

public:
    float radius = 1;
    /// Collides with the member that names a class.
    int type = 0;
};

/// An asset that notes its hooks.
class Note : public Asset {
    REFLECTED(Note, Asset);

public:
    using Asset::MarkUsed;

    std::string text;
    std::vector<Ref<Object>> links;
    Ref<Note> next;
    Own<Note> inner;

    int enables = 0;
    int releases = 0;
    std::string nextTextWhenEnabled;

protected:
    void OnEnable() override;
    void ReleaseData() override { ++releases; }
};

/// A ".book" file, whose pages are sub-assets.
class Book final : public Asset, public ISubAssets {
    REFLECTED(Book, Asset, ISubAssets);

public:
    Object* FindSubAsset(std::string_view name) override;

    Ref<Note> bookmark;
    OrderedMap<std::string, Own<Note>> pages;
};

/// An asset that is of no use without its notes.
class Needy final : public Asset {
    REFLECTED(Needy, Asset);

public:
    Ref<Note> note;
    std::vector<Ref<Note>> notes;
};

class Probe final : public Component {
    REFLECTED(Probe, Component);

public:
    Stats stats;
    std::vector<int> numbers;
    Own<Shape> shape;
    Ref<Object> target;
    Ref<Probe> other;
    Own<Note> note;
};

/// A component that is of no use without its note.
class Tether final : public Component {
    REFLECTED(Tether, Component);

public:
    Ref<Note> note;
};

} // namespace Samples
