#!/usr/bin/env python3
"""Writes the golden package files, one quirk each, with brikko-pack's own cipher.

Usage: make-corpus.py BRIKKO_PACK OUTPUT_FOLDER

The files are committed; this script says how they were made. Their expected outputs
(FILE.export and FILE.check beside each) are recorded by the golden test itself when it runs
with BRIKKO_GOLDEN_RECORD=1.
"""
import subprocess
import sys
from pathlib import Path

pack, out = sys.argv[1], Path(sys.argv[2])
out.mkdir(parents=True, exist_ok=True)


def enc(value) -> str:
    data = value.encode("cp1250") if isinstance(value, str) else value
    return subprocess.run([pack, "field", "encipher"], input=data, capture_output=True, check=True).stdout.decode().strip()


GOOD = ["abcdefghij", "kkkkkkkkkk", "aabbccddee", "kkkkkkkkkk", "jjjjjjjjjj",
        "kkkkkkkkkk", "aaaaaaaaaa", "kkkkkkkkkk", "bbbbbbbbbb", "cccccccccc"]
VALID = ["aakkkkkkkk", "aakkkkkkkk"] + ["kkkkkkkkkk"] * 8


def board(index, name, rows, extra="", tag=None):
    tag = tag or f"Plan{index}"
    lines = [f"\t<{tag}>", f"\t\t<Nm>{enc(name)}</Nm>"]
    lines += [f"\t\t<W{y}>{enc(r)}</W{y}>" for y, r in enumerate(rows, 1)]
    if extra:
        lines.append(extra)
    lines.append(f"\t</{tag}>")
    return "\r\n".join(lines)


def package(boards, count=None, name="Golden", author="Tester", head='<?xml version="1.0" encoding="windows-1250"?>',
            inside="", tail=""):
    count = len(boards) if count is None else count
    parts = [head, "<Zestaw>", f"\t<NameZ>{enc(name)}</NameZ>", f"\t<Autor>{enc(author)}</Autor>",
             f"\t<Il>{enc(str(count)) if isinstance(count, int) else enc(count)}</Il>"]
    if inside:
        parts.append(inside)
    parts += boards
    parts.append("</Zestaw>")
    return "\r\n".join(p for p in parts if p != "") + "\r\n" + tail


def write(name, text, encoding="cp1250"):
    data = text if isinstance(text, bytes) else text.encode(encoding)
    (out / name).write_bytes(data)


write("clean.dat", package([board(0, "Pierwsza ąę", GOOD), board(1, "Valid", VALID)], name="Zestaw łódź", author="Ania"))
write("empty-package.dat", package([]))
write("short-and-long-rows.dat", package([board(0, "Rows", ["abc", "abcdefghijkabc"] + GOOD[2:])]))
write("bad-letters.dat", package([board(0, "Letters", ["abcxyz0123", "ABCDEFGHIJ"] + GOOD[2:])]))
write("empty-row-marks.dat", package([board(0, "Marks", ["uabcdefghi", "mmmm", "n", "p", "sjjjjjjjjj"] + GOOD[5:])]))
# Characters between "+" and "z" that are not Base64 letters read as zero bits.
name_value = enc("Name")
write("non-base64.dat", package([board(0, "x", GOOD)]).replace(enc("x"), enc("x")[:2] + ":" + enc("x")[3:]))
write("undecipherable-names.dat", package([board(0, "Lost", GOOD)]).replace(enc("Lost"), "QUJD").replace(enc("Golden"), "%%%%"))
write("boards-past-count.dat", package([board(0, "One", GOOD), board(1, "Two", VALID), board(7, "Seven", GOOD)], count=1))
write("repeated-elements.dat",
      package([board(0, "First", GOOD, extra=f"\t\t<Nm>{enc('Second name')}</Nm>\r\n\t\t<W1>{enc('jjjjjjjjjj')}</W1>"),
               board(0, "Again", VALID)], count=1,
              inside=f"\t<NameZ>{enc('Other name')}</NameZ>"))
write("utf16-bom.dat", b"\xff\xfe" + package([board(0, "Szeroka żółć", GOOD)]).encode("utf-16-le"))
write("utf16-foreign-characters.dat", b"\xff\xfe" + package(
    [board(0, "Board", GOOD, extra="\t\t<X\u4e00>\u2122\u4e00</X\u4e00>")], inside="\t<Note a=\"\u4e00\">\u3042</Note>").encode("utf-16-le"))
cut = package([board(0, "Kept", GOOD), board(1, "Cut", VALID)])
write("cut-off.dat", cut[: cut.index("<W5>", cut.index("Plan1"))])
write("cut-off-after-values.dat", cut[: cut.rindex("</Plan1>")])
write("doctype.dat", package([board(0, "Doc", GOOD)], head='<?xml version="1.0"?>\r\n<!DOCTYPE Zestaw [ <!ENTITY e "x"> ]>'))
write("entities-and-comments.dat", package([board(0, "Ent", GOOD)],
      inside="\t<!-- a comment with <tags> & such -->\r\n\t<Note>x &amp; y &LT; z &apos;</Note>\r\n\t<Quote attr=\"&quot;q&quot;\"/>"))
write("entity-in-value.dat", package([board(0, "E", GOOD)]).replace(f"<Nm>{enc('E')}</Nm>", f"<Nm>{enc('E')[:4]}&amp;{enc('E')[4:]}</Nm>"))
write("cdata.dat", package([board(0, "C", GOOD)], inside="\t<![CDATA[<Plan0>not a board</Plan0>]]>"))
write("attributes.dat", package([board(0, "Attr", GOOD)]).replace("<Zestaw>", '<Zestaw version = "2" note="a &lt; b" >'))
write("count-trailing-characters.dat", package([board(0, "T", GOOD)], count="1x"))
write("count-negative.dat", package([board(0, "T", GOOD)], count="-1"))
write("count-too-large.dat", package([board(0, "T", GOOD)], count="1000000"))
write("missing-row.dat", package([board(0, "M", GOOD)]).replace(f"<W7>{enc(GOOD[6])}</W7>", ""))
write("text-after-root.dat", package([board(0, "After", GOOD)], tail="trailing words"))
write("comment-after-empty-root.dat", "<a/><!--ab-->")
write("not-a-package.dat", "<html><body>hello</body></html>")
write("mixed-case-names.dat", package([board(0, "Case", GOOD)]).replace("<Zestaw>", "<ZESTAW>").replace("</Zestaw>", "</zestaw>")
      .replace("<Plan0>", "<PLAN0>").replace("</Plan0>", "</pLaN0>"))
write("mismatched-end-tag.dat", package([board(0, "Mismatch", GOOD)]).replace("</Plan0>", "</Plan9>"))
write("deep-nesting.dat", package([board(0, "Deep", GOOD)], inside="<d>" * 300 + "</d>" * 300))
write("one-byte.dat", "<")
write("empty.dat", "")
