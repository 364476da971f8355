/*
 * Declares a component that changes how one sprite is drawn, and the asset that holds the colours
 * for it. The effects can be combined, as each setter changes only its own entries in a shared
 * block. The ghost colours, a sickness above 0 and a visible outline read `_settings`, so it must
 * be set before they are used; dirt and a tint with a given colour do without it.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Properties.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Engine {
class SpriteRenderer;
} // namespace Engine

namespace Tarn {

// Colours kept in an asset, so that many helpers can refer to the same set.
class SpriteMaterialHelperSettings final : public Asset {
    REFLECTED(SpriteMaterialHelperSettings, Asset);

public:
    // Until content sets them, the ghost and outline colours are fully transparent.
    Color ghostValidColor = Color::clear;
    Color ghostInvalidColor = Color::clear;
    Color outlineSelected = Color::clear;
    Color outlineHoverSuccess = Color::clear;
    Color sickColor = Color::white;
};

/// Gives the sprite renderer of its object dirt, sickness, a tint and an outline.
class SpriteMaterialHelper final : public Component {
    REFLECTED(SpriteMaterialHelper, Component);

public:
    // These names have to match the properties of the sprite's shader exactly.
    static constexpr PropertyId FLOAT_DIRTY_AMOUNT{"_DirtyAmount"};
    static constexpr PropertyId FLOAT_OUTLINE_ENABLE{"_Enable_Outline"};
    static constexpr PropertyId FLOAT_OUTLINE_ENABLE_2{"_Alpha_Outline"};
    static constexpr PropertyId COLOR_OUTLINE_COLOR{"_OutlineColor"};
    static constexpr PropertyId COLOR_TINT_COLOR{"_TintColor"};
    static constexpr PropertyId FLOAT_ENABLE_TINT{"_Enable_Tint"};
    static constexpr PropertyId FLOAT_ENABLE_COLOR_SHIFT{"_EnableColorShift"};

    void SetTintColor(Color color);
    // Goes back to the colour that the renderer had at the first use of this helper.
    void SetDefaultColor();
    void SetGhostValid() { SetTintColor(_settings->ghostValidColor); }
    void SetGhostInvalid() { SetTintColor(_settings->ghostInvalidColor); }

    void SetDirtyAmount(float amount);
    /// Any amount above 0 gives the full colour.
    void SetSickAmount(float amount);
    void SetPolluted(bool isPolluted) { SetSickAmount(isPolluted ? 1 : 0); }
    void SetColorShift(Color color);
    // Also sets the tint back to the original colour.
    void ResetColorShift();

    /// The outline of a hover wins over that of a selection.
    void EnableHovered(bool enable);
    void EnableSelected(bool enable);

private:
    // Must run before the block is changed. The private writers below, except `WriteOutline`,
    // leave that to their callers.
    void EnsureInitialized();
    void WriteTint(Color color);
    void WriteOutline();
    void Apply();

    Ref<SpriteMaterialHelperSettings> _settings;

    Ref<SpriteRenderer> _spriteRenderer;
    // A working copy: a change shows only after `Apply`.
    Properties _materialPropertyBlock;
    Color _originalColor;
    // Compared with the current sprite's texture to notice when the block has to be read again.
    Ref<Texture> _lastKnownTexture;
    bool _isSelected = false;
    bool _isHovered = false;
};

} // namespace Tarn
