#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Engine {

class Asset;

/// Something to animate, which notes the events that it gets.
class Dial final : public Component {
    REFLECTED(Dial, Component);

public:
    float level = 0;
    float glow = 0;
    Color tint = Color::white;
    int notch = 0;
    Ref<Asset> face;
    std::vector<std::string> heard;
};

} // namespace Engine
