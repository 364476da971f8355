#pragma once

#include "engine/scene/Component.h"
#include "framework/state/SaveResults.h"
#include "uitools/Prelude.h"

namespace BT::Packages::UITools {

class SaveMetadataDisplay;

/// What a slot is for, and so whether it can be pressed: only while it is empty, only while it is full, or always.
enum class SaveEntryType { NewGame, Load, Delete, NewOrLoad };

/// A button that stands for one named save, and looks empty or shows what that holds.
class SaveProfileButton : public Component {
    REFLECTED(SaveProfileButton, Component);

public:
    const std::string& saveFileName() const { return _saveFileName; }
    bool SaveProfileHasData() const { return _fileHasData; }

    /// Looks empty until its save has loaded, and for good when that fails. The callback always comes.
    void Refresh(LoadCallback callback = {});
    /// `data` is null for an empty save.
    void Prep(std::string saveName, const GameData* data);
    void PrepEmpty() { SetHasData(false); }
    void PrepFull(const GameData& data);

private:
    void SetHasData(bool hasData);
    bool CanBePressed() const;

    SaveEntryType _saveEntryType = SaveEntryType::NewGame;
    std::string _saveFileName;
    Ref<SceneObject> _noDataRoot;
    Ref<SceneObject> _dataRoot;
    std::vector<Ref<SaveMetadataDisplay>> _metadataDisplays;
    bool _fileHasData = false;
};

} // namespace BT::Packages::UITools
