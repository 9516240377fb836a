#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "scene/hud/TutorialType.h"

#include <optional>

namespace kivo {

/// Teaches a gesture: a caption, a guide line and a finger that keeps tracing it, all placed in the world.
class TutorialHints final : public Node {
public:
    static TutorialHints* create() { return make<TutorialHints>(); }
    /// Whether the running level's save lacks it.
    static bool isDue(TutorialType type);

    bool init() override;

    /// The exit and the flowers show their own hints.
    void show(TutorialType type);
    /// Ends the tutorial if the player has done what it asks; otherwise the finger starts over.
    void tutorialCallback(TutorialType type);

    const Label& getCaption() const { return *m_caption; }
    const Sprite& getFinger() const { return *m_finger; }

private:
    struct Lesson;

    static std::optional<Lesson> lessonFor(TutorialType type);
    void showCaption(const char* text, Point position);
    void stopGesture();
    void finish();

    Ref<Sprite> m_finger;
    Ref<Sprite> m_line;
    Ref<Label> m_caption;
};

} // namespace kivo
