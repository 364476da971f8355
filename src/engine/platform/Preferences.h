#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Small values kept by key between runs, in one file of the data folder. Usable from any thread.
///
/// A getter answers `fallback` when the key is missing or holds another kind of value. Each change is stored before
/// its call returns; when that fails, the call logs an error, changes nothing and returns false.
namespace Engine::Preferences {

bool HasKey(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

bool SetInt(std::string_view key, int value);
bool SetFloat(std::string_view key, float value);
bool SetString(std::string_view key, std::string_view value);

bool DeleteKey(std::string_view key);

/// These do what `GetString`, `SetString` and `DeleteKey` do, but log nothing: they throw `FileError` when the file
/// cannot be read or written, so that the caller can tell of the failure once, with its reason. The getter answers
/// nothing for a missing key, and the empty text for one that holds another kind of value.
std::optional<std::string> GetStringQuietly(std::string_view key);
void SetStringQuietly(std::string_view key, std::string_view value);
void DeleteKeyQuietly(std::string_view key);

} // namespace Engine::Preferences
