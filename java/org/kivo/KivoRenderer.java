package org.kivo;

import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;

/**
 * Drives the game from a GL surface. Apart from {@link #runOnRenderThread}, call everything on the render thread,
 * with an OpenGL ES 2 context current.
 */
public final class KivoRenderer {
    /** In the order of the library's own. */
    public enum TouchPhase { BEGAN, MOVED, ENDED, CANCELLED }

    static {
        System.loadLibrary("kivo");
    }

    private static final Queue<Runnable> errands = new ConcurrentLinkedQueue<>();

    private long lastFrameNanos = System.nanoTime();

    /** From any thread: has the errand run before the next frame. */
    public static void runOnRenderThread(Runnable errand) { errands.add(errand); }

    /** The first surface starts the game; a later one, after a lost context, gets its textures back. */
    public void onSurfaceCreated(int width, int height) { nativeInit(width, height); }

    public void onDrawFrame() {
        long now = System.nanoTime();
        drawFrame((now - lastFrameNanos) * 1e-9f);
        lastFrameNanos = now;
    }

    /** For a host that keeps the time itself. */
    public void drawFrame(float seconds) {
        for (Runnable errand = errands.poll(); errand != null; errand = errands.poll()) {
            errand.run();
        }
        nativeRender(seconds);
    }

    /** Positions are pixels from the surface's top-left corner. */
    public void onTouches(TouchPhase phase, int[] ids, float[] xs, float[] ys) {
        nativeTouches(phase.ordinal(), ids, xs, ys);
    }

    public void onPause() { nativeOnPause(); }

    public void onResume() { nativeOnResume(); }

    private native void nativeInit(int width, int height);

    private native void nativeRender(float seconds);

    private native void nativeTouches(int phase, int[] ids, float[] xs, float[] ys);

    private native void nativeOnPause();

    private native void nativeOnResume();
}
