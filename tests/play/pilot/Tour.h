#pragma once

#include "play/pilot/Hand.h"

namespace kivo::test {

/// The pilot between levels: it finds its way through the screens, by touch, and plays each level's route.
class Tour final {
public:
    struct Result {
        int level = 0;
        int timesHurt = 0;
        /// Where the fireflies are that the route left behind; empty if there are none.
        std::string leftBehind;
    };

    explicit Tour(Hand& hand) : m_hand(hand) {}

    /// From the title screen, with an empty save, to the credits.
    std::vector<Result> playWholeGame();
    /// From this level's loading screen to its end.
    Result playLevel(int level);

private:
    void enterMap();
    void chooseNextLevel();

    template <class Screen>
    Screen& awaitScreen();
    void await(const char* what, const std::function<bool()>& done);
    void wait(float seconds);
    void tapCaption(const std::string& text);

    Hand& m_hand;
};

} // namespace kivo::test
