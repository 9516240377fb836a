#pragma once

namespace kivo {

/// The analytics' own little state. It is read from the save at every session start and never written back.
class AnalyticSaveData final {
public:
    static AnalyticSaveData load();

    /// Back to the state of a game never closed, never finished and starting for the first time.
    bool init();

    /// Seconds since 1970, or 0.
    double getSecTimeClosed() const { return m_secTimeClosed; }
    void setSecTimeClosed(double seconds) { m_secTimeClosed = seconds; }
    double getSecTimeReopened() const { return m_secTimeReopened; }
    void setSecTimeReopened(double seconds) { m_secTimeReopened = seconds; }
    bool getFinishedGame() const { return m_finishedGame; }
    void setFinishedGame(bool finished) { m_finishedGame = finished; }
    bool getFirstApplicationStart() const { return m_firstApplicationStart; }
    void setFirstApplicationStart(bool first) { m_firstApplicationStart = first; }

private:
    double m_secTimeClosed = 0;
    double m_secTimeReopened = 0;
    bool m_finishedGame = false;
    bool m_firstApplicationStart = true;
};

} // namespace kivo
