/*
 * Turns the JSON of one file into a tree of banks. ImportVariableBank chooses between the short
 * form, which Importer walks section by section, and a plain read of the fields. For each entry
 * Importer builds a variable, gives it a name, an id and a description, and moves it into the
 * collection of its bank. Compound variables refer to others by id; these ids are not resolved
 * here but noted in the sources of the root bank, to be checked later. One Importer serves the
 * whole file, so its nested banks share one set of ids.
 */
#include "framework/state/VariableBankImporter.h"

#include "engine/core/Strings.h"
#include "framework/state/VariableBank.h"
#include "framework/state/VariableHelper.h"

namespace BrindleTools {
namespace {

using Variable = Own<SharedVariableBase>;

/// Reads the banks of one file.
class Importer {
public:
    Importer(VariableBank& root, FieldReader& reader) : _root(root), _reader(reader) {}

    void ReadBank(VariableBank& bank, const Json& json) {
        ForEachMember(json, [&](const std::string& section, const Json& members) {
            if (section == "variables")
                ForEachMember(members, [&](const auto& name, const Json& value) { AddVariable(bank, name, value); });
            else if (section == "banks")
                ForEachMember(members, [&](const auto& name, const Json& value) { AddBank(bank, name, value); });
            else
                _reader.Fail(R"(a bank has just "variables" and "banks")");
        });
    }

private:
    // Skips members whose name starts with "$", so a "$comment" beside "variables" is not refused
    // as an unknown section, and one among the variables does not become a variable.
    template <class Visit>
    void ForEachMember(const Json& object, Visit visit) {
        for (const Json::Member& member : object.AsObject()) {
            if (!member.name.starts_with('$'))
                _reader.Within(member.name, [&] { visit(member.name, member.value); });
        }
    }

    // The name is checked before the bank is added, because the check refuses a name that a bank
    // of the same parent already has. After adding, the new bank would clash with itself.
    void AddBank(VariableBank& parent, const std::string& name, const Json& json) {
        if (std::string reason; !VariableHelper::VerifyNewVariableBankName(&parent, name, reason))
            _reader.Fail(reason);
        ReadBank(parent.AddSubVariableBank(name), json);
    }

    void AddVariable(VariableBank& bank, const std::string& name, const Json& json) {
        if (!VariableHelper::VerifyVariableName(name))
            _reader.Fail(R"(a variable's name has only letters, digits, ".", "_" and "-")");

        // A bare value is wrapped, so that 3 and {"value": 3} take the same path from here on. A
        // bare array is wrapped too, since it is no object.
        Json definition = json.isObject() ? json : Json::Object({{"value", json}});
        // Takes the optional members out, so that what stays must be the one value or formula. For
        // {"id": "x", "all": [...]} just "all" is left. A new optional member has to be listed
        // here, or it counts as a second formula and the entry fails.
        const Json details = definition.Take({"id", "description", "float", "$comment"});
        if (definition.size() != 1)
            _reader.Fail("expected one value or formula");
        const auto& [formula, operands] = definition.AsObject().front();

        Variable variable = Define(formula, operands, details.Contains("float") && details["float"].AsBool());
        variable->setName(name);
        // Without an id of its own, "met_keeper" in the bank "Story.Flags" gets
        // "Story.Flags.met_keeper". Such an id changes when the variable is renamed or moved to
        // another bank, and references to the old id then no longer match.
        variable->setId(details.Contains("id") ? details["id"].AsString() : bank.category() + '.' + name);
        variable->setDescription(_reader.ReadAs<std::string>(details["description"], "description"));
        if (!_ids.insert(variable->id()).second)
            _reader.Fail(Format("another variable has the id \"{0}\"", variable->id()));
        // The collection is looked up while the variable is still held here, since the move below
        // empties the pointer. A compound class leads to the collection of its plain class, so a
        // SharedCompoundAndBool goes in with the bools.
        SharedVariableCollectionBase& collection = *bank.GetSharedVariableCollection(variable->runtimeType());
        collection.AddSharedVariable(std::move(variable));
    }

    // The float flag matters for values, comparisons, weights and arithmetic; the four logic
    // formulas ignore it. A name that matches none of the cases is taken for arithmetic, where an
    // unknown one fails.
    Variable Define(std::string_view formula, const Json& operands, bool isFloat) {
        if (formula == "value")
            return Plain(operands, isFloat);
        if (formula == "not")
            return Not(operands);
        if (formula == "all")
            return Logic<SharedCompoundAndBool>(operands);
        if (formula == "any")
            return Logic<SharedCompoundOrBool>(operands);
        if (formula == "odd")
            return Logic<SharedCompoundXorBool>(operands);
        if (formula == "compare")
            return Comparison(operands.AsString(), isFloat);
        if (formula == "weights")
            return Weighted(operands, isFloat);
        return isFloat ? FloatArithmetic(formula, operands) : IntArithmetic(formula, operands);
    }

    // The order of the tests decides the class. With the float flag 3 becomes a SharedFloat,
    // without it a SharedInt. An array of two becomes a SharedVector2, and one of any other length
    // is read as a SharedVector3.
    Variable Plain(const Json& value, bool isFloat) {
        if (isFloat || value.kind() == Json::Kind::Float)
            return Holding<SharedFloat>(value);
        if (value.isInteger())
            return Holding<SharedInt>(value);
        if (value.isBool())
            return Holding<SharedBool>(value);
        if (!value.isArray())
            return Holding<SharedString>(value);
        return value.size() == 2 ? Holding<SharedVector2>(value) : Holding<SharedVector3>(value);
    }

    template <class T>
    Variable Holding(const Json& value) {
        return Make<T>(std::string(), _reader.ReadAs<typename T::ValueType>(value));
    }

