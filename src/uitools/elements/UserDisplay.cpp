/*
 * Shows a user's name and picture on a canvas. UpdateForUser shows the name and a loading sign at
 * once, and OnImageLoaded swaps the sign for the picture when it arrives.
 */
#include "uitools/elements/UserDisplay.h"

#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/social/GameLocalUser.h"

namespace BT::Packages::UITools {

DESCRIBE(UserDisplay) {
    type.Attribute(RequiresComponent{&TypeOf<Canvas>()})
        .Field("_userImage", &UserDisplay::_userImage)
        .Field("_userName", &UserDisplay::_userName)
        .Field("_loadingAnim", &UserDisplay::_loadingAnim)
        .Method("UpdateForUser", &UserDisplay::UpdateForUser, "user");
}

void UserDisplay::UpdateForUser(GameLocalUser* user) {
    // Tells Awake, should it run after this call, not to hide the canvas again.
    _startedLoad = true;
    canvas().setEnabled(user != nullptr);
    if (!user)
        return;
    // Comes before the request, so that a callback arriving at once still leaves the loading state
    // off.
    SetLoading(true);
    if (_userName)
        _userName->setText(user->userName());
    user->LoadUserImage({this, &UserDisplay::OnImageLoaded});
}

void UserDisplay::Awake() {
    if (!_startedLoad)
        canvas().setEnabled(false);
}

void UserDisplay::OnImageLoaded(Ref<Texture> picture) {
    // Without a picture the whole canvas goes, name included.
    if (!picture)
        return canvas().setEnabled(false);
    _userImage->setTexture(picture.Get());
    SetLoading(false);
}

void UserDisplay::SetLoading(bool isLoading) {
    if (_loadingAnim)
        _loadingAnim->SetActive(isLoading);
    _userImage->setEnabled(!isLoading);
}

Canvas& UserDisplay::canvas() const {
    return *GetComponent<Canvas>();
}

} // namespace BT::Packages::UITools
