#pragma once

#include "engine/nodes/Sprite.h"

namespace kivo {

/// One panel of a grate door.
class Grate final : public Sprite {
public:
    static Grate* create(const std::string& path) { return make<Grate>(&Grate::initWithFile, path); }

    /// In level coordinates.
    Rect getBoundBox() const
    {
        Rect box = boundingBox();
        if (const Node* door = getParent())
            box.origin += door->getPosition();
        return box;
    }

    /// Relative to the door.
    Point getClosePos() const { return m_closePos; }
    void setClosePos(Point position) { m_closePos = position; }
    /// How much longer than the first panel this one stays open.
    float getOpenWaitTime() const { return m_openWaitTime; }
    void setOpenWaitTime(float wait) { m_openWaitTime = wait; }

private:
    Point m_closePos;
    float m_openWaitTime = 0;
};

} // namespace kivo
