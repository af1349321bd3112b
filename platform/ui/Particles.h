#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include "platform/ui/Widget.h"

namespace qm {

// A particle burst drawn as small dots: particles start at the object (spread over shapeWidth
// horizontally), fly off at startSpeed in a random direction within spreadAngle of straight
// up, fall with gravity and fade out over startLifetime. While playing it emits emissionRate
// particles per second; Emit(n) adds a burst at once. Its random numbers are its own, so
// effects never disturb the game's random stream.
class Particles : public Cloneable<Particles, Widget> {
public:
    struct Particle {
        Vec2 pos, vel;
        float age = 0, life = 1, size = 6;
        Color color;
    };

    Color startColor = Color::White();
    float startSize = 8;
    float startLifetime = 1;
    float startSpeed = 200;
    float spreadAngle = 180;
    float gravity = -300;
    float emissionRate = 0;
    float shapeWidth = 0;
    int maxParticles = 500;
    bool playOnAwake = false;

    void Play();
    void Stop(bool clear = false);
    void Pause() { paused_ = true; }
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Live() const { return particles_; }
    void Seed(std::uint32_t seed) { rng_.seed(seed); }

    void Fill(DrawContext& ctx) override;

protected:
    void Awake() override;
    void Update() override;

private:
    float Rand01();
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool paused_ = false;
    float emitCarry_ = 0;
    std::minstd_rand rng_{12345};
};

}  // namespace qm
