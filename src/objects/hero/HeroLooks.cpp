/*
 * Cuts the hero's poses out of sprite sheets and controls which one shows, its tint, its mirroring
 * and its shift while held. The poses share one colour node, so a colour or mirror set there
 * reaches whichever sprite is visible; the glow and the aiming arrows stay outside it.
 * initAnimations must come first, since colouring and turning use the node without a test.
 * setAnimation looks up a pose by name and leaves the switching to runAction.
 */
#include "objects/hero/HeroLooks.h"

#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "frame/Constants.h"
#include "frame/DeviceManager.h"
#include "frame/ResourceUtil.h"
#include "frame/util/NodeSetColor.h"

namespace kivo {

namespace {

enum class Plays { Once, Forever };

/// Cells of the sprite sheet in reading order, starting at the corner of the named frame.
struct PoseSheet {
    std::string_view name;
    const char* firstFrame;
    int frames;
    int perRow;
    Plays plays;
};

// The size must match m_poses, which is filled by the same index. The last row of a sheet may be
// short: 31 frames at 6 per row end with one cell in the sixth row.
constexpr std::array<PoseSheet, 7> POSE_SHEETS{{
    {"static", "Static_0.png", 31, 6, Plays::Forever},
    {"move", "Enemy_Pique_Enemy_Move_0.png", 12, 4, Plays::Forever},
    {"jump", "Jump_Impulse_0.png", 9, 3, Plays::Once},
    {"fall", "Jump_Static_0.png", 4, 2, Plays::Forever},
    {"snapped", "In_Magnet_0.png", 8, 3, Plays::Forever},
    {"drown", "Death_Water_0.png", 16, 4, Plays::Once},
    {"dead", "Death_0.png", 34, 6, Plays::Once},
}};
constexpr Size CELL{96, 72};
constexpr float FRAME_TIME = 0.05f;

constexpr Color3 HURT_GREY{166, 166, 166};

constexpr float GLOW_WIDTH = LEVELSCALEFACTOR * 12;
constexpr Color3 GLOW_YELLOW{255, 255, 0};
constexpr std::uint8_t GLOW_OPACITY = 200;
constexpr int GLOW_Z = 2;

constexpr char ARROW_IMAGE[] = "Content/Texture/Object/arrow.png";
constexpr float SIZE_LUNCH_ARROW_WIDTH = 84;

const SpriteFrame* frameNamed(const char* name)
{
    return SpriteFrameCache::shared().spriteFrameByName(ResourceUtil::getFile(name));
}

// A missing first frame leaves a null texture and a zero corner, but the animation still gets its
// full count of frames, so initAnimations can take the front one.
Animation cutAnimation(const PoseSheet& sheet)
{
    const SpriteFrame* first = frameNamed(sheet.firstFrame);
    Texture* texture = first ? first->getTexture() : nullptr;
    const Point corner = first ? first->getRect().origin : Point{};

    Animation animation{.delay = FRAME_TIME};
    for (int index = 0; index < sheet.frames; ++index) {
        const int row = index / sheet.perRow;
        const int column = index % sheet.perRow;
        const Point offset = CELL.at(static_cast<float>(column), static_cast<float>(row));
        animation.frames.emplace_back(SpriteFrame::createWithTexture(texture, {corner + offset, CELL}));
    }
    return animation;
}

} // namespace

void HeroLooks::initAnimations(Node& hero)
{
    m_colorNode = NodeSetColor::create();
    hero.addChild(m_colorNode);

    for (std::size_t index = 0; index < POSE_SHEETS.size(); ++index) {
        const PoseSheet& sheet = POSE_SHEETS[index];
        const Animation animation = cutAnimation(sheet);
        const ActionRef once = act::animate(animation);
        m_poses[index] = {.name = sheet.name,
                          .sprite = Sprite::createWithSpriteFrame(animation.frames.front()),
                          .action = sheet.plays == Plays::Forever ? act::repeatForever(once) : once};
        // Directly under the colour node, or its tint would reach only the last of them.
        m_colorNode->addChild(m_poses[index].sprite);
    }
    setAnimation("fall");
}

void HeroLooks::initArrows(Node& hero)
{
    // Held by the member alone and not added to the hero here. The scale brings the picture to a
    // width of 84, whatever its own size.
    m_orbitArrow = Sprite::createWithSpriteFrame(frameNamed(ARROW_IMAGE));
    m_orbitArrow->setScale(SIZE_LUNCH_ARROW_WIDTH / m_orbitArrow->getContentSize().width);
    m_orbitArrow->setVisible(false);

    m_projectileArrow = Sprite::createWithSpriteFrame(frameNamed(ARROW_IMAGE));
    m_projectileArrow->setScale(hero.getScale());
    m_projectileArrow->setAnchorPoint({0.375f, 0.5f});
    m_projectileArrow->setVisible(false);
    hero.addChild(m_projectileArrow);
}

void HeroLooks::initGlow(Node& hero, bool enabled)
{
    // Named so that it lives until the method returns; a temporary would be gone before the frame
    // is looked up.
    const LowerPixelFormat lowerFormat;
    m_glow = Sprite::createWithSpriteFrame(frameNamed("Content_Texture_FX_hero_glow03.png"));
    m_glow->setScale(GLOW_WIDTH / m_glow->getContentSize().width);
    m_glow->setColor(GLOW_YELLOW);
    m_glow->setOpacity(GLOW_OPACITY);
    m_glow->setBlendFunc(BLEND_ADD_BY_ALPHA);
    hero.addChild(m_glow, GLOW_Z);
    // Must be set before showGlow, which combines it with the wish to show.
    m_glowEnabled = enabled;
    showGlow(true);
}

void HeroLooks::setAnimation(std::string_view name)
{
    if (name == m_animationName)
        return;
    m_animationName = name;
    const Pose* pose = findPose(name);
    runAction(pose ? pose->action : nullptr, name);
}

// m_animationName stays as it is, so a later setAnimation with the remembered name still returns
// early.
void HeroLooks::runAction(const ActionRef& action, std::string_view name)
{
    for (const Pose& pose : m_poses) {
        pose.sprite->stopAllActions();
        pose.sprite->setVisible(pose.name == name);
        if (pose.name == name)
            pose.sprite->runAction(action);
    }
}

// Null for a name outside the table. getSnappedSprite follows the result untested, so "snapped"
// has to stay in the table.
const HeroLooks::Pose* HeroLooks::findPose(std::string_view name) const
{
    for (const Pose& pose : m_poses) {
        if (pose.name == name)
            return &pose;
    }
    return nullptr;
}

void HeroLooks::setIsColored(bool colored)
{
    m_colorNode->setColor(colored ? COLOR_WHITE : HURT_GREY);
}

void HeroLooks::turnTowards(float x)
{
    // Negative only when x and the current mirror differ in sign: -0.5 with a scale of 1 goes on,
    // 0 stops here.
    if (x * m_colorNode->getScaleX() >= 0)
        return;
    m_colorNode->setScaleX(x < 0 ? -1 : 1);
    // A stretched body stays on the finger's side.
    getSnappedSprite()->setPositionX(-getSnappedSprite()->getPosition().x);
}

void HeroLooks::stretchBy(Point offset)
{
    // The sprite sits inside the mirrored node: facing left, an offset of 10 is stored as -10 and
    // shows at +10 again.
    getSnappedSprite()->setPosition({m_colorNode->getScaleX() < 0 ? -offset.x : offset.x, offset.y});
}

void HeroLooks::updateFacing(float speedX)
{
    Facing facing = Facing::None;
    if (speedX != 0)
        facing = speedX < 0 ? Facing::Left : Facing::Right;
    if (facing == m_facing)
        return;
    // Stopping counts as a change too: from Right to None, the previous facing becomes Right, and
    // turnTowards(0) leaves the body as it was.
    m_previousFacing = std::exchange(m_facing, facing);
    turnTowards(speedX);
}

} // namespace kivo
