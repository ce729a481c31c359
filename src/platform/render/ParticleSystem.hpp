#pragma once

#include "platform/core/RandomSource.hpp"
#include "platform/render/MaterialGraphic.hpp"
#include "platform/render/ParticleSettings.hpp"

namespace glimmerpot
{

/// Emits, moves and draws particles in its node's space, on game time. Unless told otherwise it plays
/// whenever it is enabled. It draws no numbers from the game's random source.
class ParticleSystem : public MaterialGraphic
{
public:
    /// The world's gravity, which all systems scale by their own "gravity". (0, -1) at first.
    static Vec2 Gravity();
    static void SetGravity(Vec2 gravity);

    /// Starts emitting from the beginning; living particles stay.
    void Play();
    /// Stops emitting; living particles go on to their end.
    void Stop() { m_emitting = false; }
    void Clear() { m_particles.clear(); }
    void Emit(int count);

    bool IsEmitting() const { return m_emitting; }
    /// Emitting, or with particles left.
    bool IsAlive() const { return m_emitting || !m_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    void SetPlaybackSpeed(float speed) { m_playbackSpeed = speed; }
    ParticleSettings& Settings() { return m_settings; }

    void Draw(Painter& painter, const Placement& placement) override;
    bool KeepsShape() const override { return true; }

private:
    struct Particle
    {
        Vec2 position;
        Vec2 velocity;
        float age;
        float life;
        float width;
        float angle;
        float spin;
        float tumble;
        Color color;
        int sprite;
    };

    void Configure(const Attributes& attributes) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Simulate(float seconds);
    void RunEmitter(float seconds);
    Particle Spawn();
    float Pick(Vec2 range) { return m_random.Range(range.x, range.y); }
    const Sprite& SpriteOf(const Particle& particle) const;
    Affine TransformOf(const Particle& particle, Vec2 spriteSize) const;

    ParticleSettings m_settings;
    RandomSource m_random;
    std::vector<Particle> m_particles;
    float m_playbackSpeed = 1;
    float m_roundTime = 0; ///< Negative during the delay.
    float m_owed = 0;      ///< The part of a particle that the rate has not yet paid out.
    bool m_burstDue = false;
    bool m_emitting = false;
    bool m_playsOnEnable = true;
};

} // namespace glimmerpot
