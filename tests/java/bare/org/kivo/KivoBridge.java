package org.kivo;

import static org.kivo.Surface.expect;

/** Takes the real bridge's place on the class path, as a host that names its folders and answers nothing else. */
public final class KivoBridge {
    private static String assetsFolder;
    private static String userFolder;

    static String getExternalPath() { return assetsFolder; }

    static String getWritablePath() { return userFolder; }

    static native String getKivoDat();

    /** An exception left pending by any of the missing methods would be thrown here. */
    public static void main(String[] arguments) throws Exception {
        try (Surface surface = new Surface()) {
            assetsFolder = arguments[0];
            userFolder = surface.userFolder + "/";
            surface.announce();
            surface.runFrames(2);
            surface.renderer.onPause();
            surface.renderer.onResume();
            surface.tapPlayButton();
            expect(getKivoDat().contains("SAVE_LEVELS_UNLOCKED"), true, "a new game has started");
        }
    }
}
