"""Each mood has a bed, which always plays, and a detail layer to bring in with the ambience's intensity."""

import numpy as np

from sound import dsp, foley
from sound.dsp import drift, noise

# The two layers differ in length, so that together they seldom repeat.
_BED_SECONDS = 24
_DETAIL_SECONDS = 31


def _wide(make):
    """Stereo from two takes, each leaking into the other side."""
    left, right = make(), make()
    return np.stack([left + 0.4 * right, right + 0.4 * left], axis=1)


def _surf(rng, waves, brightness):
    turn = dsp.clock(_BED_SECONDS) / _BED_SECONDS * waves + 0.25 * drift(rng, _BED_SECONDS, 0.1)
    swell, foam = ((0.5 + 0.5 * np.sin(dsp.TAU * (turn - lag))) ** 2 for lag in (0, 0.14))
    return _wide(lambda: noise(rng, _BED_SECONDS, 90, 650) * (0.4 + 0.6 * swell)
                 + 0.35 * noise(rng, _BED_SECONDS, 900, brightness) * (0.1 + foam))


def _wind(rng, pitches, width):
    return _wide(lambda: sum(noise(rng, _BED_SECONDS, pitch / width, pitch * width) * drift(rng, _BED_SECONDS, 0.2) ** 3
                             for pitch in pitches))


def _sprinkled(rng, room, *sources):
    """Spreads each (count, make) of `sources` over the loop, near and far."""
    track = np.zeros((dsp.samples(_DETAIL_SECONDS), 2))
    for count, make in sources:
        for index in range(count):
            start = (index + rng.uniform(0, 0.8)) * _DETAIL_SECONDS / count
            dsp.add_at(track, dsp.pan(make() * rng.uniform(0.35, 1), rng.uniform(-0.8, 0.8)), start)
    return dsp.reverberate(track, room, 0.55)


def green_bed(rng):
    return _surf(rng, 4, 4500) + 0.25 * _wind(rng, (700, 2600), 1.5)


def green_detail(rng):
    def warbler():
        contour = rng.uniform(2300, 3900, 4)
        return foley.repeat(rng.randint(2, 6), rng.uniform(0.12, 0.19),
                            lambda: foley.glide(contour * rng.uniform(0.96, 1.04), 0.09, 0.2))

    def whistler():
        return dsp.mix(foley.glide([1900, 2400, 2350], 0.25, 1), (0.33, foley.glide([2050, 1950, 1760], 0.35, 1))) * 0.6

    def cricket():
        return foley.repeat(4, 0.4, lambda: foley.flutter(foley.glide([4400, 4400], 0.16, 1), 32, 1)) * 0.15

    return _sprinkled(rng, 1.4, (11, warbler), (4, whistler), (5, cricket))


def industrial_bed(rng):
    drone = foley.flutter(foley.hum(82.4, _BED_SECONDS, [1, 0.8, 0.4, 0.3, 0.1, 0.12]), 7 / 6, 0.4)
    return 0.6 * _surf(rng, 3, 2200) + 0.3 * _wind(rng, (260, 1100), 1.3) + dsp.pan(0.45 * drone, 0)


def industrial_detail(rng):
    def hammering():
        pitch = rng.choice([330, 494, 659])
        return foley.repeat(rng.randint(2, 5), 0.43, lambda: 0.5 * foley.clink(pitch, 0.08))

    def chain():
        return foley.repeat(12, 0.075, lambda: 0.2 * foley.clink(rng.uniform(900, 1100), 0.012))

    return _sprinkled(rng, 2.4, (7, hammering), (4, chain), (5, lambda: 0.5 * foley.burst(rng, 1.8, 1500, 5500, 0.15)),
                      (18, lambda: 0.5 * foley.thud(rng, 80, 0.35)))


def wasted_bed(rng):
    drone = foley.hum(73.4, _BED_SECONDS, [1, 0.3, 0.35]) + 0.5 * foley.hum(73.7, _BED_SECONDS, [1, 0.5, 0.3])
    return _wind(rng, (220, 440, 587, 880), 1.04) + 0.3 * _surf(rng, 2, 1400) + dsp.pan(0.13 * drone, 0)


def wasted_detail(rng):
    def groan():
        creak = foley.flutter(foley.buzz(rng.uniform(95, 150, 4), 2.2, 900), rng.uniform(14, 24), 0.7)
        return 0.35 * dsp.shape(creak, 0.9, 1.1)

    return _sprinkled(rng, 3.4, (4, groan), (9, lambda: 0.4 * foley.droplet(rng)),
                      (5, lambda: 0.3 * foley.crunch(rng, 1.2, 2000, 5000)), (2, lambda: 0.5 * foley.clink(294, 0.8)))


def station_bed(rng):
    """Inside the weather station: rain on the roof and the hum of the console."""
    rain = _wide(lambda: noise(rng, _BED_SECONDS, 900, 5000) * (0.5 + 0.4 * drift(rng, _BED_SECONDS, 0.3)))
    return 0.5 * rain + 0.3 * _surf(rng, 3, 1000) + dsp.pan(0.3 * foley.hum(110, _BED_SECONDS, [1, 0.3, 0.15]), 0)


AMBIENCES = {make.__name__: make for make in (green_bed, green_detail, industrial_bed, industrial_detail, wasted_bed,
                                              wasted_detail, station_bed)}
