/*
 * Registers the recipes that paint the game's characters, objects and effects into picture files.
 * addArt is the way in: one recipe packs many small pictures into a shared atlas, and the helpers
 * add further pictures under their own file names. Most helpers wrap a drawing function in a
 * closure that paints one sprite or a sheet of animation frames. The names are what ties a picture
 * to its user, so they must stay as they are even where they describe something else.
 */
#include "art/Creature.h"
#include "art/Devices.h"
#include "art/Enemies.h"
#include "art/Flowers.h"
#include "art/Kivo.h"
#include "art/Pictures.h"
#include "art/Sheets.h"
#include "builder/Contents.h"
#include "paint/Palette.h"

namespace kivo::content {
namespace {

// The arguments are the sheet's layout and its number of frames, which may be smaller than the
// number of cells: 6 x 6 with 31 frames leaves five cells over.
constexpr Grid kivoGrid(int columns, int rows, int frames)
{
    return {96, 72, columns, rows, frames};
}

constexpr Grid enemyGrid(int columns, int rows, int frames)
{
    return {128, 96, columns, rows, frames};
}

// Turns a function from time to pose into one that paints, so the pose functions need not know
// about the canvas. The pointer is captured by value and outlives this call.
Animation kivoIn(KivoPose (*pose)(double))
{
    return [=](Canvas& canvas, double t) { drawKivo(canvas, pose(t)); };
}

Canvas meadowSheet(Color blossoms)
{
    return onceSheet({128, 90, 6, 6, 31}, [=](Canvas& canvas, double t) { drawMeadowPatch(canvas, t, blossoms); });
}

// White as the tint leaves the three rings without a hue of their own.
Canvas magnetRing(MagnetRing ring)
{
    return sprite(128, 128, [=](Canvas& canvas) { drawMagnetRing(canvas, ring, palette::white); });
}

void writeAtlas(const PackFolder& folder)
{
    std::vector<AtlasFrame> frames;
    // Takes the picture by value and moves it on, so a sheet isn't copied on its way into the
    // list.
    const auto add = [&](const std::string& name, Canvas picture) {
        frames.push_back({name + ".png", std::move(picture)});
    };

    add("Static_0", loopSheet(kivoGrid(6, 6, 31), kivoIn(standingPose)));
    add("Enemy_Pique_Enemy_Move_0",
        loopSheet(kivoGrid(4, 3, 12), kivoIn(runningPose))); // Kivo's walk, despite the name.
    add("Jump_Impulse_0", onceSheet(kivoGrid(3, 3, 9), kivoIn(jumpingPose)));
    add("Jump_Static_0", loopSheet(kivoGrid(2, 2, 4), kivoIn(fallingPose)));
    add("In_Magnet_0", loopSheet(kivoGrid(3, 3, 8), kivoIn(heldPose)));
    add("Death_Water_0", onceSheet(kivoGrid(4, 4, 16), drawKivoDrowning));
    add("Death_0", onceSheet(kivoGrid(6, 6, 34), drawKivoDying));

    add("Content_Texture_Object_Flower_Light_0", meadowSheet(palette::gold));
    // 168 x 252 at scale 3 covers 56 x 84 units, the same as the small flower pictures in
    // addObjects, which are 224 x 336 at scale 4.
    add("flower_glow_eteint", sprite(168, 252, drawFlowerBeacon, 3));
    add("Content_Texture_Object_magnet_scaled_01", magnetRing(MagnetRing::Core));
    add("Content_Texture_Object_magnet_scaled_02", magnetRing(MagnetRing::Field));
    add("Content_Texture_Object_magnet_scaled_03", magnetRing(MagnetRing::Orbit));
    add("Content_Texture_Object_arrow", sprite(208, 56, drawArrow));

    add("Content_Texture_FX_hero_glow03", auraGlow());
    add("Content_Texture_FX_flower_glow01", smallGlow());
    add("Content_Texture_FX_halo01", haloRing());
    add("Content_Texture_GameHUD_button_y", depositButton());
    add("Content_Texture_GameHUD_bonus", fireflyBadge());
    add("health_orb", lifeOrb());
    add("death_orb", lostLifeOrb());

    // The frames are moved out here, so new pictures must be added above this line. The picture
    // and the frame list come from the same packing and have to be written together, or the list
    // would point at the wrong places.
    const Atlas atlas = packAtlas(std::move(frames));
    folder.writePng("textureAtlasCoords.png", atlas.picture);
    folder.write("textureAtlasCoords.plist", atlas.frameList);
}

void addEnemies(Recipes& recipes)
{
    const auto spider = [](Color markings) {
        return [=](Canvas& canvas, const EnemyPose& pose) { drawSpider(canvas, pose, markings); };
    };
    // The outer closure copies the name, grid and enemy, because references to these parameters
    // would dangle once this helper has returned. The inner one may use references, since it
    // refers to the recipe's own copies while the sheet is painted.
    const auto cycles = [&](const std::string& name, Grid grid, const Enemy& enemy) {
        recipes.addPicture("Enemy_" + name + "_0.png", [=] {
            return loopSheet(grid, [&](Canvas& canvas, double t) { enemy(canvas, {.cycle = t}); });
        });
    };
    // Unlike cycles, this runs a pose function over the sheet's time, so the enemy plays an action
    // from start to end instead of a walking loop.
    const auto acts = [&](const std::string& name, Grid grid, const Enemy& enemy, EnemyPose (*pose)(double)) {
        recipes.addPicture("Enemy_" + name + "_0.png",
                           [=] { return onceSheet(grid, [&](Canvas& canvas, double t) { enemy(canvas, pose(t)); }); });
    };
    const auto dies = [&](const std::string& name, Grid grid, const Enemy& enemy) {
        recipes.addPicture("Enemy_" + name + "_0.png", [=] {
            return onceSheet(grid, [&](Canvas& canvas, double t) { drawEnemyFreed(canvas, t, enemy); });
        });
    };

    cycles("Basic_Basic_Enemy_Walk", enemyGrid(6, 5, 28), drawWalker);
    acts("Basic_Basic_Enemy_Hurt", enemyGrid(3, 3, 7), drawWalker, hurtPose);
    dies("Basic_Basic_Enemy_Death", enemyGrid(5, 4, 18), drawWalker);

    cycles("Spider_Spider_Enemy_Move_Blue", enemyGrid(6, 5, 29), spider(palette::polarBlue));
    cycles("Spider_Spider_Enemy_Move_Red", enemyGrid(6, 5, 29), spider(palette::polarRed));
    // The two walks differ in their markings, but there is one hurt sheet and one death sheet,
    // painted in orchid rather than in either polar colour.
    acts("Spider_Spider_Enemy_Hurt", enemyGrid(3, 3, 8), spider(palette::orchid), hurtPose);
    dies("Spider_Spider_Enemy_Death", enemyGrid(3, 3, 8), spider(palette::orchid));

    cycles("Pique_Pique_Enemy_Static", enemyGrid(6, 6, 28), drawShooter);
    acts("Pique_Pique_Enemy_Launch", enemyGrid(5, 4, 19), drawShooter, spittingPose);
    acts("Pique_Pique_Enemy_Hurt", enemyGrid(3, 3, 7), drawShooter, hurtPose);
    dies("Pique_Pique_Enemy_Death", enemyGrid(3, 3, 9), drawShooter);
}

void addBeast(Recipes& recipes, const std::string& variant, int width, int height)
{
    constexpr int frames = 18;
    constexpr double widthInPoints = 640;
    for (int frame = 0; frame < frames; ++frame) {
        // The cast avoids integer division, which would give 0 for all 18 frames. Time runs from 0
        // to 17/18 and leaves out 1, which would repeat the first frame when the run loops.
        const auto draw = [=](Canvas& canvas) { drawBeast(canvas, static_cast<double>(frame) / frames); };
        // The variant goes before the frame number, as in "boss_run-hd_17.png". The scale keeps
        // both sizes showing the same 640 x 480 points: 400 / 640 = 0.625 and 300 / 0.625 = 480,
        // while 488 / 640 = 0.7625 and 366 / 0.7625 = 480.
        recipes.addPicture("Content_Texture_Boss_Level4_boss_run" + variant + "_" + std::to_string(frame) + ".png",
                           [=] { return sprite(width, height, draw, width / widthInPoints); });
    }
}

void addFriends(Recipes& recipes)
{
    // Body and eyes share this grid, so that frame by frame the eyes sit on a body in the same
    // phase of its hop.
    constexpr Grid idle = kivoGrid(6, 6, 31);
    recipes.addPicture("PNJ_PNJ_Static_0.png", [=] {
        return loopSheet(idle, [](Canvas& canvas, double t) { drawCreatureBody(canvas, t, palette::white); });
    });
    recipes.addPicture("PNJ_PNJ_Eyes_0.png", [=] { return loopSheet(idle, drawCreatureEyes); });

    recipes.addPicture("Content_Texture_Object_firefly.png", [] {
        // The game reads this sheet down its columns, so the second and third frames trade places.
        return loopSheet({64, 64, 2, 2, 4}, [](Canvas& canvas, double t) {
            // The exact comparisons hold because quarters have exact binary values. Cell 1 is read
            // third, so it gets phase 0.5, and cell 2 is read second, so it gets 0.25; the first
            // and last cells keep theirs.
            drawFirefly(canvas, t == 0.25 ? 0.5 : t == 0.5 ? 0.25 : t);
        });
    });
}

void addObjects(Recipes& recipes)
{
    const auto add = [&](const std::string& name, int width, int height, double scale, const Drawing& draw) {
        // Capturing by copy also copies the drawing behind the reference, so the recipe stays
        // valid after the caller's temporary lambda is gone.
        recipes.addPicture("Content_Texture_" + name + ".png", [=] { return sprite(width, height, draw, scale); });
    };
    add("Object_flower_light_off", 224, 336, 4, [](Canvas& canvas) { drawFlower(canvas, 0); });
    add("Object_flower_light_on", 224, 336, 4, [](Canvas& canvas) { drawFlower(canvas, 1); });
    // 1 / 0.45 is about 2.22 pixels per unit, so 448 x 640 pixels show 201.6 x 288 units. Each off
    // and on pair shares size and scale, which lets one replace the other without a jump.
    add("Object_flower_light_off_large", 448, 640, 1 / 0.45, [](Canvas& canvas) { drawGiantFlower(canvas, 0); });
    add("Object_flower_light_on_large", 448, 640, 1 / 0.45, [](Canvas& canvas) { drawGiantFlower(canvas, 1); });
    add("Object_checkpoint_1", 250, 190, 3.4, [](Canvas& canvas) { drawCheckpoint(canvas, false); });
    add("Object_checkpoint_2", 250, 190, 3.4, [](Canvas& canvas) { drawCheckpoint(canvas, true); });
    add("Object_sortie01", 224, 224, 1, drawExitWell);
    add("Object_sortie02", 224, 224, 1, drawExitWreath);
    add("Object_sortie03", 224, 224, 1, drawExitStars);
    // 56 x 280 at scale 4 is 14 x 70 units, just enough for the 13.6 x 69.4 units that drawGrate
    // fills.
    add("Object_grille", 56, 280, 4, drawGrate);
    add("Object_Canon_Static_0", 256, 256, 1, drawCannon);
    add("FX_fx_canon01", 128, 192, 1, drawCannonLight);
    recipes.addPicture("Content_Kit_Flower_Light_Blue.png", [] { return meadowSheet(rgb(0x8fe6ff)); });
}

} // namespace

void addArt(Recipes& recipes)
{
    recipes.add("textureAtlasCoords", writeAtlas);
    addEnemies(recipes);
    addBeast(recipes, "", 400, 300);
    addBeast(recipes, "-hd", 488, 366);
    addFriends(recipes);
    addObjects(recipes);
    addTowerStonework(recipes);
    addBossEffects(recipes);
    addEffects(recipes);
    addHints(recipes);
    addFont(recipes);
}

} // namespace kivo::content
