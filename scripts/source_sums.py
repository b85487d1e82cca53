"""What scripts/check_alone and scripts/check_tidy share: each source's
compile line from build/tools (scripts/build configures it without
batches); which sources a run checks, from what git says changed since the
commit the check last passed on or the branch left main; and a key of
everything a check of the source reads (its text, every repository header
it includes, its compile line, the tool's version and any settings the
check names), kept in a record of the sources that passed as they stood.
The record only spares a source already checked as it stands: what a run
costs follows what changed, whatever the record holds."""
import hashlib
import json
import os
import re
import shlex
import subprocess
import time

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
    for named in direct_includes(path):
        found |= {named} | closure(named, cache)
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


def git(*args):
    """git's output in the repository, None when it fails."""
    result = subprocess.run(["git", "-C", ROOT] + list(args), capture_output=True, text=True)
    return result.stdout.strip() if result.returncode == 0 else None


def passed_file(name):
    """Where `name` notes the commit it last passed on: in this clone's own
    git folder (a work tree's own), so a fresh clone starts with none and
    no other clone's pass vouches for its commits."""
    path = git("rev-parse", "--git-path", os.path.join("quorvex", name + ".passed"))
    return os.path.join(ROOT, path) if path else None


def base(name, given=None):
    """(commit, why) to compare with: `given`, else the newest of the commit
    this check last passed on and where the branch left main, else the
    commit's first parent (CI on main itself); (None, why) with no history."""
    if given:
        commit = git("rev-parse", "--verify", "--quiet", given + "^{commit}")
        return commit, given
    head = git("rev-parse", "--verify", "--quiet", "HEAD")
    if not head:
        return None, "no commit"
    candidates = []
    try:
        with open(passed_file(name) or "", encoding="utf-8") as f:
            passed = f.read().strip()
        if passed and git("merge-base", "--is-ancestor", passed, head) is not None:
            candidates.append((passed, "the commit it last passed on"))
    except OSError:
        pass
    for ref in ("refs/remotes/origin/main", "refs/heads/main"):
        if git("rev-parse", "--verify", "--quiet", ref):
            fork = git("merge-base", head, ref)
            if fork and fork != head:
                candidates.append((fork, "where the branch left main"))
            break
    newest = None
    for commit, why in candidates:
        if newest is None or git("merge-base", "--is-ancestor", newest[0], commit) is not None:
            newest = (commit, why)
    if newest:
        return newest
    parent = git("rev-parse", "--verify", "--quiet", "HEAD^1")
    return (parent, "the commit's parent") if parent else (None, "no parent commit")


def changed_since(commit):
    """The repository files that differ from `commit` in the working tree,
    uncommitted and new files included."""
    listed = git("diff", "--name-only", "--no-renames", commit, "--") or ""
    new = git("ls-files", "--others", "--exclude-standard") or ""
    return {p for p in (listed + "\n" + new).splitlines()
            if p and os.path.isfile(os.path.join(ROOT, p))}


def direct_includes(path):
    """The repository files `path` names in its #include lines."""
    found = set()
    here = os.path.dirname(path)
    for target in INCLUDE.findall(read(path).decode("utf-8", "replace")):
        for candidate in (target, os.path.normpath(os.path.join(here, target))):
            if os.path.isfile(os.path.join(ROOT, candidate)):
                found.add(candidate)
                break
    return found


def affected(lines, changed):
    """The sources of `lines` a change to the files `changed` concerns: the
    changed sources and those that include a changed header. A header only
    other headers include stands for them in turn, up to the nearest sources
    that include it through them: each changed header is compiled and
    analysed through the sources that name it first, not through every
    source that reaches it (a header near the floor is in nearly all)."""
    headers = {p for p in changed if p.endswith((".h", ".hpp"))}
    includes = {p: direct_includes(p) for p in lines}
    picked = {p for p in lines if p in changed}
    seen = set()
    while headers:
        seen |= headers
        users = {p for p, named in includes.items() if named & headers}
        picked |= users
        reached = {h for h in headers if any(h in includes[u] for u in users)}
        # Headers no source names: the headers that name them stand in.
        rest = headers - reached
        headers = set()
        if rest:
            for path in repository_headers():
                if path not in seen and direct_includes(path) & rest:
                    headers.add(path)
    return picked


