// Reaches up to the enemies.

#include "frame/util/NodeHighlight.h"

#include "enemies/EnemyBaseClass.h"

namespace kivo {

NodeHighlight* NodeHighlight::highlightWithTargetNode(Node* target)
{
    return make<NodeHighlight>(&NodeHighlight::initWithTargetNode, target);
}

bool NodeHighlight::initWithTargetNode(Node* target)
{
    m_target = target;
    return true;
}

void NodeHighlight::visit()
{
    NodePauseResume::visit();

    // The cast also gives null for a target that has died.
    auto* enemy = dynamic_cast<EnemyBaseClass*>(getTarget());
    if (!enemy || !isVisible())
        return;
    const Color3 ownColor = enemy->getColor();
    enemy->setColor(m_color);
    enemy->visit();
    // The enemy itself was tinted, not a copy, so without this its ordinary drawing would keep the
    // highlight's colour.
    enemy->setColor(ownColor);
}

} // namespace kivo
