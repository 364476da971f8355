"""What each sheet of standing sprites holds, and under which names."""

from creature import remains
from figure import FigureSheet, phases, wave
from motifs import flame, sparkle
from palette import (ASH, BARK, GOLD, GOLDS, GREENS, LEAF, LIME, NIGHT, OLIVE, PINE, PINK, PURPLES, RED, REDS, SAND,
                     STRAW, WHITE)
from world import industry, items, nature, tools, village, wonders
from world.blight import eaten, polluted
from world.materials import BONE, TIMBER


def item_sheet():
    sheet = FigureSheet("art/world/items")
    _add_egg(sheet)
    stills = dict(apple=items.apple(), ball=items.ball(), corpse=remains.corpse(), skeleton=remains.skeleton(),
                  bones=items.bones(), wood=items.wood(), gem=items.gem(), quimblejuice=items.juice(),
                  soap=items.soap(), splat=items.splat(), tnt=items.tnt(), tnt_pressed=items.tnt(True),
                  nuke=items.nuke(), nuke_pressed=items.nuke(True))
    for kind in items.ORES:
        stills.update({f"ore_{kind}": items.ore(kind), f"ore_pile_{kind}": items.ore(kind, pile=True)})
    for name, figure in stills.items():
        sheet.still(name, figure)
    for bites in (4, 3, 2, 1):
        sheet.loop(f"apple_{bites}_bites", [items.apple(bites)], 1)
    unripe = ((0.4, GREENS[1:]), (0.6, GREENS[1:]), (0.8, GOLDS[1:]), (1, REDS[:3]))
    sheet.once("apple_grow", (items.apple(4, size, ramp) for size, ramp in unripe), 5)
    for name in ("apple", "corpse"):
        sheet.once(f"{name}_deflesh", (eaten(stills[name], step / 15) for step in range(16)), 6)
    sheet.loop("ball_roll", map(items.ball, (2 * phase for phase in phases(8))), 14)
    sheet.loop("fire", (flame(phase, 10, 28) for phase in phases(8)), 12)
    sheet.loop("pollution", map(items.pollution, phases(8)), 6)
    sheet.loop("ineffable", map(items.ineffable, phases(8)), 8)
    return sheet


