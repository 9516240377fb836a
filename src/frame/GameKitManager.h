/*
 * Lets game code call a leaderboard service without checking whether one exists. The manager is a
 * shared object whose requests have empty bodies, so no request leads to a reply through the
 * listener interface. What it does keep is plain state, set and read through its accessors: the
 * delegate, two flags, the last error and two dictionaries. Just two methods act on that state,
 * one notifying the delegate and one clearing the achievements.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Shared.h"

#include <cstdint>
#include <map>
#include <string>

namespace kivo {

using GameKitList = std::vector<Ref<Object>>;
using GameKitDictionary = std::map<std::string, Ref<Object>>;

/// A listener to the leaderboard service.
class GameKitManagerProtocol {
public:
    virtual ~GameKitManagerProtocol() = default;

    // The one notification the manager passes on. The defaults here are empty, so a listener
    // overrides only what it wants to hear.
    virtual void onLocalPlayerAuthenticationChanged() {}
    virtual void onFriendListReceived(const GameKitList& /*friends*/) {}
    virtual void onPlayerInfoReceived(const GameKitList& /*players*/) {}
    virtual void onScoresSubmitted(bool /*success*/) {}
    virtual void onAchievementsLoaded(const GameKitDictionary& /*achievements*/) {}
    virtual void onAchievementReported(Object* /*achievement*/) {}
    virtual void onResetAchievements(bool /*success*/) {}
    virtual void onScoresReceived(const GameKitList& /*scores*/) {}
};

/// The face of a leaderboard service that our platforms do not have: the player always counts as signed in, requests
/// do nothing, and achievements go through the host instead.
class GameKitManager final {
public:
    static GameKitManager* sharedManager() { return &sharedInstanceOf<GameKitManager>(); }
    /// There is nothing to connect to.
    bool init() { return true; }

    // Does not look at m_isAvailable, so it is true even while the service is marked unavailable.
    bool isLocalPlayerAuthenticated() const { return true; }
    void onLocalPlayerAuthenticationChanged() const;
    // Does nothing unless setBIsGameCenterAvailable(true) was called first, and does not call
    // onResetAchievements.
    void resetAchievements();

    void authenticateLocalPlayer() {}
    void registerForLocalPlayerAuthChange() {}
    void getLocalPlayerFriends() {}
    void loadAchievements() {}
    void cacheGamecenterAchievements() {}
    void showGameCenterAchievements() {}
    void dismissModalViewController() {}
    // Runs neither callback, so a caller must not wait for one of them before going on.
    void submitScore(std::int64_t /*score*/, const std::string& /*category*/,
                     const std::function<void()>& /*onSuccess*/ = {}, const std::function<void()>& /*onFailure*/ = {})
    {
    }

    GameKitManagerProtocol* getDelegate() const { return m_delegate; }
    // Replaces the previous delegate, as there is room for one listener only.
    void setDelegate(GameKitManagerProtocol* delegate) { m_delegate = delegate; }
    bool getBIsGameCenterAvailable() const { return m_isAvailable; }
    void setBIsGameCenterAvailable(bool available) { m_isAvailable = available; }
    bool getBUserCancelledGameCenter() const { return m_userCancelled; }
    void setBUserCancelledGameCenter(bool cancelled) { m_userCancelled = cancelled; }
    const std::string& getLastError() const { return m_lastError; }
    void setLastError(std::string error) { m_lastError = std::move(error); }
    const GameKitDictionary& getAchievements() const { return m_achievements; }
    void setAchievements(GameKitDictionary achievements) { m_achievements = std::move(achievements); }
    const GameKitDictionary& getAchievementDescriptions() const { return m_descriptions; }
    void setAchievementDescriptions(GameKitDictionary descriptions) { m_descriptions = std::move(descriptions); }

private:
    // Weak, so the manager does not keep its listener alive; test it for null before use.
    Weak<GameKitManagerProtocol> m_delegate;
    // Starts false, and only the setter changes it.
    bool m_isAvailable = false;
    bool m_userCancelled = false;
    std::string m_lastError;
    // Filled only through setAchievements, since the load calls above are empty. The dictionary
    // holds references, so its objects stay alive until it is cleared or replaced.
    GameKitDictionary m_achievements;
    GameKitDictionary m_descriptions;
};

// Free functions, so callers need no manager; the identifier and percentage are ignored.
inline void reportAchievementWithID(const std::string& /*identifier*/, float /*percent*/) {}
inline void showGameCenterLeaderboard() {}

} // namespace kivo
