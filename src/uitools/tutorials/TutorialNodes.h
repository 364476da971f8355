#pragma once

#include "framework/script/families/ExecutionAction.h"
#include "uitools/tutorials/TutorialConfigAsset.h"

namespace BT::Packages::UITools::Tutorials {

class ShowTutorialNode final : public ExecutionAction<Ref<TutorialConfigAsset>> {
    REFLECTED(ShowTutorialNode, ExecutionAction);

public:
    ShowTutorialNode() : ExecutionAction("tutorial") {}

    std::string_view nodeDescription() const override { return "Shows the given tutorial."; }
    void Execute(Execution* execution, Ref<TutorialConfigAsset> tutorial) override;
};

class HideTutorialNode final : public ExecutionAction<Ref<TutorialConfigAsset>> {
    REFLECTED(HideTutorialNode, ExecutionAction);

public:
    HideTutorialNode() : ExecutionAction("tutorial") {}

    std::string_view nodeDescription() const override { return "Hides the given tutorial."; }
    void Execute(Execution* execution, Ref<TutorialConfigAsset> tutorial) override;
};

} // namespace BT::Packages::UITools::Tutorials
