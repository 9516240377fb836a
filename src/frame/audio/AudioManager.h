#pragma once

#include "engine/core/Shared.h"
#include "frame/audio/AudioCollection.h"

namespace kivo {

/// Plays sounds and music by key. A key whose sound is not loaded plays nothing.
class AudioManager final : public AudioCollection {
public:
    enum class Adjustment { Resume = 0, Pause = 1 };

    static AudioManager* getInstance() { return &sharedInstanceOf<AudioManager>(); }

    void loadSoundsMenu();
    void loadSoundsGame();
    void loadLevelSpecificSounds(int level);
    void loadSoundCredits() {}
    void unloadSoundsMenu() { m_menuSounds.clear(); }
    void unloadSoundsGame() { m_gameSounds.clear(); }
    void unloadSoundCredits() {}

    void playSoundMenu(MenuSound key);
    void playSoundGame(Sound key);
    /// Like loops, these count as ambience: it is the music volume that silences them.
    void playSoundGame(Sound key, float level);
    void loopSoundGame(Sound key);
    void stopSoundGame(Sound key);
    void stopAllLoopingSounds();

    /// The menu music.
    void playBGM();
    void playBGMWithKey(Sound key);
    void playCreditsBGM();
    void stopSoundCredits() { stopMusic(); }

    void adjustSFX(Adjustment adjustment);
    void adjustBGM(Adjustment adjustment);
    static std::string getKey(Sound /*key*/) { return "temp"; }

private:
    void load(Sound key) { loadRange(key, key); }
    void loadRange(Sound first, Sound last);
    const std::string* findGameSound(Sound key) const;

    std::map<MenuSound, std::string> m_menuSounds;
    std::map<Sound, std::string> m_gameSounds;
};

} // namespace kivo
