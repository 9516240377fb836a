/*
 * Turns the pilot's touches into engine events and writes each one down at once as a script line,
 * with the frames since the last line as a wait before it.
 */
#include "play/pilot/Hand.h"

namespace kivo::test {

namespace {

constexpr int DECLINE = -2;

} // namespace

void Hand::frame()
{
    aroundFrame([this] { m_game.frame(); });
    ++m_frames;

    const RecordingHost& host = m_game.host();
    if (std::exchange(m_moviesSeen, host.videos.size()) != host.videos.size())
        m_game.runtime().videoFinished();
    if (std::exchange(m_dialogsSeen, host.dialogs.size()) != host.dialogs.size()) {
        line() << "dialog " << DECLINE << '\n';
        m_game.runtime().setDialogResult(DECLINE);
    }
}

void Hand::press(Point pixel)
{
    lift();
    m_isDown = true;
    touch("down", TouchPhase::Began, pixel);
}

void Hand::slideBy(Point pixels)
{
    touch("move", TouchPhase::Moved, m_finger + pixels);
}

void Hand::lift()
{
    if (std::exchange(m_isDown, false))
        touch("up", TouchPhase::Ended, m_finger);
}

void Hand::tap(Point pixel)
{
    press(pixel);
    frame();
    lift();
    frame();
}

void Hand::touch(const char* command, TouchPhase phase, Point pixel)
{
    // Rounded before both uses, so the script repeats the very pixel that the game got, and the
    // next slide starts from it.
    m_finger = {std::round(pixel.x), std::round(pixel.y)};
    line() << command << " 0 " << m_finger.x << ' ' << m_finger.y << '\n';
    m_game.runtime().engine().touch(phase, TouchPoint{0, m_finger});
}

std::ostringstream& Hand::line()
{
    // Frames are written only when a line follows: 90 since the last one give `wait 1.5`.
    if (const long frames = m_frames - std::exchange(m_framesWritten, m_frames); frames > 0)
        m_script << "wait " << static_cast<double>(frames) / 60 << '\n';
    return m_script;
}

} // namespace kivo::test
