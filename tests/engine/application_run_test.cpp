#include "engine/host/application_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/application.h"
#include "engine/director/director.h"
#include "engine/host/host_services.h"
#include "engine/platform/event_log.h"

using namespace engine;

namespace {

// What the test application was asked, in order, across runs.
std::vector<std::string> gCalls;
bool gLaunchSucceeds = true;
void* gJniEnv = nullptr;

class TracedApplication : public Application {
public:
    ~TracedApplication() override { gCalls.push_back("deleted"); }
    void initGLContextAttrs() override { gCalls.push_back("attributes"); }
    bool applicationDidFinishLaunching() override {
        gCalls.push_back("launched");
        return gLaunchSucceeds;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

// Shaped as the game's hook: it keeps an application that exists already, so
// a run that did not end its predecessor's would reuse the old one.
void tracedStartupHook(void* jniEnv) {
    gJniEnv = jniEnv;
    gCalls.push_back("hook");
    if (!Application::getInstance()) new TracedApplication();
}

class ApplicationRunTest : public testing::Test {
protected:
    void SetUp() override {
        gCalls.clear();
        gLaunchSucceeds = true;
        gJniEnv = nullptr;
    }
    void TearDown() override { stopApplication(); }
    static std::unique_ptr<Services> services() { return makeHostServices(HostConfig{}); }
};

TEST_F(ApplicationRunTest, EachRunHasItsOwnApplicationAndEngineAndEndsWithNothingLeft) {
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        gCalls.clear();
        ASSERT_TRUE(startApplication(services(), tracedStartupHook));
        EXPECT_EQ(gCalls, (std::vector<std::string>{"hook", "attributes", "launched"}));
        EXPECT_EQ(gJniEnv, nullptr);
        stopApplication();
        EXPECT_EQ(gCalls.back(), "deleted");
        EXPECT_EQ(Application::getInstance(), nullptr);
        EXPECT_FALSE(Director::hasInstance());
    }
}

TEST_F(ApplicationRunTest, AFailedLaunchIsReportedAndLogged) {
    gLaunchSucceeds = false;
    EXPECT_FALSE(startApplication(services(), tracedStartupHook));
    const std::vector<std::string>& lines = eventLog().lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("log engine: the application's launch failed"), std::string::npos);
}

// A device launches once its surface exists: the boot hands the hook the JNI
// environment and leaves the launch to the platform.
TEST_F(ApplicationRunTest, ABootRunsTheHookWithItsEnvironmentAndWaitsForTheLaunch) {
    int environment = 0;
    bootApplication(services(), tracedStartupHook, &environment);
    EXPECT_EQ(gJniEnv, &environment);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"hook"}));
    EXPECT_TRUE(launchApplication());
    EXPECT_EQ(gCalls, (std::vector<std::string>{"hook", "attributes", "launched"}));
}

TEST_F(ApplicationRunTest, ALaunchWithoutAnApplicationIsRefusedAndLogged) {
    installServices(services());
    EXPECT_FALSE(launchApplication());
    const std::vector<std::string>& lines = eventLog().lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("log engine: no application object to launch"), std::string::npos);
}

}  // namespace
