/*
 * Holds a level's header values together with the text they were read from. Setters neither check
 * nor convert, so lengths have to arrive already scaled, as readHeader passes them. Until they are
 * set, the numbers are 0, the bounce flag is false and the texts are empty.
 */
#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace kivo {

/// A level's header: its extent, start and gravity, in game points.
class GameLevelInfo final : public Object {
public:
    static GameLevelInfo* create() { return make<GameLevelInfo>(); }

    int getCurrentLevel() const { return m_currentLevel; }
    // The number picks the files: 12 leads to origlevel12.txt and to the grid list whose name
    // starts with level12.
    void setCurrentLevel(int level) { m_currentLevel = level; }
    /// Every line of the file.
    std::vector<std::string>& getLevelDataText() { return m_levelDataText; }
    // Takes the lines by value and moves them in, so a temporary list is not copied again.
    // References to the old lines do not survive the call.
    void setLevelDataText(std::vector<std::string> text) { m_levelDataText = std::move(text); }
    int getWorldContentIndex() const { return m_worldContentIndex; }
    // Read from the file and independent of the current level, which the parser's caller chooses.
    void setWorldContentIndex(int index) { m_worldContentIndex = index; }
    int getLevelContentIndex() const { return m_levelContentIndex; }
    void setLevelContentIndex(int index) { m_levelContentIndex = index; }
    float getLevelWidth() const { return m_levelWidth; }
    void setLevelWidth(float width) { m_levelWidth = width; }
    float getLevelHeight() const { return m_levelHeight; }
    void setLevelHeight(float height) { m_levelHeight = height; }
    /// The four limits of the camera's centre.
    float getCameraXMin() const { return m_cameraXMin; }
    // The limits are stored as given; nothing here compares a lower one with its upper one.
    void setCameraXMin(float value) { m_cameraXMin = value; }
    float getCameraXMax() const { return m_cameraXMax; }
    void setCameraXMax(float value) { m_cameraXMax = value; }
    float getCameraYMin() const { return m_cameraYMin; }
    void setCameraYMin(float value) { m_cameraYMin = value; }
    float getCameraYMax() const { return m_cameraYMax; }
    void setCameraYMax(float value) { m_cameraYMax = value; }
    float getKivoInitialPositionX() const { return m_kivoInitialPositionX; }
    void setKivoInitialPositionX(float position) { m_kivoInitialPositionX = position; }
    float getKivoInitialPositionY() const { return m_kivoInitialPositionY; }
    void setKivoInitialPositionY(float position) { m_kivoInitialPositionY = position; }
    float getGravityX() const { return m_gravityX; }
    // Expects the level scale and the extra gravity factor to be in the value already.
    void setGravityX(float gravity) { m_gravityX = gravity; }
    float getGravityY() const { return m_gravityY; }
    void setGravityY(float gravity) { m_gravityY = gravity; }
    bool getBounces() const { return m_bounces; }
    void setBounces(bool bounces) { m_bounces = bounces; }
    const std::string& getLevelName() const { return m_levelName; }
    void setLevelName(std::string name) { m_levelName = std::move(name); }
    const std::string& getBackgroundHighlightName() const { return m_backgroundHighlightName; }
    // Expects a mapped path, which readLevelFile gets from ResourceUtil::getFile.
    void setBackgroundHighlightName(std::string name) { m_backgroundHighlightName = std::move(name); }

private:
    // Set before any file is opened, so it is right even when reading fails.
    int m_currentLevel = 0;
    // Kept after parsing, since GameLevelData::levelDataText still hands it out.
    std::vector<std::string> m_levelDataText;
    int m_worldContentIndex = 0;
    int m_levelContentIndex = 0;
    float m_levelWidth = 0;
    float m_levelHeight = 0;
    float m_cameraXMin = 0;
    float m_cameraXMax = 0;
    float m_cameraYMin = 0;
    float m_cameraYMax = 0;
    float m_kivoInitialPositionX = 0;
    float m_kivoInitialPositionY = 0;
    float m_gravityX = 0;
    float m_gravityY = 0;
    bool m_bounces = false;
    // The last value of the header; the highlight name below comes from the background section
    // that follows it.
    std::string m_levelName;
    std::string m_backgroundHighlightName;
};

} // namespace kivo
