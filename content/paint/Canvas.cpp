/*
 * Wraps a Cairo image and its drawing context. Shapes go through `setPath` and `setBrush` to Cairo
 * under the current transform, clip and blend mode, which last until the enclosing `Scope` ends.
 * Blurring, halos and shading work on whole pixels instead: they reach the image memory through
 * `editPixels`, or build a separate canvas and draw it back with the transform reset. Cairo
 * records errors silently, so they surface as exceptions where pixels or pictures are read.
 */
#include "paint/Canvas.h"

#include "paint/Blur.h"

#include <cairo.h>

#include <stdexcept>
#include <string>

namespace kivo::content {
namespace {

// The deleter is a plain function pointer, so it has to be handed over together with the object.
template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Cairo goes quiet after an error, so whatever reads the pixels checks first.
void check(cairo_t* pen)
{
    if (cairo_status(pen) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("drawing failed: ") + cairo_status_to_string(cairo_status(pen)));
}

void setPath(cairo_t* pen, const Path& path)
{
    // Walks through the points in step with the verbs: a move or a line takes one, a curve three,
    // a close none.
    const Point* point = path.points().data();
    cairo_new_path(pen);
    for (const Path::Verb verb : path.verbs()) {
        switch (verb) {
        case Path::Verb::Move:
            cairo_move_to(pen, point->x, point->y);
            ++point;
            break;
        case Path::Verb::Line:
            cairo_line_to(pen, point->x, point->y);
            ++point;
            break;
        case Path::Verb::Curve:
            cairo_curve_to(pen, point[0].x, point[0].y, point[1].x, point[1].y, point[2].x, point[2].y);
            point += 3;
            break;
        case Path::Verb::Close: cairo_close_path(pen); break;
        }
    }
}

void setBrush(cairo_t* pen, const Brush& brush)
{
    if (brush.kind == Brush::Kind::Solid) {
        const Color color = brush.stops.front().color;
        cairo_set_source_rgba(pen, color.red, color.green, color.blue, color.alpha);
        return;
    }
    // Cairo takes its own reference when the pattern becomes the source, so this one can be
    // dropped on return. A radial gradient grows from a point at `from` to the circle around `to`,
    // which need not share its centre.
    const Owned<cairo_pattern_t> gradient(
        brush.kind == Brush::Kind::Linear
            ? cairo_pattern_create_linear(brush.from.x, brush.from.y, brush.to.x, brush.to.y)
            : cairo_pattern_create_radial(brush.from.x, brush.from.y, 0, brush.to.x, brush.to.y, brush.radius),
        cairo_pattern_destroy);
    for (const auto& [at, color] : brush.stops)
        cairo_pattern_add_color_stop_rgba(gradient.get(), at, color.red, color.green, color.blue, color.alpha);
    cairo_set_source(pen, gradient.get());
}

cairo_operator_t operatorOf(Blend mode)
{
    switch (mode) {
    case Blend::Over: break;
    case Blend::Add: return CAIRO_OPERATOR_ADD;
    case Blend::Multiply: return CAIRO_OPERATOR_MULTIPLY;
    case Blend::Screen: return CAIRO_OPERATOR_SCREEN;
    case Blend::Atop: return CAIRO_OPERATOR_ATOP;
    case Blend::Behind: return CAIRO_OPERATOR_DEST_OVER;
    case Blend::Erase: return CAIRO_OPERATOR_DEST_OUT;
    case Blend::Keep: return CAIRO_OPERATOR_DEST_IN;
    }
    return CAIRO_OPERATOR_OVER;
}

// Channels are multiplied by the alpha before rounding, so none exceeds the alpha byte, as Cairo's
// format demands. Pure red at alpha 0.5 becomes 0x80800000.
std::uint32_t premultiplied(Color color)
{
    const auto byte = [](double value) { return static_cast<std::uint32_t>(std::lround(value * 255)); };
    const double alpha = std::clamp(color.alpha, 0.0, 1.0);
    const auto channel = [&](double value) { return byte(std::clamp(value, 0.0, 1.0) * alpha); };
    return byte(alpha) << 24 | channel(color.red) << 16 | channel(color.green) << 8 | channel(color.blue);
}

} // namespace

struct Canvas::Surface {
    Surface(int width, int height)
        : image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
          context(cairo_create(image.get()), cairo_destroy)
    {
        // A surface that could not be created puts its context into an error state as well, so
        // this one check covers both.
        check(pen());
        cairo_set_line_cap(pen(), CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(pen(), CAIRO_LINE_JOIN_ROUND);
    }

    cairo_t* pen() const { return context.get(); }

    std::span<std::uint32_t> pixels() const
    {
        check(pen());
        // Cairo must finish pending drawing before its memory is read or written directly. The
        // span has no gaps between rows because a row of 32-bit pixels needs no padding.
        cairo_surface_flush(image.get());
        const std::size_t width = cairo_image_surface_get_width(image.get());
        const std::size_t height = cairo_image_surface_get_height(image.get());
        return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(image.get())), width * height};
    }

