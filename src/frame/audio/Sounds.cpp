#include "frame/audio/Sounds.h"

namespace kivo {

Sound musicKeyForLevel(int level)
{
    switch (level) {
    case 1:
    case 2:
    case 3: return Sound::MusicLevel1;
    case 4: return Sound::MusicBoss4;
    case 5:
    case 6:
    case 7: return Sound::MusicLevel5;
    case 8: return Sound::MusicLevel8;
    case 9: return Sound::MusicBoss9;
    case 10: return Sound::MusicLevel10;
    case -2: return Sound::MusicEnding; // The loading screen's code for an empty stage.
    default: return Sound::MusicLoop;
    }
}

} // namespace kivo
