/*
 * Turns a package code and an id into a localized text, audio clip, texture or sprite. Content is
 * checked as it is read: the short form loads the package and looks for the id. At run time a
 * value is fetched through the localization service, either on the spot or with a callback.
 * Caching and linking use the callback route with a `State` object as receiver, which exists from
 * the first `Cache` or `Link` on. A language change reaches that object, which fetches again and
 * passes the result to the linked callbacks.
 */
#include "framework/dialogue/LocalizationReference.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ContentIndex.h"
#include "engine/assets/Serialization.h"
#include "engine/core/Strings.h"
#include "framework/dialogue/LocalizationHelper.h"
#include "framework/dialogue/LocalizationPackage.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/LocalizationService.h"
#include "framework/instancing/RunningGame.h"
#include "framework/runtime/ActionHelper.h"

namespace BrindleTools {
namespace {

/// Null, with an error, when there is none.
ILocalizationService* RequireService() {
    ILocalizationService* service = RunningGame::FindService<ILocalizationService>().Get();
    if (!service)
        Log::Error("Cannot set up a localization reference: The LocalizationService is not yet set up!");
    return service;
}

/// Reads "PACKAGE#id", which must exist.
template <class Reference, class Package>
void ReadShortForm(Reference& reference, const Json& json, FieldReader& reader) {
    // JSON null resets the reference to unset. Anything else that is not a string is read field by
    // field, so content may use the long form too.
    if (json.isNull()) {
        reference = {};
        return;
    }
    if (!json.isString())
        return reader.ReadFields(json, Instance::Of(reference));

    // "MENU#start" gives the code "MENU" and the id "start". The code alone does not name an
    // asset: the address also depends on the package type, so one code can serve text and audio.
    const auto [code, id] = SplitKey(json.AsString());
    const std::string address = LocalizationHelper::GetPackageAssetAddress<Package>(code);
    const auto* package = Assets::Load<Package>(address);
    if (!package) {
        RepeatFaultOf(address);
        reader.Fail(Format("{0} leads nowhere: there is no {1} \"{2}\"", json, TypeOf<Package>().name(), code));
    }
    if (!package->HasLocalizationEntry(id))
        reader.Fail(Format("{0} leads nowhere: the package holds no \"{1}\"", json, id));
    reference = Reference(std::string(code), std::string(id));
}

} // namespace

DESCRIBE(LocalizationReferenceBase) {
    type.Field("_packageCode", &LocalizationReferenceBase::_packageCode);
    type.Field("_localizationId", &LocalizationReferenceBase::_localizationId);
}

// The two halves are tested differently: an id of only spaces counts as unset, while the code
// merely has to be non-empty.
bool LocalizationReferenceBase::isSet() const {
    return !_packageCode.empty() && !Strings::IsBlank(_localizationId);
}

/// What callbacks point at, so that it stays where it is when its reference moves.
template <class TPackage, class TValue>
class LocalizationReference<TPackage, TValue>::State final : public Object {
    REFLECTED_TEMPLATE(State, Object) {}

public:
    // Copying the reference takes its code and id only, so `source` starts without a state of its
    // own and the two do not nest.
    explicit State(const LocalizationReference& reference) : source(reference) {}

    void Store(const TValue& value) { cached = value; }
    void Deliver(const TValue& value) { linkedCallbacks.Fire(value); }
    // The language passed in is not needed. The fetch goes through `source`, because the reference
    // that made this state may have moved since.
    void OnLanguageChanged(const std::string&) { source.GetValue({this, &State::Deliver}); }

