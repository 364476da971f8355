#pragma once

#include "engine/core/Describe.h"

/// `DESCRIBE_ENUM` with a mark on the enumeration: `DESCRIBE_MARKED_ENUM(Mood, Mark{"mood"}, Calm, Upset);`. A mark
/// with commas outside parentheses goes in a pair of them.
#define DESCRIBE_MARKED_ENUM(Enum, mark, ...)                                                                          \
    [[maybe_unused]] static const bool ENGINE_JOIN(kDescribed, __COUNTER__) =                                          \
        (::Engine::Detail::RegisteredType<Enum>(),                                                                     \
         ::Engine::Detail::typeEntry<Enum>.Extend([](::Engine::Detail::TypeData& data) {                               \
             using enum Enum;                                                                                          \
             ::Engine::Detail::DescribeEnum<Enum>(data, #__VA_ARGS__, {__VA_ARGS__});                                  \
             data.attributes.Add(::Engine::Value(mark));                                                               \
         }))
