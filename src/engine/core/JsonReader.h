#pragma once

#include "engine/core/Json.h"

#include <memory>
#include <string_view>

namespace Engine {

enum class JsonToken {
    None,
    StartObject,
    EndObject,
    StartArray,
    EndArray,
    PropertyName,
    Integer,
    Float,
    String,
    Boolean,
    Null
};

/// The token's name, as in "StartObject".
std::string_view ToString(JsonToken token);

/// Walks a JSON text token by token without building its values.
class JsonReader {
public:
    /// Checks the whole text, which need not outlive the reader. Throws `JsonSyntaxError`.
    explicit JsonReader(std::string_view text);
    ~JsonReader();

    /// Steps to the next token and returns it: `None` after the last.
    JsonToken Next();
    JsonToken token() const { return _token; }

    /// The text of a `PropertyName` or a `String`, valid as long as the reader; empty for other tokens.
    std::string_view text() const { return _text; }

    /// The value that starts at the current token; the reader is left on its last token.
    /// Throws `JsonError` where no value starts, and `JsonSyntaxError` for a refused repeated member.
    Json ReadValue(Json::Repeats repeats = Json::Repeats::LastCounts);

private:
    struct Document;

    JsonToken Advance();

    std::unique_ptr<Document> _document;
    JsonToken _token = JsonToken::None;
    std::string_view _text;
};

} // namespace Engine