    LocalizationReference source;
    std::optional<TValue> cached;
    Event<const TValue&> linkedCallbacks;
};

template <class TPackage, class TValue>
void LocalizationReference<TPackage, TValue>::GetValue(Callback onLocalizationLoaded) const {
    // Captured by value, since the answer may come after the caller's callback object is gone.
    const auto deliver = [onLocalizationLoaded](const TValue& value) {
        ActionHelper::FireAction(onLocalizationLoaded, value);
    };
    // An unset reference skips the service, so it yields the empty value without logging an error.
    ILocalizationService* service = isSet() ? RequireService() : nullptr;
    if (!service)
        return deliver({});
    // The id is copied into the callback and `this` is not captured, so the reference may be
    // destroyed before the package arrives.
    service->LoadLocalizationPackage<TPackage>(packageCode(), [id = localizationId(), deliver](TPackage* package) {
        if (package)
            package->GetLocalizationAssetAsync(id, deliver);
        else
            deliver({});
    });
}

template <class TPackage, class TValue>
TValue LocalizationReference<TPackage, TValue>::GetValue() const {
    ILocalizationService* service = isSet() ? RequireService() : nullptr;
    // Each step passes null on to the next, so an unset reference, no service and no package all
    // end in `TValue{}`.
    const TPackage* package = service ? service->LoadLocalizationPackageNow<TPackage>(packageCode()) : nullptr;
    return package ? package->GetLocalizationAsset(localizationId()) : TValue{};
}

template <class TPackage, class TValue>
void LocalizationReference<TPackage, TValue>::Cache() {
    // The receiver is the state, not the reference, whose address may change before the answer
    // comes. Until then an earlier cached value stays readable.
    GetValue({&state(), &State::Store});
}

template <class TPackage, class TValue>
bool LocalizationReference<TPackage, TValue>::isCached() const {
    // True for an empty result as well: caching an unset reference stores `TValue{}`, and that
    // counts as cached.
    return _state && _state->cached;
}

template <class TPackage, class TValue>
TValue LocalizationReference<TPackage, TValue>::cachedValue() const {
    return isCached() ? *_state->cached : TValue{};
}

template <class TPackage, class TValue>
void LocalizationReference<TPackage, TValue>::Link(const Callback& linkedCallback) {
    // A callback is linked at most once. The call to `state()` also creates `_state`, which the
    // lines below dereference.
    if (!linkedCallback || state().linkedCallbacks.Contains(linkedCallback))
        return;
    if (ILocalizationService* service = RequireService()) {
        _state->linkedCallbacks.Add(linkedCallback);
        // One subscription is added per linked callback, and `Unlink` takes one off again; keep
        // the two in step.
        service->onTextLanguageChanged.Add(_state.Get(), &State::OnLanguageChanged);
    }
}

template <class TPackage, class TValue>
void LocalizationReference<TPackage, TValue>::Unlink(const Callback& onLanguageChanged) {
    // While the program quits, the service may go before those who are linked to it.
    if (!_state || !_state->linkedCallbacks.Contains(onLanguageChanged) || !Game::doesInstanceExist())
        return;
    if (ILocalizationService* service = RequireService()) {
        _state->linkedCallbacks.Remove(onLanguageChanged);
        service->onTextLanguageChanged.Remove(_state.Get(), &State::OnLanguageChanged);
    }
}

template <class TPackage, class TValue>
auto LocalizationReference<TPackage, TValue>::state() -> State& {
    if (!_state)
        _state = Make<State>(*this);
    return *_state;
}

// The member templates are defined only in this file and the header declares these instances
// extern. A new kind of value needs a line in both places.
template class LocalizationReference<TextLocalizationPackage, std::string>;
template class LocalizationReference<AudioLocalizationPackage, Ref<AudioClip>>;
template class LocalizationReference<ImageLocalizationPackage, Ref<Texture>>;
template class LocalizationReference<SpriteLocalizationPackage, Ref<Sprite>>;

// The short form is registered per concrete class, because the reader needs both the reference
// type to build and the package type to load.
DESCRIBE(TextLocalizationReference) {
    type.Attribute(ShortForm(&ReadShortForm<TextLocalizationReference, TextLocalizationPackage>));
}

DESCRIBE(AudioLocalizationReference) {
    type.Attribute(ShortForm(&ReadShortForm<AudioLocalizationReference, AudioLocalizationPackage>));
}

DESCRIBE(ImageLocalizationReference) {
    type.Attribute(ShortForm(&ReadShortForm<ImageLocalizationReference, ImageLocalizationPackage>));
}

DESCRIBE(SpriteLocalizationReference) {
    type.Attribute(ShortForm(&ReadShortForm<SpriteLocalizationReference, SpriteLocalizationPackage>));
}

} // namespace BrindleTools
