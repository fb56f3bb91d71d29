/*
 * Sets up and removes an engine around each test, and turns drawn quads into plain records that a
 * test can compare.
 */
#include "support/engine_fixture.h"

#include <filesystem>
#include <fstream>

#include "engine/base/ref.h"
#include "engine/director/director.h"
#include "engine/host/host_services.h"
#include "support/temporary_folder.h"

namespace render_test {

void EngineFixture::SetUp() {
    folder_ = makeTemporaryFolder("render-test");
    ASSERT_FALSE(folder_.empty());
    engine::HostConfig config;
    config.assetDirs = {folder_};
    config.dataDir = folder_;
    config.seed = 7;
    engine::installServices(engine::makeHostServices(config));
}

// The pool is drained while the director still exists, and the folder goes last, once no engine
// uses it. The error code keeps a failed removal from throwing.
void EngineFixture::TearDown() {
    engine::AutoreleasePool::current().drain();
    engine::Director::destroyInstance();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

void EngineFixture::writeFile(const std::string& name, const std::string& text) const {
    std::ofstream(folder_ + "/" + name) << text;
}

void QuadRecorder::drawTexturedQuad(const engine::Texture2D&, const engine::Rect&,
                                    engine::Size quadSize, const engine::AffineTransform& world,
                                    engine::Color3B tint, uint8_t opacity, engine::BlendFunc blend,
                                    bool, bool) {
    engine::Vec2 centre = world.apply({quadSize.width / 2, quadSize.height / 2});
    engine::Vec2 right = world.apply({quadSize.width, quadSize.height / 2});
    // The width is twice the way from the centre to the middle of the right edge, so scale and
    // rotation count: 100 wide at half scale gives 2 * 25 = 50.
    quads.push_back({centre, tint, opacity, blend, 2 * centre.distance(right)});
}

}  // namespace render_test
