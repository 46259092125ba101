#!/usr/bin/env python3
"""Writes the first version of the flying-sword maps to assets/levels/<MapName>.tmj.

The town with a portal to each match, and the five matches: open grounds with
pillars, the player starting in the middle and the monsters coming from the
edges. Like make-level-maps.py (whose building blocks it uses), it overwrites
the files; run it only to start over. Coordinates are in tiles, Tiled's axes.

    tools/make-cultivate-maps.py [output folder]
"""
import importlib.util
import json
import pathlib
import sys

HERE = pathlib.Path(__file__).parent
loader = importlib.util.spec_from_file_location("make_level_maps", HERE / "make-level-maps.py")
base = importlib.util.module_from_spec(loader)
loader.loader.exec_module(base)
base.LAYER_COLOURS["CultivateDoors"] = "#ffb050e0"


class CultivateMap(base.LevelMap):
    def __init__(self, name, width, height, rounds, per_round=0, hp=0, atk=0, defense=0):
        super().__init__(name, width, height, "CultivateZone", "Version1", per_round)
        self.properties.append({"name": "roundNum", "type": "int", "value": rounds})
        if rounds:
            self.properties += [{"name": "EnemyHP", "type": "int", "value": hp},
                                {"name": "EnemyAtk", "type": "int", "value": atk},
                                {"name": "EnemyDefense", "type": "int", "value": defense}]
        self.portals = []

    def portal(self, target, x, y, w=3, h=3):
        self.portals.append((target, x, y, w, h))

    def tmj(self):
        doc = super().tmj()
        if self.portals:
            objects = []
            for target, x, y, w, h in self.portals:
                obj = self.rect(x, y, w, h, target)
                obj["properties"] = [{"name": "targetZone", "type": "string", "value": target}]
                objects.append(obj)
            layer = self.layer("CultivateDoors", objects)
            layer["id"] = len(doc["layers"]) + 1
            doc["layers"].append(layer)
            doc["nextlayerid"] = layer["id"] + 1
            doc["nextobjectid"] = self.next_id
        return doc


def town():
    """The flying-sword town: a pavilion in the square, two houses and two fountains, and a
    portal to each match round the edges."""
    m = CultivateMap("CultivateMainMap", 60, 44, 0)
    m.wall(26, 17, 8, 6)  # the pavilion
    m.wall(17, 20, 2, 2)
    m.wall(41, 20, 2, 2)
    m.room(14, 29, 9, 7, n=[(3, 3)])
    m.room(37, 29, 9, 7, n=[(3, 3)])
    m.portal("CultivateSingleValue", 28, 4)
    m.portal("CultivateSingleEasy", 7, 9)
    m.portal("CultivateSingleNormal", 50, 9)
    m.portal("CultivateSingleDifficult", 7, 32)
    m.portal("CultivateMuti", 50, 32)
    m.start((27, 38), (30, 38), (33, 38))
    return m


def battleground(name, width, height, rounds, per_round, hp, atk, defense, points, spacing):
    """An open ground with pillars every `spacing` tiles, clear in the middle where the player
    starts, and `points` monster points round the edges."""
    m = CultivateMap(name, width, height, rounds, per_round, hp, atk, defense)
    cx, cy = width // 2, height // 2
    for x in range(6, width - 7, spacing):
        for y in range(6, height - 7, spacing):
            if abs(x + 1 - cx) > 6 or abs(y + 1 - cy) > 5:
                m.wall(x, y, 2, 2)
    m.start((cx - 3, cy), (cx, cy), (cx + 3, cy))
    ring = [(x, 2) for x in range(3, width - 3)] + [(width - 3, y) for y in range(3, height - 3)] + \
           [(x, height - 3) for x in range(width - 4, 2, -1)] + [(2, y) for y in range(height - 4, 2, -1)]
    step = len(ring) / points
    m.enemy(*[ring[int(i * step)] for i in range(points)])
    return m


def main():
    out = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else HERE.parent / "assets/levels")
    out.mkdir(parents=True, exist_ok=True)
    maps = [
        town(),
        battleground("CultivateSingleValue", 48, 36, 1, 6, 2000, 0, 0, 10, 9),
        battleground("CultivateSingleEasy", 56, 40, 3, 6, 300, 1, 0, 12, 8),
        battleground("CultivateSingleNormal", 60, 44, 4, 8, 600, 3, 5, 14, 8),
        battleground("CultivateSingleDifficult", 64, 48, 5, 10, 1000, 6, 10, 16, 7),
        battleground("CultivateMuti", 72, 52, 6, 15, 500, 2, 3, 22, 9),
    ]
    for m in maps:
        (out / f"{m.name}.tmj").write_text(json.dumps(m.tmj(), indent=1, ensure_ascii=False, sort_keys=True) + "\n")
        print(f"{m.name}.tmj: {m.width} x {m.height}, {len(m.walls)} walls, {len(m.enemies)} monster, "
              f"{len(m.starts)} start points, {len(m.portals)} portals")


if __name__ == "__main__":
    main()
