#pragma once

#include "engine/scene/Component.h"
#include "framework/social/SocialTypes.h"
#include "uitools/Prelude.h"

namespace Engine {
class Canvas;
class RawImage;
class Text;
class Texture;
} // namespace Engine

namespace BT::Packages::UITools {

/// A user's name and picture, on a canvas that is hidden while there is no user or no picture.
class UserDisplay final : public Component {
    REFLECTED(UserDisplay, Component);

public:
    /// Null for none.
    void UpdateForUser(GameLocalUser* user);

private:
    void Awake();
    void OnImageLoaded(Ref<Texture> picture);
    void SetLoading(bool isLoading);
    Canvas& canvas() const;

    Ref<RawImage> _userImage;
    Ref<Text> _userName;
    Ref<SceneObject> _loadingAnim;
    bool _startedLoad = false;
};

} // namespace BT::Packages::UITools