    Variable Not(const Json& source) {
        auto variable = Make<SharedCompoundNotBool>();
        Link(variable->sharedBoolReference(), source.AsString());
        return variable;
    }

    template <class T>
    Variable Logic(const Json& sources) {
        Own<T> variable = Make<T>();
        LinkAll(variable->sharedBoolReferences(), sources);
        return variable;
    }

    // In "Story.day >= 3" the left side is taken as the id of a variable, whose kind follows the
    // float flag; just the right side may be a number.
    Variable Comparison(std::string_view text, bool isFloat) {
        const std::optional<ComparisonText> parsed = ComparisonText::TryParse(text);
        if (!parsed)
            _reader.Fail(R"(expected a comparison such as "Story.day >= 3")");
        auto variable = Make<SharedCompoundComparisonBool>();
        variable->setComparisonType(parsed->comparison);
        variable->setComparisonSource(isFloat ? ComparisonSource::SharedFloat : ComparisonSource::SharedInt);
        if (isFloat)
            Link(variable->sharedFloatReference(), parsed->left);
        else
            Link(variable->sharedIntReference(), parsed->left);
        SetRightOperand(*variable, parsed->right, isFloat);
        return variable;
    }

    // Tries a whole number first, then a real one, and takes what is left as an id. So "3" stays a
    // LiteralInt even in a float comparison, and "Story.limit" becomes a reference of the kind the
    // flag asks for. An id that parses as a number cannot be referred to on this side.
    void SetRightOperand(SharedCompoundComparisonBool& variable, std::string_view text, bool isFloat) {
        if (const std::optional<int> integer = Strings::ParseInt(text)) {
            variable.setComparisonValue(ComparisonValue::LiteralInt);
            variable.setOtherLiteralInt(*integer);
        } else if (const std::optional<float> real = Strings::ParseFloat(text)) {
            variable.setComparisonValue(ComparisonValue::LiteralFloat);
            variable.setOtherLiteralFloat(*real);
        } else if (isFloat) {
            variable.setComparisonValue(ComparisonValue::SharedFloat);
            Link(variable.otherSharedFloatReference(), text);
        } else {
            variable.setComparisonValue(ComparisonValue::SharedInt);
            Link(variable.otherSharedIntReference(), text);
        }
    }

    // The flag sets the type of the weights alone. The sources are bools either way: {"Story.met":
    // 2} ties the weight 2 to the bool "Story.met".
    Variable Weighted(const Json& weights, bool isFloat) {
        if (isFloat) {
            auto variable = Make<SharedCompoundWeightedFloat>();
            AddWeights(variable->sharedWeightedFloats(), weights);
            return variable;
        }
        auto variable = Make<SharedCompoundWeightedInt>();
        AddWeights(variable->sharedWeightedInts(), weights);
        return variable;
    }

    template <class T>
    void AddWeights(std::vector<SharedWeightedData<T>>& entries, const Json& weights) {
        for (const auto& [id, weight] : weights.AsObject()) {
            SharedBoolReference source;
            Link(source, id);
            entries.emplace_back(_reader.ReadAs<T>(weight), std::move(source));
        }
    }

    Variable IntArithmetic(std::string_view formula, const Json& sources) {
        auto variable = Make<SharedCompoundArithmeticInt>();
        variable->setArithmeticType(OperationNamed<IntegerArithmeticTypes>(formula));
        LinkAll(variable->sharedIntReferences(), sources);
        return variable;
    }

    Variable FloatArithmetic(std::string_view formula, const Json& sources) {
        auto variable = Make<SharedCompoundArithmeticFloat>();
        variable->setArithmeticType(OperationNamed<FloatArithmeticTypes>(formula));
        LinkAll(variable->sharedFloatReferences(), sources);
        return variable;
    }

    // Entry names are lowered but the formula is not, so an entry "Add" would match "add" and not
    // "Add". A new entry in the enumeration becomes a formula by itself, unless Define already
    // handles that word.
    template <class ArithmeticTypes>
    ArithmeticTypes OperationNamed(std::string_view formula) const {
        for (const EnumEntry& entry : TypeOf<ArithmeticTypes>().enumEntries()) {
            if (Strings::ToLower(entry.name) == formula)
                return static_cast<ArithmeticTypes>(entry.value);
        }
        // No return follows, so this relies on Fail not coming back.
        _reader.Fail(Format("there is no formula \"{0}\"", formula));
    }

    // Notes the id with the class the reference expects, without looking it up, as the variable
    // may stand further down or in another file. A reference set without this step would miss the
    // later check.
    template <class Reference>
    void Link(Reference& reference, std::string_view id) {
        reference.setId(std::string(id));
        _root.sources().push_back({&TypeOf<typename Reference::VariableType>(), reference.id()});
    }

    // Each reference is first made inside the collection and then linked in place, in the order of
    // the file.
    template <class Collection>
    void LinkAll(Collection& collection, const Json& ids) {
        for (const Json& id : ids.AsArray())
            Link(*collection.sharedVariableReferences().emplace_back(std::in_place), id.AsString());
    }

    // Also collects the sources of the nested banks, which get none of their own from this import.
    VariableBank& _root;
    FieldReader& _reader;
    OrderedSet<std::string> _ids;
};

} // namespace

// The root takes its bank name from the asset, as the short form has no place for one. Either of
// the two sections selects the short form, and any other section beside it then fails. An empty
// object goes to the field reader.
void ImportVariableBank(VariableBank& into, const Json& json, FieldReader& reader) {
    into.setVariableBankName(into.name());
    if (json.Contains("variables") || json.Contains("banks"))
        Importer(into, reader).ReadBank(into, json);
    else
        reader.ReadFields(json, into);
}

} // namespace BrindleTools
