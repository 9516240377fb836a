/*
 * Maps sound keys to names and decides which requests reach the player in the base class. A game
 * or menu sound has to be loaded before it is played; a key that is not in the tables is ignored
 * without an error. Loading only stores names, and the base class turns a name into a path when it
 * is played. Loops are started and stopped by key, while the menu and credits music have fixed
 * names and need no loading.
 */
#include "frame/audio/AudioManager.h"

#include "frame/audio/SoundNames.h"

namespace kivo {
namespace {

constexpr std::pair<MenuSound, const char*> MENU_SOUNDS[] = {
    {MenuSound::Accept, SFX_ACCEPT},
    {MenuSound::Back, SFX_BACK},
    {MenuSound::Change, SFX_CHANGE},
    {MenuSound::Wrong, SFX_WRONG},
};

// The order of the rows does not matter to loadRange, which compares the keys themselves.
constexpr std::pair<Sound, const char*> GAME_SOUNDS[] = {
    {Sound::CannonSnapped, SFX_CANNON_SNAPPED},
    {Sound::CannonUnsnap, SFX_CANNON_UNSNAP},
    {Sound::CannonSnap, SFX_CANNON_SNAP},
    {Sound::FireflyGet, SFX_FIREFLY_GET},
    {Sound::FireflyDeposit, SFX_FIREFLY_DEPOSIT},
    {Sound::FlowerLightUp, SFX_FLOWER_LIGHT_UP},
    {Sound::KivoDeath, SFX_KIVO_DEATH},
    {Sound::KivoDrown, SFX_KIVO_DROWN},
    {Sound::KivoHurt, SFX_KIVO_HURT},
    {Sound::KivoJump, SFX_KIVO_JUMP},
    {Sound::KivoWalk, SFX_KIVO_WALK},
    {Sound::KivoLand, SFX_KIVO_LAND},
    {Sound::KivoHitWall, SFX_KIVO_HIT_WALL},
    {Sound::MagnetSnapped, SFX_MAGNET_SNAPPED},
    {Sound::MagnetUnsnap, SFX_MAGNET_UNSNAP},
    {Sound::MagnetSnap, SFX_MAGNET_SNAP},
    {Sound::Polarized, SFX_POLARIZED},
    {Sound::LevelEnd, SFX_LEVEL_END},
    {Sound::Life, SFX_UNKNOWN_LIFE},
    {Sound::Boss4Growl, SFX_BOSS4_GROWL},
    {Sound::Boss9Anticip, SFX_BOSS9_ANTICIP},
    {Sound::Boss9Attack, SFX_BOSS9_ATTACK},
    {Sound::Boss9BlockMove, SFX_BOSS9_BLOCK_MOVE},
    {Sound::Boss9Block, SFX_BOSS9_BLOCK},
    {Sound::Boss9Bonus, SFX_BOSS9_BONUS},
    {Sound::Boss9Eclair0, SFX_BOSS9_ECLAIR_0},
    {Sound::Boss9Eclair1, SFX_BOSS9_ECLAIR_1},
    {Sound::Boss9Eclair2, SFX_BOSS9_ECLAIR_2},
    {Sound::Boss9End, SFX_BOSS9_END},
    {Sound::Boss9Impact, SFX_BOSS9_IMPACT},
    {Sound::Boss9MurExplosion, SFX_BOSS9_MUR_EXPLOSION},
    {Sound::Boss9Open, SFX_BOSS9_OPEN},
    {Sound::Boss10Explosion, SFX_BOSS10_EXPLOSION},
    {Sound::Boss10Impact, SFX_BOSS10_IMPACT},
    {Sound::MusicLoop, BGM_LOOP},
    {Sound::MusicBoss4, BGM_BOSS},
    {Sound::MusicLevel1, BGM_L1},
    {Sound::MusicLevel5, BGM_L5},
    {Sound::MusicLevel8, BGM_L8},
    {Sound::MusicBoss9, BGM_L9},
    {Sound::MusicLevel10, BGM_L10A},
    {Sound::MusicEnding, BGM_L10B},
};

// The loops that stopAllLoopingSounds ends. A loop under another key runs on until stopSoundGame
// is called for it.
constexpr Sound LOOPS[] = {Sound::KivoWalk, Sound::Polarized, Sound::MagnetSnapped, Sound::CannonSnapped};

} // namespace

void AudioManager::loadSoundsMenu()
{
    m_menuSounds.insert(std::begin(MENU_SOUNDS), std::end(MENU_SOUNDS));
}

void AudioManager::loadSoundsGame()
{
    loadRange(Sound::CannonSnapped, Sound::Life);
}

void AudioManager::loadLevelSpecificSounds(int level)
{
    // Done for every level, because playBGMWithKey finds only loaded keys; the branches add what
    // single levels need.
    load(musicKeyForLevel(level));
    if (level == 4) {
        load(Sound::Boss4Growl);
    } else if (level == 9) {
        loadRange(Sound::Boss9Anticip, Sound::Boss9Open);
    } else if (level == 10) {
        // Named one by one, because they form no range: level 10 also uses an effect and the music
        // of the Boss9 keys.
        for (const Sound key :
             {Sound::Boss10Explosion, Sound::Boss10Impact, Sound::Boss9Eclair1, Sound::MusicBoss9, Sound::MusicEnding})
            load(key);
    }
}

// Both ends are included, and the order is that of the enum. A key inserted between them in Sound
// is loaded too, once it has a row in the table.
void AudioManager::loadRange(Sound first, Sound last)
{
    for (const auto& [key, name] : GAME_SOUNDS) {
        if (key >= first && key <= last)
            m_gameSounds.emplace(key, name);
    }
}

// Points at the stored name, not at a copy; null means that the key has not been loaded.
const std::string* AudioManager::findGameSound(Sound key) const
{
    const auto found = m_gameSounds.find(key);
    return found == m_gameSounds.end() ? nullptr : &found->second;
}

void AudioManager::playSoundMenu(MenuSound key)
{
    if (const auto found = m_menuSounds.find(key); found != m_menuSounds.end() && getSoundvol() > 0)
        playOnce(found->second);
}

void AudioManager::playSoundGame(Sound key)
{
    // Without a loop the base class does not record the key, so stopSoundGame cannot end this
    // sound.
    if (const std::string* name = findGameSound(key); name && getSoundvol() > 0)
        playSound(*name, key, false);
}

void AudioManager::playSoundGame(Sound key, float level)
{
    if (const std::string* name = findGameSound(key); name && getMusicVolume() > 0)
        playSoundControlled(*name, level);
}

// A request for a key that is already looping is dropped by the base class, so callers can repeat
// it while the state that needs the sound lasts.
void AudioManager::loopSoundGame(Sound key)
{
    if (const std::string* name = findGameSound(key); name && getMusicVolume() > 0)
        playSound(*name, key, true);
}

void AudioManager::stopSoundGame(Sound key)
{
    if (findGameSound(key))
        stopSound(key);
}

void AudioManager::stopAllLoopingSounds()
{
    // Keys that are not loaded or not looping are passed over, so this needs no check beforehand.
    for (const Sound key : LOOPS)
        stopSoundGame(key);
}

void AudioManager::playBGM()
{
    // At zero volume the request is dropped whole: playMusic is not reached, and the remembered
    // path and the enabled flag stay as they were.
    if (getMusicVolume() > 0)
        playMusic(BGM_MUSIC);
}

void AudioManager::playBGMWithKey(Sound key)
{
    if (const std::string* name = findGameSound(key); name && getMusicVolume() > 0)
        playMusic(*name);
}

void AudioManager::playCreditsBGM()
{
    // No volume check is needed for silence in the options, since playMusic itself turns the
    // request away at step 0.
    playMusic(BGM_CREDITS);
}

void AudioManager::adjustSFX(Adjustment adjustment)
{
    switch (adjustment) {
    case Adjustment::Resume: return resumeSound();
    case Adjustment::Pause: return pauseSound();
    }
}

// Music is paused in the backend and can go on from there, whereas adjustSFX only switches a flag
// that new effects are checked against.
void AudioManager::adjustBGM(Adjustment adjustment)
{
    switch (adjustment) {
    case Adjustment::Resume: return resumeMusic();
    case Adjustment::Pause: return pauseMusic();
    }
}

} // namespace kivo
