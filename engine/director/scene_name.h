#pragma once

#include <string>
#include <typeinfo>

namespace engine {

class Scene;

// The name the event log shows for a scene: the class of its first layer
// (a game scene is one layer in a plain scene), else the scene's own class;
// namespaces dropped. For example "SplashScreen".
std::string sceneDisplayName(Scene* scene);

// The class name of an object, demangled, without namespaces.
std::string shortClassName(const std::type_info& type);

}  // namespace engine
