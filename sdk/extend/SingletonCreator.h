#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include "framework/utils/TypeName.h"

namespace Kp::Extend {

// Makes a singleton through its own hidden parameterless constructor: the
// class befriends SingletonCreator, so nobody else can make a second one.
class SingletonCreator {
public:
    template <class T>
    static std::unique_ptr<T> CreateSingleton() {
        if constexpr (requires { new T(); }) {
            return std::unique_ptr<T>(new T());
        } else {
            throw std::logic_error("Non-Public Constructor() not found! in " + TZ::TypeName<T>());
        }
    }
};

}  // namespace Kp::Extend
