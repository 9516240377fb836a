// All that libkivo.so exports. The host calls every native on its render thread.

#include "engine/Director.h"
#include "engine/audio/MixerAudio.h"
#include "engine/render/GlBackend.h"
#include "frame/host/HostRequests.h"
#include "frame/host/Runtime.h"
#include "frame/host/jni/Java.h"
#include "frame/host/jni/JavaHost.h"

#include <random>

using namespace kivo;

namespace {

/// The game and what it runs on.
struct Session {
    Session(Size surface, std::unique_ptr<RenderBackend> glBackend)
        : graphics(std::move(glBackend)),
          runtime(host, {.windowSize = surface,
                         .renderBackend = graphics.get(),
                         .audioBackend = audio.get(),
                         .writablePath = host.getWritablePath(),
                         .seed = std::random_device()()})
    {
    }

    // Members are built in this order whatever the constructor's list says. The runtime has to
    // come last: its arguments take raw pointers out of graphics and audio and call
    // host.getWritablePath(), so all three must exist by then.
    JavaHost host;
    std::unique_ptr<RenderBackend> graphics;
    std::unique_ptr<AudioBackend> audio = makeMixerAudio();
    Runtime runtime;
};

/// Null until the first surface. It is never destroyed: by the time the process ends, its GL context is gone.
Session* session = nullptr;

/// A host's coordinates run down from the top.
std::vector<TouchPoint> readFingers(JNIEnv* env, jintArray ids, jfloatArray xs, jfloatArray ys)
{
    std::vector<TouchPoint> fingers;
    // The shortest array sets the count, so no region read runs past an end and leaves a Java
    // exception pending. With 3 ids but 2 xs and 2 ys, 2 fingers come out.
    const jsize count = std::min({env->GetArrayLength(ids), env->GetArrayLength(xs), env->GetArrayLength(ys)});
    for (jsize index = 0; index < count; ++index) {
        TouchPoint& finger = fingers.emplace_back();
        // Each call copies one element straight into the new finger, so no array is pinned and
        // nothing has to be released.
        env->GetIntArrayRegion(ids, index, 1, &finger.id);
        env->GetFloatArrayRegion(xs, index, 1, &finger.location.x);
        env->GetFloatArrayRegion(ys, index, 1, &finger.location.y);
        finger.location = Director::shared().flipY(finger.location);
    }
    return fingers;
}

} // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/)
{
    // The VM calls this as the library loads, before any native below can run, so the java helpers
    // have their VM by the time a native uses them.
    java::setVm(vm);
    return JNI_VERSION_1_4;
}

// KivoRenderer

JNIEXPORT void Java_org_kivo_KivoRenderer_nativeInit(JNIEnv* env, jobject, jint width, jint height)
{
    // A session that exists already means the surface was made anew. The game goes on with its
    // state, and only its graphics are restored.
    if (session) {
        session->runtime.engine().restoreGraphics();
    } else if (auto graphics = makeGlBackend()) {
        const Size surface{static_cast<float>(width), static_cast<float>(height)};
        // release() gives the session up to the raw pointer, so no static destructor tears it down
        // at exit.
        session = std::make_unique<Session>(surface, std::move(graphics)).release();
    } else {
        // ThrowNew only marks the exception as pending; Java sees it when this returns. The
        // session stays null, so a later nativeInit tries again.
        env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), "no usable OpenGL ES 2 context is current");
    }
}

JNIEXPORT void Java_org_kivo_KivoRenderer_nativeRender(JNIEnv*, jobject, jfloat seconds)
{
    // Frames that come before the first successful nativeInit are dropped.
    if (session)
        session->runtime.engine().frame(seconds);
}

JNIEXPORT void Java_org_kivo_KivoRenderer_nativeTouches(JNIEnv* env, jobject, jint phase, jintArray ids, jfloatArray xs,
                                                        jfloatArray ys)
{
    // Null arrays are refused here because GetArrayLength must not be given one. The phase is cast
    // unchecked, so the Java side has to send the numeric values of TouchPhase.
    if (session && ids && xs && ys)
        session->runtime.engine().touch(static_cast<TouchPhase>(phase), readFingers(env, ids, xs, ys));
}

JNIEXPORT void Java_org_kivo_KivoRenderer_nativeOnPause(JNIEnv*, jobject)
{
    if (session)
        session->runtime.enterBackground();
}

JNIEXPORT void Java_org_kivo_KivoRenderer_nativeOnResume(JNIEnv*, jobject)
{
    if (session)
        session->runtime.enterForeground();
}

// KivoBridge

JNIEXPORT jint Java_org_kivo_KivoBridge_getCurrentLevel(JNIEnv*, jclass)
{
    // The level, save text and volume calls go to the shared HostRequests and do not test the
    // session, unlike those that need the runtime.
    return HostRequests::shared().getCurrentLevel();
}

JNIEXPORT void Java_org_kivo_KivoBridge_setUnlockedLevel(JNIEnv*, jclass, jint level)
{
    HostRequests::shared().setUnlockedLevel(level);
}

JNIEXPORT jint Java_org_kivo_KivoBridge_getLevelFromJsonResponse(JNIEnv* env, jclass, jstring json)
{
    // The text is a temporary that lives until the end of this statement, so the pointer is good
    // only during the call.
    return HostRequests::shared().getLevelFromJsonResponse(java::toText(env, json).c_str());
}

JNIEXPORT jstring Java_org_kivo_KivoBridge_getKivoDat(JNIEnv* env, jclass)
{
    return java::toString(env, HostRequests::shared().getKivoDat());
}

JNIEXPORT void Java_org_kivo_KivoBridge_setKivoDat(JNIEnv* env, jclass, jstring text)
{
    HostRequests::shared().setKivoDat(java::toText(env, text).c_str());
}

JNIEXPORT jfloat Java_org_kivo_KivoBridge_getKivoMusicVolume(JNIEnv*, jclass)
{
    return HostRequests::shared().getKivoMusicVolume();
}

JNIEXPORT void Java_org_kivo_KivoBridge_nativeSetDialogResult(JNIEnv*, jclass, jint result)
{
    // The answer to a dialog comes in here as a separate call, not as a return value of
    // showDialog.
    if (session)
        session->runtime.setDialogResult(result);
}

// VideoNotice

JNIEXPORT void Java_org_kivo_VideoNotice_finishCallBack(JNIEnv*, jclass)
{
    if (session)
        session->runtime.videoFinished();
}

} // extern "C"
