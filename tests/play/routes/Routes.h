#pragma once

#include "play/pilot/Pilot.h"

#include <map>

/// One way through each level that collects every firefly and lights every flower.
namespace kivo::test {

void playLevel1(Pilot& pilot);
void playLevel2(Pilot& pilot);
void playLevel3(Pilot& pilot);
void playLevel4(Pilot& pilot);
void playLevel5(Pilot& pilot);
void playLevel6(Pilot& pilot);
void playLevel7(Pilot& pilot);
void playLevel8(Pilot& pilot);
void playLevel9(Pilot& pilot);
void playLevel10(Pilot& pilot);

inline const std::map<int, void (*)(Pilot&)> ROUTES = {
    // The meadow
    {1, playLevel1},
    // The night forest
    {2, playLevel2},
    // The marsh
    {3, playLevel3},
    // The chase
    {4, playLevel4},

    // The desert
    {5, playLevel5},

    // The canyon
    {6, playLevel6},

    // The cavern
    {7, playLevel7},

    // The glacier
    {8, playLevel8},

    // The tower
    {9, playLevel9},

    // The pale world
    {10, playLevel10},
};

} // namespace kivo::test
