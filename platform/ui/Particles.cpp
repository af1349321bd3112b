/*
 * Simulates and draws a capped set of short-lived particles in the widget's local space. Update
 * turns the emission rate into whole particles through Emit, then ages, moves and finally drops
 * them; Fill only reads the result. Stopping ends emission alone, so unless cleared or paused,
 * live particles finish their flight.
 */
#include "platform/ui/Particles.h"

#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/render/RenderList.h"
#include "platform/core/Time.h"

namespace qm {

float Particles::Rand01() { return static_cast<float>(rng_() - rng_.min()) / static_cast<float>(rng_.max() - rng_.min()); }

void Particles::Awake() {
    if (playOnAwake) Play();
}

void Particles::Play() {
    playing_ = true;
    paused_ = false;
}

void Particles::Stop(bool clear) {
    playing_ = false;
    emitCarry_ = 0;
    if (clear) particles_.clear();
}

void Particles::Emit(int count) {
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        p.pos = {(Rand01() - 0.5f) * shapeWidth, 0};
        float a = (90.0f + (Rand01() - 0.5f) * spreadAngle) * Mathf::Deg2Rad;
        float speed = startSpeed * (0.5f + 0.5f * Rand01());
        p.vel = {std::cos(a) * speed, std::sin(a) * speed};
        p.life = startLifetime * (0.75f + 0.5f * Rand01());
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

void Particles::Update() {
    if (paused_) return;
    float dt = Time::DeltaTime();
    if (playing_ && emissionRate > 0) {
        // The fraction left over is carried to the next frame, so low rates still emit: 30 per
        // second at a 1/60 s step adds 0.5 a frame, giving a particle about every second frame.
        emitCarry_ += emissionRate * dt;
        int n = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(n);
        Emit(n);
    }
    for (auto& p : particles_) {
        p.age += dt;
        p.vel.y += gravity * dt;
        p.pos = p.pos + p.vel * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

void Particles::Fill(DrawContext& ctx) {
    Color tint{color_.r, color_.g, color_.b, 1};
    for (const auto& p : particles_) {
        // The lower bound keeps the division finite for a particle emitted with zero life.
        float fade = 1.0f - p.age / std::max(0.001f, p.life);
        Color c = tint * p.color;
        c.a *= fade;
        float h = p.size * 0.5f;
        ctx.Polygon({{p.pos.x, p.pos.y - h}, {p.pos.x - h, p.pos.y}, {p.pos.x, p.pos.y + h}, {p.pos.x + h, p.pos.y}}, c);
    }
}

}  // namespace qm
