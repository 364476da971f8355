/*
 * Gives groups of creatures four things to do together: circling a bonfire, chatting in turns,
 * singing in parts and jumping in waves. An action offers the places and makes the state that a
 * creature runs; the group base class then calls that state's hooks for the wait, the start, the
 * updates and the end. Members find their role through the shared coordinator. The end hooks put
 * back what the next run must find fresh, then call the base class, which clears the started flag.
 */
#include "game/creatures/activities/GroupActivities.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleAnimationHelper.h"
#include "game/creatures/QuimbleGroupCoordinator.h"
#include "game/creatures/activities/Diagonal.h"
#include "game/world/core/WorldManager.h"
#include "game/world/utility/PathingUtility.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

namespace {

constexpr QuimbleGroupCoordinatorStatus kReady = QuimbleGroupCoordinatorStatus::Ready;

constexpr int kDancerCount = 8;
constexpr float kDanceRadius = 2;
/// How far along the circle a dancer aims.
constexpr float kDanceStride = 0.5F;
constexpr float kDanceSeconds = 15;

constexpr float kChatDistance = 0.85F;

constexpr float kSingerSpacing = 1;
/// Of the choir's circle, on each side.
constexpr int kSectorsPerSide = 3;
/// Seconds: before the first part of a round, and after a singer's last.
constexpr float kSingLeadIn = 0.1F;
constexpr float kSingLeadOut = 0.2F;

constexpr int kMurmurationSteps = 5;

} // namespace

DESCRIBE(QuimbleBonfireDanceInteraction) {}
DESCRIBE(QuimbleBonfireDanceInteractionState) {}

Own<BaseQuimbleState> QuimbleBonfireDanceInteraction::CreateQuimbleState(Quimble& quimble) {
    return Make<QuimbleBonfireDanceInteractionState>(*this, quimble);
}

// The step is 360 / 8 = 45 degrees whatever count is asked for, so i = 2 lies at 90 degrees, at
// center + (0, 0, 2).
std::vector<Vector3> QuimbleBonfireDanceInteraction::GeneratePositionsForActivity(IWorldInteractable&,
                                                                                  const Bounds& bounds, int) {
    std::vector<Vector3> positions;
    for (int i = 0; i < kDancerCount; ++i) {
        const float angle = 360.0F / kDancerCount * static_cast<float>(i) * Math::DegToRad;
        positions.push_back(bounds.center + Vector3(Math::Cos(angle), 0, Math::Sin(angle)) * kDanceRadius);
    }
    return positions;
}

void QuimbleBonfireDanceInteractionState::OnStartGroupAction() {
    // The group can fill up anew during a run; a second routine would then move the dancer
    // alongside the first.
    StopDancing();
    _dance = _quimble->StartRoutine(IEDance());
}

Routine QuimbleBonfireDanceInteractionState::IEDance() {
    ServiceLocator::Get<WorldManager>()->RemoveBlockingNodes(*_quimble);
    for (float elapsed = 0; elapsed < kDanceSeconds;) {
        // Just stops here; the next OnLogic finds ShouldCancel true and ends the run.
        if (!coordinator())
            co_return;
        StepRound(coordinator()->bounds().center);
        elapsed += Time::deltaTime();
        co_yield NextFrame{};
    }
    Complete(EndReason::Success);
}

// Called every frame, so short straight moves add up to a circle. A dancer at center + (2, 0, 0)
// has along (0, 0, 1) and heads for center + (2, 0, 0.5). The aim uses the fixed radius, not the
// dancer's distance, which draws strays back onto the circle.
void QuimbleBonfireDanceInteractionState::StepRound(Vector3 center) {
    const Vector3 outwards = (_quimble->transform().position() - center).normalized();
    const Vector3 along(-outwards.z, 0, outwards.x);
    _quimble->animationHelper().PlayAnimationByName("Happy Walk");
    _quimble->movementHelper().Lerp(center + outwards * kDanceRadius + along * kDanceStride, false);
}

void QuimbleBonfireDanceInteractionState::StopDancing() {
    if (_dance)
        _quimble->StopRoutine(std::exchange(_dance, nullptr));
}

void QuimbleBonfireDanceInteractionState::OnComplete(EndReason endReason) {
    StopDancing();
    _quimble->animationHelper().ResetPosition();
    GroupInteractionQuimbleStateBase::OnComplete(endReason);
}

DESCRIBE(QuimbleSocializeAction) {
    type.PublicField("socializationDuration", &QuimbleSocializeAction::socializationDuration)
        .PublicField("animationList", &QuimbleSocializeAction::animationList)
        .PublicField("animationListSolo", &QuimbleSocializeAction::animationListSolo)
        .PublicField("endWindDownAnimTime", &QuimbleSocializeAction::endWindDownAnimTime);
}

DESCRIBE(QuimbleSocializeActionState) {}

Own<BaseQuimbleState> QuimbleSocializeAction::CreateQuimbleState(Quimble& quimble) {
    return Make<QuimbleSocializeActionState>(*this, quimble);
}

