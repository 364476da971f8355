#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Engine {

/// Data that content authors and many objects share. The catalogue owns those that come from files, one object for
/// each, until shutdown. Those made at run time have an `Own`, or come from `Assets::Create`.
class Asset : public Object {
    REFLECTED(Asset, Object);

public:
    /// Its file's name without folder and endings, or its name inside that file.
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    /// Its catalogue key; empty for an asset made at run time.
    const std::string& key() const { return _key; }

    std::string ToString() const override { return _name; }

protected:
    /// Once its fields are read and everything that it refers to is loaded; also for one made or copied at run time.
    virtual void OnEnable() {}
    /// As it is destroyed, which for the catalogue's is at shutdown.
    virtual void OnDisable() {}
    /// Drops pixels, samples and the like. The asset stays usable, and loads them again when it needs them.
    virtual void ReleaseData() {}

    /// Spares the data from the next `Assets::UnloadUnused`. For the code that draws or plays the asset.
    void MarkUsed() const { _isUsed = true; }

    void TearDown() override;

private:
    friend class Catalogue;

    std::string _name;
    std::string _key;
    bool _isEnabled = false;
    mutable bool _isUsed = false;
};

/// A file as it stands.
class TextAsset final : public Asset {
    REFLECTED(TextAsset, Asset);

public:
    explicit TextAsset(std::string text = {}) : _text(std::move(text)) {}

    const std::string& text() const { return _text; }

private:
    std::string _text;
};

} // namespace Engine
