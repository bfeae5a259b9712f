"""28 long multiplications (3 digits by 3 digits) in 4 rows of 7 on a landscape
page, then the same page worked out with every partial product, drawn with
reportlab in IPA Gothic as quorvel draws its pages.

    python3 worksheet.py OUT.pdf
"""
import random
import sys

from reportlab.lib.pagesizes import A4, landscape
from reportlab.lib.units import mm
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.pdfgen.canvas import Canvas

FONT = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"
COLUMNS, ROWS = 7, 4
DIGIT, LINE = 4.5 * mm, 6.5 * mm  # one written column, one written row
MARGIN = 12 * mm


def figure(c, right, top, a, b, worked):
    """One written multiplication; right is its ones column's right edge and
    top the first factor's baseline."""

    def number(text, row, shift=0):
        # Each digit in its own column, as pupils write them.
        for i, digit in enumerate(reversed(text)):
            c.drawCentredString(right - (i + shift + 0.5) * DIGIT, top - row * LINE, digit)

    def rule(row, width):
        y = top - (row - 0.8) * LINE  # between two rows of digits
        c.line(right - width * DIGIT, y, right, y)

    number(str(a), 0)
    number(str(b), 1)
    c.drawCentredString(right - 4.5 * DIGIT, top - LINE, "×")
    rule(2, 7)
    if not worked:
        return
    # Partial products, one for each digit of b from the ones up; a zero
    # digit's is written out as zeros in full, as in xlop's figures.
    for k, digit in enumerate(reversed(str(b))):
        number(str(a * int(digit)) if digit != "0" else "0" * len(str(a)), 2 + k, k)
    rule(5, 7)
    number(str(a * b), 5)


def sheet(c, heading, problems, worked):
    width, height = landscape(A4)
    c.setFont("IPAGothic", 18)
    c.drawString(MARGIN, height - MARGIN - 6 * mm, heading)
    c.setFont("IPAGothic", 14)
    cell_w = (width - 2 * MARGIN) / COLUMNS
    cell_h = (height - 2 * MARGIN - 16 * mm) / ROWS
    for n, (a, b) in enumerate(problems):
        row, column = divmod(n, COLUMNS)
        figure(c, MARGIN + (column + 0.85) * cell_w,
               height - MARGIN - 16 * mm - row * cell_h - LINE, a, b, worked)
    c.showPage()


def main():
    pdfmetrics.registerFont(TTFont("IPAGothic", FONT))
    rng = random.Random(2024)  # the same sheet every run
    problems = [(rng.randint(100, 999), rng.randint(100, 999)) for _ in range(COLUMNS * ROWS)]
    c = Canvas(sys.argv[1], pagesize=landscape(A4))
    sheet(c, "かけ算の筆算", problems, worked=False)
    sheet(c, "こたえ", problems, worked=True)
    c.save()


if __name__ == "__main__":
    main()
