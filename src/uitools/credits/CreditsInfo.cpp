/*
 * Describes the credits' data types to reflection, field by field, and derives the localization
 * folder from the generated one.
 */
#include "uitools/credits/CreditsInfo.h"

#include <filesystem>

namespace BwsCredits::Runtime {

DESCRIBE_ENUM(CreditType, Empty, Text, Image, LocalizationKey);

DESCRIBE_VALUE(CreditContent) {
    type.PublicField("columnText", &CreditContent::columnText).PublicField("creditType", &CreditContent::creditType);
}

DESCRIBE_VALUE(Credit) {
    type.PublicField("format", &Credit::format).PublicField("columns", &Credit::columns);
}

DESCRIBE_VALUE(CreditFormat) {
    // The described name is `template`, which is a keyword in C++, so the member itself has to be
    // called something else.
    type.PublicField("format", &CreditFormat::format).PublicField("template", &CreditFormat::rowTemplate);
}

DESCRIBE(CreditsInfo) {
    type.Field("_rawCsv", &CreditsInfo::_rawCsv)
        .Field("_credits", &CreditsInfo::_credits)
        .Field("_formats", &CreditsInfo::_formats);
}

DESCRIBE(CreditsConfiguration) {
    type.Field("_imageCatalogueGroup", &CreditsConfiguration::_imageCatalogueGroup)
        .Field("_imageFolder", &CreditsConfiguration::_imageFolder)
        .Field("_generatedFolder", &CreditsConfiguration::_generatedFolder);
}

std::string CreditsConfiguration::localizationFolder() const {
    // The path operator adds a separator only where one is needed. With an empty generated folder
    // the result is the relative path `Localization`.
    return std::filesystem::path(_generatedFolder) / "Localization";
}

} // namespace BwsCredits::Runtime