    Owned<cairo_surface_t> image;
    Owned<cairo_t> context;
};

Canvas::Scope::Scope(Canvas& canvas, Point origin, double size, double angle) : m_canvas(canvas)
{
    // The save covers clip, blend mode, source and line width besides the transform. Translating
    // first keeps `origin` in the coordinates of the caller, unaffected by the angle and size.
    // Scopes on one canvas must end in reverse order.
    cairo_save(canvas.m_surface->pen());
    canvas.translate(origin);
    canvas.rotate(angle);
    canvas.scale(size);
}

Canvas::Scope::~Scope()
{
    cairo_restore(m_canvas.m_surface->pen());
}

Canvas::Canvas(int width, int height)
    : m_width(width), m_height(height), m_surface(std::make_unique<Surface>(width, height))
{
}

// Defaulted here and not in the class, because destroying the pointer needs the complete
// `Surface`.
Canvas::Canvas(Canvas&&) noexcept = default;
Canvas& Canvas::operator=(Canvas&&) noexcept = default;
Canvas::~Canvas() = default;

void Canvas::translate(Point offset)
{
    cairo_translate(m_surface->pen(), offset.x, offset.y);
}

void Canvas::rotate(double angle)
{
    cairo_rotate(m_surface->pen(), angle);
}

void Canvas::scale(double x, double y)
{
    // A shape that has shrunk to nothing is simply invisible; to Cairo it would be an error.
    if (std::abs(x * y) < 1e-9)
        clip({});
    else
        cairo_scale(m_surface->pen(), x, y);
}

void Canvas::clip(const Path& path)
{
    setPath(m_surface->pen(), path);
    // Cairo intersects this with the clip already set, so clips can only shrink until the scope
    // ends.
    cairo_clip(m_surface->pen());
}

void Canvas::blend(Blend mode)
{
    cairo_set_operator(m_surface->pen(), operatorOf(mode));
}

void Canvas::paint(const Brush& brush)
{
    setBrush(m_surface->pen(), brush);
    cairo_paint(m_surface->pen());
}

void Canvas::fill(const Path& path, const Brush& brush)
{
    setPath(m_surface->pen(), path);
    setBrush(m_surface->pen(), brush);
    cairo_fill(m_surface->pen());
}

void Canvas::stroke(const Path& path, const Brush& brush, double width)
{
    setPath(m_surface->pen(), path);
    setBrush(m_surface->pen(), brush);
    cairo_set_line_width(m_surface->pen(), width);
    cairo_stroke(m_surface->pen());
}

void Canvas::glow(Point centre, double radius, Color color)
{
    if (radius <= 0)
        return;
    constexpr int steps = 12;
    Brush::Stops stops;
    for (int step = 0; step <= steps; ++step) {
        const double t = static_cast<double>(step) / steps;
        // The last factors bring the glow to exactly 0 at the rim, so the circle shows no edge;
        // halfway out about 0.3 of the opacity is left.
        stops.push_back({t, color.faded(std::exp(-2.5 * t * t) * (1 - t * t) * (1 - t * t))});
    }
    fill(Path::circle(centre, radius), Brush::radial(centre, radius, std::move(stops)));
}

void Canvas::softFill(const Path& path, const Brush& brush, double blur)
{
    drawSoftly(path.bounds(), blur, [&](Canvas& sharp) { sharp.fill(path, brush); });
}

void Canvas::softStroke(const Path& path, const Brush& brush, double width, double blur)
{
    // Half the line lies outside the path, so the area grows by that much on each side.
    drawSoftly(path.bounds().inset(-width / 2), blur, [&](Canvas& sharp) { sharp.stroke(path, brush, width); });
}

