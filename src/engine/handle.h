// A reference to a display object that knows whether the object still exists.
#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace pookle {

class StaleHandle : public std::logic_error {
public:
    StaleHandle() : std::logic_error("a removed display object was used") {}
};

template <class T>
class Handle {
public:
    Handle() = default;
    explicit Handle(T& object) : object_(&object), life_(object.life()) {}

    template <std::derived_from<T> U>
    Handle(const Handle<U>& other)  // NOLINT(google-explicit-constructor): converts like a pointer
        : object_(other.object_), life_(other.life_) {}

    explicit operator bool() const { return !life_.expired(); }

    // The object, or null once it has been removed.
    [[nodiscard]] T* get() const { return *this ? object_ : nullptr; }

    T& operator*() const {
        if (!*this) throw StaleHandle();
        return *object_;
    }
    T* operator->() const { return &**this; }

    // Takes the object off the stage with all that it holds. Harmless when it has gone already.
    void remove() const {
        if (*this) object_->remove();
    }

    // The same object as a more specific kind; empty when it is not of that kind.
    template <std::derived_from<T> U>
    [[nodiscard]] Handle<U> as() const {
        auto* specific = dynamic_cast<U*>(get());
        return specific != nullptr ? Handle<U>(*specific) : Handle<U>();
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }

private:
    template <class>
    friend class Handle;

    T* object_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace pookle
