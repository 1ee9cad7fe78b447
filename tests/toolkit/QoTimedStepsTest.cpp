// Timed steps: each runs after its delay from the one before; a restart (even
// from inside a step) or a cancel drops the steps still waiting.
#include <string>

#include "ToolkitFixture.h"
#include "toolkit/QoTimedSteps.h"

namespace {

using toolkit_test::ToolkitFixture;
using QoTimedStepsTest = ToolkitFixture;

TEST_F(QoTimedStepsTest, StepsRunInTurnEachAfterItsDelay) {
    eng::Node* node = eng::Node::create();
    scene->addChild(node);
    QoTimedSteps steps(node, "test.steps");
    std::string ran;
    steps.start({{0.3f, [&] { ran += "a"; }}, {0.1f, [&] { ran += "b"; }}});
    advance(0.25f);
    EXPECT_EQ(ran, "");
    advance(0.1f);
    EXPECT_EQ(ran, "a");
    advance(0.15f);
    EXPECT_EQ(ran, "ab");
}

TEST_F(QoTimedStepsTest, ARestartOrACancelDropsTheStepsStillWaiting) {
    eng::Node* node = eng::Node::create();
    scene->addChild(node);
    QoTimedSteps steps(node, "test.steps");
    std::string ran;
    steps.start({{0.1f, [&] { ran += "a"; }}, {0.1f, [&] { ran += "b"; }}});
    steps.start({{0.1f, [&] { ran += "c"; }}});
    advance(1);
    EXPECT_EQ(ran, "c");

    // A step that restarts the chain: the old chain's next step never comes.
    ran.clear();
    steps.start({{0.1f, [&] { ran += "d"; steps.start({{0.1f, [&] { ran += "e"; }}}); }}, {0.1f, [&] { ran += "x"; }}});
    advance(1);
    EXPECT_EQ(ran, "de");

    ran.clear();
    steps.start({{0.1f, [&] { ran += "f"; }}, {0.1f, [&] { ran += "g"; }}});
    advance(0.15f);
    steps.cancel();
    advance(1);
    EXPECT_EQ(ran, "f");
}

}  // namespace
