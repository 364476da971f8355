/*
 * Shows pathfinding figures on screen, with rates taken from the difference between two samples.
 * `Update` replaces the older sample once the newer is a second old, so the rates hold still in
 * between. `Draw` asks `Lines` for the text each time, and the counts of pending paths, paths and
 * objects in it are current ones.
 */
#include "engine/navigation/PathfindingDebugger.h"

#include "engine/core/Format.h"
#include "engine/navigation/PathPool.h"
#include "engine/scene/Time.h"
#include "engine/ui/DebugGui.h"

namespace Engine {

DESCRIBE(PathfindingDebugger) {
    type.PublicField("show", &PathfindingDebugger::show)
        .PublicField("showFps", &PathfindingDebugger::showFps)
        .PublicField("showPathProfile", &PathfindingDebugger::showPathProfile)
        .PublicField("showMemoryProfile", &PathfindingDebugger::showMemoryProfile);
}

PathfindingDebugger::Sample PathfindingDebugger::Sample::Now() {
    // The queue may not exist yet; its counts are then zero.
    const PathQueue* queue = FindSystem<PathQueue>();
    return {Time::unscaledTimeAsDouble(), Time::frameCount(), queue ? queue->statistics() : PathQueue::Statistics()};
}

std::vector<std::string> PathfindingDebugger::Lines() const {
    // Right after enabling both samples are the same, and the floor of 1 avoids dividing by zero.
    // Later, 75 frames in 1.25 seconds give 60/s.
    const double seconds = std::max(_later.time - _earlier.time, 1.0);
    std::vector<std::string> lines;
    if (showFps)
        lines.push_back(Format("Frames: {0:F0}/s", (_later.frame - _earlier.frame) / seconds));
    if (showPathProfile) {
        const PathQueue* queue = FindSystem<PathQueue>();
        lines.push_back(Format("Searches: {0:F0}/s, {1} pending",
                               (_later.paths.delivered - _earlier.paths.delivered) / seconds,
                               queue ? queue->pendingCount() : 0));
        // 0.03 seconds of searching within 1.5 seconds show as 20 ms/s. Threads are added
        // together, so several busy ones can exceed 1000.
        lines.push_back(
            Format("Search time: {0:F2} ms/s", (_later.paths.seconds - _earlier.paths.seconds) * 1000 / seconds));
    }
    if (showMemoryProfile)
        lines.push_back(Format("Paths: {0}, objects: {1}", GetSystem<PathPool>().pathCount(), Lifetime::objectCount()));
    return lines;
}

void PathfindingDebugger::OnEnable() {
    // Equal samples make the rates start from 0 instead of counting what happened while this was
    // off.
    _earlier = _later = Sample::Now();
    DebugGui::onDraw().Add(this, &PathfindingDebugger::Draw);
}

void PathfindingDebugger::OnDisable() {
    DebugGui::onDraw().Remove(this, &PathfindingDebugger::Draw);
}

void PathfindingDebugger::Update() {
    if (Time::unscaledTimeAsDouble() - _later.time >= 1)
        _earlier = std::exchange(_later, Sample::Now());
}

void PathfindingDebugger::Draw() const {
    if (!show)
        return;
    DebugGui::BeginVertical({.background = {0, 0, 0, 0.6F}});
    for (const std::string& line : Lines())
        DebugGui::Label(line);
    DebugGui::EndGroup();
}

} // namespace Engine
