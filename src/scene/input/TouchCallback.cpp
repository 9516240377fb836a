#include "scene/input/TouchCallback.h"

namespace kivo {

TouchCallbackResult TouchCallback::performCallback()
{
    m_gesture.result = m_handler ? m_handler(m_gesture) : TouchCallbackResult::None;
    return m_gesture.result;
}

} // namespace kivo
