#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/MenuItem.h"
#include "engine/render/PixelFormat.h"
#include "frame/audio/Sounds.h"

/// What the screens and windows are put together with. Pictures go by their resource names.
namespace kivo::ui {

/// The colour of a caption that cannot be chosen.
inline constexpr Color3 COLOR_UNAVAILABLE{70, 70, 70};

/// A scale for each class of screen.
struct ScreenScale {
    float standard;
    float highDefinition;
    /// High definition and wider than 2000 points.
    float large;

    float forThisScreen() const;
};

inline constexpr ScreenScale UI_SCALE{0.625f, 0.9375f, 1.25f};

Sprite* picture(const std::string& name);
/// Loads the picture in `format`, and leaves 32-bit RGBA as the default.
Sprite* picture(const std::string& name, PixelFormat format);
Label* label(const std::string& text);
MenuItemImage* imageButton(const std::string& normal, const std::string& pressed, MenuItem::Callback callback);

/// A caption that can be pressed, at a place given in fractions of the window.
MenuItemLabel* caption(const std::string& text, Point place, float scale, MenuItem::Callback callback);

/// Scales each axis on its own.
void stretch(Node& node, Size size);
/// Stretches the sprite over the whole window and hands it back.
Sprite* fillWindow(Sprite* sprite);

/// Floats by `offset` and back, for ever.
ActionRef bob(Point offset);
/// Swells and shrinks between two scales, for ever.
ActionRef pulse(float first, float second);

Scene* sceneHolding(Node* layer);
void play(MenuSound sound);

/// A button callback that calls a method of `target`, which must hold the button.
template <class T>
MenuItem::Callback pressing(T* target, void (T::*method)())
{
    return [target, method](MenuItem*) { (target->*method)(); };
}

} // namespace kivo::ui