std::vector<Vector3> QuimbleSocializeAction::GeneratePositionsForActivity(IWorldInteractable&, const Bounds& bounds,
                                                                          int) {
    return {bounds.center, bounds.center + Diagonal(kChatDistance), bounds.center - Diagonal(kChatDistance)};
}

bool QuimbleSocializeActionState::isLeader() const {
    return coordinator()->GetIndex(*_quimble) == 0;
}

void QuimbleSocializeActionState::OnBeginWaitingToStart() {
    if (isLeader())
        PlayRandomAnimation(*_quimble, {});
}

void QuimbleSocializeActionState::OnStartGroupAction() {
    const QuimbleGroupCoordinator& group = *coordinator();
    const Quimble& partner = *group.members()[(group.GetIndex(*_quimble) + 1) % group.GetMemberCount()];
    const Vector3 towardsPartner = partner.transform().position() - _quimble->transform().position();
    _quimble->animationHelper().SetFacing(towardsPartner.xz().normalized());
    // Has to precede the first turn: PlayRandomAnimation picks its list by it, and OnAnimComplete
    // passes no turn on without it.
    _hasPartnerArrived = true;
    _timer = 0;
    if (isLeader())
        GiveTurnTo(*_quimble);
}

void QuimbleSocializeActionState::OnUpdateGroupAction() {
    _timer += Time::deltaTime();
}

void QuimbleSocializeActionState::PlayRandomAnimation(Quimble& member, Action<> onComplete) {
    const std::vector<std::string>& names = _hasPartnerArrived ? config().animationList : config().animationListSolo;
    if (!names.empty())
        member.animationHelper().PlayAnimationByName(names[Random::Range(0, static_cast<int>(names.size()))],
                                                     std::move(onComplete));
}

// The callback belongs to the leader's state whichever member is animated, so the index and timer
// of the turns stay in one place.
void QuimbleSocializeActionState::GiveTurnTo(Quimble& member) {
    // A missing animation completes at once, so with none but those the turns would never end.
    const auto isKnown = [&member](const std::string& name) { return member.animationHelper().HasAnimation(name); };
    if (std::ranges::any_of(config().animationList, isKnown))
        PlayRandomAnimation(member, {this, &QuimbleSocializeActionState::OnAnimComplete});
}

// Passes the turn on when an animation ends. With a duration of 3 and a wind-down of 1, one that
// ends at 2 seconds or later is the last.
void QuimbleSocializeActionState::OnAnimComplete() {
    if (!isRunning() || !_hasPartnerArrived || !coordinator() ||
        _timer >= config().socializationDuration - config().endWindDownAnimTime)
        return;

    const QuimbleGroupCoordinator& group = *coordinator();
    const auto isReady = [&group](int index) {
        return index < group.GetMemberCount() && group.GetStatus(*group.members()[index]) == kReady;
    };
    // A next member that is missing or not in its place hands the turn to member 0: with three,
    // index 3 becomes 0. The bounds are checked anew, as members may have left meanwhile.
    if (!isReady(++_lastQuimbleIndex))
        _lastQuimbleIndex = 0;
    if (isReady(_lastQuimbleIndex))
        GiveTurnTo(*group.members()[_lastQuimbleIndex]);
    else
        Log::Warning("no quimble found to animate - this shouldn't happen", _quimble.Get());
}

void QuimbleSocializeActionState::OnComplete(EndReason endReason) {
    _hasPartnerArrived = false;
    _timer = 0;
    _quimble->animationHelper().SetIdle();
    GroupInteractionQuimbleStateBase::OnComplete(endReason);
}

DESCRIBE(QuimbleGroupSingAction) {
    type.PublicField("duration", &QuimbleGroupSingAction::duration)
        .PublicField("animationGroups", &QuimbleGroupSingAction::animationGroups)
        .PublicField("groupByPosition", &QuimbleGroupSingAction::groupByPosition)
        .PublicField("maxDuration", &QuimbleGroupSingAction::maxDuration);
}

DESCRIBE(QuimbleGroupSingActionState) {}

Own<BaseQuimbleState> QuimbleGroupSingAction::CreateQuimbleState(Quimble& quimble) {
    return Make<QuimbleGroupSingActionState>(*this, quimble);
}

std::vector<Vector3> QuimbleGroupSingAction::GeneratePositionsForActivity(IWorldInteractable&, const Bounds& bounds,
                                                                          int positionCount) {
    return PathingUtility::GetRandomPositionsInSquare(positionCount, bounds, kSingerSpacing);
}

void QuimbleGroupSingActionState::OnBeginWaitingToStart() {
    // Without parts the remainder below would divide by zero and the choice by position would give
    // -1.
    if (partCount() == 0)
        return;
    if (config().groupByPosition) {
        _group = ChoosePartByPosition();
    } else {
        // BeginInteraction marks this singer Ready after this hook, so the count is of the others:
        // with 3 parts and 3 singers in place, the next gets 3 % 3 = 0.
        _readyQuimbles = coordinator()->CountInStatus(kReady);
        _group = _readyQuimbles % partCount();
    }
    _singOffset = Random::Range(0.0F, SING_VARIATION);
    _quimble->animationHelper().PlayAnimationByName("Idle Look At Player");
}

