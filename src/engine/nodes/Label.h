#pragma once

#include "engine/nodes/Node.h"
#include "engine/nodes/Tintable.h"

#include <string>

namespace kivo {

class BitmapFont;

/// UTF-8 text in a bitmap font, anchored at its centre and as large as its left-aligned lines.
class Label : public Node, public Tintable {
public:
    static Label* create(const std::string& text, const std::string& fontPath);

    Label() { setAnchorPoint({0.5f, 0.5f}); }
    /// Never fails: without its font a label is blank and 1 x 1.
    bool initWithString(const std::string& text, const std::string& fontPath);

    const std::string& getString() const { return m_text; }
    void setString(const std::string& text);

    void draw() override;

private:
    struct PlacedGlyph {
        Rect source;
        Point corner;
    };

    Ref<BitmapFont> m_font;
    std::string m_text;
    std::vector<PlacedGlyph> m_glyphs;
};

} // namespace kivo
