"""What scripts/check_alone and scripts/check_tidy share: each source's
compile line from build/tools (scripts/build configures it without
batches), and a key of everything a check of the source reads (its text,
every repository header it includes, its compile line, the tool's version
and any settings the check names), kept in a record of the sources that
passed as they stood. A stale record costs time, never a missed fault."""
import hashlib
import json
import os
import re
import shlex
import subprocess

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
COMMANDS = os.path.join(ROOT, "build", "tools", "compile_commands.json")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def compile_lines():
    """{source: (directory, compiler and arguments without -c and -o)}."""
    with open(COMMANDS, encoding="utf-8") as f:
        entries = json.load(f)
    lines = {}
    for e in entries:
        path = os.path.relpath(e["file"], ROOT)
        if path.startswith("build") or not path.endswith(".cpp"):
            continue
        args = shlex.split(e["command"])
        if "-o" in args:
            i = args.index("-o")
            del args[i:i + 2]
        args = [a for a in args if a != "-c"]
        if os.path.basename(args[0]) == "ccache":
            args = args[1:]
        lines[path] = (e["directory"], args)
    return lines


def read(path):
    try:
        with open(os.path.join(ROOT, path), "rb") as f:
            return f.read()
    except OSError:
        return b""


def closure(path, cache):
    """The repository headers `path` includes, directly or through others
    (every #include, whatever #if it stands under: more is only safer)."""
    if path in cache:
        return cache[path]
    cache[path] = set()
    found = set()
    here = os.path.dirname(path)
    for target in INCLUDE.findall(read(path).decode("utf-8", "replace")):
        for candidate in (target, os.path.normpath(os.path.join(here, target))):
            if os.path.isfile(os.path.join(ROOT, candidate)):
                found.add(candidate)
                found |= closure(candidate, cache)
                break
    cache[path] = found
    return found


def keys(lines, tool, settings=b""):
    """{source: key} for `tool` (its --version names it) and `settings`."""
    version = subprocess.run([tool, "--version"], capture_output=True,
                             text=True).stdout.splitlines()[:1]
    cache = {}
    result = {}
    for path, (directory, args) in lines.items():
        h = hashlib.sha256()
        h.update("\n".join(version).encode())
        h.update(settings)
        h.update(" ".join(a.replace(ROOT, ".") for a in args[1:]).encode())
        for part in [path] + sorted(closure(path, cache)):
            h.update(b"\0" + part.encode() + b"\0" + read(part))
        result[path] = h.hexdigest()
    return result


def recorded(sums):
    found = {}
    if os.path.exists(sums):
        with open(sums, encoding="utf-8") as f:
            for line in f:
                if line.strip() and not line.startswith("#"):
                    path, key = line.split()
                    found[path] = key
    return found


def record(sums, title, clean):
    """Writes the record of the `clean` sources ({source: key})."""
    with open(sums, "w", encoding="utf-8") as f:
        f.write(f"# {title}\n")
        for path in sorted(clean):
            f.write(f"{path} {clean[path]}\n")


def chosen(argv, lines, current, sums, name):
    """The sources a run checks: --all, the FILEs named (also after
    --record), or those the record does not hold as they stand; None after
    a message for a FILE the build does not compile."""
    named = argv[1:] if argv[:1] == ["--record"] else argv
    if argv[:1] == ["--all"]:
        return sorted(lines)
    if named:
        picked = [os.path.relpath(os.path.abspath(a), ROOT) for a in named]
        unknown = [c for c in picked if c not in lines]
        if unknown:
            print(f"{name}: not a source of the build: {' '.join(unknown)}")
            return None
        return picked
    old = recorded(sums)
    return [p for p in sorted(lines) if old.get(p) != current[p]]
