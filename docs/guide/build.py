#!/usr/bin/env python3
"""Builds the player's guide: plays its screenshots and turns its Markdown into HTML.

Usage: build.py --headless PROGRAM --scenarios DIR --out DIR

Each shots/*.script is played by kestra-headless once per language, in a
directory of its own holding the built-in scenarios. A line `shot NAME` takes
the picture <out>/<language>/shots/NAME.png; the lines `# expect LANGUAGE: TEXT`
before it name texts that must be on that screen, so a script that no longer
reaches its screen stops the build. Every label the pages quote must be a text
of its edition, on a pictured screen or in src/text/'s table. Then
<language>/*.md become <out>/<language>/*.html, and every link and picture of
the pages must resolve.
Exit status 0, or 1 with a message naming what failed.
"""
import argparse
import html.parser
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

import markdown
import markdown.extensions.toc

SOURCE = pathlib.Path(__file__).resolve().parent
# The options kestra-headless plays each guide's pictures with.
LANGUAGES = {"en": ["--language", "en"], "ja": ["--language", "ja"]}
NAMES = {"en": "English", "ja": "日本語"}
TITLES = {"en": "KESTRA player's guide", "ja": "KESTRA プレイヤーズガイド"}
PAGES = {
    "en": [("index", "Playing"), ("battles", "The eight battles"), ("tools", "Records and the laboratory")],
    "ja": [("index", "遊び方"), ("battles", "八つの海戦"), ("tools", "記録と実験室")],
}
SEED = 1
# A watchdog only: a script runs in well under a second.
PLAY_TIMEOUT_SECONDS = 120
EXPECT = re.compile(r"#\s*expect\s+(\w+):\s?(.*)$")
TABLES = {"en": "english", "ja": "japanese"}
TABLE_ENTRY = re.compile(r'\{Id::\w+,\s*"((?:[^"\\]|\\.)*)"\}')
JAPANESE = r"[\u3040-\u30ff\u3400-\u9fff\uff01-\uff5e]"
# The English pages quote a label and give the Japanese one beside it: "Ahead" (前進).
ENGLISH_LABEL = re.compile(r'"([^"\n]+)" \((?=[^)]*' + JAPANESE + r')([^)\n]+)\)')
# The Japanese pages quote a label in 「」.
JAPANESE_LABEL = re.compile(r"「([^」\n]+)」")
# A line end inside a Japanese paragraph: after a Japanese character, before
# anything that does not start a block of its own.
JAPANESE_LINE_END = re.compile(r"(?<=[\u3000-\u30ff\u3400-\u9fff\uff00-\uffef])\n[ \t]*"
                               r"(?![ \t\n]|[-|#>*+]|!\[|\d+\.\s|```)")
# The headings of the Japanese pages' tables whose first column is the game's labels.
JAPANESE_LABEL_COLUMNS = {"ボタン", "列", "値", "メッセージ"}


class Failure(Exception):
    pass


def play_shots(headless, scenarios, language, shots_dir):
    """Plays every script for one language, checking each shot's texts; returns the shots' text rows."""
    shots_dir.mkdir(parents=True, exist_ok=True)
    rows = []
    for script in sorted((SOURCE / "shots").glob("*.script")):
        with tempfile.TemporaryDirectory(prefix="kestra-guide-") as work:
            work = pathlib.Path(work)
            for scenario in scenarios.glob("?-KESTRA.DAT"):
                shutil.copy(scenario, work / scenario.name)
            lines, checks, expected = [], [], []
            for line in script.read_text(encoding="utf-8").splitlines():
                found = EXPECT.match(line.strip())
                if found:
                    if found.group(1) == language:
                        expected.append(found.group(2))
                elif line.startswith("shot "):
                    name = line[5:].strip()
                    lines += [f"text {work / (name + '.txt')}", f"shot {shots_dir / (name + '.png')}"]
                    checks.append((name, expected))
                    expected = []
                    continue
                lines.append(line)
            played = work / "played.script"
            played.write_text("\n".join(lines) + "\n", encoding="utf-8")
            command = [str(headless), "--dir", str(work), "--seed", str(SEED), *LANGUAGES[language], str(played)]
            try:
                result = subprocess.run(command, cwd=work, capture_output=True, text=True,
                                        timeout=PLAY_TIMEOUT_SECONDS)
            except subprocess.TimeoutExpired:
                raise Failure(f"{script.name} ({language}): kestra-headless did not finish")
            if result.returncode != 0:
                raise Failure(f"{script.name} ({language}): kestra-headless exit status "
                              f"{result.returncode}: {result.stderr.strip()}")
            for name, texts in checks:
                screen = (work / (name + ".txt")).read_text(encoding="utf-8").splitlines()
                rows += screen
                for text in texts:
                    if not any(text in row for row in screen):
                        raise Failure(f"{script.name} ({language}): shot {name} does not show "
                                      f"\"{text}\"; the script no longer reaches its screen")
    return rows


def blanks_as_one(text):
    return re.sub(r"[ \u3000]+", " ", text).strip()


def table_texts(language):
    """Every text of the language's table, as the game's source lists them."""
    source = (SOURCE.parent.parent / "src" / "text" / f"{TABLES[language]}.cpp").read_text(encoding="utf-8")
    return [blanks_as_one(text) for text in TABLE_ENTRY.findall(source)]


def label_table_rows(page, is_label_table):
    """The cells of every row of the page's tables whose heading row is_label_table accepts."""
    in_label_table = False
    for line in page.splitlines():
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if not line.startswith("|"):
            in_label_table = False
        elif is_label_table(cells):
            in_label_table = True
        elif in_label_table and not set(cells[0]) <= set("-"):
            yield cells


