"""The program gives the same on a database on a server as on a file."""

import contextlib
import os
import random
import sqlite3
import subprocess
import time
import unittest
from pathlib import Path

from console import ConsoleTest, call, command

SERVER = os.environ.get("AUTONOTIFY_TEST_DATABASE")


@unittest.skipUnless(SERVER, "AUTONOTIFY_TEST_DATABASE names no server")
class PostgresTest(ConsoleTest):
    """Each test has firm.db and a schema of the same content."""

    number = 0

    def setUp(self):
        super().setUp()
        PostgresTest.number += 1
        self.schema = f"console_{os.getpid()}_{self.number}"
        joint = "&" if "?" in SERVER else "?"
        self.url = f"{SERVER}{joint}options=-csearch_path%3D{self.schema}"
        self.psql(f"CREATE SCHEMA {self.schema}")
        self.addCleanup(self.psql, f"DROP SCHEMA {self.schema} CASCADE")

    def run_psql(self, url, statement):
        return subprocess.run(["psql", "-Xq", "-v", "ON_ERROR_STOP=1", url, "-c", statement],
                              capture_output=True, text=True, timeout=60)

    def psql(self, statement):
        done = self.run_psql(SERVER, statement)
        self.assertEqual(0, done.returncode, done.stderr)

    def on_server(self, *arguments):
        return call(self.folder, "--outbox", self.outbox(), *arguments, database=self.url)

    def outbox(self):
        folder = Path(self.folder, "server.outbox")
        folder.mkdir(exist_ok=True)
        return folder

    def make(self):
        made = self.on_server("init", "--demo", *self.demo)
        self.assertEqual(("", 0), (made.err, made.code))

    def compare(self, *lines):
        """Runs the commands on both."""
        for line in lines:
            here, there = self.run_program(*line.split()), self.on_server(*line.split())
            self.assertEqual((here.out, here.err, here.code), (there.out, there.err, there.code),
                             line)

    def walk(self):
        """A day at the desk."""
        self.compare("tasks", "due")
        for (task,) in self.sql("SELECT ScheduleID FROM Schedule WHERE Closed=0 AND notifyType=0 "
                                "AND DueDate>'2026-06-01' ORDER BY ScheduleID LIMIT 8"):
            self.compare(f"explain {task}", f"merge {task}",
                         f"arm {task} --channel email,fax,letter,phone")
        armed = self.one("SELECT max(ClientNotificationID) FROM ClientNotification")
        self.compare(*(f"--json show {row}" for row in range(armed - 20, armed + 1)),
                     f"move {armed} 2026-05-04", f"cancel {armed - 1}",
                     f"disarm {task} --channel fax", "send --due --dry-run", "send --due")
        self.assertEqual(len(self.messages()), len(list(self.outbox().glob("*.eml"))))
        self.compare("due", "--json tasks --until 2026-08-01", "show 999999")

    def test_a_new_firm_and_what_is_refused(self):
        empty = self.on_server("due")
        self.assertEqual((3, True), (empty.code, "holds no database" in empty.err))
        self.make()
        unnamed = call(self.folder, "send", self.due_email(), database=self.url)
        self.assertEqual((1, True), (unnamed.code, "name one (--outbox)" in unnamed.err))
        again = self.on_server("init")
        self.assertEqual((1, True), (again.code, "holds a database already" in again.err))
        secret = call(self.folder, "due", database="postgresql://user:s3cret@host/firm")
        self.assertEqual((3, False), (secret.code, "s3cret" in secret.err))

    def test_a_role_with_the_rights_of_a_desk_suffices_for_a_day(self):
        role = f"desk_{os.getpid()}_{self.number}"
        self.make()
        self.psql(self.on_server("role", role).out)
        self.addCleanup(self.psql, f"DROP OWNED BY {role}; DROP ROLE {role}")
        owner, self.url = self.url, self.url.replace("//firm@", f"//{role}@")
        self.assertNotEqual(owner, self.url)
        self.walk()
        for statement in ("DELETE FROM Companies", "UPDATE Schedule SET DueDate = NULL",
                          "INSERT INTO Contacts DEFAULT VALUES", "CREATE TABLE own (k INTEGER)",
                          "UPDATE autonotify_version SET complete = FALSE"):
            self.assertIn("permission denied", self.run_psql(self.url, statement).stderr)

    def dump(self, file):
        with contextlib.closing(sqlite3.connect(Path(self.folder, file))) as connection:
            return sorted(connection.iterdump())

    def copy(self, source, target, *options):
        return self.run_program("copy", "--from", source, "--to", target, *options)

    def test_a_copy_there_and_back_is_the_same_database(self):
        # The next key of a table is that of the rows that were deleted.
        self.sql("DELETE FROM ClientNotification WHERE ClientNotificationID="
                 "(SELECT max(ClientNotificationID) FROM ClientNotification)")
        for source, target in (("firm.db", self.url), (self.url, "back.db")):
            made = self.copy(source, target)
            self.assertEqual((0, ""), (made.code, made.err))
            self.assertIn("all are equal", made.out)
            self.assertEqual(1, self.copy(source, target).code)
        self.assertEqual(self.dump("firm.db"), self.dump("back.db"))
        self.compare("tasks", f"arm {self.free_task()} --channel email")

    def test_an_interrupted_copy_is_refused_and_goes_on(self):
        seed = random.randrange(2**32)
        for source, target in (("firm.db", self.url), (self.url, "back.db")):
            start = time.monotonic()
            self.assertEqual(0, self.copy(source, "whole.db").code)
            whole = time.monotonic() - start
            Path(self.folder, "whole.db").unlink()
            for part in random.Random(seed).choices(range(30, 100), k=6):
                running = subprocess.Popen(command("copy", "--from", source, "--to", target),
                                           cwd=self.folder, stdin=subprocess.DEVNULL,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                with contextlib.suppress(subprocess.TimeoutExpired):
                    running.wait(whole * part / 100)
                running.kill()
                running.wait()
                run = call(self.folder, "due", database=target)
                self.assertIn(run.code, (0, 3), f"seed {seed}: {run.err}")
                if run.code == 0:
                    break
                self.assertRegex(run.err, "unfinished|holds no database|There is no database",
                                 f"seed {seed}")
            self.copy(source, target)
        self.assertEqual(self.dump("firm.db"), self.dump("back.db"), f"seed {seed}")

    def test_a_copy_notices_what_it_must_not_take(self):
        other = self.run_program("init", "--firm", "Other", database="other.db")
        self.assertEqual(0, other.code)
        self.assertEqual(0, self.copy("firm.db", self.url).code)
        self.psql(f"UPDATE {self.schema}.autonotify_version SET complete = FALSE")
        self.assertIn("unfinished copy of another", self.copy("other.db", self.url).err)
        self.psql(f"UPDATE {self.schema}.Contacts SET DisplayName = 'x' WHERE ContactID = 3")
        self.assertIn("differ in table Contacts, key 3", self.copy("firm.db", self.url).err)
        self.assertEqual(3, self.on_server("due").code)
        self.assertEqual(0, self.copy("firm.db", self.url, "--anew").code)
        self.assertEqual(0, self.on_server("due").code)
