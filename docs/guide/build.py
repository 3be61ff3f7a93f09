#!/usr/bin/env python3
"""Builds the player's guide: plays its screenshots and turns its Markdown into HTML.

Usage: build.py --headless PROGRAM --scenarios DIR --out DIR

Each shots/*.script is played by kestra-headless once per language, in a
directory of its own holding the built-in scenarios. A line `shot NAME` takes
the picture <out>/<language>/shots/NAME.png; the lines `# expect LANGUAGE: TEXT`
before it name texts that must be on that screen, so a script that no longer
reaches its screen stops the build. Then <language>/*.md become
<out>/<language>/*.html, and every link and picture of the pages must resolve.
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


class Failure(Exception):
    pass


def play_shots(headless, scenarios, language, shots_dir):
    """Plays every script for one language, checking each shot's texts."""
    shots_dir.mkdir(parents=True, exist_ok=True)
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
                for text in texts:
                    if not any(text in row for row in screen):
                        raise Failure(f"{script.name} ({language}): shot {name} does not show "
                                      f"\"{text}\"; the script no longer reaches its screen")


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
        for language in LANGUAGES:
            play_shots(arguments.headless.resolve(), arguments.scenarios, language, out / language / "shots")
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
