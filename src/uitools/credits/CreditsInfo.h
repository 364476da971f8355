#pragma once

#include "engine/assets/Asset.h"
#include "uitools/credits/Prelude.h"

namespace Engine {
class SceneObject;
}

namespace BwsCredits::Runtime {

enum class CreditType { Empty, Text, Image, LocalizationKey };

/// One cell of the credits.
struct CreditContent {
    /// The text itself, the name of an image's file, or a localization key.
    std::string columnText;
    CreditType creditType = CreditType::Empty;
};

/// One row of the credits.
struct Credit {
    /// The name of its `CreditFormat`.
    std::string format;
    std::vector<CreditContent> columns;
};

/// How some rows look.
struct CreditFormat {
    std::string format;
    Ref<SceneObject> rowTemplate;
};

/// The credits as data: the table that they were written in, and the rows made from it.
class CreditsInfo final : public Asset {
    REFLECTED(CreditsInfo, Asset);

public:
    const std::string& rawCsv() const { return _rawCsv; }
    const std::vector<Credit>& credits() const { return _credits; }
    const std::vector<CreditFormat>& formats() const { return _formats; }

private:
    std::string _rawCsv;
    std::vector<Credit> _credits;
    std::vector<CreditFormat> _formats;
};

/// Where the credits' texts and images are kept. The running game needs only the table's name.
class CreditsConfiguration final : public Asset {
    REFLECTED(CreditsConfiguration, Asset);

public:
    static constexpr std::string_view LOC_TABLE_NAME = "Credits Loc";
    /// Marks a cell of the source table as a localization key.
    static constexpr std::string_view LOC_TOKEN = "loc_";
    /// Of the source texts.
    static constexpr std::string_view defaultLocaleIdentifier = "en";

    std::string localizationFolder() const;

private:
    std::string _imageCatalogueGroup = "Credits Images";
    std::string _imageFolder;
    std::string _generatedFolder;
};

} // namespace BwsCredits::Runtime
