/*
 * Renders small scenes through a real GL context and compares single pixels of a screenshot with
 * colours worked out by hand. Pictures are written to a temporary folder as 8 x 8 files and loaded
 * back, so decoding and texture caching take part as well. Sprites are centred on their position,
 * hence one at (4, 4) fills the lower left 8 x 8 pixels of the 64 x 48 window. The last cases look
 * at draw statistics and load callbacks instead of colours.
 */
#include "engine/EngineTest.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleEmitter.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace kivo::test {
namespace {

constexpr Color4 RED{255, 0, 0, 255};
constexpr Color4 GREEN{0, 255, 0, 255};
constexpr Color4 BLUE{0, 0, 255, 255};
constexpr Color4 BLACK{0, 0, 0, 255};

// Allows a difference of 3 per channel for rounding in blending and 16-bit formats. Alpha is not
// compared, so a Color3 can be expected too.
MATCHER_P(IsAbout, expected, "")
{
    *result_listener << +arg.r << ' ' << +arg.g << ' ' << +arg.b;
    return std::abs(arg.r - expected.r) <= 3 && std::abs(arg.g - expected.g) <= 3 && std::abs(arg.b - expected.b) <= 3;
}

class Drawing : public EngineTest {
protected:
    // Asks the base fixture for the real GL backend, because the counting one it uses by default
    // would give no pixels to check.
    Drawing() : EngineTest(true) {}

    /// From the lower left, like everything else.
    Color4 pixel(int x, int y) { return engine.screenshot().at(x, static_cast<int>(WINDOW.height) - 1 - y); }

