#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "support/TestEngine.h"
#include "support/TestUI.h"

namespace Engine {

inline void PrintTo(const Rect& rect, std::ostream* stream) {
    *stream << rect.ToString();
}

/// A screen of 1280 by 720 units, one to the pixel.
class UITest : public Testing::EngineTest {
protected:
    /// Makes the screen with these children, and lays it out.
    void Show(std::string_view children) {
        _root = Spawn(std::string(R"({"canvas": {}, "raycaster": {}, "eventSystem": {}, "children": [)") +
                      std::string(children) + "]}");
        Step();
    }

    template <class T = RectTransform>
    T& At(std::string_view path) const {
        return *Ref<T>(Ref<Transform>(_root->transform().Find(path))->GetComponent<T>());
    }

    /// In screen pixels, rounded to hundredths.
    Rect AreaOf(std::string_view path) const {
        const auto round = [](Vector3 v) { return Vector2(std::round(v.x * 100), std::round(v.y * 100)) / 100; };
        const std::array<Vector3, 4> corners = At(path).worldCorners();
        return Rect::FromMinMax(round(corners[0]), round(corners[2]));
    }

    static std::string SelectedName() {
        const SceneObject* selected = EventSystem::current()->selectedObject();
        return selected ? selected->name() : "";
    }

    Ref<SceneObject> _root;
};

} // namespace Engine
