/// Reference counting: the base class of shared objects and the one pointer that holds them.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

/// An object that lives as long as a `Ref` holds it. Game thread only.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// True when more than one `Ref` holds the object.
    bool isShared() const { return holders_ > 1; }
    int holderCount() const { return holders_; }

private:
    template <class>
    friend class Ref;

    void hold() const { ++holders_; }
    void letGo() const;

    mutable int holders_ = 0;
};

/// Shares the ownership of an `Object`. The count lies in the object, so a plain pointer to a
/// living object can always be turned into a `Ref` again.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {
        if (object_) {
            object_->hold();
        }
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (object_) {
            object_->letGo();
        }
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const T* other) const { return object_ == other; }
    bool operator==(const Ref& other) const = default;

private:
    T* object_ = nullptr;
};

/// Creates a reference-counted object.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

}  // namespace engine
