/*
 * Defines the events that this game logs beyond the standard ones, each as a small struct.
 * Creating one fixes its name and version; the caller then fills in whatever public members it
 * has. `TarnEvent` assembles the payload and leaves only the event's own part to `details()`,
 * which can stay private in the subclasses because the base reaches it by virtual dispatch. Text
 * members are optional, and one that is left unset does not appear in the JSON. Scores and flags
 * are constructor arguments, so they cannot be forgotten.
 */
#pragma once

#include "sdk/api/InGameEvent.h"

namespace Vantle::ProjectTarn {

enum class ENVIRONMENT { LOCAL = 0, PROD = 1, TEST = 2 };

/// An event of this game's own catalogue. Its payload opens with the version of its shape and the environment.
class TarnEvent : public InGameEvent {
public:
    int version() const { return _version; }

    // An event claims `PROD` until the caller sets something else, so a local or test run has to
    // change it before the event is turned into JSON.
    ENVIRONMENT environment = ENVIRONMENT::PROD;

protected:
    // `className` is only the last part of the event's name; the constructor adds the prefix.
    TarnEvent(std::string_view className, int version);

    /// The members that follow those two.
    virtual Json::Members details() const { return {}; }

private:
    // Final, so a subclass adds its members through `details()` and cannot replace the two that
    // open the payload.
    Json::Members payload() const final;

    int _version;
};

/// The personality that the player ends the game with, and the scores behind it.
struct PersonalityProfileResult : TarnEvent {
    // Six plain ints in a row: the compiler does not notice two that are swapped, so keep to the
    // order volatile, efficient, caring, inquiring, protective, creative.
    PersonalityProfileResult(int volatileValue, int efficientValue, int caringValue, int inquiringValue,
                             int protectiveValue, int creativeValue);

    std::optional<std::string> personalityName;
    int volatileValue;
    int efficientValue;
    int caringValue;
    int inquiringValue;
    int protectiveValue;
    int creativeValue;

private:
    Json::Members details() const override;
};

struct QuimbleDied : TarnEvent {
    QuimbleDied() : TarnEvent("QuimbleDied", 2) {}

    std::optional<std::string> causeOfDeath;

private:
    Json::Members details() const override { return {{"causeOfDeath", OrNull(causeOfDeath)}}; }
};

/// An item was used on a bridge or a statue.
struct ConstructionProgress : TarnEvent {
    ConstructionProgress() : TarnEvent("ConstructionProgress", 2) {}

    std::optional<std::string> constructionType;
    std::optional<std::string> constructionMaterial;

private:
    Json::Members details() const override;
};

struct CaptchaTestResult : TarnEvent {
    CaptchaTestResult() : TarnEvent("CaptchaTestResult", 1) {}

    std::optional<std::string> captchaResult;

private:
    Json::Members details() const override { return {{"captchaResult", OrNull(captchaResult)}}; }
};

struct MawFed : TarnEvent {
    // Version 2, whereas `ItemPlaced`, with the same single member, is at 1: the number belongs to
    // the one event and is not shared by the catalogue.
    MawFed() : TarnEvent("MawFed", 2) {}

    std::optional<std::string> itemName;

private:
    Json::Members details() const override { return {{"itemName", OrNull(itemName)}}; }
};

struct ItemPlaced : TarnEvent {
    ItemPlaced() : TarnEvent("ItemPlaced", 1) {}

    std::optional<std::string> itemName;

private:
    Json::Members details() const override { return {{"itemName", OrNull(itemName)}}; }
};

/// Once for each reproduction, however many are born.
struct QuimbleCreated : TarnEvent {
    // Without `details()` of its own, it sends the version and environment alone.
    QuimbleCreated() : TarnEvent("QuimbleCreated", 1) {}
};

struct VideoUnlock : TarnEvent {
    VideoUnlock() : TarnEvent("VideoUnlock", 1) {}

    std::optional<std::string> videoId;

private:
    Json::Members details() const override { return {{"videoId", OrNull(videoId)}}; }
};

/// A step in the viewing of a library video.
struct VideoViewingEvent : TarnEvent {
    std::optional<std::string> videoId;
    bool videoFirstWatch;

protected:
    // Protected, since this is only a base for the three events below. The version 1 given here
    // holds for all of them, so they cannot be versioned separately as it stands.
    VideoViewingEvent(std::string_view className, bool videoFirstWatch)
        : TarnEvent(className, 1), videoFirstWatch(videoFirstWatch) {}

private:
    Json::Members details() const override;
};

struct VideoWatched : VideoViewingEvent {
    explicit VideoWatched(bool videoFirstWatch) : VideoViewingEvent("VideoWatched", videoFirstWatch) {}
};

struct VideoClosed : VideoViewingEvent {
    explicit VideoClosed(bool videoFirstWatch) : VideoViewingEvent("VideoClosed", videoFirstWatch) {}
};

struct VideoFinished : VideoViewingEvent {
    explicit VideoFinished(bool videoFirstWatch) : VideoViewingEvent("VideoFinished", videoFirstWatch) {}
};

struct PersonalityResultShared : TarnEvent {
    PersonalityResultShared() : TarnEvent("PersonalityResultShared", 1) {}

    std::optional<std::string> personalityName;

private:
    Json::Members details() const override { return {{"personalityName", OrNull(personalityName)}}; }
};

struct WatchEpisodeClicked : TarnEvent {
    WatchEpisodeClicked() : TarnEvent("WatchEpisodeClicked", 1) {}
};

struct LocalNotificationTapped : TarnEvent {
    LocalNotificationTapped() : TarnEvent("LocalNotificationTapped", 1) {}

    std::optional<std::string> notificationId;

private:
    Json::Members details() const override { return {{"notificationId", OrNull(notificationId)}}; }
};

} // namespace Vantle::ProjectTarn
