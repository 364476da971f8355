#pragma once

#include "engine/assets/Asset.h"
#include "framework/state/Saveable.h"
#include "game/world/utility/ObservableData.h"

namespace Engine {
class Sprite;
}

namespace Tarn {

/// Defines a currency.
class CurrencyData final : public Asset {
    REFLECTED(CurrencyData, Asset);

public:
    std::string nameId;
    int startingValue = 0;
    Ref<Sprite> uiSprite;
    /// The name of its icon inside a text.
    std::string tmpSpriteName;
};

/// How much the player has of one currency. It is its own saved record.
class CurrencyItem final : public Object, public ISaveableData {
    REFLECTED(CurrencyItem, Object, ISaveableData);

public:
    /// Gets the amount before and after: `{this, &CurrencyBar::OnChanged}`.
    using Listener = Action<const std::int64_t&, const std::int64_t&>;

    /// Empty for a currency that only a save knows.
    Ref<CurrencyData> config;

    CurrencyItem() = default;
    explicit CurrencyItem(CurrencyData& data);

    const std::string& nameId() const { return _configId; }
    std::int64_t value() const { return _data; }
    std::string GetDisplayString() const { return std::to_string(value()); }

    /// The amount stops at 0.
    void AddDelta(std::int64_t delta);
    void LoadFromSave(const CurrencyItem& other) { _data.setValue(other.value()); }

    void RegisterOnChanged(Listener listener) { _data.onChanged.Add(std::move(listener)); }
    void UnregisterOnChanged(const Listener& listener) { _data.onChanged.Remove(listener); }

    std::string key() const override { return "currency"; }
    const Type& injectionType() const override;

private:
    static std::int64_t ClampValue(std::int64_t value) { return value < 0 ? 0 : value; }

    std::string _configId;
    LongData _data;
};

} // namespace Tarn
