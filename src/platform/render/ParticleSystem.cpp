/*
 * Runs a particle emitter: `Update` advances the simulation, which moves the living particles,
 * drops the expired ones and then lets the emitter add new ones. `Play` resets the emitter's
 * clock, and `Spawn` draws a particle's random values once, at its birth. Sprite, scale, turn and
 * colour over life are worked out from its age at each draw and not stored. Gravity and the source
 * of seeds are shared by all systems of a run.
 */
#include "platform/render/ParticleSystem.hpp"

#include "platform/render/Painter.hpp"
#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/PerRun.hpp"
#include "platform/scene/Time.hpp"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace glimmerpot
{
REGISTER_COMPONENT(ParticleSystem);

namespace
{

constexpr float PREWARM_STEP = 0.05f;

struct ParticleWorld
{
    Vec2 gravity{0, -1};
    RandomSource seeds;
};

Vec2 Heading(float degrees)
{
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// The value at `share` of the way through evenly spaced keys.
float ValueAt(const std::vector<float>& keys, float share)
{
    // With keys 0, 1, 0 and a share of 0.75, the place is 1.5, halfway from the second key to the
    // third, which gives 0.5. The `min` keeps a share of 1, or a single key, within the list.
    const float place = share * static_cast<float>(keys.size() - 1);
    const auto key = static_cast<std::size_t>(place);
    return std::lerp(keys[key], keys[std::min(key + 1, keys.size() - 1)], place - static_cast<float>(key));
}

} // namespace

Vec2 ParticleSystem::Gravity()
{
    return PerRun<ParticleWorld>().gravity;
}

void ParticleSystem::SetGravity(Vec2 gravity)
{
    PerRun<ParticleWorld>().gravity = gravity;
}

void ParticleSystem::Play()
{
    m_emitting = true;
    m_burstDue = true;
    // The round's clock starts below zero and emits nothing until it gets there.
    m_roundTime = -m_settings.delay;
    m_owed = 0;
    // Simulating for the longest life fills the system as if it had been running: a life of 2
    // seconds takes about 40 steps. Particles still living from before are aged along with the new
    // ones.
    if (m_settings.prewarm)
        for (int step = 0; step < static_cast<int>(m_settings.lifeRange.y / PREWARM_STEP); ++step)
            Simulate(PREWARM_STEP);
}

void ParticleSystem::Emit(int count)
{
    // Particles beyond the limit are dropped, not put off until there is room.
    for (; count > 0 && ParticleCount() < m_settings.limit; --count)
        m_particles.push_back(Spawn());
}

void ParticleSystem::Draw(Painter& painter, const Placement& placement)
{
    // Only the transform changes from particle to particle; the clip and alpha of the placement
    // hold for all.
    Placement own = placement;
    for (const Particle& particle : m_particles)
    {
        const Sprite& sprite = SpriteOf(particle);
        const Color color = particle.color * m_settings.colorOverLife.At(particle.age / particle.life);
        const Quad quad = MakeQuad(Rect::Centered({0, 0}, sprite.Size()), WHOLE_SPRITE, color, color);
        own.transform = placement.transform * TransformOf(particle, sprite.Size());
        painter.Add({&quad, 1}, PaintWith(sprite), own);
    }
}

void ParticleSystem::Configure(const Attributes& attributes)
{
    MaterialGraphic::Configure(attributes);
    m_settings.Read(attributes);
    attributes.Read("play", m_playsOnEnable);
    attributes.Read("playbackSpeed", m_playbackSpeed);
}

void ParticleSystem::Awake()
{
    // Each system gets its own source, so how many numbers one draws does not alter another's.
    m_random = RandomSource(PerRun<ParticleWorld>().seeds.Next());
}

void ParticleSystem::OnEnable()
{
    if (m_playsOnEnable)
        Play();
}

void ParticleSystem::OnDisable()
{
    Stop();
    Clear();
}

void ParticleSystem::Update()
{
    // A stopped system goes on until its last particle has expired.
    if (IsAlive())
        Simulate(Time::Delta() * m_playbackSpeed);
}

void ParticleSystem::Simulate(float seconds)
{
    const Vec2 pull = Gravity() * (m_settings.gravity * seconds);
    // The exponential makes drag independent of the frame rate: with a drag of 1, half a second
    // keeps about 0.61 of the speed, in one step or in two.
    const float kept = std::exp(-m_settings.drag * seconds);
    for (Particle& particle : m_particles)
    {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + pull;
        particle.position += particle.velocity * seconds;
    }
    // Expired particles go before the emitter runs, which frees their places under the limit. New
    // ones are not moved in the step that creates them.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (m_emitting)
        RunEmitter(seconds);
}

void ParticleSystem::RunEmitter(float seconds)
{
    m_roundTime += seconds;
    if (m_roundTime < 0)
        return;
    // At a rate of 50, a step of 0.03 seconds owes 1.5 particles: one is emitted and 0.5 is
    // carried over to the next step.
    m_owed += m_settings.rate * seconds;
    const int count = static_cast<int>(m_owed);
    m_owed -= static_cast<float>(count);
    Emit(count + (m_burstDue ? m_settings.burst : 0));

    // The end of a round makes the next burst due, which a looping system pays out in its next
    // step.
    m_burstDue = m_roundTime >= m_settings.duration;
    if (m_burstDue)
    {
        // Subtracting, not resetting, keeps the time that ran over: 5.02 in a round of 5 goes on
        // from 0.02. The delay is not repeated.
        m_roundTime -= m_settings.duration;
        m_emitting = m_settings.loop;
    }
}

ParticleSystem::Particle ParticleSystem::Spawn()
{
    // One draw to a statement: the order of a function's operands is the compiler's choice.
    const Rect area = GetNode().LocalRect();
    const Vec2 origin{Pick({area.min.x, area.max.x}), Pick({area.min.y, area.max.y})};
    const Vec2 outward = Heading(Pick({0, 360}));
    const Vec2 heading = Heading(m_settings.direction + m_settings.spread * Pick({-0.5f, 0.5f}));
    // The square root spreads the particles evenly over the disc: a quarter of them fall within
    // half the radius, which is a quarter of the area. The values in these braces are drawn in the
    // order written, so moving a field changes what a seed yields.
    return {.position = origin + outward * (m_settings.radius * std::sqrt(m_random.Value())),
            .velocity = heading * Pick(m_settings.speedRange),
            .age = 0,
            .life = Pick(m_settings.lifeRange),
            .width = Pick(m_settings.widthRange),
            .angle = Pick(m_settings.angleRange),
            .spin = Pick(m_settings.spinRange),
            .tumble = Pick(m_settings.tumbleRange),
            .color = m_settings.colors[m_random.Range(0, static_cast<int>(m_settings.colors.size()))],
            .sprite = m_random.Range(0, static_cast<int>(m_settings.sprites.size()))};
}

const Sprite& ParticleSystem::SpriteOf(const Particle& particle) const
{
    if (m_settings.sprites.empty())
        return GetMaterial() && GetMaterial()->MainTexture() ? GetMaterial()->MainTexture() : Sprite::White();
    // The picked sprite is also the first frame, so particles play out of step. Starting at 2 with
    // 8 frames per second, an age of 0.5 gives 6, which is sprite 2 of 4.
    const int frame = particle.sprite + static_cast<int>(particle.age * m_settings.fps);
    return m_settings.sprites[static_cast<std::size_t>(frame) % m_settings.sprites.size()];
}

Affine ParticleSystem::TransformOf(const Particle& particle, Vec2 spriteSize) const
{
    const float scale = ValueAt(m_settings.scaleOverLife, particle.age / particle.life) *
                        (particle.width > 0 ? particle.width / spriteSize.x : 1);
    const float course = m_settings.aligned ? glm::degrees(std::atan2(particle.velocity.y, particle.velocity.x)) : 0;
    // The cosine narrows the sprite as it turns: at 90 degrees it is edge-on and has no width, and
    // at 180 it is mirrored.
    const float facing = std::cos(glm::radians(particle.tumble * particle.age));
    return Affine::Compose(particle.position, course + particle.angle + particle.spin * particle.age,
                           {scale * facing, scale});
}

} // namespace glimmerpot
