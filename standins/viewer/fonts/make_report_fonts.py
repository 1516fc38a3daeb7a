#!/usr/bin/env python3
"""Writes the viewer's report faces: copies of the fixed-pitch Japanese face of the system's
CJK fonts whose character map reaches each glyph through one character only.

The source faces map some glyphs from several characters (入 U+5165 and the radical ⼊
U+2F0A, ・ U+30FB and ‧ U+2027, the ideographic space and the em space, ...). A PDF writer
names a glyph of its text layer by the first character that reaches it, so text copied or
searched in a report came back as look-alikes. Every character of a report comes from a
CP932 text file, and no two CP932 characters share a glyph of the face: the copy keeps,
for each shared glyph, the CP932 characters only. The copy is renamed, as the face's
licence (SIL Open Font License 1.1) asks of a modified version, and the licence is written
beside it.

usage: make_report_fonts.py OUTPUT_FOLDER REGULAR_SOURCE BOLD_SOURCE LICENCE_SOURCE
(a source is FILE or FILE:INDEX of a collection; the face is taken by its family name)."""
import os
import sys

from fontTools.ttLib import TTCollection, TTFont

SOURCE_FAMILY = "Noto Sans Mono CJK JP"
FAMILY = "Quorvin Mono JP"
POSTSCRIPT = "QuorvinMonoJP"
STYLES = ("Regular", "Bold")
# The outlines and metrics are copied as they are: nothing is recomputed, and the same
# sources give the same bytes.
OPEN = {"recalcBBoxes": False, "recalcTimestamp": False}


def cp932_repertoire():
    chars = {c for c in range(0x20, 0x7F)}
    chars.update(ord(bytes([b]).decode("cp932")) for b in range(0xA1, 0xE0))
    for lead in list(range(0x81, 0xA0)) + list(range(0xE0, 0xFD)):
        for trail in list(range(0x40, 0x7F)) + list(range(0x80, 0xFD)):
            try:
                chars.add(ord(bytes([lead, trail]).decode("cp932")))
            except UnicodeDecodeError:
                pass
    return chars


def open_face(source):
    path, _, index = source.partition(":")
    if path.lower().endswith((".ttc", ".otc")):
        faces = TTCollection(path, lazy=True, **OPEN).fonts
        if index:
            faces = [faces[int(index)]]
    else:
        faces = [TTFont(path, lazy=True, **OPEN)]
    for face in faces:
        if face["name"].getDebugName(1) == SOURCE_FAMILY:
            return face
    sys.exit("make_report_fonts: no face '%s' in %s" % (SOURCE_FAMILY, source))


def drop_shared(face, keep):
    """Removes the characters outside keep from every glyph that a kept character reaches."""
    best = face.getBestCmap()
    kept_glyphs = {g for c, g in best.items() if c in keep}
    dropped = 0
    for table in face["cmap"].tables:
        if not table.isUnicode() or table.format == 14:
            continue
        for c in [c for c, g in table.cmap.items() if g in kept_glyphs and c not in keep]:
            del table.cmap[c]
            dropped += 1
    return dropped


def rename(face, style):
    full = FAMILY if style == "Regular" else "%s %s" % (FAMILY, style)
    ps = "%s-%s" % (POSTSCRIPT, style)
    version = face["name"].getDebugName(5) or ""
    names = {
        1: FAMILY,
        2: style,
        3: "%s;%s" % (ps, version),
        4: full,
        6: ps,
        10: "A copy of %s %s whose character map reaches each glyph through one "
            "character of CP932; renamed as its licence asks." % (SOURCE_FAMILY, style),
    }
    table = face["name"]
    table.names = [n for n in table.names if n.nameID not in names and n.nameID not in (16, 17)]
    for name_id, text in names.items():
        table.setName(text, name_id, 3, 1, 0x409)
        table.setName(text, name_id, 1, 0, 0)


def main(argv):
    if len(argv) != 5:
        sys.exit(__doc__)
    out, sources, licence = argv[1], argv[2:4], argv[4]
    os.makedirs(out, exist_ok=True)
    keep = cp932_repertoire()
    for style, source in zip(STYLES, sources):
        face = open_face(source)
        drop_shared(face, keep)
        rename(face, style)
        # The character map needed the glyph order, which decoded the outline table: write
        # that table from its source bytes rather than compile it again.
        face.tables.pop("CFF ", None)
        target = os.path.join(out, "%s-%s.otf" % (POSTSCRIPT, style))
        face.save(target + ".tmp")
        os.replace(target + ".tmp", target)
    with open(licence, encoding="utf-8") as f:
        text = f.read()
    with open(os.path.join(out, "%s-LICENCE.txt" % POSTSCRIPT), "w", encoding="utf-8") as f:
        f.write("%s (Regular, Bold) is a modified version of %s: its character map reaches\n"
                "each glyph through one character of CP932. It is distributed under the SIL\n"
                "Open Font License 1.1, as the original; the original's copyright and licence\n"
                "follow.\n\n" % (FAMILY, SOURCE_FAMILY))
        f.write(text)


if __name__ == "__main__":
    main(sys.argv)
