#pragma once

namespace Engine {

/// How many more objects there is room for, destroyed ones that are not freed yet counting as there. Past that,
/// making one throws.
int ObjectRoom();

} // namespace Engine