void Canvas::drawSoftly(Box area, double blur, const std::function<void(Canvas&)>& draw)
{
    cairo_matrix_t toPixels;
    cairo_get_matrix(m_surface->pen(), &toPixels);
    // The root of the determinant is the average scale, which turns the blur into pixels: a blur
    // of 1.5 at scale 2 gives a sigma of 3 and a spread of 11.
    const double sigma = blur * std::sqrt(std::abs(toPixels.xx * toPixels.yy - toPixels.xy * toPixels.yx));
    const double spread = 3 * sigma + 2;

    // Only the pixels that the shape can reach, and that can reach this canvas, are blurred.
    const auto toPixel = [&](Point point) {
        cairo_matrix_transform_point(&toPixels, &point.x, &point.y);
        return point;
    };
    const Box reach = Path::rectangle(area).mapped(toPixel).bounds().inset(-spread);
    // A margin of `spread` beyond the canvas is kept, because a shape out there still blurs into
    // view. The corner is a whole pixel, so the patch lands on the grid and isn't resampled.
    const Point corner{std::floor(std::max(reach.x, -spread)), std::floor(std::max(reach.y, -spread))};
    const int width = static_cast<int>(std::min(reach.right(), m_width + spread) - corner.x);
    const int height = static_cast<int>(std::min(reach.bottom(), m_height + spread) - corner.y);
    if (width <= 0 || height <= 0)
        return;

    Canvas patch(width, height);
    // The shift comes before the transform, so it counts in pixels and `draw` can use the caller's
    // own coordinates.
    patch.translate(-corner);
    cairo_transform(patch.m_surface->pen(), &toPixels);
    draw(patch);
    patch.blur(sigma);

    const Scope inPixels = scope();
    // The patch is already in pixels, so only the transform is dropped; the clip and blend mode
    // still apply to the blurred result.
    cairo_identity_matrix(m_surface->pen());
    this->draw(patch, corner);
}

void Canvas::layer(double opacity, const std::function<void()>& draw)
{
    // The group saves the state and the pop restores it, so the blend mode set inside holds for
    // the group alone and the caller's mode applies to the finished layer. Overlapping shapes fade
    // as one.
    cairo_push_group(m_surface->pen());
    blend(Blend::Over);
    draw();
    cairo_pop_group_to_source(m_surface->pen());
    cairo_paint_with_alpha(m_surface->pen(), opacity);
}

void Canvas::draw(const Canvas& picture, Point topLeft, double opacity)
{
    check(picture.m_surface->pen());
    // Puts back the previous source and, on return, leaves no trace of the picture.
    const Scope keepsSource = scope();
    cairo_set_source_surface(m_surface->pen(), picture.m_surface->image.get(), topLeft.x, topLeft.y);
    cairo_paint_with_alpha(m_surface->pen(), opacity);
}

void Canvas::drawStretched(const Canvas& picture, Box into, double opacity)
{
    check(picture.m_surface->pen());
    const Scope stretched = placed({into.x, into.y});
    scale(into.width / picture.width(), into.height / picture.height());
    // Padding repeats the border pixels, so a stretched picture doesn't fade at its edges; without
    // this clip it would spread over everything around.
    clip(Path::rectangle(picture.bounds()));
    cairo_set_source_surface(m_surface->pen(), picture.m_surface->image.get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(m_surface->pen()), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(m_surface->pen(), opacity);
}

Canvas Canvas::cropped(int x, int y, int width, int height) const
{
    Canvas part(width, height);
    // Parts of the rectangle that lie outside this canvas stay transparent.
    part.draw(*this, {static_cast<double>(-x), static_cast<double>(-y)});
    return part;
}

void Canvas::blur(double sigma)
{
    editPixels([&](std::span<std::uint32_t> pixels) { gaussianBlur(pixels, m_width, m_height, sigma); });
}

void Canvas::halo(Color color, double sigma)
{
    Canvas silhouette(m_width, m_height);
    // Floods the canvas with the colour, then keeps it only where this picture is opaque, which
    // leaves its outline in one colour.
    silhouette.paint(color);
    silhouette.blend(Blend::Keep);
    silhouette.draw(*this);
    silhouette.blur(sigma);

    const Scope inPixels = scope();
    // The silhouette matches the whole image pixel for pixel, so neither the transform nor a clip
    // may touch it.
    cairo_identity_matrix(m_surface->pen());
    cairo_reset_clip(m_surface->pen());
    blend(Blend::Behind);
    draw(silhouette);
}

void Canvas::shade(const std::function<Color(Point)>& shader)
{
    editPixels([&](std::span<std::uint32_t> pixels) {
        auto pixel = pixels.begin();
        for (int y = 0; y < m_height; ++y) {
            // The shader gets the centre of each pixel, in pixels whatever the transform, and its
            // result replaces what was there.
            for (int x = 0; x < m_width; ++x)
                *pixel++ = premultiplied(shader({x + 0.5, y + 0.5}));
        }
    });
}

bool Canvas::isBlank() const
{
    // Pixels are premultiplied, so a fully transparent one has no colour left and is exactly 0.
    return std::ranges::all_of(pixels(), [](std::uint32_t pixel) { return pixel == 0; });
}

std::span<const std::uint32_t> Canvas::pixels() const
{
    return m_surface->pixels();
}

void Canvas::editPixels(const std::function<void(std::span<std::uint32_t>)>& edit)
{
    edit(m_surface->pixels());
    // Tells Cairo that the memory changed behind its back; otherwise it could go on using a stale
    // copy.
    cairo_surface_mark_dirty(m_surface->image.get());
}

} // namespace kivo::content