// The angle has no sign, so each side of the x axis is cut into three sectors of 60 degrees. At
// 100 degrees the sector is floor(3 * 100 / 180) = 1, which on the other side becomes 1 + 3 = 4.
// The minimum keeps the index valid with fewer than six parts, and at exactly 180 degrees, where
// it comes to 6.
int QuimbleGroupSingActionState::ChoosePartByPosition() const {
    const Vector2 offset = (_quimble->transform().position() - coordinator()->bounds().center).xz();
    const int sector = Math::FloorToInt(kSectorsPerSide * Vector2::Angle(offset, {1, 0}) / 180);
    return std::min(offset.y > 0 ? sector : sector + kSectorsPerSide, partCount() - 1);
}

void QuimbleGroupSingActionState::OnUpdateGroupAction() {
    _durationTimer += Time::deltaTime();
    Sing();
}

void QuimbleGroupSingActionState::Sing() {
    if (_group >= partCount())
        return;
    _readyQuimbles = std::max(_readyQuimbles, coordinator()->CountInStatus(kReady));
    // Lasts as long as the filled parts need: 2 singers for 3 parts give 2 * 0.7 + 0.5 = 1.9
    // seconds. The count above never falls during a run, so a singer who leaves doesn't shorten
    // it.
    const float round = static_cast<float>(std::min(partCount(), _readyQuimbles)) * SING_INTERVAL + SING_PAUSE;
    const float cue = _singOffset + static_cast<float>(_group) * SING_INTERVAL + kSingLeadIn;
    // Rearms before the cue and plays in the first frame past it, so once a round. Part 1 comes in
    // at 0.7 + 0.1 = 0.8 seconds plus its own offset.
    if (Math::Repeat(coordinator()->time(), round) < cue)
        _playedAnim = false;
    else if (!std::exchange(_playedAnim, true))
        _quimble->animationHelper().PlayAnimationByName(config().animationGroups[_group]);
}

// Later parts stay longer: with a duration of 3, part 2 ends after 3 + 1.4 + 0.2 = 4.6 seconds.
// The host is the one whose own coordinator runs the group; its limit also holds during the wait,
// when _durationTimer stands still.
bool QuimbleGroupSingActionState::IsGroupActionComplete() const {
    const bool isHost = _quimble->activityCoodinator().Get() == coordinator();
    return _durationTimer >= config().duration + static_cast<float>(_group) * SING_INTERVAL + kSingLeadOut ||
           (isHost && coordinator()->time() > config().maxDuration);
}

void QuimbleGroupSingActionState::OnComplete(EndReason endReason) {
    _playedAnim = true;
    _durationTimer = 0;
    _readyQuimbles = 0;
    _quimble->animationHelper().ResetPosition();
    GroupInteractionQuimbleStateBase::OnComplete(endReason);
}

DESCRIBE(QuimbleMurmerationAction) {
    type.PublicField("duration", &QuimbleMurmerationAction::duration);
}

DESCRIBE(QuimbleMurmerationActionState) {}

Own<BaseQuimbleState> QuimbleMurmerationAction::CreateQuimbleState(Quimble& quimble) {
    return Make<QuimbleMurmerationActionState>(*this, quimble);
}

std::vector<Vector3> QuimbleMurmerationAction::GeneratePositionsForActivity(IWorldInteractable&, const Bounds& bounds,
                                                                            int) {
    return PositionsOf(PathingUtility::GetNodesInRange(bounds.center, kMurmurationSteps, kEveryTag));
}

void QuimbleMurmerationActionState::OnStartGroupAction() {
    _durationTimer = 0;
    // The delay grows with the distance from the first member: 5 away, the jump comes 5 / 10 * 3 =
    // 1.5 seconds into the wave.
    const Quimble& leader = *coordinator()->members().front();
    const float distanceToCenter = Vector3::Distance(_quimble->transform().position(), leader.transform().position());
    _myTimeToJump = Math::Min(distanceToCenter / MAX_DISTANCE, 1) * WAVE_TIME;
}

void QuimbleMurmerationActionState::OnUpdateGroupAction() {
    _durationTimer += Time::deltaTime();
    // The common clock, not _durationTimer, keeps the members in one wave. A jump time of 1.5 is
    // met in the frame that takes the phase from, say, 1.49 to 1.51; when the phase wraps,
    // _lastTime is the greater and the test fails.
    const float phase = Math::Repeat(Time::time(), WAVE_TIME);
    if (_lastTime < _myTimeToJump && _myTimeToJump <= phase)
        _quimble->animationHelper().DoJump();
    _lastTime = phase;
}

void QuimbleMurmerationActionState::OnComplete(EndReason endReason) {
    // Completion is asked about during the wait too, before OnStartGroupAction clears this; a
    // leftover would end the next run at once.
    _durationTimer = 0;
    _quimble->animationHelper().ResetPosition();
    GroupInteractionQuimbleStateBase::OnComplete(endReason);
}

} // namespace Tarn
