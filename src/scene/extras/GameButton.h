#pragma once

#include "engine/nodes/MenuItem.h"

#include <array>

namespace kivo {

/// A button that tells a press from a hold, and has a callback for each of its states.
class GameButton final : public MenuItemImage {
public:
    enum class Status { Pressed, Held, Released };

    static GameButton* create(const std::string& normalPath, const std::string& selectedPath, Callback callback = {});

    bool initWithImage(const std::string& normalPath, const std::string& selectedPath, Callback callback);

    Status getBtnStatus() const { return m_status; }
    void setCallbackBtnState(Status status, std::function<void()> callback);

    void selected() override;
    void unselected() override;

private:
    void checkHold() { enter(Status::Held); }
    void enter(Status status);

    Status m_status = Status::Released;
    std::array<std::function<void()>, 3> m_stateCallbacks;
};

} // namespace kivo
