/*
 * Describes the grate doors and the magnet groups of a level as plain records. A common base holds
 * the looks and the opening move, and two final classes add what is particular to a door or a
 * group. MechanicalObjectData keeps both kinds in one list through the base, so the type field can
 * tell a reader which of the two a record is. Nothing is checked on the way in: indexes, counts
 * and types are stored as given.
 */
#pragma once

#include "leveldata/records/LevelRecord.h"

namespace kivo {

/// What grate doors and magnet groups have in common.
class MechanicalObjectDataBaseClass : public PlacedRecord {
public:
    enum Type { GRATE = 0, GROUP = 1 };

    /// One of Type.
    int getType() const { return m_type; }
    void setType(int type) { m_type = type; }
    int getAlpha() const { return m_alpha; }
    void setAlpha(int alpha) { m_alpha = alpha; }
    bool getIsVisible() const { return m_isVisible; }
    void setIsVisible(bool visible) { m_isVisible = visible; }
    Size getSize() const { return m_size; }
    void setSize(Size size) { m_size = size; }
    const std::string& getTextureName() const { return m_textureName; }
    void setTextureName(std::string name) { m_textureName = std::move(name); }
    /// How far the door travels when it opens.
    Point getOpenMove() const { return m_openMove; }
    void setOpenMove(Point move) { m_openMove = move; }
    float getOpenDuration() const { return m_openDuration; }
    void setOpenDuration(float duration) { m_openDuration = duration; }

    /// The type stays.
    void resetValues() override;

private:
    // Starts at 0, which is GRATE, for both kinds of record: a group reads as GROUP only after
    // setType, while loadDefault sets GRATE for a door. No reset changes it.
    int m_type = 0;
    int m_alpha = 0;
    bool m_isVisible = false;
    Size m_size;
    std::string m_textureName;
    Point m_openMove;
    float m_openDuration = 0;
};

/// A grate door, open while something hangs on its magnet.
class MechanicalObjectDataTypeOne final : public MechanicalObjectDataBaseClass {
public:
    static MechanicalObjectDataTypeOne* create() { return make<MechanicalObjectDataTypeOne>(); }

    // loadDefault passes it through ResourceUtil::getFile before storing the result as the texture
    // name.
    static constexpr const char* GRATE_IMAGE = "Content/Texture/Object/grille.png";

    float getCloseDuration() const { return m_closeDuration; }
    void setCloseDuration(float duration) { m_closeDuration = duration; }
    float getCloseWait() const { return m_closeWait; }
    void setCloseWait(float wait) { m_closeWait = wait; }
    /// An index into the polarized objects.
    int getMagnet() const { return m_magnet; }
    void setMagnet(int magnet) { m_magnet = magnet; }
    Point getOpenMagnetMove() const { return m_openMagnetMove; }
    void setOpenMagnetMove(Point move) { m_openMagnetMove = move; }

    void loadDefault();
    // Replaces the base version without calling it, so a full reset of a door takes both this one
    // and MechanicalObjectDataBaseClass::resetValues.
    void resetValues() override;

private:
    float m_closeDuration = 0;
    float m_closeWait = 0;
    // 0 is the first polarized object, not the absence of one, so a new or reset door already
    // points at that object.
    int m_magnet = 0;
    Point m_openMagnetMove;
};

/// A group of magnets, with an order among them.
class MechanicalObjectDataTypeTwo final : public MechanicalObjectDataBaseClass {
public:
    static MechanicalObjectDataTypeTwo* create() { return make<MechanicalObjectDataTypeTwo>(); }

    bool getIsOrderMatter() const { return m_isOrderMatter; }
    void setIsOrderMatter(bool on) { m_isOrderMatter = on; }
    int getNumOfOrderMatter() const { return m_numOfOrderMatter; }
    void setNumOfOrderMatter(int count) { m_numOfOrderMatter = count; }
    std::vector<int>& getArrayOrderMatter() { return m_arrayOrderMatter; }
    void setArrayOrderMatter(std::vector<int> values) { m_arrayOrderMatter = std::move(values); }
    int getNumOfMagnet() const { return m_numOfMagnet; }
    void setNumOfMagnet(int count) { m_numOfMagnet = count; }
    std::vector<int>& getArrayMagnet() { return m_arrayMagnet; }
    void setArrayMagnet(std::vector<int> values) { m_arrayMagnet = std::move(values); }

    // Appends without touching the declared count. With an empty list, setNumOfOrderMatter(3) and
    // two calls leave a count of 3 and a list of 2, so loops should go by the list's size.
    void addIntToArrayOrderMatter(int value) { m_arrayOrderMatter.push_back(value); }
    void addIntToArrayMagnet(int value) { m_arrayMagnet.push_back(value); }
    void resetValues() override;

private:
    bool m_isOrderMatter = false;
    int m_numOfOrderMatter = 0;
    std::vector<int> m_arrayOrderMatter;
    int m_numOfMagnet = 0;
    std::vector<int> m_arrayMagnet;
};

/// The doors and groups of a level.
class MechanicalObjectData final : public LevelRecord {
public:
    static MechanicalObjectData* create() { return make<MechanicalObjectData>(); }

    Records<MechanicalObjectDataBaseClass>& getArrayMechanicalObject() { return m_arrayMechanicalObject; }
    void setArrayMechanicalObject(Records<MechanicalObjectDataBaseClass> records)
    {
        m_arrayMechanicalObject = std::move(records);
    }

    // Drops the list's references; the records themselves are not reset.
    void resetValues() override { *this = {}; }

private:
    Records<MechanicalObjectDataBaseClass> m_arrayMechanicalObject;
};

} // namespace kivo
