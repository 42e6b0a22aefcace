#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Bookmarks shaped as people have them, made without any of the project's own code, for the
benchmarks to measure what users have and not only what the project's generators make: folders
of 5 to 200 links up to five levels deep, names in Cyrillic, Japanese and accented Latin beside
plain ones (some alike but for letter case, some with characters a file name cannot hold),
addresses of every length, and shortcut files with CR LF line ends in the several forms that
Internet Explorer, Edge and other programs wrote over the years.

    outsider_shapes.py favorites EMPTY_DIR LINKS [--seed N]
    outsider_shapes.py html FILE LINKS [--one-folder] [--seed N]

"favorites" fills a Favorites folder with shortcut files; "html" writes a browser's bookmark
file (the Netscape format every browser exports), its links in folders of the same shape or,
with --one-folder, all in one. Both print the number of folders and links made. The same seed
makes the same bytes.
"""
import argparse
import html
import os
import random
import sys

CYRILLIC = ["Новости", "Погода в Москве", "Рецепты бабушки", "Библиотека", "Журнал «Знание»",
            "Карты", "Фотографии", "Работа", "Учёба", "Ёлка и подарки", "Словарь"]
JAPANESE = ["ニュース", "天気予報", "東京の地図", "料理のレシピ", "図書館", "写真", "仕事",
            "旅行の計画", "辞書・用語集", "音楽"]
ACCENTED = ["Café de Flore", "Œuvres complètes", "Señor Müller", "Øresund Brücke", "Ça va être génial",
            "Zürich Hauptbahnhof", "Ærø færge", "Crème brûlée", "Ångström", "São Paulo"]
PLAIN = ["News", "Weather", "Recipes", "Library", "Maps", "Photos", "Work", "Travel", "Music",
         "Shopping", "Banking", "Kids' stuff", "TODO: read later", "C/C++ reference", "Q&A",
         "What's new?", "50% off *today*", "<Draft>", "a|b", "Tax \"2026\""]
WORDS = [PLAIN, PLAIN, ACCENTED, CYRILLIC, JAPANESE]
HOSTS = ["example.com", "example.org", "news.example.net", "www.example.co.jp", "xn--e1afmkfd.example",
         "shop.example.de", "wiki.example.org"]


def title(rng):
    words = rng.choice(WORDS)
    text = rng.choice(words)
    roll = rng.random()
    if roll < 0.35:
        text += " " + str(rng.randrange(1, 5000))
    elif roll < 0.45:
        text = text.upper()  # a name alike but for letter case: numbered apart where case is ignored
    elif roll < 0.5:
        text = " - ".join(rng.choice(words) for _ in range(rng.randrange(3, 7)))  # a long one
    return text


def address(rng, k):
    host = rng.choice(HOSTS)
    path = "/".join(rng.choice(["a", "articles", "2026", "item", "view", "p", "índice"])
                    for _ in range(rng.randrange(1, 6)))
    query = "" if rng.random() < 0.6 else "?id=%d&ref=%s" % (k, "x" * rng.randrange(1, 200))
    scheme = "https" if rng.random() < 0.8 else "http"
    return "%s://%s/%s/%d%s" % (scheme, host, path, k, query)


def shape(rng, links):
    """The folders as (depth, number of links), in the order a walk meets them."""
    folders, made = [], 0
    depth = 0
    while made < links:
        count = min(rng.randrange(5, 201), links - made)
        folders.append((depth, count))
        made += count
        # The next folder goes deeper, stays beside this one or climbs back, at most five deep.
        step = rng.choice([-2, -1, 0, 1, 1])
        depth = max(0, min(4, depth + step))
    return folders


# The forms shortcut files come in, each line ended by CR LF.
def shortcut_bytes(rng, url):
    form = rng.randrange(5)
    if form == 0:
        lines = ["[InternetShortcut]", "URL=" + url]
    elif form == 1:
        lines = ["[DEFAULT]", "BASEURL=" + url, "[InternetShortcut]", "URL=" + url]
    elif form == 2:
        lines = ["[{000214A0-0000-0000-C000-000000000046}]", "Prop3=19,2", "[InternetShortcut]",
                 "IDList=", "URL=" + url, "IconFile=" + url.split("/")[0] + "//favicon.ico", "IconIndex=1",
                 "HotKey=0"]
    elif form == 3:
        lines = ["[InternetShortcut]", "URL=" + url, "Modified=%020X" % rng.getrandbits(80), "IconIndex=0",
                 "IconFile=C:\\Windows\\System32\\url.dll"]
    else:
        lines = ["[InternetShortcut]", "URL=" + url, "[InternetShortcut.W]", "URL=" + url]
    return ("\r\n".join(lines) + "\r\n").encode("cp1252", errors="replace")


def file_name(text):
    for bad in '\\/:*?"<>|':
        text = text.replace(bad, "_")
    return text.strip(" .") or "_"


def favorites(folder, links, rng):
    stack = [folder]
    used = {}
    k = 0
    folders = shape(rng, links)
    for depth, count in folders:
        del stack[depth + 1:]
        parent = stack[-1]
        name = file_name(title(rng))
        path = os.path.join(parent, name)
        n = 2
        while path.lower() in used:
            path = os.path.join(parent, "%s (%d)" % (name, n))
            n += 1
        used[path.lower()] = True
        os.mkdir(path)
        stack.append(path)
        for _ in range(count):
            base = file_name(title(rng))
            candidate = os.path.join(path, base + ".url")
            n = 2
            while candidate.lower() in used:
                candidate = os.path.join(path, "%s (%d).url" % (base, n))
                n += 1
            used[candidate.lower()] = True
            with open(candidate, "wb") as out:
                out.write(shortcut_bytes(rng, address(rng, k)))
            k += 1
    return len(folders), k


def bookmark_html(path, links, one_folder, rng):
    out = ["<!DOCTYPE NETSCAPE-Bookmark-file-1>",
           '<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=UTF-8">',
           "<TITLE>Bookmarks</TITLE>", "<H1>Bookmarks</H1>", "<DL><p>"]
    folders = [(0, links)] if one_folder else shape(rng, links)
    open_depth = -1
    k = 0
    when = 1300000000
    for depth, count in folders:
        while open_depth >= depth:
            out.append("    " * (open_depth + 1) + "</DL><p>")
            open_depth -= 1
        indent = "    " * (depth + 1)
        out.append('%s<DT><H3 ADD_DATE="%d" LAST_MODIFIED="%d">%s</H3>' % (indent, when, when, html.escape(title(rng))))
        out.append(indent + "<DL><p>")
        open_depth = depth
        for _ in range(count):
            when += rng.randrange(1, 100000)
            out.append('%s    <DT><A HREF="%s" ADD_DATE="%d">%s</A>' %
                       (indent, html.escape(address(rng, k)), when, html.escape(title(rng))))
            k += 1
    while open_depth >= 0:
        out.append("    " * (open_depth + 1) + "</DL><p>")
        open_depth -= 1
    out.append("</DL><p>")
    with open(path, "w", encoding="utf-8", newline="\n") as file:
        file.write("\n".join(out) + "\n")
    return len(folders), k


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("what", choices=["favorites", "html"])
    parser.add_argument("path")
    parser.add_argument("links", type=int)
    parser.add_argument("--one-folder", action="store_true")
    parser.add_argument("--seed", type=int, default=26)
    options = parser.parse_args()
    rng = random.Random(options.seed)
    if options.what == "favorites":
        if os.listdir(options.path):
            sys.exit("outsider_shapes: %s is not empty" % options.path)
        folders, links = favorites(options.path, options.links, rng)
    else:
        folders, links = bookmark_html(options.path, options.links, options.one_folder, rng)
    print("%d folders, %d links" % (folders, links))


if __name__ == "__main__":
    main()
