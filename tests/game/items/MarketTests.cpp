/*
 * Checks that the market's next offer can be taken exactly when the purse covers its price, and
 * that taking it leaves the purse as it was. The same attempt is made one gem short and then with
 * the full price.
 */
#include "game/world/core/WorldItemData.h"
#include "game/world/core/WorldManager.h"
#include "game/world/inventory/InventoryManager.h"
#include "game/world/structures/MarketUIPanel.h"
#include "support/game/TestTarn.h"

namespace Tarn {
namespace {

using MarketTest = Testing::TarnTest;

TEST_F(MarketTest, ACardUnlocksItsOfferOnceItIsAffordableAndCostsNothing) {
    BeginGame();
    auto& market = *manager<WorldManager>().SpawnItem("market", Vector3::zero).As<WorldStructureMarket>();
    // The offer is kept here because the market moves on to another one after the purchase.
    const Ref<BaseWorldItemData> offer = market.GetNextUnlock()->unlock;
    const std::int64_t price = offer->unlockPrice.GetActualCost();
    CurrencyItem& gems = *manager<InventoryManager>().gems();
    // This sets the purse to one below the price whatever it held: with a price of 10 and 3 gems,
    // 10 - 1 - 3 = 6 are added, giving 9.
    gems.AddDelta(price - 1 - gems.value());
    EXPECT_FALSE(panel<MarketUIPanel>().OnTapFromCurrencyBar());
    EXPECT_FALSE(market.TryMakeNextPurchase());

    gems.AddDelta(1);
    Step(2);
    EXPECT_TRUE(panel<MarketUIPanel>().OnTapFromCurrencyBar());
    StepSeconds(1);
    Tap("Window/Card1");
    Await("the panel to close", [] { return !panel<MarketUIPanel>().IsVisible(); });
    EXPECT_TRUE(offer->IsUnlocked());
    // The price is a threshold and not a charge.
    EXPECT_EQ(gems.value(), price);
    EXPECT_NE(market.GetNextUnlock()->unlock, offer);
}

} // namespace
} // namespace Tarn
