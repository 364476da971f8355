/*
 * Changes a currency's balance, lists the fields for reflection, and names InventoryManager as the
 * type its saved record belongs to.
 */
#include "game/world/inventory/CurrencyItem.h"

#include "engine/render/Sprite.h"
#include "game/world/inventory/InventoryManager.h"

namespace Tarn {

DESCRIBE(CurrencyData) {
    type.PublicField("nameId", &CurrencyData::nameId).PublicField("startingValue", &CurrencyData::startingValue);
    type.PublicField("uiSprite", &CurrencyData::uiSprite).PublicField("tmpSpriteName", &CurrencyData::tmpSpriteName);
}

DESCRIBE(CurrencyItem) {
    type.Field("_configId", &CurrencyItem::_configId).Field("_data", &CurrencyItem::_data);
}

CurrencyItem::CurrencyItem(CurrencyData& data) : config(data), _configId(data.nameId), _data(data.startingValue) {}

void CurrencyItem::AddDelta(std::int64_t delta) {
    // A balance of 30 with a delta of -50 ends at 0, and a sum past the 64-bit range stays at the
    // limit instead of wrapping.
    _data.setValue(ClampValue(Math::SaturatingAdd(value(), delta)));
}

const Type& CurrencyItem::injectionType() const {
    return TypeOf<InventoryManager>();
}

} // namespace Tarn
