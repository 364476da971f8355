#include "uitools/tutorials/TutorialNodes.h"

#include "framework/instancing/RunningGame.h"
#include "uitools/tutorials/TutorialManager.h"

namespace BT::Packages::UITools::Tutorials {

DESCRIBE(ShowTutorialNode) {}

void ShowTutorialNode::Execute(Execution*, Ref<TutorialConfigAsset> tutorial) {
    RunningGame::FindManager<TutorialManager>()->Show(tutorial);
}

DESCRIBE(HideTutorialNode) {}

void HideTutorialNode::Execute(Execution*, Ref<TutorialConfigAsset> tutorial) {
    RunningGame::FindManager<TutorialManager>()->Hide(tutorial);
}

} // namespace BT::Packages::UITools::Tutorials
