#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Engine {
class Camera;
class ParticleSystem;
class Texture;
} // namespace Engine

namespace Tarn {

/// One picture of a sequence.
class CymaticsImageData final : public Asset {
    REFLECTED(CymaticsImageData, Asset);

public:
    Ref<Texture> image;
    /// The seconds that each fade takes.
    float transitionSpeed = 0.25F;
    float horizontalAnchor = 0.5F;
};

/// Draws a picture out of particles, which gather and scatter while the camera drifts.
class ParticleImage final : public Component {
    REFLECTED(ParticleImage, Component);

public:
    /// `speed` is the fade's length in seconds; `anchor` runs from the left of the view (0) to its right (1). Without
    /// a texture only the camera moves.
    void ShowNewImage(Ref<Texture> newTexture, float speed, float anchor);
    /// Fades the present picture out first.
    void ShowNewImageTimeline(Ref<CymaticsImageData> data);
    void HideImage(float speed);
    /// Changes only at the end of a fade.
    bool IsVisible() const { return _isShowingImage; }

    void SetParticleEmissionAmount(int amount);
    void AddParticleEmissionAmount(int delta);
    int GetNumActiveParticles() const;
    float GetNumEmission() const;

private:
    void Update();

    Routine IEFadeIn(bool changesParticles);
    Routine IEFadeOut(bool changesParticles);
    Routine IETransition(Ref<Texture> texture);
    /// The scatter at which a fade-out ends.
    float widestScatter() const { return Math::Min(2 * _fadeOutTime, _maxPositionOffset); }
    void Scatter(float widest, float amount);
    void Drift(Vector3 direction, float pace);

    Ref<ParticleSystem> _particles;
    float _fadeInTime = 1;
    float _fadeOutTime = 1;
    float _maxPositionOffset = 2.5F;
    float _maxSpeedModifier = 1;
    float _imageWidth = 11;
    float _cameraSpeed = 5;
    Ref<Camera> _camera;
    float _horizAnchor = 0.5F;

    bool _isShowingImage = false;
};

} // namespace Tarn
