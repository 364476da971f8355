#pragma once

#include "engine/animation/Pose.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace Engine {

class AnimationClip;
class Animator;
class AvatarMask;

/// Lays clips over what an animator's controller plays, as a mixer of layers: input 0 is the controller, which always
/// plays beneath at its own layers' weights; each further input a clip, laid over those before with its weight and, if
/// it has one, only on what its mask lets through. While it plays, its clips move on in scaled game time, whatever
/// the animator's own update mode, each time the animator updates.
///
/// Making one gives the animator its controller afresh, so the animator starts from its first states.
class AnimationGraph final : public Object, public IPoseSource {
    REFLECTED(AnimationGraph, Object);

public:
    AnimationGraph(std::string outputName, Animator& target, int inputCount = 2);
    ~AnimationGraph() override;
    AnimationGraph(const AnimationGraph&) = delete;
    AnimationGraph& operator=(const AnimationGraph&) = delete;

    const std::string& outputName() const { return _outputName; }
    /// Until it is destroyed, or its animator is.
    bool IsValid() const;
    /// Takes its clips off the animator.
    void Destroy();

    void Play();
    void Stop() { _isPlaying = false; }
    bool IsPlaying() const { return _isPlaying; }

    int inputCount() const { return static_cast<int>(_inputs.size()); }
    /// 0 for an input out of range.
    float GetInputWeight(int input) const;
    void SetInputWeight(int input, float weight);
    /// Plays the clip from its start at that input, in place of what the input had. Ignored at input 0.
    void ConnectClip(int input, AnimationClip& clip, float weight = 0);
    /// Leaves the input empty, at weight 0.
    void Disconnect(int input);
    bool IsConnected(int input) const;
    /// Null for the clip's time of an empty input.
    const AnimationClip* GetClip(int input) const;
    double GetTime(int input) const;
    /// Keeps the mask. Null lets everything through.
    void SetLayerMask(int input, const AvatarMask* mask);

    void BlendInto(Pose& pose) override;
    void Advance(double seconds) override;

private:
    struct Input {
        Ref<AnimationClip> clip;
        Ref<const AvatarMask> mask;
        double time = 0;
        float weight = 0;
    };

    std::string _outputName;
    Ref<Animator> _target;
    std::vector<Input> _inputs;
    bool _isPlaying = false;
    bool _isDestroyed = false;
    /// The scaled game time up to which the clips have moved on.
    double _clock = 0;
};

} // namespace Engine
