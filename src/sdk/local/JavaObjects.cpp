#include "sdk/local/JavaObjects.h"

#include "engine/core/Describe.h"

namespace Vantle::Java {

/// The place of one iterator, which its two methods share.
struct Walk : Object {
    REFLECTED(Walk, Object);

    std::vector<ForeignValue> elements;
    std::size_t next = 0;
};

DESCRIBE(Walk) {}

namespace {

ForeignValue Iterator(std::vector<ForeignValue> elements) {
    const Shared<Walk> walk = MakeShared<Walk>();
    walk->elements = std::move(elements);
    const auto hasNext = [walk](const ForeignArguments&) { return walk->next < walk->elements.size(); };
    const auto next = [walk](const ForeignArguments&) { return walk->elements.at(walk->next++); };
    return Foreign::MakeObject("Iterator", {}, {{"hasNext", hasNext}, {"next", next}});
}

} // namespace

ForeignValue Success(ForeignValue data) {
    return Record("Result", {{"error", nullptr}, {"data", std::move(data)}});
}

ForeignValue Failure(int code, std::string message) {
    return Record("Result", {{"error", Error(code, std::move(message))}, {"data", nullptr}});
}

ForeignValue Error(int code, std::string message) {
    return Record("Error", {{"code", code}, {"message", std::move(message)}});
}

ForeignValue Record(std::string className, Foreign::Fields fields) {
    return Foreign::MakeObject(std::move(className), std::move(fields));
}

Foreign::Method Returning(ForeignValue value) {
    return [value = std::move(value)](const ForeignArguments&) { return value; };
}

ForeignValue List(std::vector<ForeignValue> elements) {
    const auto get = [elements](const ForeignArguments& arguments) { return elements.at(arguments.at(0).AsInt()); };
    const auto iterator = [elements](const ForeignArguments&) { return Iterator(elements); };
    return Foreign::MakeObject("List", {},
                               {{"size", Returning(std::ssize(elements))}, {"get", get}, {"iterator", iterator}});
}

ForeignValue Map(const Foreign::Fields& entries) {
    std::vector<ForeignValue> pairs;
    for (const auto& [key, value] : entries)
        pairs.push_back(Foreign::MakeObject("Entry", {}, {{"getKey", Returning(key)}, {"getValue", Returning(value)}}));
    return Foreign::MakeObject("Map", {}, {{"entrySet", Returning(List(std::move(pairs)))}});
}

} // namespace Vantle::Java
