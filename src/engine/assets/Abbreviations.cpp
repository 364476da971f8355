/*
 * Rewrites the short notations of content into full JSON before an owned value is read. An object
 * goes to `ExpandKeyword`, which looks its member names up in a glossary gathered from the
 * `Keyword` attributes of the listed types; other JSON goes to the `Shorthand` of the base type.
 * What needs no expansion gives no value.
 */
#include "engine/assets/Abbreviations.h"

#include <map>

namespace Engine {
namespace {

struct Meaning {
    const Type* type;
    const Keyword* keyword;
};

using Glossary = std::multimap<std::string_view, Meaning>;

Glossary CollectKeywords() {
    Glossary glossary;
    for (const Type* type : Type::All()) {
        for (const Value& attribute : type->attributes().values()) {
            if (const auto* keyword = attribute.As<Keyword>())
                glossary.emplace(keyword->word, Meaning{type, keyword});
        }
    }
    return glossary;
}

// The glossary is built on the first call, so a type that is not listed by then contributes no
// keywords. Several types may share a word; the first of them that is a `base` is taken.
const Meaning* FindMeaning(std::string_view word, const Type& base) {
    static const Glossary kGlossary = CollectKeywords();
    for (auto [entry, end] = kGlossary.equal_range(word); entry != end; ++entry) {
        if (entry->second.type->IsA(base))
            return &entry->second;
    }
    return nullptr;
}

// With the word "move" for the field "target", {"move": 3, "speed": 2} gives "$type", "target": 3
// and "speed": 2 on top of `otherFields`. The written members are set last, so they win over those
// defaults.
Json SpellOut(const Json& object, const Meaning& meaning) {
    const Keyword& keyword = *meaning.keyword;
    Json longForm = Json::Parse(keyword.otherFields);
    longForm.Set("$type", meaning.type->fullName());
    for (const Json::Member& member : object.AsObject())
        longForm.Set(member.name == keyword.word ? keyword.field : std::string_view(member.name), member.value);
    return longForm;
}

std::optional<Json> ExpandKeyword(const Json& object, const Type& base) {
    const bool canHaveKeyword = base.isAbstract() || base.FindAttribute<Keyword>();
    if (!canHaveKeyword || object.Contains("type") || object.Contains("$type"))
        return std::nullopt;
    for (const Json::Member& member : object.AsObject()) {
        if (const Meaning* meaning = FindMeaning(member.name, base))
            return SpellOut(object, *meaning);
    }
    return std::nullopt;
}

// A string that names a subclass is a type name, so it must not be taken for a shorthand value.
bool NamesSubclass(const Json& json, const Type& base) {
    const Type* named = json.isString() ? Type::Find(json.AsString()) : nullptr;
    return named && named->IsA(base);
}

} // namespace

std::optional<Json> ExpandAbbreviation(const Json& json, const Type& base) {
    if (json.isObject())
        return ExpandKeyword(json, base);
    const auto* shorthand = base.FindAttribute<Shorthand>();
    if (!shorthand || base.FindAttribute<ShortForm>() || json.isNull() || NamesSubclass(json, base))
        return std::nullopt;
    return shorthand->expand(json);
}

} // namespace Engine
