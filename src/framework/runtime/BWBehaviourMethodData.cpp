/*
 * Finds, for each concrete behaviour class, which method serves each hook, and checks its
 * signature against a table of rules. The first call to Initialize, GetHooks or one of the
 * multiples builds a single scan of the type registry, and later calls read from it. FindHooks
 * does the work for one class by walking from it towards its bases. From the stagger intervals
 * found, the scan also derives the moduli for the frame counters.
 */
#include "framework/runtime/BWBehaviourMethodData.h"

#include "engine/core/OrderedMap.h"
#include "framework/runtime/BWBehaviour.h"

namespace BrindleTools::BWBehaviourMethodData {
namespace {

/// The signatures that a hook may have, and how its error message words them.
struct Shape {
    // A plain function pointer, so the lambdas given for it must capture nothing; this lets the
    // shapes be constexpr.
    bool (*accepts)(const HookMethod& method);
    std::string_view requirement;
};

constexpr Shape kPlain{[](const HookMethod& method) { return method.Is<void>(); }, "void and cannot have parameters"};
constexpr Shape kStart{[](const HookMethod& method) { return method.Is<void>() || method.Is<Routine>(); },
                       "void or IEnumerator and cannot have parameters"};
constexpr Shape kDelayedStart{
    [](const HookMethod& method) { return kStart.accepts(method) || method.Is<bool, int>(); },
    "void or IEnumerator and cannot have parameters, or has a return type of bool and has one integer parameter"};
constexpr Shape kEndScene{[](const HookMethod& method) { return method.Is<void, bool>(); },
                          "void and must take a boolean parameter"};
constexpr Shape kUpdate{
    [](const HookMethod& method) { return method.Is<void, float>() || method.Is<void, float, bool>(); },
    "void and must have a single float parameter"};
constexpr Shape kFixedUpdate{[](const HookMethod& method) { return method.Is<void>() || method.Is<void, bool>(); },
                             kPlain.requirement};

struct Rule {
    BWHook hook;
    std::string_view name;
    Shape shape;
};

// The order of the rows does not matter, as each names its own hook. The size does: a row too many
// fails to compile, but a missing one leaves an empty rule whose accepts is null and would be
// called for the hook with value 0.
constexpr std::array<Rule, kBWHookCount> kRules{{
    {BWHook::Awake, "BWAwake", kPlain},
    {BWHook::Start, "BWStart", kStart},
    {BWHook::DelayedStart, "BWDelayedStart", kDelayedStart},
    {BWHook::BeginScene, "BWBeginScene", kPlain},
    {BWHook::EndScene, "BWEndScene", kEndScene},
    {BWHook::Update, "BWUpdate", kUpdate},
    {BWHook::LateUpdate, "BWLateUpdate", kUpdate},
    {BWHook::FixedUpdate, "BWFixedUpdate", kFixedUpdate},
    {BWHook::OnDestroy, "BWOnDestroy", kPlain},
    {BWHook::OnEnable, "BWOnEnable", kPlain},
    {BWHook::OnDisable, "BWOnDisable", kPlain},
}};

// A rejected method is only reported, and the search goes on to the base classes. A malformed hook
// in a shared base is reported once for each concrete class scanned below it.
bool CheckSignature(const Type& declarer, const Rule& rule, const HookMethod& method) {
    if (rule.shape.accepts(method))
        return true;
    Log::Error(Format("[BWBehaviourMethodData] Found a function called {0} in class {1}, but it must have a return "
                      "type of {2}.",
                      rule.name, declarer.fullName(), rule.shape.requirement));
    return false;
}

/// A hook that takes the flag inherits the mark of the one that it overrides. 0 without a mark.
int FindStaggerInterval(const Type& declarer, const Rule& rule, const HookMethod& method) {
    const bool takesFlag = method.Is<void, float, bool>() || method.Is<void, bool>();
    int interval = 0;
    for (const Member* member : declarer.members()) {
        // An inherited member counts only for a hook that takes the flag; otherwise the mark must
        // stand on the declarer's own member. If several members qualify, the last marked one in
        // the list decides.
        if (member->name != rule.name || (member->declaringType != &declarer && !takesFlag))
            continue;
        if (const auto* mark = member->attributes.Find<StaggeredUpdateAttribute>())
            interval = mark->staggerInterval();
    }
    return interval;
}

struct Scan {
    Scan() {
        for (const Type* type : Type::All()) {
            // Abstract classes get no entry, so GetHooks must not be asked for one.
            if (!type->isAbstract() && type->IsA<BWBehaviour>())
                hooks.emplace(type, FindHooks(*type));
        }
        updateModulus = CommonMultiple({BWHook::Update, BWHook::LateUpdate});
        fixedUpdateModulus = CommonMultiple({BWHook::FixedUpdate});
    }

    // Multiplies by the whole interval whenever the product so far is not divisible by it.
    // Intervals 4 and then 6 give 1, 4 and 24, although 12 would do; 6 and then 3 stay at 6. An
    // interval of 0 means unmarked and is passed over, which also avoids a division by zero.
    int CommonMultiple(std::initializer_list<BWHook> staggeredHooks) const {
        int multiple = 1;
        for (const BWHook hook : staggeredHooks) {
            for (const auto& [type, table] : hooks) {
                if (const int interval = table[hook].staggerInterval; interval > 0 && multiple % interval != 0)
                    multiple = Math::SaturatingMultiply(multiple, interval);
            }
        }
        return multiple;
    }

    OrderedMap<const Type*, HookTable> hooks;
    int updateModulus = 1;
    int fixedUpdateModulus = 1;
};

const Scan& TheScan() {
    // Built on first use and constant from then on, so references to its hook tables stay valid,
    // and a class that joins the type registry later is not in it.
    static const Scan scan;
    return scan;
}

} // namespace

void Initialize() {
    TheScan();
}

const HookTable& GetHooks(const Type& behaviourType) {
    return TheScan().hooks.at(&behaviourType);
}

HookTable FindHooks(const Type& behaviourType) {
    HookTable found;
    for (const Type* declarer = &behaviourType; declarer; declarer = declarer->base()) {
        const HookTable* declared = declarer->attributes().Find<HookTable>();
        if (!declared)
            continue;
        for (const Rule& rule : kRules) {
            const HookMethod& method = (*declared)[rule.hook];
            // The signature is checked before asking whether the slot is taken, so a malformed
            // base declaration is reported even when a derived class has already filled the slot.
            // A malformed derived one leaves the slot open for its base.
            if (!method || !CheckSignature(*declarer, rule, method) || found[rule.hook])
                continue;
            found[rule.hook] = method;
            // Has to follow the assignment above, which would overwrite the interval with the one
            // in the declared method.
            found[rule.hook].staggerInterval = FindStaggerInterval(*declarer, rule, method);
        }
    }
    return found;
}

int updateStaggerLeastCommonMultiple() {
    return TheScan().updateModulus;
}

int fixedUpdateStaggerLeastCommonMultiple() {
    return TheScan().fixedUpdateModulus;
}

} // namespace BrindleTools::BWBehaviourMethodData
