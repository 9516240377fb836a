/*
 * Renders batches of quads with OpenGL ES 2, using one shader program for textured quads and one
 * for plain colour. Building the backend, or restarting it after a context loss, creates the
 * programs, a fixed index buffer and one framebuffer. Selecting a target sets the framebuffer,
 * viewport and projection that later clears, draws and reads rely on, so it has to come before
 * them. The makeGlBackend function returns null when there is no usable context or a program fails
 * to link.
 */
#include "engine/render/GlBackend.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace kivo {

namespace {

/// As many as 16-bit indexes reach.
constexpr std::size_t QUADS_PER_CALL = 65536 / 4;
// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array<GLushort, 6> QUAD_TRIANGLES = {0, 1, 2, 0, 2, 3};

// Both programs use the same attribute slots, so draw can set up vertices without caring which one
// is active.
enum Attribute : GLuint { POSITION, UV, COLOR };

constexpr const char* VERTEX_SHADER = R"(
    uniform vec4 pixelsToClip;
    attribute vec2 position;
    attribute vec2 uv;
    attribute vec4 color;
    varying vec2 fragmentUv;
    varying vec4 fragmentColor;
    void main() {
        gl_Position = vec4(position * pixelsToClip.xy + pixelsToClip.zw, 0.0, 1.0);
        fragmentUv = uv;
        fragmentColor = color;
    })";

// Medium precision may hold only about ten bits, too few to address single texels in a large
// texture, so high precision is used where the device has it.
constexpr const char* TEXTURED_SHADER = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 fragmentUv;
    varying vec4 fragmentColor;
    void main() {
        gl_FragColor = texture2D(picture, fragmentUv) * fragmentColor;
    })";

/// In software, reading a texture is five sixths of the cost of a pixel.
constexpr const char* PLAIN_SHADER = R"(
    precision mediump float;
    varying vec4 fragmentColor;
    void main() {
        gl_FragColor = fragmentColor;
    })";

void attachShader(GLuint program, GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion and lives as long as its program.
    glDeleteShader(shader);
}

struct Program {
    GLuint handle = 0;
    GLint pixelsToClip = -1;

    static Program build(const char* fragmentShader)
    {
        const GLuint handle = glCreateProgram();
        attachShader(handle, GL_VERTEX_SHADER, VERTEX_SHADER);
        attachShader(handle, GL_FRAGMENT_SHADER, fragmentShader);
        for (const auto& [attribute, name] : {std::pair(POSITION, "position"), {UV, "uv"}, {COLOR, "color"}}) {
            // Locations take effect at linking, so they must be bound before it.
            glBindAttribLocation(handle, attribute, name);
            glEnableVertexAttribArray(attribute);
        }
        glLinkProgram(handle);
        return {handle, glGetUniformLocation(handle, "pixelsToClip")};
    }

    bool isLinked() const
    {
        // Compile errors are not looked at separately: a shader that failed to compile makes the
        // link fail.
        GLint linked = GL_FALSE;
        glGetProgramiv(handle, GL_LINK_STATUS, &linked);
        return linked == GL_TRUE;
    }
};

/// Rounds a channel to `bits` bits and puts it at `shift`.
constexpr unsigned packed(std::uint8_t channel, unsigned bits, unsigned shift)
{
    // Adding 127 before dividing rounds to the nearest step. For 5 bits, 128 gives (128 x 31 +
    // 127) / 255 = 16, and 255 gives 31.
    return (channel * ((1U << bits) - 1) + 127) / 255 << shift;
}

std::vector<GLushort> toSixteenBits(const Image& image, PixelFormat format)
{
    std::vector<GLushort> pixels(image.pixels.size());
    std::ranges::transform(image.pixels, pixels.begin(), [format](Color4 c) {
        return static_cast<GLushort>(format == PixelFormat::RGB565
                                         ? packed(c.r, 5, 11) | packed(c.g, 6, 5) | packed(c.b, 5, 0)
                                         : packed(c.r, 4, 12) | packed(c.g, 4, 8) | packed(c.b, 4, 4) |
                                               packed(c.a, 4, 0));
    });
    return pixels;
}

