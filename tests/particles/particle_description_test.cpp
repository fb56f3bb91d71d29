#include "engine/particles/particle_description.h"

#include <gtest/gtest.h>

#include "engine/render/blend.h"
#include "support/game_fixture.h"

using namespace engine;

namespace {

// Descriptions are assets: a blend code that no int can hold is a bad value
// like any other and gives the default, not what an overflowing conversion
// happens to produce.
class ParticleDescriptionTest : public GameFixture {
protected:
    void SetUp() override { startEngine(); }
};

TEST_F(ParticleDescriptionTest, BlendCodesOutsideTheIntRangeFallBackToTheDefault) {
    struct Case {
        Value source, destination;
        BlendFunc expected;
    } cases[] = {
        {Value(770), Value(1), BlendFunc::additive()},
        {Value(1e30), Value(771), BlendFunc::normal()},
        {Value(1), Value(1e30), BlendFunc::normal()},
        {Value(1), Value(-1e30), BlendFunc::normal()},
        {Value("1e30"), Value("771"), BlendFunc::normal()},
    };
    for (const Case& c : cases) {
        const ParticleDescription d = parseParticleDescription(
            ValueMap{{"blendSource", c.source}, {"blendDestination", c.destination}}, "test");
        EXPECT_EQ(d.blend, c.expected) << c.source.asString() << " " << c.destination.asString();
    }
}

}  // namespace
