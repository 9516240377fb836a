#pragma once

#include <jni.h>

#include <string>
#include <vector>

/// The little of JNI that the bridge needs, with its references and exceptions taken care of.
namespace kivo::java {

void setVm(JavaVM* vm);

/// Texts cross as real UTF-8, which JNI's own conversions are not. Null is the empty text.
std::string toText(JNIEnv* env, jstring string);
jstring toString(JNIEnv* env, const std::string& text);

/// One call of a static method, on a thread of the VM. The method is looked up anew, the local references that the call
/// made go with this object, and no exception is left pending. A method that is missing is simply not called.
class StaticCall final {
public:
    StaticCall(const char* className, const char* method, const char* signature);
    StaticCall(const StaticCall&) = delete;
    StaticCall& operator=(const StaticCall&) = delete;
    ~StaticCall();

    /// Takes ints, texts and lists of texts. False if the method is missing or threw.
    template <class... Arguments>
    bool run(const Arguments&... arguments)
    {
        return m_method && runWith(convert(arguments)...);
    }
    /// The empty text if the method is missing or threw.
    std::string runForText();

private:
    template <class... Arguments>
    bool runWith(Arguments... arguments)
    {
        m_env->CallStaticVoidMethod(m_class, m_method, arguments...);
        return succeeded();
    }

    static jint convert(int number) { return number; }
    jstring convert(const std::string& text) const { return toString(m_env, text); }
    jobjectArray convert(const std::vector<std::string>& texts) const;
    bool succeeded() const;

    JNIEnv* m_env = nullptr;
    jclass m_class = nullptr;
    jmethodID m_method = nullptr;
};

} // namespace kivo::java
