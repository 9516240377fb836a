/*
 * Registers a recipe for every track, effect and loop. When run, it renders the sound, measures
 * it, brings it to its target loudness and writes it as MP3.
 */
#include "builder/Contents.h"
#include "sound/Catalogue.h"
#include "sound/Loudness.h"
#include "sound/Mp3.h"

namespace kivo::content {
namespace {

using namespace sound;

double decibelsShort(const Stereo& sound, Playback playback)
{
    // Drones are judged by their loudest moment, like effects.
    return playback == Playback::Music ? trackLoudness - averageLoudness(sound) : effectLoudness - topLoudness(sound);
}

void addAll(Recipes& recipes, std::span<const Sound> sounds, Playback playback)
{
    for (const Sound& sound : sounds) {
        const std::string fileName = std::string(sound.name) + ".mp3";
        // Captures by value, because the recipe may outlive this loop; the sound's entry is copied
        // too.
        recipes.add(fileName, [=](const PackFolder& folder) {
            const Stereo raw = sound.make();
            folder.write(fileName, encodeMp3(amplified(raw, decibelsShort(raw, playback) + sound.decibels), playback));
        });
    }
}

} // namespace

void addSounds(Recipes& recipes)
{
    addAll(recipes, tracks(), Playback::Music);
    addAll(recipes, effects(), Playback::Once);
    addAll(recipes, loops(), Playback::Drone);
}

} // namespace kivo::content
