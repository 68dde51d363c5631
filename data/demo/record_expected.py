#!/usr/bin/env python3
"""Records the expected texts of the demo's Word, Excel and PowerPoint rule lines.

Usage: record_expected.py EXAM_BANK [--check] [QUESTION ...]

EXAM_BANK is the built tool (build/tools/exam-bank/exam-bank). For every office
question of demo.json (or the ones named), the task document and the model
answer answers/<st_no>.fodt|fods|fodp are turned into .doc/.xls/.ppt by
`exam-bank convert`, as `exam-bank demo` does, and graded with `exam-bank grade`:

1. the rule lines, their Expected emptied, are graded on the model answer, and
   the Actual each line gets becomes its Expected;
2. graded again on the model answer, every line must pass (Result -1);
3. graded on the untouched task document, every line must fail.

Without --check the recorded texts are written into demo.json; with --check
nothing is written and the run fails when a recorded text differs. A line whose
value cannot be read on either document is an error, as is a recorded text that
holds the line's separator.
"""

import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
DEMO = os.path.join(HERE, "demo.json")
SECTIONS = {"E": "doc", "F": "xls", "G": "ppt"}
SOURCE_EXT = {"doc": ".fodt", "xls": ".fods", "ppt": ".fodp"}
# Put into Actual before grading: a line that still holds it was not read.
UNREAD = "<unread>"


def fail(message):
    sys.exit("record_expected: " + message)


def separator(st_no):
    return "~" if st_no[0] == "F" else ","


def split_rule(line, sep):
    fields = line.split(sep)
    if len(fields) < 8:
        fail("not a rule line: " + line)
    return fields[:7]


def join_rule(fields, sep):
    return "".join(f + sep for f in fields)


def lines_of(value):
    return value if isinstance(value, list) else value.replace("\r\n", "\n").split("\n")


class Tool:
    def __init__(self, program, scratch):
        self.program = program
        self.scratch = scratch
        self.config = os.path.join(scratch, "empty.ini")
        open(self.config, "w").close()
        # An office of this run's own, on a pipe and profile nobody else uses.
        self.settings = ["--config", self.config,
                         "--OfficePipe", "demo-record-%d" % os.getpid(),
                         "--OfficeProfile", os.path.join(scratch, "office-profile")]

    def run(self, args):
        done = subprocess.run([self.program] + self.settings + args, capture_output=True,
                              encoding="utf-8")
        if done.returncode != 0:
            fail("exam-bank %s failed:\n%s" % (" ".join(args), done.stderr))
        return done.stdout

    def convert(self, folder, sources):
        self.run(["convert", folder] + sources)

    def grade(self, letter, document, lines, name):
        rules = os.path.join(self.scratch, name + ".rules")
        with open(rules, "w", encoding="utf-8") as out:
            out.write("\n".join(lines) + "\n")
        return self.run(["grade", letter, document, rules]).splitlines()


def main(argv):
    if len(argv) < 2 or argv[1].startswith("-"):
        fail("usage: record_expected.py EXAM_BANK [--check] [QUESTION ...]")
    program = os.path.abspath(argv[1])
    check = "--check" in argv[2:]
    only = [a for a in argv[2:] if not a.startswith("--")]

    with open(DEMO, encoding="utf-8") as f:
        demo = json.load(f)
    files = {f["Guid"]: f for f in demo.get("files", [])}
    questions = [q for q in demo["questions"]
                 if q["st_no"][0] in SECTIONS and (not only or q["st_no"] in only)]
    if not questions:
        fail("no office question to record")

    with tempfile.TemporaryDirectory(prefix="demo-record-") as scratch:
        tool = Tool(program, scratch)
        tasks, answers = {}, {}
        for q in questions:
            no = q["st_no"]
            guids = [int(l.split(",")[1]) for l in lines_of(q["st_hj"]) if l.startswith("file,")]
            if len(guids) != 1 or guids[0] not in files:
                fail(no + ": st_hj must name one attached file of demo.json")
            tasks[no] = os.path.join(HERE, files[guids[0]]["file"])
            answers[no] = os.path.join(HERE, "answers", no + SOURCE_EXT[SECTIONS[no[0]]])
            if not os.path.isfile(answers[no]):
                fail(no + ": no model answer " + answers[no])
        task_dir = os.path.join(scratch, "tasks")
        answer_dir = os.path.join(scratch, "answers")
        tool.convert(task_dir, sorted(set(tasks.values())))
        tool.convert(answer_dir, list(answers.values()))

        def made(folder, source, no):
            return os.path.join(folder, os.path.splitext(os.path.basename(source))[0] + "." +
                                SECTIONS[no[0]])

        changed = False
        for q in questions:
            no, sep = q["st_no"], separator(q["st_no"])
            rules = [split_rule(l, sep) for l in lines_of(q["st_da1"])]
            answer = made(answer_dir, answers[no], no)
            task = made(task_dir, tasks[no], no)

            blank = [join_rule([r[0], r[1], "", r[3], r[4], UNREAD, "0"], sep) for r in rules]
            graded = [split_rule(l, sep) for l in tool.grade(no[0], answer, blank, no + "-record")]
            recorded = []
            for rule, g in zip(rules, graded):
                actual = g[5]
                if actual == UNREAD:
                    fail("%s: line %s,%s could not be read on the model answer" % (no, rule[0], rule[1]))
                if sep in actual or "\r" in actual or "\n" in actual:
                    fail("%s: line %s,%s reads %r, which holds the separator or a line break"
                         % (no, rule[0], rule[1], actual))
                recorded.append(join_rule([rule[0], rule[1], actual, rule[3], rule[4], "", "0"], sep))

            on_answer = [split_rule(l, sep) for l in tool.grade(no[0], answer, recorded, no + "-answer")]
            on_task = [split_rule(l, sep) for l in
                       tool.grade(no[0], task, [join_rule(split_rule(l, sep)[:5] + [UNREAD, "0"], sep)
                                                for l in recorded], no + "-task")]
            print(no)
            for a, t in zip(on_answer, on_task):
                if a[6] != "-1":
                    fail("%s: line %s,%s fails on the model answer (reads %r)" % (no, a[0], a[1], a[5]))
                if t[5] == UNREAD:
                    fail("%s: line %s,%s could not be read on the task document" % (no, t[0], t[1]))
                if t[6] == "-1":
                    fail("%s: line %s,%s already passes on the untouched task document" % (no, t[0], t[1]))
                print("  %-4s %-9s expected %-18s untouched %s" % (a[0], a[1], a[2], t[5]))

            if recorded != lines_of(q["st_da1"]):
                changed = True
                if check:
                    for old, new in zip(lines_of(q["st_da1"]), recorded):
                        if old != new:
                            print("  recorded: %s\n  now:      %s" % (old, new))
                q["st_da1"] = recorded

    if check:
        if changed:
            fail("demo.json holds expected texts that differ from the model answers")
        print("demo.json agrees with the model answers")
    elif changed:
        with open(DEMO, "w", encoding="utf-8") as f:
            f.write(json.dumps(demo, ensure_ascii=False, indent=2) + "\n")
        print("demo.json updated")
    else:
        print("demo.json already up to date")


if __name__ == "__main__":
    main(sys.argv)
