/// Calls from the game into the app's Java part, or into whatever stands in for it.
#pragma once

#include <string>
#include <variant>

namespace engine {

/// A Java method's one argument, or none. Its type gives the method's signature:
/// "()V", "(Z)V", "(I)V" or "(Ljava/lang/String;)V".
using JavaArgument = std::variant<std::monostate, bool, int, std::string>;

/// Classes are named by path, as in "java/lang/System", and looked up on every call. A Java
/// exception is logged and goes no further. Called on the game thread only.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    /// Calls a static void method. False when the class or the method is missing.
    virtual bool callStatic(const std::string& className, const std::string& method,
                            const JavaArgument& argument) = 0;

    /// Calls a void method of the object that the class's static `getInstance` returns.
    /// False when the class, the instance or the method is missing.
    virtual bool callOnInstance(const std::string& className, const std::string& method,
                                const JavaArgument& argument) = 0;
};

}  // namespace engine
