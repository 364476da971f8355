/*
 * Evaluates formula trees that turn inputs such as distance into one parameter of a voice, and
 * reads them from JSON. A term pairs its type with an owned value object of the matching kind;
 * evaluation passes the input provider down through these objects until a constant or a curve
 * answers. The axis is stored in the term, in its value and, for a curve, in the curve as well, so
 * a change of axis has to travel down the whole tree. Shared assets hold a tree of their own,
 * which is checked when they are enabled and guarded against circular references while it is
 * evaluated.
 */
#include "audio/content/AudioRTPCTerm.h"

#include "engine/assets/Serialization.h"

namespace Murmel {
namespace {

// Depends on the order of `TermType`: the five operations must stay next to each other, with
// Multiply first and Min last.
bool IsArithmetic(TermType type) {
    return type >= TermType::Multiply && type <= TermType::Min;
}

AudioRTPCY DefaultOf(YAxisType axis) {
    return {axis, AudioRTPC::GetYDefaultValue(axis)};
}

// Reached both from a term of type None and from sub-terms whose type is not an operation.
// Evaluation carries on with the default.
AudioRTPCY ReportWrongType(YAxisType axis) {
    Log::Error("AudioRTPCSubTerms has a wrong type assigned, will return default value");
    return DefaultOf(axis);
}

} // namespace

DESCRIBE_ENUM(TermType, Constant, RTPC, RTPCAsset, Multiply, Sum, Subtraction, Max, Min, None);

DESCRIBE(AudioRTPCTerm) {
    type.Field("_type", &AudioRTPCTerm::_type).Field("_yAxis", &AudioRTPCTerm::_yAxis);
    type.Field("_value", &AudioRTPCTerm::_value).Attribute(ShortForm(&AudioRTPCTerm::Read));
}

DESCRIBE(AudioRTPCValue) {
    type.Field("_yAxis", &AudioRTPCValue::_yAxis);
}

DESCRIBE(AudioRTPCConstant) {
    type.Field("_constantValue", &AudioRTPCConstant::_constantValue);
}

DESCRIBE(AudioRTPCSingle) {
    type.Field("_rtpc", &AudioRTPCSingle::_rtpc);
}

DESCRIBE(AudioRTPCSubTerms) {
    type.Field("_type", &AudioRTPCSubTerms::_type).Field("_subTerms", &AudioRTPCSubTerms::_subTerms);
}

DESCRIBE(AudioRTPCAssetWrapper) {
    type.Field("_asset", &AudioRTPCAssetWrapper::_asset);
}

DESCRIBE(AudioRTPCAsset) {
    type.Field("_yAxis", &AudioRTPCAsset::_yAxis).PublicField("rtpc", &AudioRTPCAsset::rtpc);
    type.Attribute(FileEnding{".rtpc"});
    type.Attribute(ShortForm(+[](AudioRTPCAsset& asset, const Json& json, FieldReader& reader) {
        // A term in its short form is for the parameter that it has already.
        if (const Json* axis = json.Find("_yAxis"))
            asset.rtpc.ChangeYAxis(reader.ReadAs<YAxisType>(*axis, "_yAxis"));
        // The term is read with the axis set above. Without that step a plain number in a Pitch
        // asset would become a Volume constant, because `rtpc` starts on Volume.
        reader.ReadFields(json, Instance::Of(asset));
    }));
}

// `constantValue` and `asset` matter only to the kinds that use them. None takes the last branch
// and so holds a constant too, which is why other code must test `_type` to recognise it.
AudioRTPCTerm::AudioRTPCTerm(TermType termType, YAxisType yAxisType, std::optional<float> constantValue,
                             AudioRTPCAsset* asset)
    : _type(termType), _yAxis(yAxisType) {
    if (IsArithmetic(termType))
        _value = Make<AudioRTPCSubTerms>(termType, yAxisType);
    else if (termType == TermType::RTPC)
        _value = Make<AudioRTPCSingle>(XAxisType::ListenerDistance, yAxisType);
    else if (termType == TermType::RTPCAsset)
        _value = Make<AudioRTPCAssetWrapper>(yAxisType, asset);
    else
        _value = Make<AudioRTPCConstant>(yAxisType, constantValue.value_or(DefaultOf(yAxisType).value));
}

// Rebuilds the value by its kind and recurses through arithmetic, so the copy shares no value
// object with the source. Constants are clamped again for the new axis.
AudioRTPCTerm AudioRTPCTerm::Clone(const AudioRTPCTerm& sourceTerm, YAxisType newYAxis) {
    AudioRTPCTerm clone(TermType::None, newYAxis);
    clone._type = sourceTerm._type;
    if (const auto* constant = sourceTerm.value<AudioRTPCConstant>()) {
        clone._value = Make<AudioRTPCConstant>(newYAxis, constant->constantValue());
    } else if (const auto* single = sourceTerm.value<AudioRTPCSingle>()) {
        clone._value = Make<AudioRTPCSingle>(single->rtpc().xAxis, newYAxis);
        clone.value<AudioRTPCSingle>()->ChangeRTPC(single->rtpc().xAxis, newYAxis, single->rtpc().curve);
    } else if (const auto* wrapper = sourceTerm.value<AudioRTPCAssetWrapper>()) {
        clone._value = Make<AudioRTPCAssetWrapper>(newYAxis);
        // Goes through `AssignAsset` rather than the constructor, since only the former compares
        // axes and leaves the reference empty on a mismatch.
        clone.value<AudioRTPCAssetWrapper>()->AssignAsset(wrapper->asset());
    } else if (const auto* arithmetic = sourceTerm.value<AudioRTPCSubTerms>()) {
        std::vector<AudioRTPCTerm> subTerms;
        for (const AudioRTPCTerm& subTerm : arithmetic->subTerms())
            subTerms.push_back(Clone(subTerm, newYAxis));
        clone._value = Make<AudioRTPCSubTerms>();
        // Replaces the two curves that a new `AudioRTPCSubTerms` starts with.
        clone.value<AudioRTPCSubTerms>()->ChangeSubTerms(clone._type, newYAxis, std::move(subTerms));
    }
    return clone;
}

// The comparison is exact. Curves, assets and arithmetic count as active even if they happen to
// yield the default.
bool AudioRTPCTerm::isActive() const {
    const auto* constant = value<AudioRTPCConstant>();
    return _type != TermType::None && !(constant && constant->constantValue() == DefaultOf(_yAxis).value);
}

AudioRTPCY AudioRTPCTerm::GetValue(IAudioRTPCXProvider& xProvider) const {
    return _type == TermType::None || !_value ? ReportWrongType(_yAxis) : _value->GetValue(xProvider);
}

// Passes the axis on to the value, which may drop an asset that is for another axis.
void AudioRTPCTerm::ChangeYAxis(YAxisType yType) {
    _yAxis = yType;
    if (_value)
        _value->setYAxis(yType);
}

// Chooses the form by the shape of the JSON. A `_type` key marks the full form and is looked for
// before the short ones; whatever matches nothing else must be arithmetic.
void AudioRTPCTerm::Read(AudioRTPCTerm& term, const Json& json, FieldReader& reader) {
    if (json.isNull()) {
        term.ChangeType(TermType::None);
    } else if (json.isNumber()) {
        term = {TermType::Constant, term._yAxis, json.AsFloat()};
    } else if (json.isString()) {
        // Has to come first: it creates the wrapper that the next line reads into.
        term.ChangeType(TermType::RTPCAsset);
        reader.Read(json, term.value<AudioRTPCAssetWrapper>()->_asset);
    } else if (json.Contains("_type")) {
        reader.ReadFields(json, Instance::Of(term));
    } else if (json.Contains("curve")) {
        term.ReadCurve(json, reader);
    } else {
        term.ReadArithmetic(json, reader);
    }
}

void AudioRTPCTerm::ReadCurve(const Json& json, FieldReader& reader) {
    // Starts with the term's own axis, which holds unless the JSON gives another. The term is then
    // rebuilt from the axis that was read, so that term, value and curve agree.
    AudioRTPC rtpc{.yAxis = _yAxis};
    reader.Read(json, rtpc);
    *this = {TermType::RTPC, rtpc.yAxis};
    value<AudioRTPCSingle>()->ChangeRTPC(rtpc.xAxis, rtpc.yAxis, rtpc.curve);
}

void AudioRTPCTerm::ReadArithmetic(const Json& json, FieldReader& reader) {
    if (!json.isObject() || json.size() != 1)
        reader.Fail(R"(a term is a number, an asset, has a "curve", or is like { "Sum": [...] })");
    // Relies on the check above: there is exactly one entry, with the operation as its key and the
    // operands as its value.
    const auto& [operation, operands] = json.AsObject().front();
    const auto termType = reader.ReadAs<TermType>(operation);
    if (!IsArithmetic(termType) || !operands.isArray() || operands.size() < 2)
        reader.Fail("this must be Multiply, Sum, Subtraction, Max or Min, of at least two terms");

    // The operands are read before the term changes. Each starts on this term's axis, so that
    // numbers and nested short forms inherit it.
    std::vector<AudioRTPCTerm> subTerms;
    for (const Json& operand : operands.AsArray())
        reader.Read(operand, subTerms.emplace_back(TermType::None, _yAxis), operation);
    ChangeType(termType);
    value<AudioRTPCSubTerms>()->ChangeSubTerms(termType, _yAxis, std::move(subTerms));
}

// The axis is held twice, in the base class and in the curve, and both must change together.
void AudioRTPCSingle::setYAxis(YAxisType yType) {
    AudioRTPCValue::setYAxis(yType);
    _rtpc.yAxis = yType;
}

// A missing input is not treated as 0, which would give whatever the curve has there.
AudioRTPCY AudioRTPCSingle::GetValue(IAudioRTPCXProvider& xProvider) const {
    const std::optional<float> x = xProvider.GetX(_rtpc.xAxis);
    return x ? _rtpc.GetValue({_rtpc.xAxis, *x}) : DefaultOf(yAxis());
}

// Two operands are what `Subtract` needs at least. As curves they create no further terms, so
// construction ends here.
AudioRTPCSubTerms::AudioRTPCSubTerms(TermType termType, YAxisType yType) : AudioRTPCValue(yType), _type(termType) {
    _subTerms.emplace_back(TermType::RTPC, yType);
    _subTerms.emplace_back(TermType::RTPC, yType);
}

void AudioRTPCSubTerms::ChangeSubTerms(TermType termType, YAxisType yType, std::vector<AudioRTPCTerm> subTerms) {
    // Calls the base version on purpose: the override would push the axis into the old terms,
    // which are about to be replaced. The new ones keep the axes they come with.
    AudioRTPCValue::setYAxis(yType);
    _type = termType;
    _subTerms = std::move(subTerms);
}

void AudioRTPCSubTerms::setYAxis(YAxisType yType) {
    AudioRTPCValue::setYAxis(yType);
    for (AudioRTPCTerm& subTerm : _subTerms)
        subTerm.ChangeYAxis(yType);
}

AudioRTPCY AudioRTPCSubTerms::GetValue(IAudioRTPCXProvider& xProvider) const {
    const YAxisType axis = yAxis();
    switch (_type) {
    case TermType::Multiply:
        // Starts from the axis's default: if that is 1, terms of 0.5 and 0.4 give 0.2.
        return {axis, Fold(xProvider, DefaultOf(axis).value, [](float a, float b) { return a * b; })};
    case TermType::Sum: return {axis, Fold(xProvider, 0, [](float a, float b) { return a + b; })};
    case TermType::Subtraction: return {axis, Subtract(xProvider)};
    case TermType::Max: return {axis, Fold(xProvider, 0, Math::Max<float, float>)};
    // Starts at the largest float so that the first term replaces it: 0.8 and 0.3 give 0.3.
    case TermType::Min: return {axis, Fold(xProvider, Math::MaxFloat, Math::Min<float, float>)};
    default: return ReportWrongType(axis);
    }
}

// Combines from left to right and skips terms for another axis. If none match, `start` itself is
// the result.
float AudioRTPCSubTerms::Fold(IAudioRTPCXProvider& xProvider, float start, float (*combine)(float, float)) const {
    for (const AudioRTPCTerm& subTerm : _subTerms) {
        if (subTerm.yAxis() == yAxis())
            start = combine(start, subTerm.GetValue(xProvider).value);
    }
    return start;
}

// Uses the first two terms only, in order: 5 and 2 give 3. Both must be for this axis, or the
// result is the default.
float AudioRTPCSubTerms::Subtract(IAudioRTPCXProvider& xProvider) const {
    if (_subTerms.size() < 2 || _subTerms[0].yAxis() != yAxis() || _subTerms[1].yAxis() != yAxis())
        return DefaultOf(yAxis()).value;
    return _subTerms[0].GetValue(xProvider).value - _subTerms[1].GetValue(xProvider).value;
}

AudioRTPCAssetWrapper::AudioRTPCAssetWrapper(YAxisType yType, AudioRTPCAsset* asset)
    : AudioRTPCValue(yType), _asset(asset) {}

// Null is accepted on any axis, which is how a reference is cleared. On a mismatch the earlier
// asset stays.
void AudioRTPCAssetWrapper::AssignAsset(AudioRTPCAsset* asset) {
    if (!asset || asset->yAxis() == yAxis())
        _asset = asset;
}

void AudioRTPCAssetWrapper::setYAxis(YAxisType yType) {
    AudioRTPCValue::setYAxis(yType);
    // An asset answers for its own axis, so one that no longer matches must go.
    if (_asset && _asset->yAxis() != yType)
        _asset = nullptr;
}

AudioRTPCY AudioRTPCAssetWrapper::GetValue(IAudioRTPCXProvider& xProvider) const {
    return _asset ? _asset->GetValue(xProvider) : DefaultOf(yAxis());
}

// Searches nested arithmetic but does not look inside the assets referred to. Constants and curves
// count as complete.
bool AudioRTPCAsset::CheckNullRTPCAsset(const AudioRTPCTerm& term) {
    if (const auto* wrapper = term.value<AudioRTPCAssetWrapper>())
        return !wrapper->asset();
    if (const auto* arithmetic = term.value<AudioRTPCSubTerms>())
        return std::ranges::any_of(arithmetic->subTerms(), CheckNullRTPCAsset);
    return term.type() == TermType::None;
}

AudioRTPCY AudioRTPCAsset::GetValue(IAudioRTPCXProvider& xProvider) const {
    AudioRTPCY y = DefaultOf(_yAxis);
    // A nested call finds the flag set and gets the default: if A refers to B and B to A, the
    // inner A ends the circle. It must leave the flag alone, as the outer call still needs it and
    // clears it at the end.
    if (std::exchange(_isEvaluating, true))
        return y;
    Guarded(this, [&] { y = rtpc.GetValue(xProvider); });
    _isEvaluating = false;
    return y;
}

// Finds only direct references to this asset, at any depth of arithmetic. Longer circles through
// other assets are left to `_isEvaluating`.
void AudioRTPCAsset::ValidateRTPCFile(const AudioRTPCTerm& term) {
    if (auto* wrapper = term.value<AudioRTPCAssetWrapper>(); wrapper && wrapper->asset() == this) {
        wrapper->AssignAsset(nullptr);
        Log::Error("Can't assign the same RTPC Asset to itself!", this);
    } else if (const auto* arithmetic = term.value<AudioRTPCSubTerms>()) {
        for (const AudioRTPCTerm& subTerm : arithmetic->subTerms())
            ValidateRTPCFile(subTerm);
    }
}

void AudioRTPCAsset::OnEnable() {
    // Runs before the validation, so that a self-reference emptied there is not reported as a null
    // one as well.
    if (CheckNullRTPCAsset(rtpc))
        Log::Error(Format("AudioRTPCAsset {0} has null RTPC asset reference somewhere!", name()), this);
    ValidateRTPCFile(rtpc);
}

} // namespace Murmel
