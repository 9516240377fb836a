#pragma once

namespace kivo {

/// The hints of the first levels. The numbers are those of the save file.
enum class TutorialType {
    Move = 0,
    Jump = 1,
    Launch = 2,
    LevelExit = 3,
    Collect = 4,
    FlowerButton = 5,
    GrabAndDrag = 6
};

} // namespace kivo
