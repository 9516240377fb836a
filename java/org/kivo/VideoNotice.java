package org.kivo;

/** Tells the game that a movie is over. */
public final class VideoNotice {
    private VideoNotice() {}

    /** May be called on any thread; the game goes on with its next frame. */
    public static void videoEnded() { KivoRenderer.runOnRenderThread(VideoNotice::finishCallBack); }

    private static native void finishCallBack();
}
