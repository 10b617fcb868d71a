"""Prints the centre of the first area of a scene file whose strParam (or strName) is given.

    python3 scene_areas.py data_demo/ascreen/a_start.as a_home   ->   284 318
"""
import sys


def areas(path):
    area = None
    with open(path, encoding="latin-1") as scene:
        for line in scene:
            line = line.strip()
            if line == ":ActiveArea":
                area = {"points": []}
            elif line.lower() == ":end" and area is not None:
                yield area
                area = None
            elif area is not None and ":" in line:
                key, value = (part.strip() for part in line.split(":", 1))
                if key == "Point":
                    x, y = value.split(",")
                    area["points"].append((int(x), int(y)))
                else:
                    area[key] = value


def main():
    path, wanted = sys.argv[1], sys.argv[2]
    for area in areas(path):
        if wanted in (area.get("strParam"), area.get("strName")) and area["points"]:
            xs = [x for x, _ in area["points"]]
            ys = [y for _, y in area["points"]]
            print((min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2)
            return 0
    print(f"no area {wanted} in {path}", file=sys.stderr)
    return 1


sys.exit(main())
