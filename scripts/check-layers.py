#!/usr/bin/env python3
"""Checks the includes of src/ against the folder table in src/layers.txt.

Every '#include "a/b/File.h"' of a file in folder F that names a header of another folder G of
src/ must have G among the folders F may include from (read transitively through the table).
Fails on a violation, on a folder of src/ the table does not list, and on a loop in the table.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SRC = os.path.join(ROOT, "src")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def read_table(path):
    table = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            if ":" not in line:
                sys.exit(f"{path}:{number}: expected 'folder: folders below it'")
            folder, below = line.split(":", 1)
            table[folder.strip()] = below.split()
    return table


def closure(table):
    """For each folder, every folder it may include from; exits on a loop."""
    done, result = set(), {}

    def visit(folder, path):
        if folder in path:
            loop = " -> ".join(path[path.index(folder):] + [folder])
            sys.exit(f"check-layers: the table in src/layers.txt has a loop: {loop}")
        if folder in done:
            return result[folder]
        reach = set()
        for below in table.get(folder, []):
            if below not in table:
                sys.exit(f"check-layers: src/layers.txt names '{below}', which it does not list")
            reach.add(below)
            reach |= visit(below, path + [folder])
        done.add(folder)
        result[folder] = reach
        return reach

    for folder in table:
        visit(folder, [])
    return result


def main():
    table = read_table(os.path.join(SRC, "layers.txt"))
    allowed = closure(table)
    folders = sorted(table, key=len, reverse=True)

    def folder_of(relative):
        for folder in folders:
            if relative == folder or relative.startswith(folder + "/"):
                return folder
        return None

    problems = []
    for dirpath, _, files in os.walk(SRC):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(dirpath, name)
            relative = os.path.relpath(path, SRC)
            here = folder_of(relative)
            if here is None:
                problems.append(f"src/{relative}: its folder is not listed in src/layers.txt")
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            for match in INCLUDE.finditer(text):
                target = match.group(1)
                if not os.path.exists(os.path.join(SRC, target)):
                    continue  # not one of ours (a library header, or a header beside the file)
                there = folder_of(target)
                if there is None or there == here or there in allowed[here]:
                    continue
                line = text.count("\n", 0, match.start()) + 1
                problems.append(f"src/{relative}:{line}: {here} may not include {target} ({there})")
    for problem in problems:
        print(problem)
    if problems:
        print(f"check-layers: {len(problems)} include(s) against src/layers.txt")
        return 1
    print("check-layers: every include follows src/layers.txt")
    return 0


if __name__ == "__main__":
    sys.exit(main())