    /// 8 x 8, red above and blue below.
    Sprite* flag()
    {
        Image image{8, 8, std::vector(64, BLUE)};
        // The first 32 of 64 pixels are the upper four rows of eight, as image rows run from the
        // top down.
        std::fill_n(image.pixels.begin(), 32, RED);
        return Sprite::create(writeImage("flag.png", image));
    }
};

TEST_F(Drawing, BlendPairsApplyLiterallyToPremultipliedPictures)
{
    add(ColorLayer::create({100, 100, 100, 255}));
    // Premultiplying turns (200, 0, 0, 128) into about (100, 0, 0, 128). Over grey 100, normal
    // blending gives red 100 + 100 x 0.5 = 150 and 50 elsewhere, multiplying gives 100 x 100 / 255
    // = 39, and adding at opacity 128 gives 50 + 100 = 150.
    Sprite* sprite = add(Sprite::create(writeSquare("half-red.png", {200, 0, 0, 128})), {4, 4});
    const std::vector<std::tuple<BlendFunc, std::uint8_t, Color3>> cases = {
        {BLEND_NORMAL, 255, {150, 50, 50}}, {BLEND_ADD, 255, {200, 100, 100}},
        {BLEND_ADD, 128, {150, 100, 100}},  {BLEND_ADD_BY_ALPHA, 255, {150, 100, 100}},
        {BLEND_MULTIPLY, 255, {39, 0, 0}},  {BLEND_ERASE, 255, {50, 50, 50}},
        {BLEND_MASK, 0, {0, 0, 0}}};
    for (const auto& [blend, opacity, expected] : cases) {
        sprite->setBlendFunc(blend);
        sprite->setOpacity(opacity);
        EXPECT_THAT(pixel(4, 4), IsAbout(expected));
    }
}

TEST_F(Drawing, ClearMarginsAreLeftOutOnlyWhereTheyWouldChangeNothing)
{
    Image dot{8, 8, std::vector<Color4>(64)};
    // Row 1 from the top, column 6, which is pixel (6, 6) counted from the lower left.
    dot.pixels[8 + 6] = RED;
    add(ColorLayer::create(GREEN));
    Sprite* sprite = add(Sprite::create(writeImage("dot.png", dot)), {4, 4});
    EXPECT_THAT(pixel(6, 6), IsAbout(RED));
    EXPECT_THAT(pixel(1, 1), IsAbout(GREEN));
    // A mask scales what lies beneath by the sprite's alpha, so the clear margin must now be
    // drawn: leaving it out would keep (1, 1) green.
    sprite->setBlendFunc(BLEND_MASK);
    EXPECT_THAT(pixel(1, 1), IsAbout(BLACK));
}

TEST_F(Drawing, ChildrenStandOnTheParentsCornerTurnClockwiseAndDrawInZOrder)
{
    Sprite* parent = add(flag(), {20, 20});
    // The parent covers 16 to 24 on both axes. A child at its origin is centred on the corner (16,
    // 16) and covers 12 to 20, so (18, 18) lies in both and shows which is drawn last.
    parent->addChild(Sprite::create(writeSquare("green.png", GREEN)), -1);
    EXPECT_THAT(pixel(13, 13), IsAbout(GREEN));
    EXPECT_THAT(pixel(18, 18), IsAbout(BLUE));
    parent->getChildren().front()->setZOrder(0);
    EXPECT_THAT(pixel(18, 18), IsAbout(GREEN));
    // A clockwise quarter turn moves the red upper half to the right, and the child's corner moves
    // to (16, 24), clear of the pixel tested.
    parent->setRotation(90);
    EXPECT_THAT(pixel(22, 18), IsAbout(RED));
}

TEST_F(Drawing, ARenderTextureIsUprightAndCentredAndComesBackAfterAContextLoss)
{
    RenderTexture* image = add(RenderTexture::create(16, 16), {32, 24});
    Sprite* brush = flag();
    // The target is 16 x 16 around (32, 24), so its lower left corner is at (24, 16) on screen.
    // Pixel (26, 22) is therefore (2, 6) inside it, the red half of the first flag, and (26, 30)
    // is (2, 14), where only the clear colour shows.
    image->beginWithClear({0, 1, 0, 1});
    for (const Point place : {Point{4, 4}, Point{12, 12}}) {
        brush->setPosition(place);
        brush->visit();
    }
    image->end();
    add(flag(), {4, 4});
    TextureCache::shared().removeAllTextures();
    run(1);

    EXPECT_THAT(pixel(26, 17), IsAbout(BLUE));
    EXPECT_THAT(pixel(26, 22), IsAbout(RED));
    EXPECT_THAT(pixel(26, 30), IsAbout(GREEN));
    EXPECT_THAT(pixel(38, 30), IsAbout(RED));

    // Taken before the context is replaced, as it is the reference for the restored picture,
    // including what was drawn into the render texture only once.
    const Image before = engine.screenshot();
    gl->recreate();
    engine.restoreGraphics();
    EXPECT_TRUE(engine.screenshot().pixels == before.pixels);
}

TEST_F(Drawing, SixteenBitTexturesAndGradientsKeepTheirColours)
{
    add(GradientLayer::create(RED, BLUE));
    EXPECT_THAT(pixel(60, 47), IsAbout(RED));
    EXPECT_THAT(pixel(60, 0), IsAbout(BLUE));
    for (const PixelFormat format : {PixelFormat::RGBA4444, PixelFormat::RGB565}) {
        // The same file name is used for both formats, so the cache has to be emptied or the
        // second round would get the texture of the first.
        TextureCache::shared().removeAllTextures();
        TextureCache::shared().setDefaultPixelFormat(format);
        add(Sprite::create(writeSquare("teal.png", {0, 255, 255, 255})), {4, 4});
        EXPECT_THAT(pixel(4, 4), IsAbout(Color3{0, 255, 255}));
    }
}

TEST_F(Drawing, ParticlesStayPutInTheirOwnSpace)
{
    Texture* texture = TextureCache::shared().addImage(writeSquare("green.png", GREEN));
    const Varied<ColorF> white{{1, 1, 1, 1}};
    // The particle is born at x = 8, then the parent moves to 18 and the emitter to 20 within it.
    // Free keeps 8, Relative follows the parent to 18, and Grouped follows both to 18 + 20 = 38.
    for (const auto& [space, x] :
         {std::pair(ParticleSpace::Free, 8), {ParticleSpace::Relative, 18}, {ParticleSpace::Grouped, 38}}) {
        Node* parent = add(Node::create(), {8, 8});
        ParticleEmitter* emitter = ParticleEmitter::create(1,
                                                           {.emissionRate = 100,
                                                            .life = {9},
                                                            .startSize = {4},
                                                            .endSize = {4},
                                                            .startColor = white,
                                                            .endColor = white,
                                                            .space = space},
                                                           texture);
        parent->addChild(emitter);
        run(1);
        parent->setPositionX(18);
        emitter->setPositionX(20);
        EXPECT_THAT(pixel(x, 8), IsAbout(GREEN)) << x;
        parent->removeFromParent();
    }
}

TEST_F(Drawing, ALabelIsAsLargeAsItsLeftAlignedLines)
{
    writeSquare("font.png", GREEN);
    const std::string font =
        folder.write("font.fnt", "common lineHeight=10 base=8\npage id=0 file=\"font.png\"\n"
                                 "char id=233 x=0 y=0 width=4 height=4 xoffset=0 yoffset=6 xadvance=6\n"
                                 "char id=32 xadvance=3\n");
    Label* label = add(Label::create("é é\né", font));
    label->setAnchorPoint({});
    // The wider line is 6 + 3 + 6 = 15 and two lines of 10 make 20. The é takes two bytes in UTF-8
    // but must be looked up as the single character 233.
    EXPECT_EQ(label->getContentSize(), (Size{15, 20}));
    // The second é of the upper line starts at x = 9. Its top is 6 below the line's top at 20, so
    // it fills y from 10 to 14.
    EXPECT_THAT(pixel(11, 12), IsAbout(GREEN));
    EXPECT_THAT(pixel(2, 2), IsAbout(GREEN));
    EXPECT_THAT(pixel(11, 2), IsAbout(BLACK));
}

TEST_F(Drawing, ACrossFadeMixesTheTwoScenes)
{
    add(ColorLayer::create(RED));
    // Half the fade is one fixed step of 1/60 plus one TICK. Of the three ticks below, the first
    // ends with the swap and the next two supply exactly that half, hence the even mix.
    Director::shared().crossFadeTo(ColorLayer::create(BLUE), 2 * (TICK + 1.0f / 60));
    run(3);
    EXPECT_THAT(pixel(9, 9), IsAbout(Color3{128, 0, 128}));
    run(2);
    EXPECT_THAT(pixel(9, 9), IsAbout(BLUE));
}

TEST_F(Drawing, NeighboursWithOneTextureAreOneCallAndOffScreenQuadsAreDropped)
{
    for (int i = 0; i < 10; ++i)
        add(Node::create())->addChild(flag());
    // Covers x from -9 to -1, fully outside. It stands between flags with another texture, so
    // drawing it would split the batch and raise the quads from 11 to 12.
    add(Sprite::create(writeSquare("green.png", GREEN)), {-5, 0});
    add(flag());
    const Renderer::Statistics before = Renderer::shared().statistics();
    run(1);
    EXPECT_EQ(Renderer::shared().statistics().drawCalls - before.drawCalls, 1U);
    EXPECT_EQ(Renderer::shared().statistics().quads - before.quads, 11U);
}

TEST_F(Drawing, ABackgroundLoadAlwaysCallsBackInTheFormatOfItsRequest)
{
    TextureCache& cache = TextureCache::shared();
    const std::string cached = writeSquare("cached.png", RED);
    cache.addImage(cached);
    cache.setDefaultPixelFormat(PixelFormat::RGBA4444);
    std::vector<int> formats;
    for (const std::string& path :
         {writeSquare("new.png", RED), cached, folder.write("broken.png", "\x89PNG"), folder.path() + "none.png"})
        cache.addImageAsync(
            path, [&](Texture* texture) { formats.push_back(texture ? int(texture->getPixelFormat()) : -1); });
    // Changed back while the requests are still pending: the first result must nevertheless carry
    // the format in force when it was requested. The cached picture keeps the format it was loaded
    // with, and the two bad files report a null texture as -1.
    cache.setDefaultPixelFormat(PixelFormat::RGBA8888);

    EXPECT_THAT(formats, IsEmpty());
    run(1);
    EXPECT_THAT(formats, ElementsAre(6, 0, -1, -1));
}

} // namespace
} // namespace kivo::test
