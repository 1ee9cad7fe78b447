// Test fixture for the motion tests: a fresh director with a running scene,
// advanced by hand in fixed steps so timings are exact.
#pragma once

#include <gtest/gtest.h>

#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace testing_support {

class RunningScene : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director* director = eng::Director::getInstance();
        director->reset();
        director->getActionManager()->removeAllActions();
        scene = eng::Scene::create();
        director->runWithScene(scene);
        director->tick(0);
    }
    void TearDown() override {
        eng::Director::getInstance()->reset();
        eng::Director::getInstance()->getActionManager()->removeAllActions();
    }
    /// Runs `frames` frames of `dt` seconds each.
    void advance(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) eng::Director::getInstance()->tick(dt);
    }
    /// A plain node added to the running scene.
    eng::Node* addNode() {
        eng::Node* node = eng::Node::create();
        scene->addChild(node);
        return node;
    }

    eng::Scene* scene = nullptr;
};

}  // namespace testing_support