void upload(const Image& image, PixelFormat format)
{
    // OpenGL copies the pixels before the call returns, so the temporary vectors passed below live
    // long enough.
    const auto send = [&image](GLenum channels, GLenum type, const void* pixels) {
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(channels), image.width, image.height, 0, channels, type,
                     pixels);
    };
    // An image without pixels only reserves storage of its size, with undefined contents until
    // something is drawn or cleared there.
    if (image.pixels.empty())
        send(GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    else if (format == PixelFormat::RGB565)
        send(GL_RGB, GL_UNSIGNED_SHORT_5_6_5, toSixteenBits(image, format).data());
    else if (format == PixelFormat::RGBA4444)
        send(GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, toSixteenBits(image, format).data());
    else
        send(GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
}

/// What it makes goes with the context.
class GlBackend final : public RenderBackend {
public:
    GlBackend() { restart(); }

    bool isUsable() const { return m_textured.isLinked() && m_plain.isLinked(); }

    void restart() override
    {
        m_textured = Program::build(TEXTURED_SHADER);
        m_plain = Program::build(PLAIN_SHADER);
        buildBuffers();
        // Rows of 16-bit pixels are packed without padding. A row 3 pixels wide takes 6 bytes, but
        // the default alignment of 4 would make OpenGL step 8.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
        glDisable(GL_DITHER);
        glEnable(GL_BLEND);
    }

    bool needsPixels() const override { return true; }

    unsigned createTexture(const Image& image, PixelFormat format) override
    {
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        // The default minifying filter expects mipmaps, and without them the texture would count
        // as incomplete. Clamping is likewise required in OpenGL ES 2 for sizes that aren't powers
        // of two.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        upload(image, format);
        return texture;
    }

    void destroyTexture(unsigned texture) override { glDeleteTextures(1, &texture); }

    void setTarget(unsigned texture, Size size) override
    {
        m_onWindow = texture == NO_TEXTURE;
        m_width = static_cast<int>(size.width);
        m_height = static_cast<int>(size.height);
        // One framebuffer serves all off-screen targets; the texture is attached to it anew each
        // time.
        glBindFramebuffer(GL_FRAMEBUFFER, m_onWindow ? 0 : m_framebuffer);
        if (!m_onWindow)
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        glViewport(0, 0, m_width, m_height);

        // A texture is drawn upside down, which puts its top row first, like that of any image.
        const float up = m_onWindow ? 1 : -1;
        // Uniforms belong to a program, so both need the new projection. At a width of 800, x = 0,
        // 400 and 800 map to -1, 0 and 1. At a height of 600, y = 0 maps to -1 on the window but
        // to 1 in a texture.
        for (const Program& program : {m_textured, m_plain}) {
            glUseProgram(program.handle);
            glUniform4f(program.pixelsToClip, 2 / size.width, 2 * up / size.height, -1, -up);
        }
    }

    void clear(ColorF color) override
    {
        // Off screen nothing presents a frame, and the driver would heap them all up unsent.
        if (m_onWindow)
            glFlush();
        glClearColor(color.r, color.g, color.b, color.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    void draw(std::span<const Quad> quads, unsigned texture, BlendFunc blend) override
    {
        glUseProgram(texture == NO_TEXTURE ? m_plain.handle : m_textured.handle);
        glBindTexture(GL_TEXTURE_2D, texture);
        glBlendFunc(static_cast<GLenum>(blend.source), static_cast<GLenum>(blend.destination));
        // The index buffer covers 16384 quads and counts from vertex 0, so each round moves the
        // vertex pointers to the next slice. 40000 quads take three calls: 16384, 16384 and 7232.
        while (!quads.empty()) {
            const std::size_t count = std::min(quads.size(), QUADS_PER_CALL);
            const Vertex& first = quads.front().front();
            // No vertex buffer is bound, so these are addresses in our own memory, read during
            // glDrawElements. The quads need to stay valid only until the call returns.
            glVertexAttribPointer(POSITION, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
            glVertexAttribPointer(UV, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
            // Normalising turns bytes 0 to 255 into 0.0 to 1.0 for the shader.
            glVertexAttribPointer(COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * QUAD_TRIANGLES.size()), GL_UNSIGNED_SHORT,
                           nullptr);
            quads = quads.subspan(count);
        }
    }

    Image readPixels() override
    {
        Image image{m_width, m_height, std::vector<Color4>(static_cast<std::size_t>(m_width) * m_height)};
        glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
        // OpenGL returns the bottom row first, so a window image is flipped to start at the top.
        // Off-screen pictures were drawn upside down and are already in that order. With 5 rows, 0
        // and 4 swap, then 1 and 3, and row 2 stays.
        if (m_onWindow) {
            const auto row = [&](std::ptrdiff_t y) { return image.pixels.begin() + y * m_width; };
            for (int y = 0; y < m_height / 2; ++y)
                std::swap_ranges(row(y), row(y + 1), row(m_height - 1 - y));
        }
        return image;
    }

private:
    void buildBuffers()
    {
        std::vector<GLushort> indexes;
        indexes.reserve(QUADS_PER_CALL * QUAD_TRIANGLES.size());
        // The last quad, 16383, ends at index 16383 x 4 + 3 = 65535, the largest that 16 bits
        // hold.
        for (std::size_t quad = 0; quad < QUADS_PER_CALL; ++quad) {
            for (const GLushort corner : QUAD_TRIANGLES)
                indexes.push_back(static_cast<GLushort>(quad * 4 + corner));
        }
        GLuint buffer = 0;
        glGenBuffers(1, &buffer);
        // The buffer stays bound from here on; draw depends on that when it passes a null offset.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indexes).size_bytes()), indexes.data(),
                     GL_STATIC_DRAW);
        glGenFramebuffers(1, &m_framebuffer);
    }

    Program m_textured;
    Program m_plain;
    GLuint m_framebuffer = 0;
    bool m_onWindow = true;
    int m_width = 0;
    int m_height = 0;
};

} // namespace

std::unique_ptr<RenderBackend> makeGlBackend()
{
    // Without a current context this string is null, and no other call would work.
    if (!glGetString(GL_VERSION))
        return nullptr;
    auto backend = std::make_unique<GlBackend>();
    return backend->isUsable() ? std::move(backend) : nullptr;
}

} // namespace kivo
