#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Tasks.h"
#include "engine/math/Random.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"

int main() {}
