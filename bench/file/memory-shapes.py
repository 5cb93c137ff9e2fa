#!/usr/bin/env python3
"""Peak memory and processor time of brikko-pack on package files of hostile shapes, each
beside an ordinary package of about the same size, as ratios.

Usage: memory-shapes.py BRIKKO_PACK FOLDER [SCALE]

Writes the packages into FOLDER (once; they are reused on the next run) and runs brikko-pack
on each under /usr/bin/time. SCALE (default 1) multiplies every size, so 0.5 gives a quicker
run and 2 shows whether time and memory grow linearly. Values are enciphered with
brikko-pack's own `field encipher`.

The shapes:
  ordinary       boards as the editor writes them
  past-count     a board count of 0 and millions of empty <PlanN/> elements, each a warning
  board-warnings every board with a short row, one warning each
  long-name      one board whose name has 20 million characters; "ascii" is letters only,
                 "mixed" has letters beyond ASCII and control characters, which are shown
                 escaped; also the package's name
  long-entity    the "ascii" long name with one character of its stored Base64 written as the
                 entity "&lt;" (read leniently as a zero bit, so only the value changes): the
                 one value that needs its entities decoded is 20 million characters long
"""
import subprocess
import sys
from pathlib import Path

pack, folder = sys.argv[1], Path(sys.argv[2])
scale = float(sys.argv[3]) if len(sys.argv) > 3 else 1.0
folder.mkdir(parents=True, exist_ok=True)

_enciphered = {}


def enc(value: bytes) -> str:
    if value not in _enciphered:
        done = subprocess.run([pack, "field", "encipher"], input=value, capture_output=True, check=True)
        _enciphered[value] = done.stdout.decode().strip()
    return _enciphered[value]


ROWS = [b"abcdefghij", b"kkkkkkkkkk", b"aabbccddee", b"kkkkkkkkkk", b"jjjjjjjjjj",
        b"kkkkkkkkkk", b"aaaaaaaaaa", b"kkkkkkkkkk", b"bbbbbbbbbb", b"cccccccccc"]


def board(index: int, name: bytes, rows) -> str:
    lines = [f"\t<Plan{index}>", f"\t\t<Nm>{enc(name)}</Nm>"]
    lines += [f"\t\t<W{y}>{enc(row)}</W{y}>" for y, row in enumerate(rows, 1)]
    lines.append(f"\t</Plan{index}>")
    return "\r\n".join(lines)


def header(count: int, name: bytes = b"Pakiet") -> str:
    return "\r\n".join(['<?xml version="1.0" encoding="windows-1250"?>', "<Zestaw>", f"\t<NameZ>{enc(name)}</NameZ>",
                        f"\t<Autor>{enc(b'Autor')}</Autor>", f"\t<Il>{enc(str(count).encode())}</Il>", ""])


def boards_file(path: Path, count: int, rows) -> None:
    with path.open("w", newline="") as out:
        out.write(header(count))
        for i in range(count):
            out.write(board(i, b"Plansza", rows) + "\r\n")
        out.write("</Zestaw>\r\n")


def past_count_file(path: Path, elements: int) -> None:
    # Each element padded to 20 bytes: the reader takes one element for every 20 bytes.
    with path.open("w", newline="") as out:
        out.write(header(0))
        for i in range(1, elements + 1):
            out.write(f"<Plan{i}/>".ljust(18) + "\r\n")
        out.write("</Zestaw>\r\n")


def long_name_file(path: Path, name: bytes, where: str) -> None:
    with path.open("w", newline="") as out:
        if where == "package":
            out.write(header(1, name) + board(0, b"Plansza", ROWS))
        else:
            out.write(header(1) + board(0, name, ROWS))
        out.write("\r\n</Zestaw>\r\n")


def long_entity_file(path: Path, name: bytes) -> None:
    stored = enc(name)
    middle = len(stored) // 2
    text = header(1) + board(0, name, ROWS).replace(stored, stored[:middle] + "&lt;" + stored[middle + 1:])
    with path.open("w", newline="") as out:
        out.write(text + "\r\n</Zestaw>\r\n")


