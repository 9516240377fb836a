/*
 * Gives Java tests a GL context to draw into and a number by which to compare what was drawn. The
 * context lives here between calls, so open has to come before loseContext and brightness.
 */
#include "engine/core/Color.h"
#include "support/GlContext.h"

#include <GLES2/gl2.h>
#include <jni.h>

#include <optional>
#include <vector>

namespace {

std::optional<kivo::test::GlContext> context;

} // namespace

extern "C" {

JNIEXPORT void Java_org_kivo_Surface_open(JNIEnv*, jclass, jint width, jint height)
{
    context.emplace(kivo::Size{static_cast<float>(width), static_cast<float>(height)});
}

JNIEXPORT void Java_org_kivo_Surface_loseContext(JNIEnv*, jclass)
{
    context->recreate();
}

JNIEXPORT void Java_org_kivo_Surface_release(JNIEnv*, jclass)
{
    context.reset();
}

/// Tells pictures apart; 0 is a black one.
JNIEXPORT jlong Java_org_kivo_Surface_brightness(JNIEnv*, jclass, jint width, jint height)
{
    // The cast comes first so that the product is computed as a size and not as an int.
    std::vector<kivo::Color4> pixels(static_cast<std::size_t>(width) * height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    jlong sum = 0;
    // Alpha is left out, so an opaque black picture still sums to 0.
    for (const kivo::Color4 pixel : pixels)
        sum += pixel.r + pixel.g + pixel.b;
    return sum;
}

} // extern "C"
