package org.kivo;

import java.util.LinkedHashMap;
import java.util.Map;

/**
 * The calls between the game and the app. The natives take no locks: call them on the render thread, through
 * {@link KivoRenderer#runOnRenderThread} if need be. Before the game has started they answer zero or "".
 */
public final class KivoBridge {
    static {
        System.loadLibrary("kivo");
    }

    private static volatile Platform platform;

    private KivoBridge() {}

    /** Call this before the first surface is created. */
    public static void setPlatform(Platform device) { platform = device; }

    static Platform platform() { return platform; }

    /** Reports the player's answer to the last dialog, from any thread. */
    public static void dialogAnswered(int result) { KivoRenderer.runOnRenderThread(() -> nativeSetDialogResult(result)); }

    /** The highest completed level plus 1, or -1. */
    public static native int getCurrentLevel();

    /** The same for a save text that came from the cloud. */
    public static native int getLevelFromJsonResponse(String saveText);

    public static native void setUnlockedLevel(int level);

    /** The whole save text. */
    public static native String getKivoDat();

    /** Replaces the whole save; a text that is no JSON object is ignored. */
    public static native void setKivoDat(String saveText);

    /** From 0 to 1, for the sound of movies. */
    public static native float getKivoMusicVolume();

    static native void nativeSetDialogResult(int result);

    // The library looks these up by name: keep them out of any shrinker's reach.

    static String getExternalPath() { return platform.getExternalPath(); }

    static String getWritablePath() { return platform.getWritablePath(); }

    static String getDeviceModel() { return platform.getDeviceModel(); }

    static void addGoogleSignInButton() { platform.addGoogleSignInButton(); }

    static void hideGoogleSignInButton() { platform.hideGoogleSignInButton(); }

    static void loadAds() { platform.loadAds(); }

    static void showAds() { platform.showAds(); }

    static void postAchievement(int number) { platform.postAchievement(number); }

    static void saveToCloud() { platform.saveToCloud(); }

    static void openURL(String url) { platform.openURL(url); }

    static void showDialog(String title, String message, String firstButton, String secondButton) {
        platform.showDialog(title, message, firstButton, secondButton);
    }

    static void startAnalyticsSession(String serviceKey) { platform.startAnalyticsSession(serviceKey); }

    static void endAnalyticsSession() { platform.endAnalyticsSession(); }

    static void logAnalyticsEvent(String name, String[] keys, String[] values) {
        Map<String, String> parameters = new LinkedHashMap<>();
        for (int i = 0; i < keys.length; i++) {
            parameters.put(keys[i], values[i]);
        }
        platform.logAnalyticsEvent(name, parameters);
    }
}
