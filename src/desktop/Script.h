#pragma once

#include "engine/input/Touch.h"

#include <string>
#include <variant>
#include <vector>

/// The commands of a scripted run; docs/formats.md describes their text.
namespace kivo::script {

inline constexpr float FRAME_SECONDS = 1.0f / 60;

struct Wait {
    long frames = 0;
};
struct Finger {
    TouchPhase phase = TouchPhase::Began;
    TouchPoint point;
};
struct Background {};
struct Foreground {};
struct LoseContext {};
struct AnswerDialog {
    int result = 0;
};
struct Shot {
    std::string path;
};
struct PrintState {};

using Command = std::variant<Wait, Finger, Background, Foreground, LoseContext, AnswerDialog, Shot, PrintState>;

/// Throws at the first bad line, so that nothing runs of a script that could not run to its end.
std::vector<Command> load(const std::string& path);

} // namespace kivo::script