def made(name: str, make) -> Path:
    path = folder / name
    if not path.exists():
        make(path)
    return path


n = lambda count: max(1, int(count * scale))
pattern = b"\xbf\xf3\xb3w \x1b[2J\x81\x9c ab"
mixed = (pattern * (n(20_000_000) // len(pattern) + 1))[: n(20_000_000)]
files = {
    "ordinary-small": made(f"ordinary-{n(60_000)}.dat", lambda p: boards_file(p, n(60_000), ROWS)),
    "ordinary-large": made(f"ordinary-{n(110_000)}.dat", lambda p: boards_file(p, n(110_000), ROWS)),
    "past-count": made(f"past-count-{n(2_500_000)}.dat", lambda p: past_count_file(p, n(2_500_000))),
    "board-warnings": made(f"board-warnings-{n(100_000)}.dat",
                           lambda p: boards_file(p, n(100_000), [b"aa"] + ROWS[1:])),
    "long-name-ascii": made(f"long-name-ascii-{n(20_000_000)}.dat",
                            lambda p: long_name_file(p, b"a" * n(20_000_000), "board")),
    "long-name-mixed": made(f"long-name-mixed-{n(20_000_000)}.dat", lambda p: long_name_file(p, mixed, "board")),
    "long-package-name": made(f"long-package-name-{n(20_000_000)}.dat",
                              lambda p: long_name_file(p, mixed, "package")),
    "long-entity": made(f"long-entity-{n(20_000_000)}.dat", lambda p: long_entity_file(p, b"a" * n(20_000_000))),
}


def measure(args):
    done = subprocess.run(["/usr/bin/time", "-f", "%M %U %S", pack] + args, stdout=subprocess.DEVNULL,
                          stderr=subprocess.PIPE, check=False)
    kb, user, system = done.stderr.decode().strip().splitlines()[-1].split()
    return int(kb) * 1024, float(user) + float(system), done.returncode


runs = [
    ("ordinary-small", ["check"]), ("ordinary-small", ["show"]), ("ordinary-large", ["check"]),
    ("ordinary-large", ["show"]),
    ("past-count", ["check"]), ("past-count", ["check", "--json"]),
    ("board-warnings", ["check"]), ("board-warnings", ["check", "--json"]),
    ("long-name-ascii", ["show"]), ("long-name-ascii", ["check"]), ("long-name-ascii", ["check", "--json"]),
    ("long-name-mixed", ["show"]), ("long-name-mixed", ["check"]), ("long-name-mixed", ["check", "--json"]),
    ("long-package-name", ["show"]), ("long-package-name", ["check"]),
    ("long-entity", ["show"]), ("long-entity", ["check"]), ("long-entity", ["check", "--json"]),
    ("long-name-ascii", ["export"]), ("long-name-mixed", ["export"]),
]
# What the program takes before it reads anything (its libraries), which weighs on small files.
baseline = measure(["--version"])[0]
ordinary = {}
print(f"baseline {baseline / 1e6:.1f} MB; 'over' is (peak - baseline) / file")
print(f"{'shape':<18} {'command':<13} {'MB':>7} {'peak/file':>9} {'over':>6} {'cpu s':>7} {'cpu/ordinary':>12} status")
for shape, command in runs:
    path = files[shape]
    size = path.stat().st_size
    peak, cpu, status = measure(command + [str(path)])
    if shape.startswith("ordinary"):
        ordinary[(shape, command[0])] = cpu / size
    # Time against the ordinary package nearest in size, per byte of file.
    nearest = "ordinary-large" if size > 40_000_000 * scale else "ordinary-small"
    per_byte = ordinary.get((nearest, command[0]), ordinary.get((nearest, "check")))
    relative = cpu / size / per_byte if per_byte else float("nan")
    print(f"{shape:<18} {' '.join(command):<13} {size / 1e6:7.1f} {peak / size:9.2f} {(peak - baseline) / size:6.2f} "
          f"{cpu:7.2f} {relative:12.2f} {status}")
