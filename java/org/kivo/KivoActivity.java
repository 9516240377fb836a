package org.kivo;

/** The part of the activity that the library calls by name: it plays the movies over the game's surface. */
public final class KivoActivity {
    private KivoActivity() {}

    static void openVideo(String bareName) { KivoBridge.platform().openVideo(bareName); }
}
