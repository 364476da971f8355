/*
 * Keeps one journal that probes append to and tests drain, joined by spaces, and runs the reaction
 * set for an entry right after noting it.
 */
#include "engine/scene/Probe.h"

#include "engine/core/Strings.h"

namespace Engine {
namespace {

std::vector<std::string> journal;

} // namespace

DESCRIBE(Probe) {
    type.PublicField("link", &Probe::link);
}

DESCRIBE(Ticker) {}

std::string TakeJournal() {
    return Strings::Join(std::exchange(journal, {}), " ");
}

void Note(std::string entry) {
    journal.push_back(std::move(entry));
}

Probe& Probe::Create(std::string name, Component* parent) {
    return SceneObject::Create(std::move(name), parent ? &parent->transform() : nullptr).AddComponent<Probe>();
}

void Probe::Report(std::string_view hook) {
    const std::string entry = Format("{0}.{1}", name(), hook);
    Note(entry);
    // Extracting takes the reaction out of the map before it runs, so it runs once and may itself
    // set new reactions.
    if (const auto reaction = reactions.extract(entry))
        reaction.mapped()(*this);
}

} // namespace Engine
