package org.kivo;

import static org.kivo.Surface.expect;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Proxy;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** Every call of the library's host reaches the platform with its arguments. */
public final class HostCallsTest {
    private static native boolean makeEveryCall();

    public static void main(String[] unused) {
        List<String> calls = new ArrayList<>();
        InvocationHandler recorder = (platform, method, arguments) -> {
            if (method.getReturnType() == String.class) {
                return method.getName() + ";";
            }
            if (arguments != null && arguments[0].equals("broken")) {
                throw new IllegalStateException("expected by the test: no such movie");
            }
            return calls.add(method.getName() + (arguments == null ? "" : Arrays.toString(arguments)));
        };
        KivoBridge.setPlatform((Platform) Proxy.newProxyInstance(
                Platform.class.getClassLoader(), new Class<?>[] {Platform.class}, recorder));
        System.loadLibrary("kivo_test_natives");

        expect(makeEveryCall(), true, "only a movie that opened is waited for");
        expect(calls,
               List.of("openURL[getExternalPath;getWritablePath;getDeviceModel;]", "addGoogleSignInButton",
                       "hideGoogleSignInButton", "loadAds", "showAds", "postAchievement[9]", "saveToCloud",
                       "showDialog[title, message, first, ]", "startAnalyticsSession[key]",
                       "logAnalyticsEvent[event, {a=1, b=2}]", "endAnalyticsSession", "openVideo[intro]"),
               "the calls");
    }
}
