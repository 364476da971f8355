#pragma once

#include "audio/content/AudioRTPC.h"

#include <span>

namespace Engine {
class FieldReader;
class Json;
} // namespace Engine

namespace Murmel {

class AudioRTPCAsset;

enum class TermType { Constant, RTPC, RTPCAsset, Multiply, Sum, Subtraction, Max, Min, None };

/// Something that gives a parameter its value.
class IAudioRTPCValue {
public:
    virtual ~IAudioRTPCValue() = default;

    virtual YAxisType yAxis() const = 0;
    virtual void setYAxis(YAxisType yType) = 0;
    virtual AudioRTPCY GetValue(IAudioRTPCXProvider& xProvider) const = 0;
};

/// A formula for one parameter: a constant, a curve, a shared asset, or arithmetic over further terms.
class AudioRTPCTerm {
    REFLECTED(AudioRTPCTerm);

public:
    AudioRTPCTerm() : AudioRTPCTerm(TermType::None, YAxisType::Volume) {}
    /// A constant is the axis's default unless it is given.
    AudioRTPCTerm(TermType termType, YAxisType yAxisType, std::optional<float> constantValue = {},
                  AudioRTPCAsset* asset = nullptr);

    /// A deep copy for another parameter. It leaves out the assets that are not for that one.
    static AudioRTPCTerm Clone(const AudioRTPCTerm& sourceTerm, YAxisType newYAxis);

    TermType type() const { return _type; }
    YAxisType yAxis() const { return _yAxis; }
    /// Null when the term is of another kind.
    template <class T>
    T* value() const {
        return _value.As<T>();
    }

    /// False for no term, and for a constant that leaves the sound as it is.
    bool isActive() const;
    /// Arithmetic is not clamped. No term logs an error and gives the default.
    AudioRTPCY GetValue(IAudioRTPCXProvider& xProvider) const;

    void ChangeYAxis(YAxisType yType);
    /// Starts afresh.
    void ChangeType(TermType termType) { *this = {termType, _yAxis}; }

private:
    static void Read(AudioRTPCTerm& term, const Json& json, FieldReader& reader);
    void ReadCurve(const Json& json, FieldReader& reader);
    void ReadArithmetic(const Json& json, FieldReader& reader);

    TermType _type;
    YAxisType _yAxis;
    Own<IAudioRTPCValue> _value;
};

/// What the four kinds of value share.
class AudioRTPCValue : public Object, public IAudioRTPCValue {
    REFLECTED(AudioRTPCValue, Object, IAudioRTPCValue);

public:
    YAxisType yAxis() const final { return _yAxis; }
    void setYAxis(YAxisType yType) override { _yAxis = yType; }

protected:
    explicit AudioRTPCValue(YAxisType yType) : _yAxis(yType) {}

private:
    YAxisType _yAxis;
};

class AudioRTPCConstant final : public AudioRTPCValue {
    REFLECTED(AudioRTPCConstant, AudioRTPCValue);

public:
    explicit AudioRTPCConstant(YAxisType yType = {}, float val = 1) : AudioRTPCValue(yType) { ChangeValue(val); }

    float constantValue() const { return _constantValue; }
    /// Clamped for its axis.
    void ChangeValue(float val) { _constantValue = AudioRTPC::ClampYValue(yAxis(), val); }

    AudioRTPCY GetValue(IAudioRTPCXProvider& /*xProvider*/) const override { return {yAxis(), _constantValue}; }

private:
    float _constantValue = 1;
};

/// One curve. It gives the default when the provider lacks its input.
class AudioRTPCSingle final : public AudioRTPCValue {
    REFLECTED(AudioRTPCSingle, AudioRTPCValue);

public:
    explicit AudioRTPCSingle(XAxisType xType = {}, YAxisType yType = {}) : AudioRTPCValue(yType), _rtpc{xType, yType} {}

    const AudioRTPC& rtpc() const { return _rtpc; }
    void ChangeRTPC(XAxisType xType, YAxisType yType, const Curve& curve) { _rtpc = {xType, yType, curve}; }

    void setYAxis(YAxisType yType) override;
    AudioRTPCY GetValue(IAudioRTPCXProvider& xProvider) const override;

private:
    AudioRTPC _rtpc;
};

/// Arithmetic over those of its terms that are for its own parameter.
class AudioRTPCSubTerms final : public AudioRTPCValue {
    REFLECTED(AudioRTPCSubTerms, AudioRTPCValue);

public:
    /// It begins with two curves.
    explicit AudioRTPCSubTerms(TermType termType = TermType::Multiply, YAxisType yType = {});

    std::span<const AudioRTPCTerm> subTerms() const { return _subTerms; }
    void ChangeSubTerms(TermType termType, YAxisType yType, std::vector<AudioRTPCTerm> subTerms);

    void setYAxis(YAxisType yType) override;
    AudioRTPCY GetValue(IAudioRTPCXProvider& xProvider) const override;

private:
    float Fold(IAudioRTPCXProvider& xProvider, float start, float (*combine)(float, float)) const;
    float Subtract(IAudioRTPCXProvider& xProvider) const;

    TermType _type;
    std::vector<AudioRTPCTerm> _subTerms;
};

/// Refers to a shared term. Without one it gives the default.
class AudioRTPCAssetWrapper final : public AudioRTPCValue {
    REFLECTED(AudioRTPCAssetWrapper, AudioRTPCValue);

public:
    explicit AudioRTPCAssetWrapper(YAxisType yType = {}, AudioRTPCAsset* asset = nullptr);

    AudioRTPCAsset* asset() const { return _asset.Get(); }
    /// An asset for another parameter is ignored.
    void AssignAsset(AudioRTPCAsset* asset);

    void setYAxis(YAxisType yType) override;
    AudioRTPCY GetValue(IAudioRTPCXProvider& xProvider) const override;

private:
    friend class AudioRTPCTerm;

    Ref<AudioRTPCAsset> _asset;
};

/// A term that many cues share.
class AudioRTPCAsset final : public AudioAsset, public IAudioRTPCValue {
    REFLECTED(AudioRTPCAsset, AudioAsset, IAudioRTPCValue);

public:
    AudioRTPCTerm rtpc{TermType::RTPC, YAxisType::Volume};

    /// Whether there is no term, or it lacks an asset anywhere.
    static bool CheckNullRTPCAsset(const AudioRTPCTerm& term);

    YAxisType yAxis() const override { return _yAxis; }
    void setYAxis(YAxisType yType) override { _yAxis = yType; }
    AudioRTPCY GetValue(IAudioRTPCXProvider& xProvider) const override;

    /// Empties, with an error, whatever in `term` refers to this asset.
    void ValidateRTPCFile(const AudioRTPCTerm& term);
    void PasteTermToRTPCAsset(const AudioRTPCTerm& term) { rtpc = AudioRTPCTerm::Clone(term, _yAxis); }

private:
    void OnEnable() override;

    YAxisType _yAxis = YAxisType::Volume;
    /// Breaks a circle of assets that refer to each other.
    mutable bool _isEvaluating = false;
};

} // namespace Murmel
