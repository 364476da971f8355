/*
 * Wraps a scene path and passes scene operations on to the current scene-loading service. Loading,
 * unloading, activation and GetScene() first go through CheckLinked, which logs an error for an
 * empty path; scene() and loadState() ask the service directly. The service is dereferenced
 * without a test, so it must exist by then.
 */
#include "framework/scene/SceneReference.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Serialization.h"
#include "engine/core/Strings.h"
#include "framework/instancing/ISceneLoadingService.h"
#include "framework/runtime/ActionHelper.h"

namespace BrindleTools {

DESCRIBE(SceneReference) {
    type.Field("_scenePath", &SceneReference::_scenePath).Field("_guid", &SceneReference::_guid);
    type.Attribute(ShortForm(+[](SceneReference& reference, const Json& json, FieldReader& reader) {
        // Only the string form passes through the constructor, which turns Levels\Cave into
        // Levels/Cave.
        if (json.isString())
            reference = SceneReference(json.AsString());
        else
            reader.ReadFields(json, Instance::Of(reference));
        // An empty path is let through even in strict reading; only a path that is set must lead
        // to a scene.
        if (reader.isStrict() && reference.isLinked() && !Assets::IsScene(reference.scenePath()))
            reader.Fail(Format("\"{0}\" leads nowhere: there is no such scene", reference.scenePath()));
    }));
    type.Attribute(Unset("a scene", +[](const SceneReference& reference) { return !reference.isLinked(); }));
}

SceneReference::SceneReference(std::string_view scenePath) : _scenePath(Strings::Replace(scenePath, "\\", "/")) {}

void SceneReference::LoadScene(LoadSceneMode loadSceneMode, bool keepLoaded) const {
    if (CheckLinked())
        ISceneLoadingService::current()->LoadScene(_scenePath, loadSceneMode, keepLoaded);
}

// Without a path the callback fires at once, before this returns, so a caller that waits for it is
// not left hanging. UnloadSceneAsync does the same.
void SceneReference::LoadSceneAsync(LoadSceneMode loadSceneMode, bool keepLoaded, Action<> completeCallback) const {
    if (CheckLinked())
        ISceneLoadingService::current()->LoadSceneAsync(_scenePath, loadSceneMode, keepLoaded, completeCallback);
    else
        ActionHelper::FireAction(completeCallback);
}

void SceneReference::UnloadSceneAsync(bool force, Action<> completeCallback) const {
    if (CheckLinked())
        ISceneLoadingService::current()->UnloadSceneAsync(_scenePath, force, completeCallback);
    else
        ActionHelper::FireAction(completeCallback);
}

void SceneReference::RequestActiveScene() const {
    if (CheckLinked())
        ISceneLoadingService::current()->RequestActiveScene(_scenePath);
}

// Gives a default Scene for an empty path, after the error is logged, and does not ask the
// service.
Scene SceneReference::GetScene() const {
    return CheckLinked() ? scene() : Scene();
}

Scene SceneReference::scene() const {
    return ISceneLoadingService::current()->GetScene(_scenePath);
}

SceneState SceneReference::loadState() const {
    return ISceneLoadingService::current()->GetSceneState(_scenePath);
}

// Tests only that a path is set, not that such a scene exists.
bool SceneReference::CheckLinked() const {
    if (!isLinked())
        Log::Error("Scene reference not set. No action taken.");
    return isLinked();
}

} // namespace BrindleTools
