/*
 * Expands placeholders in a text from left to right, looking each name up among the shared
 * strings. Inserted values are not scanned again.
 */
#include "game/world/utility/TextUtility.h"

#include "framework/state/IVariableService.h"
#include "framework/state/SharedVariable.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn::TextUtility {

std::string EvaluateVariables(std::string_view input) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    std::string output;
    for (std::size_t open = input.find('{'); open != input.npos; open = input.find('{')) {
        output += input.substr(0, open);
        input.remove_prefix(open);

        // "{a}, {b}" holds two placeholders because of the blank, but "{a}-{b}" is one, named
        // "a}-{b". A word without a closing brace is copied unchanged.
        const std::string_view word = input.substr(0, input.find_first_of(kBlanks));
        const std::size_t close = word.rfind('}');
        const std::string_view match = close == word.npos ? word : word.substr(0, close + 1);
        output += close == word.npos ? std::string(word) : VariableEvaluator(match);
        input.remove_prefix(match.size());
    }
    return output += input;
}

std::string VariableEvaluator(std::string_view match) {
    // Needs both braces in `match`; "{}" gives an empty name.
    const std::string_view name = match.substr(1, match.size() - 2);
    SharedString* variable =
        ServiceLocator::GetService<IVariableService>()->GetSharedVariableByName<SharedString>(name);
    return variable ? variable->value().value_or("") : std::string(match);
}

} // namespace Tarn::TextUtility
