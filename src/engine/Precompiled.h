#pragma once

// What nearly every source file needs. A change to one of these rebuilds everything.

#include "engine/assets/Asset.h"
#include "engine/core/Describe.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/OrderedSet.h"
#include "engine/core/Pending.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <ranges>
#include <unordered_map>
#include <unordered_set>
#include <variant>
