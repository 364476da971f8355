#pragma once

#include "framework/instancing/IService.h"
#include "framework/social/SocialTypes.h"
#include "framework/state/SaveResults.h"

namespace BrindleTools {

/// Stores trees by name. The user may be empty. Each request is answered once, on the main thread.
class ISaveService : public virtual IService {
public:
    /// A worker reads `saveData`, so nobody may change it, or what it holds, until the answer.
    virtual void Save(Shared<GameLocalUser> user, std::string saveFileName, Shared<GameData> saveData,
                      SaveCallback callback) = 0;
    /// Stores and answers before it returns, unless another request or a scene load is in the way.
    virtual void SaveSync(Shared<GameLocalUser> user, std::string saveFileName, Shared<GameData> saveData,
                          SaveCallback callback) = 0;
    virtual void Load(Shared<GameLocalUser> user, std::string saveFileName, LoadCallback callback) = 0;
    virtual void Delete(Shared<GameLocalUser> user, std::string saveFileName, DeleteCallback callback) = 0;

    /// Whether a save or a delete has yet to be answered.
    virtual bool hasPendingWrites() const = 0;
};

} // namespace BrindleTools
