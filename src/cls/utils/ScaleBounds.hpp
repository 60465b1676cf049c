#pragma once

namespace cls::utils {

// The range of a map offset (along one axis) that keeps the map covering the screen.
struct OffsetBounds {
    double min = 0;
    double max = 0;

    // For a zoom group at `zoom` with factor `factor`, a screen extent `screen` and a map extent `map`: the
    // map's near edge at or beyond the screen's near edge, its far edge at or beyond the far one.
    static OffsetBounds of(double zoom, double factor, double screen, double map) {
        return {-zoom / factor + screen / factor - map, -zoom / factor};
    }

    // Raises to the lower bound first, then lowers to the upper one: a map smaller than the screen keeps its
    // near edge on the screen's near edge.
    double clamp(double value) const {
        if (value < min) value = min;
        if (value > max) value = max;
        return value;
    }
};

}  // namespace cls::utils
