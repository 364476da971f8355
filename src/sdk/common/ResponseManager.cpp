#include "sdk/common/ResponseManager.h"

namespace Vantle {

void ResponseManager::AddNewResponseFromAnyThread(ResponseDispatcher dispatcher) {
    _responseQueue.Push(std::move(dispatcher));
}

void ResponseManager::DispatchResponseOnUiThread() {
    while (const std::optional<ResponseDispatcher> dispatcher = _responseQueue.TryPop())
        dispatcher->DispatchResponse();
}

} // namespace Vantle
