/*
 * Starts and ends the game on behalf of a host and passes events between the two. The host is kept
 * in a file-wide pointer, through which free functions reach it, so one runtime at a time can be
 * served. A dialog goes out through showDialog, and its answer comes back later through
 * setDialogResult.
 */
#include "frame/host/Runtime.h"

#include "engine/Director.h"
#include "engine/core/NotificationCenter.h"
#include "frame/Application.h"
#include "frame/MovieManager.h"
#include "frame/ResourceUtil.h"
#include "frame/host/HostBridge.h"

namespace kivo {
namespace {

Host* runningHost = nullptr;

const char* orEmpty(const char* text)
{
    return text ? text : "";
}

} // namespace

Host& currentHost()
{
    return *runningHost;
}

Runtime::Runtime(Host& host, EngineSetup setup)
{
    // Set before anything is built, because the launch below may already call the host.
    runningHost = &host;
    setup.mapFrameName = ResourceUtil::getFile;
    setup.showMessageBox = [this](const MessageBox& box) { showDialog(box); };
    m_engine = std::make_unique<Engine>(std::move(setup));
    m_application = std::make_unique<Application>();
    m_application->applicationDidFinishLaunching();
    Director::shared().bringOnWaitingScene();
}

Runtime::~Runtime()
{
    // The reverse of construction: the application goes while the engine still exists, and the
    // host pointer is cleared last.
    m_application.reset();
    m_engine.reset();
    ResourceUtil::externalPath.clear();
    runningHost = nullptr;
}

void Runtime::enterBackground()
{
    m_application->applicationDidEnterBackground();
}

void Runtime::enterForeground()
{
    m_application->applicationWillEnterForeground();
}

void Runtime::showDialog(const MessageBox& box)
{
    if (!box.message)
        return;
    m_onDialogResult = box.onResult;
    currentHost().showDialog(orEmpty(box.title), box.message, orEmpty(box.firstButton), orEmpty(box.secondButton));
}

void Runtime::setDialogResult(int result)
{
    // The callback is taken out before it runs, so it can open another dialog without losing that
    // one's callback, and a second answer finds nothing to call.
    if (const auto onResult = std::exchange(m_onDialogResult, nullptr))
        onResult(result);
}

void Runtime::videoFinished()
{
    NotificationCenter::shared().post(VIDEO_PLAYBACK_FINISHED);
}

} // namespace kivo
