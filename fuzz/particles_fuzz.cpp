// The particle description reader: any property list becomes a system that
// runs a few frames and draws without a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/ref.h"
#include "engine/particles/particle_system.h"
#include "engine/render/software/software_renderer.h"
#include "engine/storage/plist.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    startQuietEngine();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<engine::Value> read = engine::parsePlist(text);
    if (!read || read->type() != engine::Value::Type::Map) return 0;
    engine::RefPtr<engine::ParticleSystem> system(new engine::ParticleSystem());
    system->release();  // the RefPtr holds the only reference
    system->initWithDescription(read->asValueMap(), "");
    system->setPosition({32, 32});
    engine::SoftwareRenderer target(64, 64);
    for (int frame = 0; frame < 8; ++frame) {
        system->update(1.0f / 60);
        system->visit(target, engine::AffineTransform::identity(), 255);
    }
    FUZZ_CHECK(system->getParticleCount() >= 0, "a particle count is never negative");
    return 0;
}
