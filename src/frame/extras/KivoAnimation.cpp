/*
 * Cuts a sheet into frames, prepares the action that runs them and shows them through one child
 * sprite. That sprite is created hidden, and its visibility doubles as the mark that play has
 * already started the action. AnimGroup keeps such animations in the order they were added and
 * switches between them by index.
 */
#include "frame/extras/KivoAnimation.h"

#include "frame/ResourceUtil.h"
#include "frame/util/Utilities.h"

namespace kivo {

bool KivoAnimation::Animation::initWithAniData(const AniData& data)
{
    initWithFile(ResourceUtil::getFile(data.fileName));
    if (!getTexture())
        return false;

    // A row holds at least one frame, so this bound cannot be too low: 10 frames in 4 columns fill
    // 3 rows, and 10 are allowed.
    const int rows = data.frameCount; // As many as it takes.
    kivo::Animation frames = Utilities::AnimationFromSpriteBatchNode(this, rows, data.columns, data.frameWidth,
                                                                     data.frameHeight, data.frameCount);
    frames.delay = data.delay;
    m_action = data.loop ? act::repeatForever(act::animate(frames)) : act::animate(frames);

    const Size frameSize{static_cast<float>(data.frameWidth), static_cast<float>(data.frameHeight)};
    m_sprite = Sprite::createWithTexture(getTexture(), {{}, frameSize});
    m_sprite->setVisible(false);
    addChild(m_sprite);
    return true;
}

void KivoAnimation::Animation::play()
{
    if (m_sprite && !m_sprite->isVisible()) {
        m_sprite->setVisible(true);
        m_sprite->runAction(m_action);
    }
}

void KivoAnimation::Animation::stop()
{
    if (m_sprite)
        m_sprite->stopAllActions();
}

void KivoAnimation::Animation::setColor(Color3 color)
{
    if (m_sprite)
        m_sprite->setColor(color);
}

void AnimGroup::addAnimation(const AniData& data)
{
    auto* animation = KivoAnimation::Animation::create();
    // A missing sheet still takes its place in the list, so later indices do not shift; without a
    // sprite its play and stop do nothing.
    animation->initWithAniData(data);
    addChild(animation);
    m_animations.emplace_back(animation);
}

void AnimGroup::setAnimByIndex(std::size_t index)
{
    if (index >= m_animations.size())
        return;
    // Valid even on the first call: m_current starts at 0, and the check above has ruled out an
    // empty list.
    m_animations[m_current]->stop();
    m_animations[index]->play();
    m_current = index;
}

} // namespace kivo
