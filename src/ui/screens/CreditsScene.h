#pragma once

#include "frame/LayerPauseResume.h"
#include "ui/windows/WindowDelegate.h"

namespace kivo {

/// The list of who made the game, rising over a picture again and again until the player goes back.
class CreditsScene final : public LayerPauseResume, public MoreContentDelagate {
public:
    /// Fades in from black.
    static Scene* sceneWithBackButton();
    static Scene* scene() { return sceneWithBackButton(); }
    static CreditsScene* create() { return make<CreditsScene>(); }
    /// What a credits button does; its owner is emptied.
    static void openFrom(Node& owner);

    bool init() override;
    void initWithBackButton();
    /// The other build: a single pass, which ends in the more-content window.
    void initDefault();
    void addFadeIn();
    void transitionDidFinish() { m_inTransition = false; }

    void onEnter() override;
    void unlockAchievement();
    void returnToMainMenu();

    void showWindow();
    void didCloseWindow() override { returnToMainMenu(); }
    void updatesWindowWillHide();

private:
    void constructBG();
    Node* buildCreditsNode();
    void addCreditsToNode(Node& list, const char* heading, const std::vector<const char*>& names);
    void addLine(Node& list, const char* text, float scale, int height);
    /// Gives the list, waiting below the window.
    Node* addList();
    ActionRef onePass();

    /// The y of the list's next line; after the build, minus its height.
    int m_lineCursor = 0;
    bool m_inTransition = false;
};

} // namespace kivo