def _add_egg(sheet):
    wiggle = (0, 0, 0, 0, 0, -9, 0, 9, 0, -6, 6, 0)
    sheet.still("egg", items.egg())
    sheet.loop("egg_idle", [items.egg()], 1)
    sheet.loop("egg_wiggle", map(items.egg, wiggle))
    sheet.loop("egg_wiggle_cracked", (items.egg(tilt * 1.5, crack=1) for tilt in wiggle[3:]), 12)
    sheet.once("egg_sparkle", (items.egg(squash=squash).stamp(sparkle(size), -6, -19).stamp(sparkle(5 - size), 10, -8)
                               for squash, size in ((0.16, 1), (-0.08, 2), (0.04, 4), (0, 3), (0, 2), (0, 1))))
    sheet.once("egg_become_cracked", (items.egg(squash=squash, crack=crack) for squash, crack in (
        (0.2, 0.2), (-0.12, 0.5), (0.06, 0.8), (0, 1))), 12)
    sheet.once("egg_become_open", [items.egg(tilt, squash, 1) for tilt, squash in ((-12, 0), (12, 0), (0, 0.22))]
               + [items.egg(lid=lid).stamp(sparkle(2 + lid // 4), 0, -15) for lid in (4, 11, 17)], 12)
    sheet.loop("egg_empty", [items.egg(lid=None)], 1)


def tool_sheet():
    sheet = FigureSheet("art/world/tools")
    swings, sways = (0, 18, 32, 36, -12, -42, -36, -16), [round(3 * wave(phase)) for phase in phases(6)]
    hovers = dict(axe=map(tools.axe, swings), hammer=map(tools.hammer, swings), bug=map(tools.bug, phases(4)),
                  super_bug=map(tools.super_bug, phases(4)), chainsaw=map(tools.chainsaw, phases(4)),
                  jackhammer=map(tools.jackhammer, (0, 1, 2, 1)), vacuum=map(tools.vacuum, phases(4)),
                  water_bucket=map(tools.water_bucket, (0, 8, 16, 20, 16, 8)), mop=map(tools.mop, sways),
                  sponge=map(tools.sponge, sways), ineffable=map(tools.ineffable, phases(4)))
    for name, frames in hovers.items():
        sheet.still(name, getattr(tools, name)())
        sheet.loop(f"{name}_hover", frames, 14)
    sheet.once("chainsaw_use", (tools.chainsaw(phase * 2 % 1, -26 * wave(phase / 2)) for phase in phases(8)), 16)
    sheet.once("jackhammer_use", map(tools.jackhammer, (0, 4, 1, 4, 0, 4, 1, 4)), 16)
    sheet.once("water_bucket_use", [tools.water_bucket(tilt) for tilt in (25, 60)]
               + [tools.water_bucket(105, step / 6) for step in range(1, 7)], 8)
    sheet.loop("bubbles", map(tools.suds, phases(6)))
    sheet.loop("sponge_bath", (tools.suds(phase).stamp(tools.sponge(sway), 0, -10)
                               for phase, sway in zip(phases(6), sways)), 12)
    return sheet


def building_sheet():
    sheet = FigureSheet("art/world/buildings")

    def add(name, figure):
        sheet.still(name, figure)
        sheet.still(f"{name}_polluted", polluted(figure))

    for name, draw in dict(dwelling=village.dwelling, dwelling2=village.townhouse, factory=industry.factory,
                           factory2=industry.refinery, mine=industry.mine).items():
        add(name, draw())
        sheet.still(f"{name}_active", draw(True))
        sheet.loop(f"{name}_working", (draw(True, phase) for phase in phases(4)), 8)
    for name, draw, frames in (("bath", village.bath, 4), ("roundabout", village.roundabout, 8),
                               ("curer", village.curer, 6), ("juicer", industry.juicer, 4),
                               ("weather_station", village.weather_station, 6)):
        add(name, draw())
        sheet.loop(f"{name}_working", map(draw, phases(frames)), 10 if name == "roundabout" else 8)
    for name, draw in dict(bonfire=village.bonfire, theatre=village.theatre, market=village.market,
                           info_desk=village.info_desk, cannon=industry.cannon, apple_tree=nature.apple_tree).items():
        add(name, draw())
    sheet.loop("bonfire_working", map(village.bonfire, phases(8)), 12)
    sheet.still("theatre_active", village.theatre(True))
    sheet.loop("miner", map(industry.miner, phases(6)))
    sheet.once("cannon_fire", map(industry.cannon, (12, 9, 5, 2, 0)), 14)
    sheet.still("cannon_nuked", industry.cannon(ruined=True))
    for stage in range(3):
        sheet.still(f"statue_stage{stage}", village.statue(stage))
        sheet.still(f"site_{stage + 1}x{stage + 1}", village.site(stage + 1))
    add("statue", village.statue(3))
    _add_bridges(sheet)
    _add_wonders(sheet)
    return sheet


def _add_bridges(sheet):
    for axis in "xz":
        sheet.still(f"bridge_{axis}_site", village.bridge(axis, TIMBER, "site"))
        for name, material in (("wood", TIMBER), ("bones", BONE)):
            sheet.still(f"bridge_{axis}_{name}", village.bridge(axis, material))
            sheet.still(f"bridge_{axis}_{name}_end", village.bridge(axis, material, "gate"))


def _add_wonders(sheet):
    for act in (1, 2, 3):
        sheet.still(f"monolith_act{act}", wonders.monolith(act))
        sheet.still(f"monolith_act{act}_dark", wonders.monolith(act, glow=False))
        sheet.once(f"monolith_act{act}_rise", (wonders.monolith(act, False, step / 8) for step in range(1, 9)), 6)
    sheet.loop("portal", map(wonders.portal, phases(8)))
    for name, radius, teeth in (("small", 22, 8), ("medium", 44, 12), ("large", 88, 18)):
        sheet.still(f"maw_{name}", wonders.maw(radius, teeth))
    eye = wonders.maw_eye
    sheet.loop("maw_eye_idle", (eye(gaze=gaze) for gaze in (0, 0, 0, -2, -2, 0, 0, 2, 2)), 3)
    sheet.once("maw_eye_blink", map(eye, (0.4, 0.8, 1, 0.6, 0.2)), 14)
    sheet.once("maw_eye_happy", (eye(mood=mood) for mood in (0.3, 0.7, 0.9, 0.8, 0.9, 0.8, 0.9, 0.4)), 8)
    sheet.once("maw_eye_unhappy", (eye(0.4, gaze, -1) for gaze in (0, -1, 1, -1, 1, 0, 0, 0)), 8)


def nature_sheet():
    sheet = FigureSheet("art/world/nature")
    for index, variant in enumerate("ab"):
        sheet.still(f"tree_green_{variant}", nature.broadleaf("green", index))
        sheet.still(f"tree_industrial_{variant}", nature.broadleaf("industrial", index + 2))
        sheet.still(f"tree_wasted_{variant}", nature.dead_tree(index + 1))
        sheet.still(f"pine_green_{variant}", nature.conifer(tiers=4 - index))
        sheet.still(f"pine_industrial_{variant}", nature.conifer((NIGHT, PINE, OLIVE, STRAW), 4 - index))
        sheet.still(f"rock_{variant}", nature.boulder(index + 1, 9 - 3 * index))
        sheet.still(f"rock_mossy_{variant}", nature.boulder(index + 3, 10 - 3 * index, mossy=True))
    for kind in items.ORES:
        sheet.still(f"mountain_node_{kind}", nature.mountain_node(kind))
    stills = dict(tree_blossom=nature.broadleaf("blossom", 5), stump=nature.stump(), bush_green=nature.bush(),
                  bush_berries=nature.bush(berries=RED), bush_industrial=nature.bush("industrial"),
                  flowers_pink=nature.flowers(PINK), flowers_gold=nature.flowers(GOLD),
                  flowers_white=nature.flowers(WHITE), tuft_green=nature.tuft(LEAF, LIME),
                  tuft_industrial=nature.tuft(OLIVE, SAND), tuft_wasted=nature.tuft(BARK, ASH),
                  mushrooms_green=nature.mushrooms(REDS[:3]), mushrooms_wasted=nature.mushrooms(PURPLES[:3]),
                  lily_pad=nature.lily_pad(), barrel=nature.barrel())
    for name, figure in stills.items():
        sheet.still(name, figure)
    return sheet


ALL = (item_sheet, tool_sheet, building_sheet, nature_sheet)
