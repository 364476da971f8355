#pragma once

#include "framework/instancing/Manager.h"
#include "framework/state/Saveable.h"
#include "support/framework/TestGame.h"

namespace Testing {

/// A manager that saves one record for each of its lines.
class Diary final : public BrindleTools::Manager, public BrindleTools::ISaveable {
    REFLECTED(Diary, Manager, ISaveable);

public:
    using Lines = std::vector<std::string>;

    /// That of a game whose only manager it is.
    static GameSetup Game() {
        return {.registerManagers = [](TestGameInstance& game) { game.RegisterManager<Diary>(); }};
    }

    Lines lines;
    /// How many saves it has been told of.
    int saveCount = 0;
    /// Makes `ToData` throw.
    bool isBroken = false;
    /// How many objects it says that each saved line would make, in every game of the process.
    static inline std::size_t objectsPerLine = 0;

    const Engine::Type& saveableDataType() const override;
    std::string key() const override { return "diary"; }
    Records ToData() override;
    void SetData(const Records& data) override;
    void InjectData(const Engine::Shared<BrindleTools::ISaveableData>& record) override;
    std::size_t CountObjectsToMake(const Records& data) const override { return data.size() * objectsPerLine; }

private:
    void OnSaveGameInstanceInternal(BrindleTools::IGameInstance&) override { ++saveCount; }
};

} // namespace Testing
