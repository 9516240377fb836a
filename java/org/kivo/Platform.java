package org.kivo;

import java.util.Map;

/**
 * What the game needs of the device. An app implements this and hands it to {@link KivoBridge#setPlatform}; only the
 * two folders are required. Every method is called on the render thread and should return at once.
 */
public interface Platform {
    /** The folder of the game's assets, ending in "/". */
    String getExternalPath();

    /** The folder for the save, ending in "/". */
    String getWritablePath();

    default String getDeviceModel() { return ""; }

    default void addGoogleSignInButton() {}

    default void hideGoogleSignInButton() {}

    default void loadAds() {}

    default void showAds() {}

    /** The same number comes again whenever its condition holds. */
    default void postAchievement(int number) {}

    /** The text to upload is {@link KivoBridge#getKivoDat}. */
    default void saveToCloud() {}

    default void openURL(String url) {}

    /** Must lead to {@link VideoNotice#videoEnded}, also when there is no such movie. */
    default void openVideo(String bareName) { VideoNotice.videoEnded(); }

    /** The answer goes to {@link KivoBridge#dialogAnswered}. */
    default void showDialog(String title, String message, String firstButton, String secondButton) {}

    default void startAnalyticsSession(String serviceKey) {}

    default void endAnalyticsSession() {}

    default void logAnalyticsEvent(String name, Map<String, String> parameters) {}
}
