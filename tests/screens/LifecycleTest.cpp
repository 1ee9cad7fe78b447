// Coming back from the background before the splash has started the model
// must not mark the application ready; after it, it must.
#include <gtest/gtest.h>

#include "app/AppMapper.h"
#include "platform/QoNotification.h"
#include "screens/AppLifecycle.h"

namespace {

TEST(LifecycleTest, ReadyOnlyOnceTheModelHasStarted) {
    ASSERT_FALSE(AppMapper::isModelStarted());
    QoNotification* centre = QoNotification::shared();
    centre->setAppReady(false);
    AppLifecycle::resume(false);
    EXPECT_FALSE(centre->getAppReady());

    AppMapper::markModelStarted();
    AppLifecycle::resume(false);
    EXPECT_TRUE(centre->getAppReady());
    AppLifecycle::pause();
    EXPECT_FALSE(centre->getAppReady());
}

}  // namespace
