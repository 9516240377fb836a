#pragma once

#include "paint/Brush.h"
#include "paint/Path.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace kivo::content {

enum class Blend {
    Over,
    Add,
    Multiply,
    Screen,
    Atop,   ///< Paints only where the canvas already has paint.
    Behind, ///< Paints underneath what is there.
    Erase,
    Keep, ///< Keeps what is there only as far as the new paint covers it.
};

/// A picture being drawn. It starts transparent; lengths are in the units of the current transform.
class Canvas final {
public:
    /// Puts the transform, clip and blend mode back when it goes out of scope.
    class [[nodiscard]] Scope final {
    public:
        Scope(Canvas& canvas, Point origin, double size, double angle);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        Canvas& m_canvas;
    };

    Canvas(int width, int height);
    Canvas(Canvas&&) noexcept;
    Canvas& operator=(Canvas&&) noexcept;
    ~Canvas();

    int width() const { return m_width; }
    int height() const { return m_height; }
    Box bounds() const { return {0, 0, static_cast<double>(m_width), static_cast<double>(m_height)}; }
    Point centre() const { return bounds().centre(); }

    Scope scope() { return placed({}); }
    /// A scope whose origin is at `origin`, enlarged by `size` and turned by `angle`.
    Scope placed(Point origin, double size = 1, double angle = 0) { return {*this, origin, size, angle}; }
    void translate(Point offset);
    void rotate(double angle);
    void scale(double x, double y);
    void scale(double factor) { scale(factor, factor); }
    void clip(const Path& path);
    void blend(Blend mode);

    /// Covers everything inside the clip.
    void paint(const Brush& brush);
    void fill(const Path& path, const Brush& brush);
    /// With round ends and corners.
    void stroke(const Path& path, const Brush& brush, double width);
    /// A round pool of light that fades to nothing at `radius`.
    void glow(Point centre, double radius, Color color);
    /// `fill` and `stroke` out of focus; the edge spreads by about 2.5 x `blur`.
    void softFill(const Path& path, const Brush& brush, double blur);
    void softStroke(const Path& path, const Brush& brush, double width, double blur);
    /// Composes whatever `draw` draws as one layer, at `opacity`.
    void layer(double opacity, const std::function<void()>& draw);

    void draw(const Canvas& picture, Point topLeft = {}, double opacity = 1);
    void drawStretched(const Canvas& picture, Box into, double opacity = 1);

    // These work on the pixels, whatever the transform and clip are.
    Canvas cropped(int x, int y, int width, int height) const;
    Canvas copy() const { return cropped(0, 0, m_width, m_height); }
    /// Gaussian; `sigma` is in pixels. The edge pixels count as repeating outwards.
    void blur(double sigma);
    /// Puts a blurred silhouette of the picture, in `color`, behind it.
    void halo(Color color, double sigma);
    /// Sets every pixel to the colour that `shader` gives for its centre.
    void shade(const std::function<Color(Point)>& shader);
    bool isBlank() const;
    /// Row after row without gaps, premultiplied, as 0xAARRGGBB.
    std::span<const std::uint32_t> pixels() const;

private:
    struct Surface;

    void editPixels(const std::function<void(std::span<std::uint32_t>)>& edit);
    void drawSoftly(Box area, double blur, const std::function<void(Canvas&)>& draw);

    int m_width;
    int m_height;
    std::unique_ptr<Surface> m_surface;
};

} // namespace kivo::content