def repository_headers():
    found = []
    for top in ("platform", "pdf", "suite", "main", "heavyglass", "apps", "fuzz"):
        for folder, _, files in os.walk(os.path.join(ROOT, top)):
            found += [os.path.relpath(os.path.join(folder, f), ROOT)
                      for f in files if f.endswith((".h", ".hpp"))]
    return found


def note_passed(name):
    """Notes HEAD as a commit `name` passed on, when the tree is HEAD's."""
    head = git("rev-parse", "--verify", "--quiet", "HEAD")
    if not head or git("status", "--porcelain", "--untracked-files=no") != "":
        return
    path = passed_file(name)
    if not path:
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(head + "\n")


def whole_run(argv):
    """True when the command line checks every source a change concerns,
    not only the FILEs it names: a pass then vouches for the commit."""
    rest = argv[1:] if argv[:1] == ["--record"] else argv
    return not rest or rest[:1] in (["--all"], ["--base"])


USAGE = """  {0}               the sources changed since the commit it last
                           passed on or where the branch left main (else
                           the commit's parent), and those that include a
                           changed header
  {0} --base REV     the same, changed since REV
  {0} --all          every source (the full pass, for a developer)
  {0} --record       every source the record does not hold as it stands,
                           then records what passed (commit the file with them)
  {0} [--record] FILE...   those sources"""


def chosen(argv, lines, current, sums, name, settings=()):
    """(sources a run checks, what they are) for the command line: --all,
    the FILEs named (also after --record), the sources the record does not
    hold as they stand (--record), or what changed since the base (default,
    --base REV); None after a message for a FILE the build does not compile
    or a base git does not know. A change to a file of `settings` concerns
    every source. The record spares a chosen source checked as it stands."""
    old = recorded(sums)
    if argv[:1] == ["--all"]:
        return sorted(lines), "every source"
    if argv[:1] == ["--record"] and len(argv) == 1:
        return [p for p in sorted(lines) if old.get(p) != current[p]], "not recorded as they stand"
    named = argv[1:] if argv[:1] == ["--record"] else argv
    given = None
    if named[:1] == ["--base"]:
        if len(named) != 2:
            print(f"{name}: --base takes one commit")
            return None
        given, named = named[1], []
    if named:
        picked = [os.path.relpath(os.path.abspath(a), ROOT) for a in named]
        unknown = [c for c in picked if c not in lines]
        if unknown:
            print(f"{name}: not a source of the build: {' '.join(unknown)}")
            return None
        return picked, "named"
    commit, why = base(name, given)
    if given and not commit:
        print(f"{name}: git knows no commit {given}")
        return None
    if not commit:
        return [p for p in sorted(lines) if old.get(p) != current[p]], f"every source ({why})"
    changed = changed_since(commit)
    picked = sorted(lines) if changed & set(settings) else sorted(affected(lines, changed))
    fresh = first_changed([p for p in picked if old.get(p) != current[p]], changed)
    return fresh, (f"changed since {commit[:10]} ({why}): {len(picked)}, "
                   f"{len(picked) - len(fresh)} of them recorded as they stand")


def first_changed(sources, changed):
    """`sources` in the order a bounded run checks them: those the change
    touched themselves, then the rest in an order of the commit's own, so
    that the runs of successive commits check different shares of them."""
    head = git("rev-parse", "--verify", "--quiet", "HEAD") or ""
    mixed = sorted((p for p in sources if p not in changed),
                   key=lambda p: hashlib.sha256((head + p).encode()).hexdigest())
    return sorted(p for p in sources if p in changed) + mixed


def jobs():
    """JOBS, else the processors this process may run on (a run pinned to
    two of them gets two, whatever the machine has)."""
    return int(os.environ.get("JOBS") or len(os.sched_getaffinity(0)))


def budget(argv, seconds):
    """The wall seconds a run may spend starting checks: GATE_SECONDS, else
    `seconds`, for a run that chooses by change (a merge-sized change or a
    changed setting would cost CI a quarter of an hour and more); None, no
    bound, for --all, --record and named FILEs, and for GATE_SECONDS=0."""
    if argv and argv[0] != "--base":
        return None
    seconds = float(os.environ.get("GATE_SECONDS") or seconds)
    return seconds if seconds > 0 else None


def within(seconds, work):
    """`work`, made to do nothing and give None for an item it would start
    once `seconds` have passed from now (None: no bound). A check already
    started ends; an item left is for a run with --all."""
    if seconds is None:
        return work
    end = time.monotonic() + seconds
    return lambda item: work(item) if time.monotonic() < end else None
