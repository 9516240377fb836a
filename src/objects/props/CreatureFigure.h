#pragma once

#include "engine/core/Color.h"
#include "engine/nodes/Node.h"

namespace kivo {

class SheetSprite;

/// The picture of a friendly creature: a body that takes a tint, and eyes that do not.
class CreatureFigure final : public Node {
public:
    static CreatureFigure* create() { return make<CreatureFigure>(); }

    bool init() override;

    void animate();
    Color3 getTint() const;
    void setTint(Color3 color);

private:
    Ref<SheetSprite> m_body;
    Ref<SheetSprite> m_eyes;
};

} // namespace kivo
