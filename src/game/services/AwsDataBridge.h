#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Tasks.h"
#include "game/world/utility/ComponentSingleton.h"

namespace Tarn::DataBridge {

class CounterTableClient;
class IdentityPoolCredentials;

/// The counters that all players share, in one table of the cloud database: a read of them all, and atomic
/// increments. Nothing runs on the main thread, and no task ever fails: errors are logged. With no identity pool
/// configured it sends nothing: a read gives no counters and an increment does nothing.
class AwsDataBridge final : public ComponentSingleton<AwsDataBridge> {
    REFLECTED(AwsDataBridge, ComponentSingleton<AwsDataBridge>);

public:
    /// Counter name to count, in the table's order.
    using Counters = OrderedMap<std::string, int>;

    /// Every counter. A failed read gives what it had read so far.
    Task<Counters> GetPlayerChoiceData();
    /// Adds `amount` to the counter `dataName`. A counter that the table lacks is refused, not made.
    Task<> IncrementValue(const std::string& dataName, int amount);

    /// The update itself: the database adds `amount` to the stored value.
    Task<> IncrementAttributeAsync(const std::string& key, const std::string& attributeName, int amount);
    /// The read, page after page.
    Task<Counters> GetAllItemsAsync();

    /// Makes the client, unless one exists and `forceReinitialization` is false. Throws `InvalidOperation` for a
    /// configuration that names an identity pool but is incomplete.
    void InitializeDatabase(bool forceReinitialization);
    /// The credentials of the configured identity pool, fetched when a request first needs them.
    Shared<IdentityPoolCredentials> GetCognitoAWSCredentials() const;

    /// Whether an identity pool is configured.
    bool isEnabled() const { return !_identityPoolId.empty(); }

private:
    /// Configuration, set in the scene that holds the component. None is shipped.
    std::string _identityPoolId;
    /// The system name of the region, such as "eu-west-1": of the credentials and of the database.
    std::string _region;
    std::string _tableName;
    /// The string attribute that holds a counter's name.
    std::string _partitionKey;
    /// The numeric attribute that holds a counter's value.
    std::string _attributeKey;
    /// Empty for the region's own endpoints. Plain HTTP is taken only for this machine's loopback addresses.
    std::string _identityEndpoint;
    std::string _databaseEndpoint;
    /// Of each request, in seconds.
    float _requestTimeout = 10;
    Shared<CounterTableClient> _dbClient;
};

} // namespace Tarn::DataBridge
