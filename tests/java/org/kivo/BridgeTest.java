package org.kivo;

import static org.kivo.Surface.expect;

import java.io.IOException;
import java.lang.ref.WeakReference;
import java.nio.file.Files;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/** Plays the game through libkivo.so as an app would. The steps build on each other, as there is one game a process. */
public final class BridgeTest implements Platform {
    private static final int RATE_NOW = 1;
    private static final String CLOUD_SAVE = "{ \"0_SAVE_LEVELS_UNLOCKED\": 4, \"note\": \"caf\u00e9 \ud83c\udf1f\" }";

    private final Surface surface;
    private final String assetsFolder;
    private final List<String> calls = new ArrayList<>();
    private WeakReference<String> firstArgument;
    private boolean wasArgumentStillHeld = true;

    private BridgeTest(Surface surface, String assetsFolder) {
        this.surface = surface;
        this.assetsFolder = assetsFolder;
    }

    public static void main(String[] arguments) throws Exception {
        try (Surface surface = new Surface()) {
            BridgeTest test = new BridgeTest(surface, arguments[0]);
            KivoBridge.setPlatform(test);
            test.answersZeroBeforeTheLaunch();
            test.launches();
            test.getsItsPicturesBackAfterALostContext();
            test.endsAndRestartsTheSessionInTheBackground();
            test.roundTripsTheSaveText();
            test.startsANewGameAtATouch();
            test.asksForARatingOnTheWorldMap();
        }
    }

    private void answersZeroBeforeTheLaunch() {
        KivoBridge.setKivoDat(CLOUD_SAVE);
        KivoBridge.setUnlockedLevel(3);
        KivoBridge.dialogAnswered(1);
        VideoNotice.videoEnded();
        surface.renderer.onPause();
        surface.tapPlayButton();

        expect(KivoBridge.getKivoDat(), "", "the save text");
        expect(KivoBridge.getCurrentLevel(), 0, "the level");
        expect(KivoBridge.getLevelFromJsonResponse(CLOUD_SAVE), 0, "the cloud's level");
        expect(KivoBridge.getKivoMusicVolume(), 0f, "the volume");
        expect(calls, List.of(), "the calls");
    }

    private void launches() {
        surface.announce();
        surface.runFrames(3);

        expect(calls, List.of("startAnalyticsSession", "addGoogleSignInButton"), "the calls");
        expect(wasArgumentStillHeld, false, "a local reference outlives its call");
        expect(KivoBridge.getKivoDat(), "{}", "the save text");
        expect(KivoBridge.getCurrentLevel(), -1, "the level");
        expect(KivoBridge.getKivoMusicVolume(), 0.25f, "the volume");
        expect(surface.brightness() > 0, true, "the title screen is drawn");
    }

    private void getsItsPicturesBackAfterALostContext() {
        long before = surface.brightness();
        calls.clear();
        Surface.loseContext();
        surface.announce();
        surface.runFrames(1);

        expect(surface.brightness(), before, "the picture");
        expect(calls, List.of(), "the calls");
    }

    private void endsAndRestartsTheSessionInTheBackground() {
        surface.renderer.onPause();
        surface.renderer.onResume();
        expect(calls, List.of("endAnalyticsSession", "startAnalyticsSession"), "the calls");
    }

    private void roundTripsTheSaveText() throws IOException {
        expect(KivoBridge.getLevelFromJsonResponse(CLOUD_SAVE), 4, "the cloud's level");
        expect(KivoBridge.getLevelFromJsonResponse(null), -1, "the level of no text");

        KivoBridge.setKivoDat(CLOUD_SAVE);
        KivoBridge.setKivoDat(null);
        surface.runFrames(1);

        expect(KivoBridge.getKivoDat(), CLOUD_SAVE, "the save text");
        expect(Files.readString(surface.userFolder.resolve("kivo.dat")), CLOUD_SAVE, "the save file");
        expect(KivoBridge.getCurrentLevel(), 4, "the level");
    }

    private void startsANewGameAtATouch() {
        surface.tapPlayButton();
        expect(KivoBridge.getCurrentLevel(), -1, "the level");
        expect(calls.contains("loadAds"), true, "the ring of worlds has opened");
    }

    private void asksForARatingOnTheWorldMap() {
        KivoBridge.setKivoDat(CLOUD_SAVE);
        surface.runFrames(60);
        surface.tap(0.7f, 0.85f); // The caption of world 1.
        surface.runFrames(240);
        expect(calls.contains("showAds"), true, "the world map has opened");
        expect(calls.contains("showDialog"), true, "the rating is asked for");

        KivoBridge.dialogAnswered(RATE_NOW);
        KivoBridge.dialogAnswered(RATE_NOW);
        surface.runFrames(1);
        expect(Collections.frequency(calls, "openURL"), 1, "visits to the store");
        expect(Collections.frequency(calls, "postAchievement 62"), 1, "achievements for the rating");
    }

    @Override
    public void startAnalyticsSession(String serviceKey) {
        firstArgument = new WeakReference<>(serviceKey);
        calls.add("startAnalyticsSession");
    }

    /** The launch asks this within the same native call as the session start, whose text must be let go by now. */
    @Override
    public String getExternalPath() {
        System.gc();
        wasArgumentStillHeld = firstArgument.get() != null;
        return assetsFolder;
    }

    /** A host's failure must not get in the game's way. */
    @Override
    public void loadAds() {
        calls.add("loadAds");
        throw new IllegalStateException("expected by the test: no ads today");
    }

    @Override
    public String getWritablePath() { return surface.userFolder + "/"; }

    @Override
    public void endAnalyticsSession() { calls.add("endAnalyticsSession"); }

    @Override
    public void addGoogleSignInButton() { calls.add("addGoogleSignInButton"); }

    @Override
    public void showAds() { calls.add("showAds"); }

    @Override
    public void showDialog(String title, String message, String first, String second) { calls.add("showDialog"); }

    @Override
    public void openURL(String url) { calls.add("openURL"); }

    @Override
    public void postAchievement(int number) { calls.add("postAchievement " + number); }
}
