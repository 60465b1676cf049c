#include "EffectLooks.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace sheetpacker {

namespace {

// A colour with its coverage, each 0 to 1.
struct Light {
    double r = 0, g = 0, b = 0, a = 0;
};

Light lightOf(paintkit::Rgb c, double alpha) {
    return {c.r / 255.0, c.g / 255.0, c.b / 255.0, std::clamp(alpha, 0.0, 1.0)};
}

// `top` laid over `under`.
Light over(Light top, Light under) {
    const double a = top.a + under.a * (1 - top.a);
    if (a <= 0) return {};
    const auto channel = [&](double t, double u) { return (t * top.a + u * under.a * (1 - top.a)) / a; };
    return {channel(top.r, under.r), channel(top.g, under.g), channel(top.b, under.b), a};
}

double gauss(double x) {
    return std::exp(-x * x);
}

// Which way and how far a point lies from the drawing's centre, in halves of the drawing's width and height.
struct Place {
    double x, y;
    double radius() const { return std::hypot(x, y); }
    double angle() const { return std::atan2(y, x); }
};

// How strong an effect is over its course: it rises over the first quarter and dies away to the end.
double flare(double phase) {
    return std::min(1.0, phase * 4) * std::pow(1 - phase, 0.7);
}

// A four-pointed star of `size` at `centre`: a bright point with two thin crossing spikes.
double star(Place p, Place centre, double size) {
    if (size <= 0) return 0;
    const double dx = std::abs(p.x - centre.x) / size, dy = std::abs(p.y - centre.y) / size;
    const auto spike = [](double along, double across) {
        return along >= 1 ? 0.0 : std::clamp(1 - across / (0.16 * (1 - along)), 0.0, 1.0);
    };
    return std::max({spike(dx, dy), spike(dy, dx), gauss(std::hypot(dx, dy) / 0.28)});
}

using Look = std::function<Light(Place)>;

constexpr paintkit::Rgb kWhite{255, 255, 255, 255};

// A hit: a spiky flash, white-hot within and coloured at its points, with a shock ring flying out and the
// whole dying away.
Look burst(double phase, double hue, double turn) {
    const double reach = 0.4 + 0.55 * phase, strength = flare(phase);
    const paintkit::Rgb colour = paintkit::fromHsv(hue, 0.9, 1.0), hot = paintkit::mix(colour, kWhite, 0.35);
    return [=](Place p) {
        const double r = p.radius(), a = p.angle() + turn;
        if (r >= 1) return Light{};
        // Eight long points with eight short ones between them.
        const double spikes = 0.35 + 0.65 * std::pow(std::abs(std::cos(4 * a)), 6) +
                              0.25 * std::pow(std::abs(std::sin(4 * a)), 8);
        const double edge = reach * std::min(1.0, spikes), inside = std::clamp(1 - r / edge, 0.0, 1.0);
        Light light = lightOf(colour, 0.5 * phase * strength * gauss((r - reach * 0.95) / 0.04));
        light = over(lightOf(paintkit::mix(colour, hot, inside), strength * std::sqrt(inside)), light);
        return over(lightOf(kWhite, strength * gauss(r / (0.12 * reach + 0.04))), light);
    };
}

// A fire: three tongues of flame, red without and yellow within, swaying at the tip.
Look flame(double phase) {
    const double sway = 0.18 * std::sin(phase * 2 * M_PI);
    const std::array<std::pair<double, paintkit::Rgb>, 3> layers{
        {{1.0, {220, 50, 20, 255}}, {0.7, {255, 140, 30, 255}}, {0.4, {255, 235, 120, 255}}}};
    return [=](Place p) {
        Light light;
        for (const auto& [scale, colour] : layers) {
            const double y = (p.y - (1 - scale) * 0.9) / scale;  // the tongues stand on one base
            if (y <= -0.95 || y >= 0.95) continue;
            const double x = (p.x - sway * (0.95 - y) / 1.9) / scale;
            const double halfWidth = 0.95 * std::sqrt(1 - y * y) * (1.05 + y) / 2;
            light = over(lightOf(colour, std::clamp((halfWidth - std::abs(x)) / 0.2, 0.0, 1.0) * 0.9), light);
        }
        return light;
    };
}

// Where the motes and sparkles of a look sit: the same spread for every drawing, so they move steadily.
Place spread(int i, int count) {
    const double angle = i * 2.39996;  // the golden angle, so no two lie in a line
    const double r = 0.2 + 0.55 * std::sqrt((i + 0.5) / count);
    return {r * std::cos(angle), r * std::sin(angle)};
}

// A skill: a pulsing aura with motes of light rising through it.
Look aura(double phase, double hue) {
    const paintkit::Rgb colour = paintkit::fromHsv(hue, 0.7, 1.0);
    const double pulse = 0.75 + 0.25 * std::sin(phase * 2 * M_PI),
                 strength = 0.4 + 0.6 * std::sin(M_PI * phase);
    return [=](Place p) {
        if (p.radius() >= 1) return Light{};
        Light light = lightOf(colour, 0.75 * strength * gauss(std::hypot(p.x / 0.55, p.y / 0.8) / pulse));
        for (int i = 0; i < 7; ++i) {
            Place mote = spread(i, 7);
            mote.y = std::fmod(mote.y + 1.6 - phase * 1.2 + 0.8, 1.6) - 0.8;
            light = over(lightOf(paintkit::mix(colour, kWhite, 0.7), strength * star(p, mote, 0.12)), light);
        }
        return light;
    };
}

// A level-up: a golden ring widening from the centre over a soft glow, stars riding on it.
Look ring(double phase, double hue) {
    const double radius = 0.25 + 0.6 * phase, strength = std::sin(M_PI * phase);
    const paintkit::Rgb colour = paintkit::fromHsv(hue, 0.75, 1.0);
    return [=](Place p) {
        const double r = p.radius();
        if (r >= 1) return Light{};
        Light light = lightOf(colour, 0.35 * strength * std::clamp(1 - r / radius, 0.0, 1.0));
        light =
            over(lightOf(paintkit::mix(colour, kWhite, 0.3), strength * gauss((r - radius) / 0.06)), light);
        for (int i = 0; i < 6; ++i) {
            const double angle = i * M_PI / 3 + phase * M_PI / 2;
            const Place on{radius * std::cos(angle), radius * std::sin(angle)};
            light = over(lightOf(kWhite, strength * star(p, on, 0.16)), light);
        }
        return light;
    };
}

// Sparkles twinkling in turn about the centre, over a faint glow.
Look sparkles(double phase, double hue) {
    const paintkit::Rgb colour = paintkit::fromHsv(hue, 0.6, 1.0);
    return [=](Place p) {
        if (p.radius() >= 1) return Light{};
        Light light = lightOf(colour, 0.25 * gauss(p.radius() / 0.45));
        for (int i = 0; i < 6; ++i) {
            const double twinkle = std::max(0.0, std::sin(2 * M_PI * (phase + i / 6.0)));
            light = over(lightOf(paintkit::mix(colour, kWhite, 0.6), star(p, spread(i, 6), 0.3 * twinkle)),
                         light);
        }
        return light;
    };
}

// A gauge filled to the top: a band of light sweeping along the bar.
Look shine(double phase, double hue) {
    const paintkit::Rgb colour = paintkit::fromHsv(hue, 0.5, 1.0);
    const double centre = -1.3 + 2.6 * phase;
    return [=](Place p) {
        if (std::abs(p.x) >= 1 || std::abs(p.y) >= 1) return Light{};
        const double across = gauss(p.y / 0.55);
        Light light = lightOf(colour, 0.3 * across * (1 - std::abs(p.x)));
        return over(lightOf(paintkit::mix(colour, kWhite, 0.7), across * gauss((p.x - centre) / 0.15)),
                    light);
    };
}

Look lookOf(const std::string& animation, double phase) {
    const auto named = [&](const char* prefix) { return animation.rfind(prefix, 0) == 0; };
    const double turn = paintkit::hueOf(animation) * M_PI / 180;
    if (named("skldmg_eff")) return burst(phase, 200 + std::fmod(paintkit::hueOf(animation), 90.0), turn);
    if (named("dmg_eff")) return burst(phase, 25 + std::fmod(paintkit::hueOf(animation), 30.0), turn);
    if (named("on_fire")) return flame(phase);
    if (named("skl_eff")) return aura(phase, 170 + std::fmod(paintkit::hueOf(animation), 110.0));
    if (named("level_up")) return ring(phase, 45);
    if (named("done")) return sparkles(phase, 95);
    if (named("quest_done") || named("tu_ef")) return sparkles(phase, 50);
    if (named("exemax")) return shine(phase, 50);
    return aura(phase, paintkit::hueOf(animation));
}

Uint8 byte(double unit) {
    return static_cast<Uint8>(std::lround(std::clamp(unit, 0.0, 1.0) * 255));
}

}  // namespace

void paintEffect(paintkit::Canvas& sheet, const std::string& animation, SDL_Rect box, double phase) {
    const Look look = lookOf(animation, phase);
    for (int y = 0; y < box.h; ++y)
        for (int x = 0; x < box.w; ++x) {
            const Light light = look({(x + 0.5) / (box.w / 2.0) - 1, (y + 0.5) / (box.h / 2.0) - 1});
            // Whatever a look spills towards the edge fades out before it, so no drawing shows its box.
            const double edge = std::clamp(std::min({x, y, box.w - 1 - x, box.h - 1 - y}) / 3.0, 0.0, 1.0);
            const Uint8 alpha = byte(light.a * edge);
            if (alpha == 0) continue;
            sheet.plot(box.x + x, box.y + y, {byte(light.r), byte(light.g), byte(light.b), alpha});
        }
}

}  // namespace sheetpacker
