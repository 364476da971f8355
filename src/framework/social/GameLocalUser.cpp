/*
 * Provides default user profiles and a local user that tracks its input devices. Profile questions
 * get placeholder answers, and authentication and friend loading simply report success. Device
 * changes from the input system arrive in OnDeviceChange and end in AddDevice or RemoveDevice,
 * which keep _devices free of nulls and duplicates and announce each change.
 */
#include "framework/social/GameLocalUser.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/social/Placeholders.h"

#include <algorithm>

namespace BrindleTools::SocialPlatforms {

DESCRIBE(GameUserProfile) {}
DESCRIBE(GameLocalUser) {}
DESCRIBE_ENUM(UserState, Online, OnlineAndAway, OnlineAndBusy, Offline, Playing);

std::string GameUserProfile::userName() const {
    // Text answers carry the note in the returned value, while answers such as isFriend have no
    // room for one and log it instead.
    return Placeholders::Note("userName");
}

std::string GameUserProfile::id() const {
    return Placeholders::Note("id");
}

std::string GameUserProfile::gameId() const {
    return Placeholders::Note("game id");
}

bool GameUserProfile::isFriend() const {
    Log::Info(Placeholders::Note("isFriend", "true"));
    return true;
}

UserState GameUserProfile::state() const {
    Log::Info(Placeholders::Note("state", "Online"));
    return UserState::Online;
}

Ref<Texture> GameUserProfile::image() {
    Log::Info(Placeholders::Note("image", "a random color"));
    // Made on the first call and kept, so the random color stays the same for this user. The
    // profile owns the texture, and callers get just a Ref.
    if (!_image)
        _image = Placeholders::MakeImage(10);
    return _image;
}

GameLocalUser::GameLocalUser() {
    // Subscribes on construction, so devices reported before that are not in _devices unless
    // someone adds them.
    Input::onDeviceChange().Add(this, &GameLocalUser::OnDeviceChange);
}

bool GameLocalUser::authenticated() const {
    Log::Info("GameLocalUser: " + Placeholders::Note("authenticated", "true"));
    return true;
}

bool GameLocalUser::underage() const {
    Log::Info("GameLocalUser: " + Placeholders::Note("underage", "false"));
    return false;
}

void GameLocalUser::LoadUserImage(Action<Ref<Texture>> callback) {
    ActionHelper::FireAction(callback, Ref<Texture>(_image));
}

void GameLocalUser::AddDevice(Ref<InputDevice> newDevice) {
    // A null or already paired device changes nothing, so listeners are not told. Adding the same
    // pad twice fires the event once.
    if (!newDevice || OwnsDevice(newDevice))
        return;
    _devices.push_back(newDevice);
    // Listeners receive the whole list as it is after the change, not the device that was added.
    ActionHelper::FireAction(onDevicePairingChanged, _devices);
}

void GameLocalUser::RemoveDevice(Ref<InputDevice> oldDevice) {
    // std::erase returns how many entries it removed; 0 means the device was not this user's, and
    // no event fires.
    if (std::erase(_devices, oldDevice) > 0)
        ActionHelper::FireAction(onDevicePairingChanged, _devices);
}

bool GameLocalUser::OwnsDevice(Ref<InputDevice> device) const {
    return std::ranges::find(_devices, device) != _devices.end();
}

void GameLocalUser::AuthenticateInternal(Action<bool> callback) {
    ActionHelper::FireAction(callback, true);
}

void GameLocalUser::AuthenticateInternal(Action<bool, std::string> callback) {
    // Same outcome as the other overload, for callers that also want an error text; there is none
    // to give here.
    ActionHelper::FireAction(callback, true, std::string());
}

void GameLocalUser::LoadFriendsInternal(Action<bool> callback) {
    ActionHelper::FireAction(callback, true);
}

void GameLocalUser::OnDeviceAttached(InputDevice& newDevice) {
    AddDevice(newDevice);
}

void GameLocalUser::OnDeviceDetached(InputDevice& oldDevice) {
    RemoveDevice(oldDevice);
}

void GameLocalUser::OnDeviceChange(InputDevice& device, DeviceChange change) {
    if (change == DeviceChange::Added)
        OnDeviceAttached(device);
    else
        OnDeviceDetached(device);
}

} // namespace BrindleTools::SocialPlatforms
