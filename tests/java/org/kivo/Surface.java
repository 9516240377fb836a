package org.kivo;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Comparator;
import java.util.Objects;
import java.util.stream.Stream;

/** A real off-screen GL surface with the game's renderer on it, and a folder for the save. */
final class Surface implements AutoCloseable {
    static {
        System.loadLibrary("kivo_test_natives");
    }

    private static final int WIDTH = 640;
    private static final int HEIGHT = 360;

    final KivoRenderer renderer = new KivoRenderer();
    final Path userFolder = Files.createTempDirectory("kivo");

    Surface() throws IOException { open(WIDTH, HEIGHT); }

    static void expect(Object actual, Object expected, String what) {
        if (!Objects.equals(actual, expected)) {
            throw new AssertionError(what + ": expected " + expected + " but got " + actual);
        }
    }

    void announce() { renderer.onSurfaceCreated(WIDTH, HEIGHT); }

    void runFrames(int count) {
        for (int i = 0; i < count; i++) {
            renderer.drawFrame(1f / 60);
        }
    }

    /** At shares of the width and the height, counted from the top left as a host does. */
    void tap(float across, float down) {
        int[] ids = {0};
        float[] xs = {across * WIDTH};
        float[] ys = {down * HEIGHT};
        renderer.onTouches(KivoRenderer.TouchPhase.BEGAN, ids, xs, ys);
        runFrames(1);
        renderer.onTouches(KivoRenderer.TouchPhase.ENDED, ids, xs, ys);
        runFrames(2);
    }

    void tapPlayButton() { tap(0.72f, 0.7f); }

    long brightness() { return brightness(WIDTH, HEIGHT); }

    @Override
    public void close() throws IOException {
        release();
        try (Stream<Path> files = Files.walk(userFolder)) {
            files.sorted(Comparator.reverseOrder()).forEach(file -> file.toFile().delete());
        }
    }

    static native void loseContext();

    private static native void open(int width, int height);

    private static native void release();

    private static native long brightness(int width, int height);
}
