"""The first map's hills: long, gentle waves from the seed, and where sand lies among the grass."""

import math


TERRAIN_SIZE = (200.0, 10.0, 200.0)  # width, full height, length
HEIGHTMAP_RESOLUTION = 129
ALPHAMAP_SIZE = 64
TERRAIN_ORIGIN = (-100.0, 0.0, -100.0)  # the arena's centre is the world's origin


def hill_waves(rng):
    # (amplitude as a fraction of the full height, wavelength in units, direction, phase):
    # long, gentle waves, so no slope is steep enough to stop a walker.
    waves = []
    for amplitude, wavelength in ((0.12, 70.0), (0.08, 38.0), (0.04, 22.0)):
        angle = rng.uniform(0.0, 2.0 * math.pi)
        waves.append((amplitude, wavelength, (math.cos(angle), math.sin(angle)), rng.uniform(0.0, 2.0 * math.pi)))
    return waves


def height_at(waves, x, z):
    h = 0.4
    for amplitude, wavelength, (dx, dz), phase in waves:
        h += amplitude * math.sin((x * dx + z * dz) * 2.0 * math.pi / wavelength + phase)
    return min(max(h, 0.0), 1.0)


def heightmap(waves):
    n = HEIGHTMAP_RESOLUTION
    step_x = TERRAIN_SIZE[0] / (n - 1)
    step_z = TERRAIN_SIZE[2] / (n - 1)
    return [height_at(waves, ix * step_x, iz * step_z) for iz in range(n) for ix in range(n)]


def alphamap(waves):
    # Layer 0 grass, layer 1 sand: sand fills the hollows and fades into grass up the slopes.
    n = ALPHAMAP_SIZE
    weights = []
    for row in range(n):
        for column in range(n):
            x = (column + 0.5) * TERRAIN_SIZE[0] / n
            z = (row + 0.5) * TERRAIN_SIZE[2] / n
            sand = min(max((0.36 - height_at(waves, x, z)) / 0.08, 0.0), 1.0)
            weights += [1.0 - sand, sand]
    return weights
