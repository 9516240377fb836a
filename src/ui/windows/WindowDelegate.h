#pragma once

namespace kivo {

/// The owner of a window. Windows only report what the player chose; changing the scene is up to the owner.
class WindowDelegate {
public:
    virtual ~WindowDelegate() = default;

    virtual void levelInfoWindowWillHide() {}
    virtual void onConfirmPressOk() {}
    virtual void onConfirmPressCancel() {}
};

/// The owner of the pause and level-complete menu.
class LevelPauseMenuDelegate : public virtual WindowDelegate {
public:
    virtual void onPressReturnToWorldMap() {}
    virtual void onPressReplay() {}
    virtual void onPressContinue() {}
};

/// The owner of the world map's level menu.
class LevelMapMenuDelegate : public virtual WindowDelegate {
public:
    virtual void onPressPlay() {}
    virtual void onPressReset() {}
};

/// The owner of an options window.
class OptionMenuDelegate : public virtual WindowDelegate {
public:
    virtual void optionsWindowWillHide() {}
    virtual void updateWindow() {}
};

/// The owner of the more-content window.
class MoreContentDelagate {
public:
    virtual void didCloseWindow() = 0;

protected:
    ~MoreContentDelagate() = default;
};

} // namespace kivo
