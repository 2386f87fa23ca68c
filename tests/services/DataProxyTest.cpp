/*
 * Checks the shared key-value store: a listener hears every set and clear here, even one that
 * changes nothing, and reading treats a stored 0 as absent.
 */
#include "services/data/DataProxy.h"

#include "tests/services/Services.h"

namespace vindemar::test {

using SharedData = Sandbox;

TEST_F(SharedData, AnnouncesEveryChangeAndTakesAFalseValueForAnAbsentOne)
{
    Facade facade;
    auto& data = facade.registerProxy<DataProxy>();
    QStringList heard;
    facade.registerMediator<Listener>(
        "screen", DATA_CHANGED,
        [&heard](const QVariant& value, const QString& key) { heard << key + '=' + value.toString(); });

    data.set("count", 0);
    data.set("count", 0);
    data.clear("none");
    EXPECT_TRUE(data.has("count"));
    EXPECT_TRUE(data.get("count").isNull());

    int calls = 0;
    data.setDefaultFunction("count", [&calls](Facade&) { return calls++; });
    // The first call gives 0, which is not kept, so the second read calls again. Its 1 is kept and
    // serves the third.
    EXPECT_EQ((QVariantList{data.get("count"), data.get("count"), data.get("count")}),
              (QVariantList{0, 1, 1}));
    EXPECT_TRUE(data.getString("count").isNull());
    EXPECT_THAT(heard, ElementsAre("count=0", "count=0", "none="));
}

} // namespace vindemar::test
