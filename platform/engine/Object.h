#pragma once
#include <memory>

namespace engine {

class Object;

// Shared between an object and every Ref to it; cleared when the object dies.
struct LifeToken {
    Object* target = nullptr;
};

// Base of everything a Ref can point at (nodes and components).
class Object {
public:
    Object() : life_(std::make_shared<LifeToken>(LifeToken{this})) {}
    virtual ~Object() { life_->target = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<LifeToken>& life() const { return life_; }

private:
    std::shared_ptr<LifeToken> life_;
};

// Weak handle: reads null once its object is destroyed. Anything that outlives
// a frame keeps one of these instead of a raw pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : token_(object ? object->life() : nullptr), ptr_(object) {}
    template <class U>
    Ref(const Ref<U>& other) : token_(other.token()), ptr_(other.get()) {}

    // Nullable: null once the object is gone.
    T* get() const { return token_ && token_->target ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return ptr_ == o.ptr_ && token_ == o.token_; }
    // Same object, whether or not it is still alive.
    bool SameTarget(const T* object) const { return ptr_ == object; }
    const std::shared_ptr<LifeToken>& token() const { return token_; }

private:
    std::shared_ptr<LifeToken> token_;
    T* ptr_ = nullptr;
};

}  // namespace engine
