/*
 * Colours the sprites directly below a node, then descends through the last child only, ending at
 * a node without children.
 */
#include "frame/util/NodeSetColor.h"

#include "engine/nodes/Sprite.h"

namespace kivo {

void NodeSetColor::setColor(Color3 color)
{
    for (const Node* node = this; !node->getChildren().empty(); node = node->getChildren().back()) {
        for (Node* child : node->getChildren()) {
            if (auto* sprite = dynamic_cast<Sprite*>(child))
                sprite->setColor(color);
        }
    }
}

} // namespace kivo
