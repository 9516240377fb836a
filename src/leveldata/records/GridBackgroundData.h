#pragma once

#include "leveldata/records/BackgroundData.h"

namespace kivo {

/// A layer of scenery and how its picture is cut into tiles. The counts are as the file gives them, unchecked.
class GridBackgroundData final : public BackgroundData {
public:
    static GridBackgroundData* create(const BackgroundData* background);

    /// Takes over everything but the name.
    bool initWithBackgroundData(const BackgroundData* background);

    int getNumOfColumns() const { return m_numOfColumns; }
    void setNumOfColumns(int count) { m_numOfColumns = count; }
    int getNumOfRows() const { return m_numOfRows; }
    void setNumOfRows(int count) { m_numOfRows = count; }
    /// Of the whole picture, in pixels.
    int getWidth() const { return m_width; }
    void setWidth(int width) { m_width = width; }
    int getHeight() const { return m_height; }
    void setHeight(int height) { m_height = height; }

private:
    int m_numOfColumns = 0;
    int m_numOfRows = 0;
    int m_width = 0;
    int m_height = 0;
};

} // namespace kivo
