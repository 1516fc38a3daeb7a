"""Line templates as the viewer reads them: a line built left to right at given columns,
and the writing of a template file (own name, line count, lines; CP932, CR LF) and of an
installed explanatory drawing (own name, its size record, its records, $E). Columns
are counted in CP932 bytes without page markup ($S, $U, $Z), as the viewer counts them;
every line must stay within the 102 columns of a sheet.
"""
import os
import re

OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
SHEET_COLUMNS = 102
KG = "(kN/m$U3$Z)"  # unit of the unit weights


def cols(text):
    """Columns of a template text: fields count their width, markup counts nothing."""
    text = re.sub(r"\{\d\d:(\d+)\}", lambda m: "#" * int(m.group(1)), text)
    text = re.sub(r"\{\d\d\}", "", text).replace("{_}", "")
    text = re.sub(r"\$[SUZ]", "", text)
    return len(text.encode("cp932"))


class Line:
    """A template line built left to right at given columns."""

    def __init__(self):
        self.text = ""
        self.open = False  # the last field has no width: nothing may follow it

    def at(self, column, text=""):
        if self.open:
            raise ValueError("text after a field without width: %r" % self.text)
        width = cols(self.text)
        if width > column:
            raise ValueError("column %d taken by %r" % (column, self.text))
        self.text += " " * (column - width) + text
        return self

    def right(self, end, text):
        """Text ending at column end (exclusive)."""
        return self.at(end - cols(text), text)

    def field(self, column, nn, width=None):
        self.at(column, "{%02d}" % nn if width is None else "{%02d:%d}" % (nn, width))
        self.open = width is None
        return self

    def value(self, end, nn, width):
        """A field whose formatted text has the given width, ending at column end."""
        return self.field(end - width, nn, width)

    def rule(self):
        self.text += "{_}"  # takes no column, so it may follow any field
        return self

    def __str__(self):
        return self.text


def line(*items):
    """items: (column, text) fixed text, or (end, nn, width) a right-aligned value."""
    l = Line()
    for it in items:
        if len(it) == 2:
            l.at(it[0], it[1])
        else:
            l.value(it[0], it[1], it[2])
    return l


def field_line(*items):
    """items: (column, text) fixed text, or (column, nn, width) a field starting there."""
    l = Line()
    for it in items:
        if len(it) == 2:
            l.at(it[0], it[1])
        else:
            l.field(it[0], it[1], it[2])
    return l


def write(name, lines):
    lines = [str(l) for l in lines]
    for l in lines:
        if cols(l) > SHEET_COLUMNS:
            raise ValueError("%s: line wider than a sheet: %r" % (name, l))
    data = "".join(l + "\r\n" for l in [name, str(len(lines))] + lines)
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data.encode("cp932"))


def write_drawing(name, lines, records):
    """An installed drawing beside a template of the given line count (100 units a line)."""
    data = "".join(r + "\r\n" for r in [name, "46  %d" % lines] + records + ["$E"])
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data.encode("cp932"))
