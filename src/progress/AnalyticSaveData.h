#pragma once

namespace kivo {

/// The analytics' own little state. It is read from the save at every session start and never written back.
struct AnalyticSaveData {
    static AnalyticSaveData load();

    /// Seconds since 1970, or 0.
    double secTimeClosed = 0;
    double secTimeReopened = 0;
    bool finishedGame = false;
    bool firstApplicationStart = true;
};

} // namespace kivo
