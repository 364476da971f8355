/*
 * Keeps, for each registered character id, a list of instances and at most one primary among them.
 * Instances enter and leave through `RegisterCharacter` and `UnregisterCharacter`. A character's
 * template is loaded by `IELoadCharacter`, copied by `SpawnCharacter` and released by
 * `UnloadCharacter`, so loading has to finish before the first spawn. Despawned instances are
 * remembered in `_despawned`, because they can still be registered when the next spawn comes.
 * Lookups through `FindChecked` log an error for an invalid id, while `PrimaryOf` itself logs
 * nothing.
 */
#include "framework/scene/CharacterInstanceManager.h"

#include "engine/scene/Instantiate.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/scene/Actor.h"
#include "framework/scene/Character.h"

#include <algorithm>

namespace BrindleTools {
namespace {

constexpr std::string_view kInvalidIdError = "Actor IDs cannot be null or empty.";

using Instances = std::vector<Ref<CharacterInstance>>;

bool Lists(const Instances& instances, const Ref<CharacterInstance>& instance) {
    return std::ranges::find(instances, instance) != instances.end();
}

} // namespace

DESCRIBE(CharacterInstanceManager) {}

// The first instance becomes the primary, and so does the next one added after the primary was
// cleared. Duplicates are not checked for, and `Remove` takes out one listing at a time, so an
// instance should be added once.
void CharacterInstanceManager::CharacterInstanceData::Add(CharacterInstance& instance) {
    instances.emplace_back(instance);
    if (!primaryInstance)
        primaryInstance = instance;
}

void CharacterInstanceManager::CharacterInstanceData::Remove(CharacterInstance& instance) {
    if (const auto found = std::ranges::find(instances, Ref(instance)); found != instances.end())
        instances.erase(found);
    // Keeps the primary one of the listed instances. With A, B and C listed and A primary,
    // removing C changes nothing more, while removing A promotes B, now the front. A primary that
    // had been cleared is also replaced here.
    if (!Lists(instances, primaryInstance))
        primaryInstance = instances.empty() ? nullptr : instances.front();
}

Ref<CharacterInstance>
CharacterInstanceManager::GetCharacterInstance(const CharacterReference& characterReference) const {
    return GetCharacterInstance(characterReference.characterId());
}

// Logs only when the id has never been registered. An id whose instances have all left, or whose
// primary was cleared, gives null without a message.
Ref<CharacterInstance> CharacterInstanceManager::GetCharacterInstance(BTID characterId) const {
    if (!_registeredCharacters.contains(characterId))
        _log->LogFormat(LogLevel::Log, "Could not find actor with ID {0}.", characterId);
    return PrimaryOf(characterId);
}

Ref<CharacterInstance> CharacterInstanceManager::GetActiveCharacterInstance(BTID characterId) {
    const CharacterInstanceData* data = FindChecked(characterId);
    return data ? data->primaryInstance : nullptr;
}

bool CharacterInstanceManager::IsCharacterActive(BTID characterId) {
    return static_cast<bool>(GetActiveCharacterInstance(characterId));
}

// Compares the names of the primaries only, so a character without a primary is not found, even if
// it has instances.
Ref<CharacterInstance> CharacterInstanceManager::GetCharacterInstanceByName(std::string_view characterName) const {
    for (const auto& [id, data] : _registeredCharacters) {
        if (data.primaryInstance && Strings::EqualsIgnoreCase(data.primaryInstance->characterName(), characterName))
            return data.primaryInstance;
    }
    _log->LogFormat(LogLevel::Log, "Could not find actor with name {0}.", characterName);
    return nullptr;
}

Ref<CharacterInstance> CharacterInstanceManager::GetRegisteredCharacter(BTID actorId, Scene scene) {
    const CharacterInstanceData* data = FindChecked(actorId);
    if (!data || (data->instances.empty() && !scene.IsValid())) {
        _log->LogFormat(LogLevel::Warning, "No secondary actor with ID {0} is registered.", actorId);
        return nullptr;
    }
    // A sole instance is returned whatever scene was asked for; the scene only decides between
    // several. An empty list with a valid scene goes on to `ChooseInScene`, which logs the error.
    if (data->instances.size() == 1)
        return data->instances.front();
    if (scene.IsValid())
        return ChooseInScene(actorId, *data, scene);
    _log->LogFormat(LogLevel::Error,
                    "Found multiple secondary actors with ID {0}, but no scene was provided to narrow down the desired "
                    "actor. Please provide a scene.",
                    actorId);
    return nullptr;
}

Instances CharacterInstanceManager::allCharacterInstances() const {
    Instances all;
    for (const auto& [id, data] : _registeredCharacters)
        all.insert(all.end(), data.instances.begin(), data.instances.end());
    return all;
}

void CharacterInstanceManager::SetPrimaryCharacterInstance(CharacterInstance& characterInstance) {
    const std::string& name = characterInstance.characterName();
    CharacterInstanceData* data = FindChecked(characterInstance.characterReference().characterId());
    if (!data)
        _log->LogFormat(LogLevel::Warning, "No CharacterInstance with name {0} is registered.", name);
    else if (Lists(data->instances, characterInstance))
        data->primaryInstance = characterInstance;
    else
        _log->LogError(Format("CharacterInstance {0} is not registered.", name), &characterInstance);
}

// Clears the primary only if it is this very instance, and tells whether it did. The instance
// stays listed, so `GetRegisteredCharacter` can still return it.
bool CharacterInstanceManager::ClearPrimaryActor(Ref<CharacterInstance> character) {
    CharacterInstanceData* data = character ? FindChecked(character->characterReference().characterId()) : nullptr;
    if (!data || data->primaryInstance != character)
        return false;
    data->primaryInstance = nullptr;
    return true;
}

void CharacterInstanceManager::ClearPrimaryActor(BTID characterId) {
    if (CharacterInstanceData* data = FindChecked(characterId))
        data->primaryInstance = nullptr;
    else
        _log->LogFormat(LogLevel::Warning, "[CharacterManager]: No character with ID {0} is registered.", characterId);
}

// The reference is taken by value because the coroutine uses it again after suspending, when an
// argument of the caller's may be gone. A character that is already loaded, or cannot be resolved,
// ends the routine at once.
Routine CharacterInstanceManager::IELoadCharacter(CharacterReference characterRef) {
    const Character* character = characterRef.GetCharacter();
    if (_loadedPrefabs.contains(characterRef.characterId()) || !character)
        co_return;
    const Shared<AssetLoad> load = character->avatarPrefab().LoadAsync<CharacterInstance>();
    co_yield load;
    if (CharacterInstance* avatar = load->asset<CharacterInstance>())
        _loadedPrefabs[characterRef.characterId()] = avatar;
    else
        _log->LogWarning("Character could not be found.");
    co_yield NextFrame{};
}

void CharacterInstanceManager::UnloadCharacter(const CharacterReference& characterRef) {
    if (!characterRef.isValid()) {
        _log->LogError(kInvalidIdError);
        return;
    }
    if (const Ref<CharacterInstance> avatar = _loadedPrefabs.GetOr(characterRef.characterId()))
        Assets::Release(avatar->sceneObject());
    _loadedPrefabs.erase(characterRef.characterId());
}

Ref<CharacterInstance> CharacterInstanceManager::SpawnCharacter(const CharacterReference& characterReference,
                                                                Vector3 position, Quaternion rotation) {
    const BTID id = characterReference.characterId();
    // Comes first, so that an instance already handed to `Destroy` is not taken for a present one
    // and merely moved.
    ForgetDespawned(id);
    // A character with a living primary is moved instead of copied, so `onCharacterSpawned` does
    // not fire and no loaded template is needed.
    if (const Ref<CharacterInstance> present = PrimaryOf(id)) {
        present->transform().SetPose(position, rotation);
        if (Actor* actor = present->GetComponent<Actor>())
            actor->TeleportToLocation(position, present->transform().forward(), false);
        return present;
    }

    const Ref<CharacterInstance> avatar = _loadedPrefabs.GetOr(id);
    if (!avatar) {
        _log->LogFormat(LogLevel::Error,
                        "Could not spawn Character {0}. Characters must be loaded first before spawning.",
                        characterReference.characterReferenceName());
        return nullptr;
    }
    CharacterInstance& spawned = Instantiate(*avatar, position, rotation);
    spawned.DontDestroyOnLoad(true);
    ActionHelper::FireAction(onCharacterSpawned, spawned);
    return spawned;
}

void CharacterInstanceManager::DespawnCharacter(const CharacterReference& characterReference) {
    const Ref<CharacterInstance> instance = PrimaryOf(characterReference.characterId());
    if (!instance)
        return;
    // Fired before `Destroy`, so that listeners receive an instance that has not yet been handed
    // over for destruction.
    ActionHelper::FireAction(onCharacterDespawned, *instance);
    Destroy(instance->sceneObject());
    // References whose objects are gone by now test false and are dropped, which keeps the list
    // from growing with every despawn.
    std::erase_if(_despawned, [](const Ref<CharacterInstance>& earlier) { return !earlier; });
    _despawned.push_back(instance);
}

void CharacterInstanceManager::RegisterCharacter(CharacterInstance& characterInstance) {
    const BTID id = characterInstance.characterReference().characterId();
    if (id.isValid())
        _registeredCharacters[id].Add(characterInstance);
    else
        _log->LogError(kInvalidIdError, &characterInstance);
}

// Looks the list up by the reference the instance carries now, so that must still be the one it
// registered with. An instance that `ForgetDespawned` has already removed does no harm here, as
// `Remove` skips what it does not find. The character's entry stays in the map even when its list
// is empty.
void CharacterInstanceManager::UnregisterCharacter(CharacterInstance& characterInstance) {
    if (CharacterInstanceData* data = FindChecked(characterInstance.characterReference().characterId()))
        data->Remove(characterInstance);
}

CharacterInstanceManager::CharacterInstanceData* CharacterInstanceManager::FindChecked(BTID characterId) {
    if (characterId.isValid())
        return _registeredCharacters.TryGet(characterId);
    _log->LogError("Actor Ids cannot be null or empty.");
    return nullptr;
}

Ref<CharacterInstance> CharacterInstanceManager::PrimaryOf(BTID characterId) const {
    const CharacterInstanceData* data = _registeredCharacters.TryGet(characterId);
    return data ? data->primaryInstance : nullptr;
}

Ref<CharacterInstance> CharacterInstanceManager::ChooseInScene(BTID actorId, const CharacterInstanceData& data,
                                                               Scene scene) const {
    // Filtered in a copy, so that the registered list stays whole.
    Instances matches = data.instances;
    std::erase_if(matches, [scene](const Ref<CharacterInstance>& instance) {
        return !instance || instance->sceneObject().scene() != scene;
    });
    if (matches.empty()) {
        _log->LogFormat(LogLevel::Error, "Could not find any secondary actors with ID {0} in scene {1}.", actorId,
                        scene.name());
        return nullptr;
    }
    // The primary wins if it is in the scene; otherwise the earliest registered match does. With A
    // in one scene, B and C in another and A primary, asking for the second scene returns B, with
    // a warning.
    if (Lists(matches, data.primaryInstance))
        return data.primaryInstance;
    if (matches.size() > 1) {
        _log->LogWarning(Format("Found multiple secondary actors with ID {0} in scene {1}. Make sure you have "
                                "indicated which actor is the primary actor.",
                                actorId, scene.name()),
                         matches.front().Get());
    }
    return matches.front();
}

void CharacterInstanceManager::ForgetDespawned(BTID characterId) {
    CharacterInstanceData* data = _registeredCharacters.TryGet(characterId);
    // Loops because `Remove` promotes the next instance, which may be despawned too: with A, B and
    // C listed and A and B despawned, A goes, B is promoted and goes, and C remains as primary.
    // Each pass shortens the list, so the loop ends.
    while (data && data->primaryInstance && Lists(_despawned, data->primaryInstance))
        data->Remove(*data->primaryInstance);
}

} // namespace BrindleTools
