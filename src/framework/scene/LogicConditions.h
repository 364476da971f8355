#pragma once

#include "framework/scene/Condition.h"

namespace BrindleTools {

class IConditionList {
public:
    virtual ~IConditionList() = default;

    /// Empty entries included.
    virtual int Count() const = 0;
    virtual void Add(Shared<Condition> condition) = 0;
};

/// A node over a list of children, whose empty entries are passed over.
class CompositeCondition : public Condition, public IConditionList {
    REFLECTED(CompositeCondition, Condition, IConditionList);

public:
    CompositeCondition() = default;
    explicit CompositeCondition(List addConditions) : _conditions(std::move(addConditions)) {}
    CompositeCondition(Shared<Condition> condition1, Shared<Condition> condition2)
        : _conditions{std::move(condition1), std::move(condition2)} {}

    int conditionCount() const { return Count(); }
    int Count() const final { return static_cast<int>(_conditions.size()); }
    /// While it is set up, this sets the child up too and takes its value into account.
    void Add(Shared<Condition> condition) final;

    /// The whole tree of lists, parents first.
    std::vector<Ref<Condition>> GetEnumerator() final;

protected:
    /// From the children's followed values while it is set up, and afresh otherwise.
    bool IsAnyChild(bool wanted);

private:
    void SetupInternal() final;
    void TeardownInternal() final;

    List _conditions;
    bool _setup = false;
};

/// True when it has no children.
class AndCondition final : public CompositeCondition {
    REFLECTED(AndCondition, CompositeCondition);

public:
    using CompositeCondition::CompositeCondition;

private:
    bool EvaluateInternal() override { return !IsAnyChild(false); }
};

/// False when it has no children.
class OrCondition final : public CompositeCondition {
    REFLECTED(OrCondition, CompositeCondition);

public:
    using CompositeCondition::CompositeCondition;

private:
    bool EvaluateInternal() override { return IsAnyChild(true); }
};

/// False when it has no child.
class NotCondition final : public Condition {
    REFLECTED(NotCondition, Condition);

public:
    void SetSubCondition(Shared<Condition> condition);

    /// Itself and its child, even an empty one, but nothing below that.
    std::vector<Ref<Condition>> GetEnumerator() override { return {this, _condition}; }

private:
    void SetupInternal() override;
    void TeardownInternal() override;
    bool EvaluateInternal() override;

    Shared<Condition> _condition;
    bool _setup = false;
};

class TrueCondition final : public Condition {
    REFLECTED(TrueCondition, Condition);

    void SetupInternal() override {}
    void TeardownInternal() override {}
    bool EvaluateInternal() override { return true; }
};

class FalseCondition final : public Condition {
    REFLECTED(FalseCondition, Condition);

    void SetupInternal() override {}
    void TeardownInternal() override {}
    bool EvaluateInternal() override { return false; }
};

} // namespace BrindleTools
