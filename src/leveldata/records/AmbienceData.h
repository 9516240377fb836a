/*
 * Holds the values of particle emitters and of the level's wind as plain records, with an abstract
 * type for lighted objects beside them. The section readers make a blank record and fill it
 * through the setters, which store what they get without any check. Scaling is done in the reader,
 * before a value arrives here.
 */
#pragma once

#include "leveldata/records/LevelRecord.h"

namespace kivo {

// The format has room for these three, but the game builds nothing from them.

/// A particle emitter.
class ParticleData final : public LevelRecord {
public:
    static ParticleData* create() { return make<ParticleData>(); }

    int getparticles() const { return m_particles; }
    void setparticles(int particles) { m_particles = particles; }
    // The name as the file writes it, not a path in the assets folder.
    const std::string& gettextureName() const { return m_textureName; }
    void settextureName(std::string name) { m_textureName = std::move(name); }
    float getzCoords() const { return m_zCoords; }
    void setzCoords(float coords) { m_zCoords = coords; }
    int getpriority() const { return m_priority; }
    void setpriority(int priority) { m_priority = priority; }
    Size getsize() const { return m_size; }
    void setsize(Size size) { m_size = size; }
    int getalpha() const { return m_alpha; }
    void setalpha(int alpha) { m_alpha = alpha; }
    float getspeed() const { return m_speed; }
    void setspeed(float speed) { m_speed = speed; }
    float getspeedBias() const { return m_speedBias; }
    void setspeedBias(float bias) { m_speedBias = bias; }
    float getrotationSpeed() const { return m_rotationSpeed; }
    void setrotationSpeed(float speed) { m_rotationSpeed = speed; }
    float getrotationSpeedBias() const { return m_rotationSpeedBias; }
    void setrotationSpeedBias(float bias) { m_rotationSpeedBias = bias; }

    // Assigns a blank record, so a new number is reset too as long as it has an initializer.
    void resetValues() override { *this = {}; }

private:
    int m_particles = 0;
    std::string m_textureName;
    float m_zCoords = 0;
    int m_priority = 0;
    // In game points, since the reader has applied the level scale.
    Size m_size;
    int m_alpha = 0;
    float m_speed = 0;
    float m_speedBias = 0;
    float m_rotationSpeed = 0;
    float m_rotationSpeedBias = 0;
};

/// The level's wind.
class WindData final : public LevelRecord {
public:
    static WindData* create() { return make<WindData>(); }

    float getforceMin() const { return m_forceMin; }
    void setforceMin(float value) { m_forceMin = value; }
    float getforceMax() const { return m_forceMax; }
    void setforceMax(float value) { m_forceMax = value; }
    float getspeedMin() const { return m_speedMin; }
    void setspeedMin(float value) { m_speedMin = value; }
    float getspeedMax() const { return m_speedMax; }
    void setspeedMax(float value) { m_speedMax = value; }

    void resetValues() override { *this = {}; }

private:
    // The reader scales all four values. Nothing here keeps the least below the greatest, so code
    // that uses them as a range can't rely on it.
    float m_forceMin = 0;
    float m_forceMax = 0;
    float m_speedMin = 0;
    float m_speedMax = 0;
};

/// A lighted object. Its section is skipped, so there never is one.
class LightedObjectData : public LevelRecord {
public:
    // Clears the parts alone; members that a derived class adds are for its own override to reset.
    void resetValues() override { m_parts.clear(); }
    // Pure, so this class can't be created itself, only one derived from it that defines the
    // method.
    void addToDebugLog() override = 0;

private:
    Records<Object> m_parts;
};

} // namespace kivo
