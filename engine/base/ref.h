#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// Intrusive reference count shared by nodes and actions. A parent retains its
// children and the action manager retains running actions and their targets,
// so a node that removes itself from inside its own callback stays alive until
// the engine has finished with it.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() { ++refCount_; }
    void release();
    // Hands the object to the current autorelease pool, which releases it once
    // at the end of the frame. Returns the object for chaining.
    Ref* autorelease();
    int referenceCount() const { return refCount_; }

private:
    int refCount_ = 1;
};

// Objects handed over with autorelease() are released when the pool drains
// (the director drains it after every frame).
class AutoreleasePool {
public:
    static AutoreleasePool& current();
    void add(Ref* object) { objects_.push_back(object); }
    void drain();
    bool contains(const Ref* object) const;

private:
    std::vector<Ref*> objects_;
};

// Owning smart pointer over a Ref: retains on copy, releases on destruction.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) {  // NOLINT(google-explicit-constructor)
        if (p_) p_->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    ~RefPtr() {
        if (p_) p_->release();
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    void reset() { *this = RefPtr(); }

private:
    T* p_ = nullptr;
};

// Allocates a T with the given arguments, runs its init() and autoreleases it;
// returns null (and frees it) when init() fails. This is the shape of every
// static create() in the engine and the game.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
