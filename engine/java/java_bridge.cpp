/*
 * Cuts a class path after its last separator: "a/B$C" gives "C".
 */
#include "engine/java/java_bridge.h"

namespace engine {

std::string simpleClassName(const std::string& classPath) {
    size_t slash = classPath.find_last_of("/.$");
    return slash == std::string::npos ? classPath : classPath.substr(slash + 1);
}

}  // namespace engine
