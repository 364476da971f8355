#pragma once

namespace Testing {

/// The one game of this programme's benchmarks, begun by the first that needs it: halfway through the map
/// "Tale.progress", with the bank "Story.variables" ("day").
void StartStory();

} // namespace Testing
