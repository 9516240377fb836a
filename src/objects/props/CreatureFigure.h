#pragma once

#include "engine/core/Color.h"
#include "engine/nodes/Node.h"
#include "objects/props/SheetSprite.h"

namespace kivo {

/// The picture of a friendly creature: a body that takes a tint, and eyes that do not.
class CreatureFigure final : public Node {
public:
    static CreatureFigure* create() { return make<CreatureFigure>(); }

    bool init() override;

    void animate();
    void setTint(Color3 color) { m_body.sprite->setColor(color); }

    Clip& body() { return m_body; }
    Clip& eyes() { return m_eyes; }

private:
    Clip m_body;
    Clip m_eyes;
};

} // namespace kivo
