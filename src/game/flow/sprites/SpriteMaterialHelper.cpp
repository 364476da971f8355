/*
 * Changes a sprite's look through a block of shader properties that is kept here and written to
 * the renderer as a whole. Each public setter leads to `EnsureInitialized`, then changes its own
 * entries and ends in `Apply`. That order matters, because `EnsureInitialized` may replace the
 * block and would discard entries written before it. Tint and colour shift share one colour entry,
 * so the last one written counts for both.
 */
#include "game/flow/sprites/SpriteMaterialHelper.h"

#include "engine/render/SpriteRenderer.h"

namespace Tarn {

DESCRIBE(SpriteMaterialHelperSettings) {
    using C = SpriteMaterialHelperSettings;
    type.PublicField("ghostValidColor", &C::ghostValidColor).PublicField("ghostInvalidColor", &C::ghostInvalidColor);
    type.PublicField("outlineSelected", &C::outlineSelected);
    type.PublicField("outlineHoverSuccess", &C::outlineHoverSuccess).PublicField("sickColor", &C::sickColor);
}

DESCRIBE(SpriteMaterialHelper) {
    type.Field("_settings", &SpriteMaterialHelper::_settings);
}

void SpriteMaterialHelper::SetTintColor(Color color) {
    EnsureInitialized();
    WriteTint(color);
}

void SpriteMaterialHelper::SetDefaultColor() {
    EnsureInitialized();
    WriteTint(_originalColor);
}

void SpriteMaterialHelper::SetDirtyAmount(float amount) {
    EnsureInitialized();
    // An amount of 1.5 is stored as 1, and a negative one as 0.
    _materialPropertyBlock.SetFloat(FLOAT_DIRTY_AMOUNT, Math::Clamp01(amount));
    Apply();
}

void SpriteMaterialHelper::SetSickAmount(float amount) {
    if (amount > 0)
        SetColorShift(_settings->sickColor);
    else
        ResetColorShift();
}

void SpriteMaterialHelper::SetColorShift(Color color) {
    EnsureInitialized();
    _materialPropertyBlock.SetFloat(FLOAT_ENABLE_COLOR_SHIFT, 1);
    // The shift puts its colour where the tint has its own, so the tint is switched off.
    _materialPropertyBlock.SetFloat(FLOAT_ENABLE_TINT, 0);
    _materialPropertyBlock.SetColor(COLOR_TINT_COLOR, color);
    Apply();
}

void SpriteMaterialHelper::ResetColorShift() {
    EnsureInitialized();
    // `WriteTint` leaves this switch alone, so it is cleared here first. The tint then returns to
    // the original colour, which also ends a ghost tint.
    _materialPropertyBlock.SetFloat(FLOAT_ENABLE_COLOR_SHIFT, 0);
    WriteTint(_originalColor);
}

void SpriteMaterialHelper::EnableHovered(bool enable) {
    // Both states are remembered, so when a hover ends the outline of a selection comes back.
    _isHovered = enable;
    WriteOutline();
}

void SpriteMaterialHelper::EnableSelected(bool enable) {
    _isSelected = enable;
    WriteOutline();
}

void SpriteMaterialHelper::EnsureInitialized() {
    // The missing renderer doubles as the mark of the first use.
    const bool isFirstUse = !_spriteRenderer;
    if (isFirstUse)
        _spriteRenderer = GetComponent<SpriteRenderer>();

    const Sprite* sprite = _spriteRenderer->sprite();
    // A sprite on another texture makes the block be read from the renderer again. Values set
    // earlier were handed over by `Apply`, so the renderer has had them. After the first use, a
    // missing sprite changes nothing.
    if (isFirstUse || (sprite && sprite->texture() != _lastKnownTexture.Get())) {
        _lastKnownTexture = sprite ? sprite->texture() : nullptr;
        _materialPropertyBlock = _spriteRenderer->properties();
    }
    if (isFirstUse) {
        // Taken before the first tint is written. If the renderer's colour changes later,
        // `SetDefaultColor` still restores this one.
        _originalColor = _spriteRenderer->color();
        WriteTint(_originalColor);
    }
}

void SpriteMaterialHelper::WriteTint(Color color) {
    _materialPropertyBlock.SetFloat(FLOAT_ENABLE_TINT, 1);
    _materialPropertyBlock.SetColor(COLOR_TINT_COLOR, color);
    Apply();
}

void SpriteMaterialHelper::WriteOutline() {
    EnsureInitialized();
    const bool isOutlined = _isHovered || _isSelected;
    Color color = Color::clear;
    if (isOutlined)
        color = _isHovered ? _settings->outlineHoverSuccess : _settings->outlineSelected;
    // Both switches always change together, and the colour goes back to clear when the outline
    // ends.
    _materialPropertyBlock.SetFloat(FLOAT_OUTLINE_ENABLE, isOutlined ? 1 : 0);
    _materialPropertyBlock.SetFloat(FLOAT_OUTLINE_ENABLE_2, isOutlined ? 1 : 0);
    _materialPropertyBlock.SetColor(COLOR_OUTLINE_COLOR, color);
    Apply();
}

void SpriteMaterialHelper::Apply() {
    _spriteRenderer->setProperties(_materialPropertyBlock);
}

} // namespace Tarn
