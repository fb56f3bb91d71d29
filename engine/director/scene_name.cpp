/*
 * Turns runtime type information into short class names and picks which object of a scene lends
 * its name.
 */
#include "engine/director/scene_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/scene/scene.h"

namespace engine {

std::string shortClassName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
    // Drop template arguments' influence on the search, then the namespaces.
    size_t cut = name.find('<');
    // Searching backwards from the first '<' ignores any "::" inside template arguments:
    // "ns::Box<ns::Item>" becomes "Box<ns::Item>".
    size_t colons = name.rfind("::", cut == std::string::npos ? std::string::npos : cut);
    if (colons != std::string::npos) name = name.substr(colons + 2);
    return name;
}

std::string sceneDisplayName(Scene* scene) {
    if (!scene) return "none";
    for (Node* child : scene->getChildren()) {
        if (child->isLayer()) return shortClassName(typeid(*child));
    }
    return shortClassName(typeid(*scene));
}

}  // namespace engine
