#pragma once

#include "engine/core/Action.h"
#include "framework/Prelude.h"

#include <string>

namespace Engine {
class AudioClip;
class Sprite;
class Texture;
} // namespace Engine

namespace BrindleTools {

class AudioLocalizationPackage;
class ImageLocalizationPackage;
class SpriteLocalizationPackage;
class TextLocalizationPackage;

/// What a localization reference stores. Content writes it as "PACKAGE#id".
class LocalizationReferenceBase {
    REFLECTED(LocalizationReferenceBase);

public:
    LocalizationReferenceBase() = default;
    LocalizationReferenceBase(std::string packageCode, std::string localizationId)
        : _packageCode(std::move(packageCode)), _localizationId(std::move(localizationId)) {}

    const std::string& packageCode() const { return _packageCode; }
    const std::string& localizationId() const { return _localizationId; }
    /// Whether it names anything.
    bool isSet() const;

    bool operator==(const LocalizationReferenceBase&) const = default;

private:
    std::string _packageCode;
    std::string _localizationId;
};

/// Names one localized value, and fetches it in the text language. One that is not set, or whose package is missing,
/// gives the empty value. A move carries its cache and its links along; a copy has neither.
template <class TLocalizationPackage, class TLocalization>
class LocalizationReference : public LocalizationReferenceBase {
public:
    using Callback = Action<const TLocalization&>;

    using LocalizationReferenceBase::LocalizationReferenceBase;
    LocalizationReference() = default;
    LocalizationReference(const LocalizationReference& other) : LocalizationReferenceBase(other) {}
    LocalizationReference(LocalizationReference&&) noexcept = default;
    LocalizationReference& operator=(const LocalizationReference& other) {
        return *this = LocalizationReference(other);
    }
    LocalizationReference& operator=(LocalizationReference&&) noexcept = default;

    /// Answers once, perhaps in a later frame, also when the reference is gone by then.
    void GetValue(Callback onLocalizationLoaded) const;
    /// Loads the package on the spot if need be.
    TLocalization GetValue() const;

    /// Fetches the value into `cachedValue`, where it stays until the next call, whatever the language.
    void Cache();
    bool isCached() const;
    TLocalization cachedValue() const;

    /// Has `linkedCallback` receive the value after each change of the text language, once for every link there is.
    void Link(const Callback& linkedCallback);
    void Unlink(const Callback& onLanguageChanged);

private:
    class State;

    State& state();

    Own<State> _state;
};

extern template class LocalizationReference<TextLocalizationPackage, std::string>;
extern template class LocalizationReference<AudioLocalizationPackage, Ref<AudioClip>>;
extern template class LocalizationReference<ImageLocalizationPackage, Ref<Texture>>;
extern template class LocalizationReference<SpriteLocalizationPackage, Ref<Sprite>>;

class TextLocalizationReference : public LocalizationReference<TextLocalizationPackage, std::string> {
    REFLECTED(TextLocalizationReference, LocalizationReferenceBase);

public:
    using LocalizationReference::LocalizationReference;

    /// The one place for whatever has to be done to every localized text before it is shown.
    static std::string ProcessForDisplay(std::string rawLocalization) { return rawLocalization; }
};

class AudioLocalizationReference : public LocalizationReference<AudioLocalizationPackage, Ref<AudioClip>> {
    REFLECTED(AudioLocalizationReference, LocalizationReferenceBase);

public:
    using LocalizationReference::LocalizationReference;
};

class ImageLocalizationReference : public LocalizationReference<ImageLocalizationPackage, Ref<Texture>> {
    REFLECTED(ImageLocalizationReference, LocalizationReferenceBase);

public:
    using LocalizationReference::LocalizationReference;
};

class SpriteLocalizationReference : public LocalizationReference<SpriteLocalizationPackage, Ref<Sprite>> {
    REFLECTED(SpriteLocalizationReference, LocalizationReferenceBase);

public:
    using LocalizationReference::LocalizationReference;
};

} // namespace BrindleTools
