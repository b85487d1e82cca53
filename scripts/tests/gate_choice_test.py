#!/usr/bin/env python3
"""What the compile-alone and static-analysis gates check, on a small
repository of their own: the sources a commit changed and those that name a
changed header, relative to the right commit, whatever the record holds, and
no more than their time allows."""
import os
import subprocess
import sys
import tempfile
import time
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import source_sums  # noqa: E402

FILES = {
    "platform/basic/detail.h": "#pragma once\n",
    "platform/basic/text.h": '#pragma once\n#include "platform/basic/detail.h"\n',
    "platform/basic/text.cpp": '#include "platform/basic/text.h"\n',
    "platform/forms/form.h": '#pragma once\n#include "platform/basic/text.h"\n',
    "platform/forms/form.cpp": '#include "platform/forms/form.h"\n',
    "main/menu.cpp": '#include "platform/forms/form.h"\n',
    "main/alone.cpp": "int x;\n",
}
SOURCES = sorted(p for p in FILES if p.endswith(".cpp"))


class GateChoice(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.old = source_sums.ROOT, os.environ.get("XDG_CACHE_HOME")
        source_sums.ROOT = self.root = os.path.join(self.dir.name, "clone")
        os.mkdir(self.root)
        # The machine's cache holds nothing a gate reads.
        os.environ["XDG_CACHE_HOME"] = os.path.join(self.dir.name, "cache")
        self.git("init", "-q", "-b", "main")
        for path, text in FILES.items():
            self.write(path, text)
        self.commit("start")
        self.lines = {p: (self.root, ["c++", p]) for p in SOURCES}

    def tearDown(self):
        source_sums.ROOT = self.old[0]
        if self.old[1] is None:
            os.environ.pop("XDG_CACHE_HOME", None)
        else:
            os.environ["XDG_CACHE_HOME"] = self.old[1]
        self.dir.cleanup()

    def git(self, *args):
        return subprocess.run(["git", "-C", self.root, "-c", "user.name=t", "-c",
                               "user.email=t@t", *args], check=True, capture_output=True,
                              text=True).stdout.strip()

    def write(self, path, text):
        os.makedirs(os.path.dirname(os.path.join(self.root, path)), exist_ok=True)
        with open(os.path.join(self.root, path), "w", encoding="utf-8") as f:
            f.write(text)

    def commit(self, message):
        self.git("add", "-A")
        self.git("commit", "-q", "-m", message)
        return self.git("rev-parse", "HEAD")

    def chosen(self, record=None, settings=()):
        current = {p: "now" for p in SOURCES}
        sums = os.path.join(self.root, "sums")
        source_sums.record(sums, "test", record or {})
        return sorted(source_sums.chosen([], self.lines, current, sums, "gate", settings)[0])

    def test_a_change_concerns_the_sources_that_name_it_first(self):
        cases = [
            (["main/alone.cpp"], ["main/alone.cpp"]),
            (["platform/forms/form.h"], ["main/menu.cpp", "platform/forms/form.cpp"]),
            # A header near the floor: through its own includer, not the
            # sources that reach it through others.
            (["platform/basic/text.h"], ["platform/basic/text.cpp"]),
            # Named by a header only: that header's includers stand in.
            (["platform/basic/detail.h"], ["platform/basic/text.cpp"]),
        ]
        for changed, expected in cases:
            with self.subTest(changed=changed):
                self.assertEqual(sorted(source_sums.affected(self.lines, set(changed))), expected)

    def test_the_base_is_the_fork_from_main_or_on_main_the_parent(self):
        fork = self.git("rev-parse", "HEAD")
        self.git("checkout", "-q", "-b", "work")
        self.write("main/alone.cpp", "int y;\n")
        self.commit("one")
        self.write("main/menu.cpp", '#include "platform/forms/form.h"\nint z;\n')
        self.commit("two")
        self.assertEqual(source_sums.base("gate")[0], fork)
        self.assertEqual(self.chosen(), ["main/alone.cpp", "main/menu.cpp"])
        # A source the record holds as it stands is spared, not chosen.
        self.assertEqual(self.chosen({"main/menu.cpp": "now"}), ["main/alone.cpp"])
        # On main itself (CI's fresh clone) the commit's parent.
        self.git("checkout", "-q", "main")
        self.git("merge", "-q", "--no-ff", "-m", "merge", "work")
        self.assertEqual(source_sums.base("gate")[0], self.git("rev-parse", "HEAD^1"))
        self.assertEqual(self.chosen(), ["main/alone.cpp", "main/menu.cpp"])

    def test_a_pass_noted_here_moves_the_base_on(self):
        self.git("checkout", "-q", "-b", "work")
        self.write("main/alone.cpp", "int y;\n")
        self.commit("one")
        source_sums.note_passed("gate")
        self.write("platform/forms/form.cpp", '#include "platform/forms/form.h"\nint w;\n')
        self.commit("two")
        self.assertEqual(self.chosen(), ["platform/forms/form.cpp"])
        # Uncommitted work counts, and a tree unlike its commit is no pass.
        self.write("main/menu.cpp", "int v;\n")
        source_sums.note_passed("gate")
        self.assertEqual(self.chosen(), ["main/menu.cpp", "platform/forms/form.cpp"])
        # A noted commit this history does not hold is passed over.
        with open(source_sums.passed_file("gate"), "w", encoding="utf-8") as f:
            f.write("0" * 40 + "\n")
        self.assertEqual(self.chosen(), ["main/alone.cpp", "main/menu.cpp",
                                         "platform/forms/form.cpp"])

    def test_a_new_source_not_yet_added_is_chosen_beside_a_committed_change(self):
        self.git("checkout", "-q", "-b", "work")
        self.write("main/alone.cpp", "int y;\n")
        self.commit("one")
        self.write("main/new.cpp", "int n;\n")
        self.lines["main/new.cpp"] = (self.root, ["c++", "main/new.cpp"])
        current = {p: "now" for p in self.lines}
        sums = os.path.join(self.root, "sums")
        source_sums.record(sums, "test", {})
        self.assertEqual(source_sums.chosen([], self.lines, current, sums, "gate")[0],
                         ["main/alone.cpp", "main/new.cpp"])

    def test_the_base_is_the_newer_of_a_noted_pass_and_the_fork(self):
        # A pass noted on main, then main moves on and a branch leaves it.
        noted = self.git("rev-parse", "HEAD")
        source_sums.note_passed("gate")
        self.write("main/menu.cpp", "int m;\n")
        fork = self.commit("main moves on")
        self.git("checkout", "-q", "-b", "work")
        self.write("main/alone.cpp", "int y;\n")
        self.commit("one")
        self.assertEqual(source_sums.base("gate"), (fork, "where the branch left main"))
        self.assertEqual(self.chosen(), ["main/alone.cpp"])
        # A pass on the branch is newer than the fork.
        source_sums.note_passed("gate")
        passed = self.git("rev-parse", "HEAD")
        self.write("platform/forms/form.cpp", '#include "platform/forms/form.h"\nint w;\n')
        self.commit("two")
        self.assertEqual(source_sums.base("gate"), (passed, "the commit it last passed on"))
        self.assertNotEqual(noted, passed)

    def test_a_pass_noted_in_another_clone_is_not_this_ones(self):
        self.git("checkout", "-q", "-b", "work")
        self.write("main/alone.cpp", "int y;\n")
        self.commit("one")
        other = os.path.join(self.dir.name, "other")
        subprocess.run(["git", "clone", "-q", "-b", "work", self.root, other], check=True)
        source_sums.note_passed("gate")
        self.assertEqual(self.chosen(), [])
        source_sums.ROOT = other
        subprocess.run(["git", "-C", other, "branch", "-q", "main", "origin/main"], check=True)
        self.assertEqual(source_sums.base("gate")[1], "where the branch left main")
        self.assertEqual(self.chosen(), ["main/alone.cpp"])
        self.assertEqual(sorted(os.listdir(self.dir.name)), ["clone", "other"])

    def test_a_run_by_change_starts_nothing_once_its_time_is_spent(self):
        work = source_sums.within(source_sums.budget([], 0.2), lambda item: item * 2)
        self.assertEqual(work(4), 8)
        time.sleep(0.3)
        self.assertIsNone(work(4))
        os.environ["GATE_SECONDS"] = "0"
        try:
            self.assertIsNone(source_sums.budget([], 100))
        finally:
            del os.environ["GATE_SECONDS"]
        for argv in (["--all"], ["--record"], ["main/alone.cpp"]):
            self.assertIsNone(source_sums.budget(argv, 100), argv)
        self.assertEqual(source_sums.budget(["--base", "HEAD"], 100), 100)
        # The sources the change touched come first.
        self.assertEqual(source_sums.first_changed(
            ["a.cpp", "b.cpp", "c.cpp", "d.cpp"], {"c.cpp", "b.cpp"})[:2], ["b.cpp", "c.cpp"])

    def test_a_changed_setting_concerns_every_source(self):
        self.git("checkout", "-q", "-b", "work")
        self.write(".clang-tidy", "Checks: '-*'\n")
        self.commit("checks")
        self.assertEqual(self.chosen(), [])
        self.assertEqual(self.chosen(settings=[".clang-tidy"]), SOURCES)


if __name__ == "__main__":
    unittest.main()
