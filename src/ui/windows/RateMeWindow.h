#pragma once

#include "engine/core/Object.h"
#include "ui/windows/WindowDelegate.h"

#include <string>

namespace kivo {

/// Asks for a rating in the host's dialog. Once the player accepts, the save remembers never to ask again.
class RateMeWindow final : public Object, public WindowDelegate {
public:
    enum class Store { Default, Kindle };

    static void show();
    void showWindow();

    /// The dialog's answer.
    static void alterResult(int result);
    static Store storeForDevice(std::string model);
};

} // namespace kivo
