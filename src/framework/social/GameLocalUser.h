#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/social/SocialTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class InputDevice;
class Texture;
enum class DeviceChange;
} // namespace Engine

namespace BrindleTools::SocialPlatforms {

enum class UserState { Online, OnlineAndAway, OnlineAndBusy, Offline, Playing };

/// A player as the platform sees them, held in a `Shared`. The answers here only stand in for a platform's.
class GameUserProfile : public Object {
    REFLECTED(GameUserProfile, Object);

public:
    virtual std::string userName() const;
    virtual std::string id() const;
    std::string gameId() const;
    virtual bool isFriend() const;
    virtual UserState state() const;
    virtual Ref<Texture> image();

protected:
    /// Made on first use.
    Own<Texture> _image;
};

/// A player who is signed in on this device.
class GameLocalUser : public GameUserProfile {
    REFLECTED(GameLocalUser, GameUserProfile);

public:
    using Devices = std::vector<Ref<InputDevice>>;

    Event<const Devices&> onDevicePairingChanged;

    GameLocalUser();

    virtual bool authenticated() const;
    virtual bool underage() const;
    /// Two objects with the same one are the same user. It is the same in every run.
    virtual int localID() const { return 0; }
    const std::vector<Shared<GameUserProfile>>& friends() const { return _friends; }

    void Authenticate(Action<bool> callback) { AuthenticateInternal(std::move(callback)); }
    /// Also answers with a message.
    void Authenticate(Action<bool, std::string> callback) { AuthenticateInternal(std::move(callback)); }
    void LoadFriends(Action<bool> callback) { LoadFriendsInternal(std::move(callback)); }
    virtual void LoadUserImage(Action<Ref<Texture>> callback);

    /// Those that have been plugged in since the user was made, unless a platform pairs them otherwise.
    const Devices& devices() const { return _devices; }
    void AddDevice(Ref<InputDevice> newDevice);
    void RemoveDevice(Ref<InputDevice> oldDevice);
    bool OwnsDevice(Ref<InputDevice> device) const;

protected:
    virtual void AuthenticateInternal(Action<bool> callback);
    virtual void AuthenticateInternal(Action<bool, std::string> callback);
    virtual void LoadFriendsInternal(Action<bool> callback);
    virtual void OnDeviceAttached(InputDevice& newDevice);
    virtual void OnDeviceDetached(InputDevice& oldDevice);

    std::vector<Shared<GameUserProfile>> _friends;

private:
    void OnDeviceChange(InputDevice& device, DeviceChange change);

    Devices _devices;
};

/// None for no user.
inline std::optional<int> LocalIdOf(const GameLocalUser* user) {
    return user ? std::optional(user->localID()) : std::nullopt;
}

} // namespace BrindleTools::SocialPlatforms
