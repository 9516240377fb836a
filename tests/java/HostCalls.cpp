#include "frame/host/jni/Java.h"
#include "frame/host/jni/JavaHost.h"

/// Makes every call once: a wrong name or signature would otherwise pass for a host that lacks the method.
extern "C" JNIEXPORT jboolean Java_org_kivo_HostCallsTest_makeEveryCall(JNIEnv* env, jclass)
{
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);
    kivo::java::setVm(vm);

    kivo::JavaHost host;
    host.openUrl(host.getExternalPath() + host.getWritablePath() + host.getDeviceModel());
    host.addGoogleSignInButton();
    host.hideGoogleSignInButton();
    host.loadAds();
    host.showAds();
    host.postAchievement(9);
    host.saveToCloud();
    host.showDialog("title", "message", "first", "");
    host.startAnalyticsSession("key");
    host.logAnalyticsEvent("event", {{"a", "1"}, {"b", "2"}});
    host.endAnalyticsSession();
    return host.openVideo("intro") && !host.openVideo("broken");
}
