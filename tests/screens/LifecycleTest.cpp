// Coming back from the background before the splash has started the model
// must not mark the application ready; after it, it must.
#include <gtest/gtest.h>

#include "app/AppMapper.h"
#include "platform/QoNotification.h"
#include "screens/AppBackground.h"

namespace {

TEST(LifecycleTest, ReadyOnlyOnceTheModelHasStarted) {
    ASSERT_FALSE(AppMapper::isModelStarted());
    QoNotification* centre = QoNotification::shared();
    centre->setAppReady(false);
    AppBackground::leave(false);
    EXPECT_FALSE(centre->getAppReady());

    AppMapper::markModelStarted();
    AppBackground::leave(false);
    EXPECT_TRUE(centre->getAppReady());
    AppBackground::enter();
    EXPECT_FALSE(centre->getAppReady());
}

}  // namespace
