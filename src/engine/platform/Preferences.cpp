/*
 * Keeps the preferences as one JSON object in memory, loaded from the file on first use and
 * written out whole when a change alters it. The public functions are thin wrappers around one
 * shared store, whose lock covers each load, lookup and change. The logging calls turn a file
 * error into a null value or false, and the quiet ones let it through. The data folder must be
 * chosen before the first call, because the values are loaded once while the path is worked out
 * anew for each write.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"

#include <mutex>

namespace Engine {
namespace {

class Store {
public:
    Json Get(std::string_view key) {
        try {
            return GetQuietly(key);
        } catch (const FileError& error) {
            Log::Error(error.what());
            // Null is also what a missing key gives, so the typed getters answer their fallback
            // when the file cannot be read.
            return nullptr;
        }
    }

    /// Throws `FileError` while the file cannot be read.
    Json GetQuietly(std::string_view key) {
        const std::scoped_lock lock(_mutex);
        return values()[key];
    }

    template <class Edit>
    bool Change(Edit edit) {
        try {
            ChangeQuietly(edit);
            return true;
        } catch (const FileError& error) {
            Log::Error(error.what());
            return false;
        }
    }

    /// Has `edit` change a copy, which replaces the values once it is stored. Throws `FileError` when it cannot be.
    template <class Edit>
    void ChangeQuietly(Edit edit) {
        const std::scoped_lock lock(_mutex);
        // The edit works on a copy so that a failed write leaves the values in memory as they
        // were, still matching the last ones loaded or stored.
        Json changed = values();
        edit(changed);
        // Setting a key to the value it already has leaves the text the same, so the file is not
        // written again.
        if (changed.ToString() != _values.ToString())
            Files::Write(Path(), changed.ToPrettyString());
        _values = std::move(changed);
    }

private:
    static std::string Path() { return Platform::dataFolder() + "/preferences.json"; }

    /// Throws while the file cannot be read, so that it is never replaced unseen.
    const Json& values() {
        // Anything but an object means that nothing is loaded yet, so a failed read is tried again
        // on the next call. After a load the file is not read again, and the next change
        // overwrites edits made to it from outside.
        if (_values.isObject())
            return _values;
        const std::string path = Path();
        Files::DeleteUnfinishedWrites(path);
        if (auto stored = Json::TryParse(Files::ReadIfExists(path).value_or("{}")); stored && stored->isObject())
            return _values = std::move(*stored);

        const std::string aside = path + ".damaged";
        // The move comes before the reset. If it throws, the values stay unloaded and the damaged
        // file cannot be overwritten by a later change.
        Files::Move(path, aside);
        _values = Json::Object();
        // Logged only after the values are set: a listener that asks for a preference re-enters
        // this method and must find an object, or it would start the load again.
        Log::Warning(Format("The preferences were damaged and have been reset. The old file is {}.", aside));
        return _values;
    }

    /// Recursive because a log listener may ask for a preference.
    std::recursive_mutex _mutex;
    Json _values;
};

Store& TheStore() {
    static Store store;
    return store;
}

bool Set(std::string_view key, const Json& value) {
    return TheStore().Change([&](Json& values) { values.Set(key, value); });
}

/// What `read` makes of the value, or `fallback` when it refuses the value.
template <class T, class Read>
T Get(std::string_view key, T fallback, Json::Kind kind, Read read) {
    const Json value = TheStore().Get(key);
    try {
        // The kinds must match exactly, with no conversion between numbers: a key that holds an
        // integer gives `GetFloat` its fallback.
        return value.kind() == kind ? (value.*read)() : fallback;
    } catch (const JsonError&) {
        return fallback;
    }
}

} // namespace

// Also false when the file cannot be read, and for a key whose stored value is null.
bool Preferences::HasKey(std::string_view key) {
    return !TheStore().Get(key).isNull();
}

int Preferences::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback, Json::Kind::Integer, &Json::AsInt);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback, Json::Kind::Float, &Json::AsFloat);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback), Json::Kind::String, &Json::AsString);
}

bool Preferences::SetInt(std::string_view key, int value) {
    return Set(key, value);
}

bool Preferences::SetFloat(std::string_view key, float value) {
    return Set(key, value);
}

bool Preferences::SetString(std::string_view key, std::string_view value) {
    return Set(key, value);
}

bool Preferences::DeleteKey(std::string_view key) {
    return TheStore().Change([key](Json& values) { values.Remove(key); });
}

std::optional<std::string> Preferences::GetStringQuietly(std::string_view key) {
    const Json value = TheStore().GetQuietly(key);
    if (value.isNull())
        return std::nullopt;
    return value.kind() == Json::Kind::String ? value.AsString() : std::string();
}

void Preferences::SetStringQuietly(std::string_view key, std::string_view value) {
    TheStore().ChangeQuietly([&](Json& values) { values.Set(key, value); });
}

void Preferences::DeleteKeyQuietly(std::string_view key) {
    TheStore().ChangeQuietly([key](Json& values) { values.Remove(key); });
}

} // namespace Engine