def label_pairs(page):
    """The English pages' labels with the Japanese ones beside them: quoted, "Ahead" (前進), and in the
    tables whose second column is the Japanese edition's."""
    rows = label_table_rows(page, lambda heading: heading[1:2] == ["Japanese edition"])
    return ENGLISH_LABEL.findall(page) + [(cells[0], cells[1]) for cells in rows]


def japanese_labels(page):
    """The Japanese pages' labels: quoted, 「前進」, and the first column of the tables of labels."""
    rows = label_table_rows(page, lambda heading: heading[0] in JAPANESE_LABEL_COLUMNS)
    return JAPANESE_LABEL.findall(page) + [cells[0] for cells in rows]


def check_labels(pages_language, labels_of, language, rows):
    """Every label the pages quote is a text of the edition: on a pictured screen or in its table."""
    known = [blanks_as_one(row) for row in rows] + table_texts(language)
    for page, _ in PAGES[pages_language]:
        source = (SOURCE / pages_language / f"{page}.md").read_text(encoding="utf-8")
        # A label of several lines is quoted with " / " between them.
        for label in (line for quoted in labels_of(source) for line in quoted.split(" / ")):
            if not any(blanks_as_one(label) in text for text in known):
                raise Failure(f"{pages_language}/{page}.md: \"{label}\" is no text of the "
                              f"{NAMES[language]} edition")


def page_html(language, page, body, title):
    other = "ja" if language == "en" else "en"
    nav = " · ".join(f'<a href="{name}.html">{label}</a>' for name, label in PAGES[language])
    return f"""<!DOCTYPE html>
<html lang="{language}">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{title} — {TITLES[language]}</title>
<link rel="stylesheet" href="../guide.css">
</head>
<body>
<nav>{nav} · <a href="../{other}/{page}.html" lang="{other}">{NAMES[other]}</a></nav>
<main>
{body}
</main>
</body>
</html>
"""


def convert_pages(language, out):
    for page, _ in PAGES[language]:
        source = (SOURCE / language / f"{page}.md").read_text(encoding="utf-8")
        if language == "ja":
            # A browser shows a line end as a blank, which Japanese text has not between its words.
            source = JAPANESE_LINE_END.sub("", source)
        converter = markdown.Markdown(
            extensions=["tables", "toc", "attr_list", "fenced_code"],
            extension_configs={"toc": {"slugify": markdown.extensions.toc.slugify_unicode}})
        body = converter.convert(source)
        # Links between the sources name the .md files; the built pages are .html.
        body = re.sub(r'href="([\w-]+)\.md(#[^"]*)?"', r'href="\1.html\2"', body)
        title = re.sub(r"<[^>]+>", "", re.search(r"<h1[^>]*>(.*?)</h1>", body).group(1))
        (out / language / f"{page}.html").write_text(page_html(language, page, body, title), encoding="utf-8")


def write_front_page(out):
    links = "\n".join(f'<li><a href="{language}/index.html" lang="{language}">{TITLES[language]}</a></li>'
                      for language in LANGUAGES)
    (out / "index.html").write_text(f"""<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{TITLES['en']}</title>
<link rel="stylesheet" href="guide.css">
</head>
<body>
<main>
<h1>ＫＥＳＴＲＡ</h1>
<ul>
{links}
</ul>
</main>
</body>
</html>
""", encoding="utf-8")


class Targets(html.parser.HTMLParser):
    """The ids a page defines and the links and pictures it names."""

    def __init__(self):
        super().__init__()
        self.ids, self.references = set(), []

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if "id" in attrs:
            self.ids.add(attrs["id"])
        for key in ("href", "src"):
            if key in attrs:
                self.references.append(attrs[key])


def check_links(out):
    pages = {}
    for file in out.rglob("*.html"):
        parser = Targets()
        parser.feed(file.read_text(encoding="utf-8"))
        pages[file.resolve()] = parser
    for file, parser in pages.items():
        for reference in parser.references:
            if re.match(r"[a-z]+:", reference):
                continue
            path, _, anchor = reference.partition("#")
            target = (file.parent / path).resolve() if path else file
            if not target.is_file():
                raise Failure(f"{file.relative_to(out.resolve())}: {reference} names no file")
            if anchor and anchor not in pages[target].ids:
                raise Failure(f"{file.relative_to(out.resolve())}: {reference} names no heading")


def main():
    parser = argparse.ArgumentParser(description="Builds the player's guide.")
    parser.add_argument("--headless", required=True, type=pathlib.Path)
    parser.add_argument("--scenarios", required=True, type=pathlib.Path)
    parser.add_argument("--out", required=True, type=pathlib.Path)
    arguments = parser.parse_args()
    out = arguments.out
    if out.exists():
        shutil.rmtree(out)
    try:
        screens = {language: play_shots(arguments.headless.resolve(), arguments.scenarios, language,
                                        out / language / "shots") for language in LANGUAGES}
        english_labels = label_pairs
        check_labels("en", lambda page: [english for english, _ in english_labels(page)], "en", screens["en"])
        # The Japanese label may be followed by a note: (命中値, 2 to 12).
        check_labels("en", lambda page: [re.split(r"[,;] ", japanese)[0] for _, japanese in english_labels(page)],
                     "ja", screens["ja"])
        check_labels("ja", japanese_labels, "ja", screens["ja"])
        for language in LANGUAGES:
            convert_pages(language, out)
        shutil.copy(SOURCE / "guide.css", out / "guide.css")
        write_front_page(out)
        check_links(out)
    except Failure as failure:
        print(f"guide: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
