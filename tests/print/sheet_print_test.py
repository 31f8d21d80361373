#!/usr/bin/env python3
"""The calculation sheet as a browser prints it: a batch sheet of several
cases (one rejected, one ending in a run error) and a design sheet, each
checked to be well-formed XML, then printed to PDF by headless Chromium and
read back with poppler: A4, every case on a page of its own, the checks,
verdicts, symbols and umlauts there, and no word past the right margin.

Before that, the example of every manual page (a case as the dialog takes
it, as a sheet) is run and checked to be well-formed.

    sheet_print_test.py PROGRAMS_DIR SOURCE_DIR
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.dom.minidom

A4 = (595.0, 842.0)  # points, as pdfinfo tells them rounded
RIGHT_MARGIN = 15 / 25.4 * 72  # the sheet's @page margin, 15 mm
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def sheet(programs, program, arguments, text):
    run = subprocess.run([os.path.join(programs, program)] + arguments, input=text.encode(),
                         capture_output=True, env=dict(os.environ, SOURCE_DATE_EPOCH="1797379200"), timeout=60)
    return run.stdout


def printed(html, directory, name):
    page = os.path.join(directory, name + ".html")
    pdf = os.path.join(directory, name + ".pdf")
    with open(page, "wb") as f:
        f.write(html)
    profile = tempfile.mkdtemp(dir=directory)
    subprocess.run(["chromium", "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                    "--disable-background-networking", "--disable-component-update", "--disable-sync",
                    "--user-data-dir=" + profile, "--print-to-pdf=" + pdf, "--no-pdf-header-footer",
                    "file://" + page], capture_output=True, timeout=120, check=True)
    return pdf


def pages_of(pdf):
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
    count = int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))
    size = re.search(r"^Page size:\s+([\d.]+) x ([\d.]+)", info, re.M)
    check(abs(float(size.group(1)) - A4[0]) < 2 and abs(float(size.group(2)) - A4[1]) < 2,
          f"{pdf}: not A4: {size.group(0)}")
    return [subprocess.run(["pdftotext", "-layout", "-f", str(n), "-l", str(n), pdf, "-"], capture_output=True,
                           text=True, check=True).stdout for n in range(1, count + 1)]


def words_past_margin(pdf):
    boxes = subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True, text=True, check=True).stdout
    return [m.group(2) for m in re.finditer(r'<word xMin="[\d.]+" yMin="[\d.]+" xMax="([\d.]+)"[^>]*>([^<]*)</word>',
                                            boxes) if float(m.group(1)) > A4[0] - RIGHT_MARGIN + 1]


def well_formed(name, html):
    try:
        xml.dom.minidom.parseString(html)
    except Exception as error:
        failures.append(f"{name}: not well-formed: {error}")


def page_examples(programs, source):
    pages = os.path.join(source, "man", "src")
    for page in sorted(p for p in os.listdir(pages) if p.endswith(".1.in")):
        with open(os.path.join(pages, page), encoding="utf-8") as f:
            line = re.search(r'^\.\\" @set CASELINE (.*)$', f.read(), re.M)
        if not line:
            continue
        program = page.split(".")[0]
        html = sheet(programs, program, ["--batch", "--format=rechenblatt"], line.group(1) + "\n")
        check(html.startswith(b"<!DOCTYPE html>") and b"<h3>Nachweise</h3>" in html,
              f"{program}: the page's example gives no computed sheet")
        well_formed(program, html)


def main():
    programs, source = sys.argv[1], sys.argv[2]
    page_examples(programs, source)
    batch = sheet(programs, "Colum2", ["--batch", "--format=rechenblatt", "--projekt", "Haus Müller"],
                  "pos;H;h;b;F\nPos. 1 Stütze Küche;3;20;10;50\nPos. 2;3;2;2;50\nPos. 3;3;20;0;50\n"
                  "Pos. 4 Stütze Flur;3,5;16;16;80\n")
    design = sheet(programs, "Joist1", ["--bemessen", "--format=rechenblatt", "--bearbeiter", "Jörg"],
                   "80;2;2;4\n62,5;1,5;2;5,5\n")
    well_formed("batch", batch)
    well_formed("design", design)
    if not shutil.which("chromium") or not shutil.which("pdftotext"):
        print("chromium or pdftotext missing: printing not checked", file=sys.stderr)
        return 77
    with tempfile.TemporaryDirectory() as directory:
        pages = pages_of(printed(batch, directory, "batch"))
        headings = ("Pos. 1 Stütze Küche", "Pos. 2", "Pos. 3", "Pos. 4 Stütze Flur")
        starts = [n for n, text in enumerate(pages) for line in text.splitlines() if line.strip() in headings]
        check(len(starts) == 4 and len(set(starts)) == 4, f"batch: cases not each on a page of their own: {starts}")
        whole = "\n".join(pages)
        for word in ("Knicknachweis SigmaD", "Auflagerpressung", "✔ erfüllt", "✘ nicht erfüllt", "maßgebend",
                     "σD", "ω", "λ", "η", "Stütze", "Größe", "Höhe", "aus der Tafel", "Abgelehnt",
                     "Laufzeitfehler 200", "Nachweis nach zulässigen Spannungen", "Haus Müller", "Colum2 – Seite"):
            check(word in whole, f"batch: „{word}“ missing in the PDF")
        check(not words_past_margin(os.path.join(directory, "batch.pdf")), "batch: words past the right margin")
        pages = pages_of(printed(design, directory, "design"))
        whole = "\n".join(pages)
        lines = [n for n, text in enumerate(pages) if "Bemessung, Zeile" in text]
        check(len(lines) == 2 and len(set(lines)) == 2, f"design: lines not each on a page of their own: {lines}")
        for word in ("Aufgabe", "Gewählt", "Leichtere Querschnitte", "✘ nicht erfüllt", "Durchbiegung f", "Jörg"):
            check(word in whole, f"design: „{word}“ missing in the PDF")
        check(not words_past_margin(os.path.join(directory, "design.pdf")), "design: words past the right margin")
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


sys.exit(main())
