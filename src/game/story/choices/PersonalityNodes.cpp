// The script nodes that read the player's personality from the choices made so far.

#include "framework/script/families/ComputeNode.h"
#include "game/story/choices/PlayerChoiceManager.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

namespace {

// Looks the manager up at each call, so no node holds on to one. The result is dereferenced at
// once, so these nodes need the manager to be registered before they run.
PlayerChoiceManager& choices() {
    return *ServiceLocator::Get<PlayerChoiceManager>();
}

} // namespace

// Gives the raw points of one quality, not adjusted by its threshold as in the comparison node
// further down.
class GetPersonalityQualityValue final : public ComputeNode<int, PersonalityQuality> {
    REFLECTED(GetPersonalityQualityValue, ComputeNode);

public:
    GetPersonalityQualityValue() : ComputeNode("qualityToGet") {}

    std::string_view nodeDescription() const override { return "Get the current value of the input quality."; }

    int Execute(Execution&, PersonalityQuality qualityToGet) override {
        // The scores are requested at each run and not kept in the node. A quality that is missing
        // from them yields the fallback of GetOr.
        return choices().GatherPersonalityQualityScores().GetOr(qualityToGet);
    }
};

DESCRIBE(GetPersonalityQualityValue) {
    type.Attribute(NodeNameAttribute{"Get Personality Quality Value"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Personality/GetQualityValue"});
}

// Takes the head of the manager's ranking, which runs from the strongest down, so ties are settled
// by the ranking and not here.
class GetTopQualityValue final : public ComputeNode<PersonalityQuality> {
    REFLECTED(GetTopQualityValue, ComputeNode);

public:
    std::string_view nodeDescription() const override { return "Get the quality with the current highest value."; }

    PersonalityQuality Execute(Execution&) override {
        PlayerChoiceManager& manager = choices();
        const QualityRanking top = manager.CalculateTopQualities(manager.GatherPersonalityQualityScores());
        // The node has to output some quality, so an empty ranking gives the first in the fixed
        // list. That result alone does not prove that the player leads in it.
        return top.empty() ? kPersonalityQualities.front() : top.front();
    }
};

DESCRIBE(GetTopQualityValue) {
    type.Attribute(NodeNameAttribute{"Get Highest Quality Value"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Personality/GetTopQuality"});
}

// Compares its two inputs without consulting the player's choices, for instance to test the output
// of the highest-quality node.
class IsQualityNode final : public ComputeNode<bool, PersonalityQuality, PersonalityQuality> {
    REFLECTED(IsQualityNode, ComputeNode);

public:
    IsQualityNode() : ComputeNode("expectedQuality", "inputQuality") {}

    std::string_view nodeDescription() const override {
        return "Compare 2 qualities. If they are the same, returns true. False if else.";
    }

    bool Execute(Execution&, PersonalityQuality expectedQuality, PersonalityQuality inputQuality) override {
        return expectedQuality == inputQuality;
    }
};

DESCRIBE(IsQualityNode) {
    type.Attribute(NodeNameAttribute{"Is Quality Node"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Personality/IsQuality"});
}

// The order of the two inputs does not matter, nor which of them ranks higher.
class CheckTopTwoQualitiesNode final : public ComputeNode<bool, PersonalityQuality, PersonalityQuality> {
    REFLECTED(CheckTopTwoQualitiesNode, ComputeNode);

public:
    CheckTopTwoQualitiesNode() : ComputeNode("expectedQuality1", "expectedQuality2") {}

    std::string_view nodeDescription() const override {
        return "Get the top two qualities. If both input qualities are present in the top two qualities, return true. "
               "False if else.";
    }

    bool Execute(Execution&, PersonalityQuality expectedQuality1, PersonalityQuality expectedQuality2) override {
        // Without this test, one quality given twice would pass as soon as it held either of the
        // two places.
        if (expectedQuality1 == expectedQuality2)
            return false;
        PlayerChoiceManager& manager = choices();
        const QualityRanking top = manager.CalculateTopQualities(manager.GatherPersonalityQualityScores());
        // Both places are indexed below, so a shorter ranking has to be turned away here.
        if (top.size() < 2)
            return false;
        const auto inTopTwo = [&](PersonalityQuality quality) { return top[0] == quality || top[1] == quality; };
        // With a ranking of Caring, Creative, Volatile, the inputs Creative and Caring give true,
        // while Caring and Volatile give false.
        return inTopTwo(expectedQuality1) && inTopTwo(expectedQuality2);
    }
};

DESCRIBE(CheckTopTwoQualitiesNode) {
    type.Attribute(NodeNameAttribute{"Check Top Two Qualities"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Personality/CheckTopTwoQualities"});
}

/// Compares how many times each quality's score reaches its threshold.
class DetermineDominentQualityNode final : public ComputeNode<bool, PersonalityQuality, PersonalityQuality> {
    REFLECTED(DetermineDominentQualityNode, ComputeNode);

public:
    // The names follow the order of Execute's parameters. Here the order counts, as the first
    // quality is the one that must be higher.
    DetermineDominentQualityNode() : ComputeNode("expectedQuality1", "expectedQuality2") {}

    std::string_view nodeDescription() const override {
        return "Returns true if quality 1 is higher than quality 2. False if else.";
    }

    bool Execute(Execution&, PersonalityQuality expectedQuality1, PersonalityQuality expectedQuality2) override {
        PlayerChoiceManager& manager = choices();
        // Gathered once, so both quotients are taken from the same scores.
        const QualityScores scores = manager.GatherPersonalityQualityScores();
        const auto quotient = [&](PersonalityQuality quality) {
            const int threshold = manager.GetQualityThreshold(quality);
            // A threshold of 0 cannot be divided by, so such a quality counts as 0 whatever its
            // score.
            return threshold == 0 ? 0 : Math::Divide(scores.GetOr(quality), threshold);
        };
        // A score of 30 with threshold 10 gives 3 and beats 40 with threshold 20, which gives 2.
        // Equal quotients give false whichever way round the inputs are, so false does not mean
        // that the second is higher.
        return quotient(expectedQuality1) > quotient(expectedQuality2);
    }
};

DESCRIBE(DetermineDominentQualityNode) {
    type.Attribute(NodeNameAttribute{"Compare Threshold Adjusted Quality"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Personality/CompareThresholdAdjustedQuality"});
}

// Has the manager work out the player's profile at each run and compares it with the given one.
class IsPersonalityNode final : public ComputeNode<bool, Ref<PersonalityProfileData>> {
    REFLECTED(IsPersonalityNode, ComputeNode);

public:
    IsPersonalityNode() : ComputeNode("data") {}

    std::string_view nodeDescription() const override {
        return "Returns true if current computation of Personality matches input";
    }

    bool Execute(Execution&, Ref<PersonalityProfileData> data) override {
        // An empty input matches nothing, not even a player without a profile, and the calculation
        // is skipped.
        if (!data)
            return false;
        const Ref<PersonalityProfileData> current = choices().CalculatePersonalityProfile();
        // There may be no current profile, hence the test before its name is read. Assets are
        // matched by name and not by identity, so profiles need distinct names to be told apart.
        return current && current->name() == data->name();
    }
};

DESCRIBE(IsPersonalityNode) {
    type.Attribute(NodeNameAttribute{"Is Personality Node"});
    type.Attribute(NodeCategoryAttribute{"Tarn/Personality/IsPersonality"});
}

} // namespace Tarn
