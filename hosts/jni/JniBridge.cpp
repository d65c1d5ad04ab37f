/*
 * Makes each call into Java through a short-lived Call, which gets the thread's JNI environment,
 * opens a frame for local references and looks up the class. A static method is then invoked on
 * the class, an instance method on the object that the class's static getInstance returns. A
 * failed look-up yields false. An exception thrown by the invoked method itself is logged and
 * cleared, and the result is still true, because the method was found and called.
 */
#include "hosts/jni/JniBridge.h"

#include "engine/core/Log.h"

namespace {

using engine::JavaArgument;

/// In the order of JavaArgument's alternatives.
constexpr const char* kSignatures[] = {"()V", "(Z)V", "(I)V", "(Ljava/lang/String;)V"};

/// One call into Java. It frees its local references as it ends, and leaves no exception pending.
class Call {
public:
    Call(JavaVM* machine, const std::string& className) : className_(className) {
        constexpr int kReferences = 4;  // The class, the instance, a string and an exception.
        void* environment = nullptr;
        // Fails on a thread that is not attached to the virtual machine. Then env_ and class_ both
        // stay null, and the look-ups below give up without touching env_.
        if (machine->GetEnv(&environment, JNI_VERSION_1_4) == JNI_OK) {
            env_ = static_cast<JNIEnv*>(environment);
            framed_ = env_->PushLocalFrame(kReferences) == JNI_OK;
            class_ = found(framed_ ? env_->FindClass(className.c_str()) : nullptr);
        }
    }
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;
    ~Call() {
        // Only a frame that was really pushed may be popped, or the caller's references would go
        // with it.
        if (framed_) {
            env_->PopLocalFrame(nullptr);
        }
    }

    bool toClass(const std::string& name, const JavaArgument& argument) {
        // The argument's index selects the signature: an int has index 2 and so looks for a method
        // with (I)V.
        jmethodID method = staticMethod(name, kSignatures[argument.index()]);
        if (!method) {
            return false;
        }
        const jvalue value = toJava(argument);
        env_->CallStaticVoidMethodA(class_, method, &value);
        reportException(name);
        return true;
    }

    bool toInstance(const std::string& name, const JavaArgument& argument) {
        jobject receiver = instance();
        // A null receiver also covers a missing class or environment, so env_ can be used from
        // here on.
        if (!receiver) {
            return false;
        }
        jmethodID method =
            found(env_->GetMethodID(class_, name.c_str(), kSignatures[argument.index()]));
        if (!method) {
            return false;
        }
        const jvalue value = toJava(argument);
        env_->CallVoidMethodA(receiver, method, &value);
        reportException(name);
        return true;
    }

private:
    /// A failed look-up also raises an exception, which the null result makes needless.
    template <class T>
    T found(T result) {
        // Hardly any JNI function may be called while an exception is pending, so it is cleared
        // before the next look-up.
        env_->ExceptionClear();
        return result;
    }

    jmethodID staticMethod(const std::string& name, const std::string& signature) {
        return class_ ? found(env_->GetStaticMethodID(class_, name.c_str(), signature.c_str()))
                      : nullptr;
    }

    jobject instance() {
        // For the class a/b/C the signature is ()La/b/C; and so className must be written with
        // slashes, as FindClass needs it too.
        jmethodID getter = staticMethod("getInstance", "()L" + className_ + ";");
        if (!getter) {
            return nullptr;
        }
        jobject result = env_->CallStaticObjectMethodA(class_, getter, nullptr);
        // After an exception the returned reference means nothing, so it is not passed on.
        return reportException("getInstance") ? nullptr : result;
    }

    jvalue toJava(const JavaArgument& argument) {
        // Without an argument this stays zero, and a method with ()V does not read it.
        jvalue value{};
        if (const bool* flag = std::get_if<bool>(&argument)) {
            value.z = *flag;
        } else if (const int* number = std::get_if<int>(&argument)) {
            value.i = *number;
        } else if (const std::string* text = std::get_if<std::string>(&argument)) {
            // The text ends at its first zero byte. If Java cannot make the string, the method
            // receives null.
            value.l = found(env_->NewStringUTF(text->c_str()));
        }
        return value;
    }

    bool reportException(const std::string& method) {
        if (!env_->ExceptionCheck()) {
            return false;
        }
        engine::log("The Java method {}.{} threw an exception", className_, method);
        env_->ExceptionDescribe();
        env_->ExceptionClear();
        return true;
    }

    // Only a reference, so the name must outlive the Call; both users below make a temporary that
    // ends within their return statement.
    const std::string& className_;
    JNIEnv* env_ = nullptr;
    bool framed_ = false;
    jclass class_ = nullptr;
};

}  // namespace

bool JniBridge::callStatic(const std::string& className, const std::string& method,
                           const JavaArgument& argument) {
    return Call(machine_, className).toClass(method, argument);
}

bool JniBridge::callOnInstance(const std::string& className, const std::string& method,
                               const JavaArgument& argument) {
    return Call(machine_, className).toInstance(method, argument);
}
