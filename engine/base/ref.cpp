#include "engine/base/ref.h"

#include <algorithm>

namespace engine {

void Ref::release() {
    if (--refCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::current().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::current() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::drain() {
    // Releasing may autorelease more objects; those wait for the next drain.
    std::vector<Ref*> objects;
    objects.swap(objects_);
    for (Ref* object : objects) object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
