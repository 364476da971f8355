#pragma once

#include "engine/ui/Text.h"
#include "framework/instancing/InputService.h"
#include "support/framework/TestGame.h"

#include <gmock/gmock.h>

namespace Testing {

/// A game in English and French, with the real fonts and widgets, a few settings, and an event system.
class UIToolsTest : public GameTest {
protected:
    UIToolsTest();

    /// Boots, and begins a game.
    static void Play(GameSetup setup = {});
    static BrindleTools::InputService& input();
    /// Lets the new language arrive.
    static void SwitchToFrench();

    /// Makes the objects of a JSON list the children of a canvas, in which the next three look. The canvas has the
    /// event system, unless it is told otherwise.
    void ShowUI(std::string_view children, bool hasEventSystem = true);
    Engine::SceneObject& At(std::string_view path) const;
    template <class T>
    T& Get(std::string_view path) const {
        return *At(path).GetComponent<T>();
    }
    const std::string& TextAt(std::string_view path) const { return Get<Engine::Text>(path).text(); }

    /// Empty when nothing is selected.
    static std::string selectedName();

private:
    Engine::Ref<Engine::SceneObject> _canvas;
};

} // namespace Testing
