/*
 * Carries texts and static method calls across JNI. A StaticCall finds the environment of the
 * current thread, opens a local reference frame and looks up class and method; run or runForText
 * then makes the call, and the destructor closes the frame. A failure on the way leaves m_method
 * null, which turns the call into a no-op. Exceptions are printed and cleared after a call, since
 * most JNI functions must not be used while one is pending.
 */
#include "frame/host/jni/Java.h"

namespace kivo::java {
namespace {

constexpr jint LOCAL_REFERENCES_OF_A_CALL = 32;

JavaVM* theVm = nullptr;

/// Prints and clears what was thrown; true if something was.
bool caughtException(JNIEnv* env)
{
    if (!env->ExceptionCheck())
        return false;
    // ExceptionDescribe clears the exception as a side effect, so no ExceptionClear is needed.
    env->ExceptionDescribe();
    return true;
}

/// Drops a local reference at the end of its scope.
template <class Reference>
class Local final {
public:
    Local(JNIEnv* env, Reference reference) : m_env(env), m_reference(reference) {}
    Local(const Local&) = delete;
    Local& operator=(const Local&) = delete;
    ~Local() { m_env->DeleteLocalRef(m_reference); }

    Reference get() const { return m_reference; }

private:
    JNIEnv* m_env;
    Reference m_reference;
};

} // namespace

void setVm(JavaVM* vm)
{
    theVm = vm;
}

std::string toText(JNIEnv* env, jstring string)
{
    if (!string)
        return {};

    const Local stringClass(env, env->GetObjectClass(string));
    const Local charset(env, env->NewStringUTF("UTF-8"));
    const jmethodID getBytes = env->GetMethodID(stringClass.get(), "getBytes", "(Ljava/lang/String;)[B");
    const Local bytes(env, static_cast<jbyteArray>(env->CallObjectMethod(string, getBytes, charset.get())));
    // Has to come before the array is touched, as a throwing getBytes leaves no array to read.
    if (caughtException(env))
        return {};

    // Counts bytes, not characters: a text of one é gives 2.
    const jsize length = env->GetArrayLength(bytes.get());
    std::string text(static_cast<std::size_t>(length), '\0');
    env->GetByteArrayRegion(bytes.get(), 0, length, reinterpret_cast<jbyte*>(text.data()));
    return text;
}

jstring toString(JNIEnv* env, const std::string& text)
{
    const auto length = static_cast<jsize>(text.size());
    const Local bytes(env, env->NewByteArray(length));
    if (caughtException(env))
        return nullptr;
    env->SetByteArrayRegion(bytes.get(), 0, length, reinterpret_cast<const jbyte*>(text.data()));

    const Local stringClass(env, env->FindClass("java/lang/String"));
    const Local charset(env, env->NewStringUTF("UTF-8"));
    const jmethodID constructor = env->GetMethodID(stringClass.get(), "<init>", "([BLjava/lang/String;)V");
    const jobject string = env->NewObject(stringClass.get(), constructor, bytes.get(), charset.get());
    return caughtException(env) ? nullptr : static_cast<jstring>(string);
}

StaticCall::StaticCall(const char* className, const char* method, const char* signature)
{
    JNIEnv* env = nullptr;
    // GetEnv fails on a thread that is not attached to the VM. Then m_env stays null as well, and
    // the destructor has no frame to pop.
    if (!theVm || theVm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK)
        return;

    if (env->PushLocalFrame(LOCAL_REFERENCES_OF_A_CALL) == JNI_OK) {
        // Set only once the frame exists, so that a non-null m_env tells the destructor to pop it.
        m_env = env;
        m_class = env->FindClass(className);
        // A class that was not found must not reach the method lookup, which needs a valid one.
        m_method = m_class ? env->GetStaticMethodID(m_class, method, signature) : nullptr;
    }
    env->ExceptionClear(); // A host need not have every method.
}

StaticCall::~StaticCall()
{
    // Frees the class, the converted arguments and the answer in one go, so none of them may be
    // kept beyond this object.
    if (m_env)
        m_env->PopLocalFrame(nullptr);
}

std::string StaticCall::runForText()
{
    if (!m_method)
        return {};
    const jobject answer = m_env->CallStaticObjectMethod(m_class, m_method);
    return succeeded() ? toText(m_env, static_cast<jstring>(answer)) : std::string();
}

jobjectArray StaticCall::convert(const std::vector<std::string>& texts) const
{
    const jclass stringClass = m_env->FindClass("java/lang/String");
    const jobjectArray array = m_env->NewObjectArray(static_cast<jsize>(texts.size()), stringClass, nullptr);
    if (!succeeded())
        return nullptr;

    jsize index = 0;
    // Each element's reference is dropped as soon as the array holds the string; a long list would
    // otherwise outgrow the frame of 32.
    for (const std::string& text : texts)
        m_env->SetObjectArrayElement(array, index++, Local(m_env, convert(text)).get());
    return array;
}

bool StaticCall::succeeded() const
{
    return !caughtException(m_env);
}

} // namespace kivo::java
