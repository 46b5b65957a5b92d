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

    def psql(self, statement):
        done = subprocess.run(["psql", "-XqAt", "-v", "ON_ERROR_STOP=1", SERVER, "-c", statement],
                              capture_output=True, text=True, timeout=60)
        self.assertEqual(0, done.returncode, done.stderr)
        return done.stdout.splitlines()

    def on_server(self, *arguments):
        return call(self.folder, "--outbox", self.outbox(), *arguments, database=self.url)

    def outbox(self):
        folder = Path(self.folder, "server.outbox")
        folder.mkdir(exist_ok=True)
        return folder

    def make(self):
        made = self.on_server("init", "--demo", *self.demo)
        self.assertEqual(("", 0), (made.err, made.code))

    def compare(self, *arguments):
        """Runs the command on both; gives what they had to say."""
        here, there = self.run_program(*arguments), self.on_server(*arguments)
        self.assertEqual((here.out, here.err, here.code), (there.out, there.err, there.code),
                         " ".join(map(str, arguments)))
        return here

    def test_a_day_at_the_desk(self):
        self.make()
        self.walk()

    def walk(self):
        self.compare("tasks")
        self.compare("due")
        for task in self.sql("SELECT ScheduleID FROM Schedule WHERE Closed=0 AND notifyType=0 AND "
                             "DueDate>'2026-06-01' ORDER BY ScheduleID LIMIT 8"):
            self.compare("explain", *task)
            self.compare("merge", *task)
            self.compare("arm", *task, "--channel", "email,fax,letter,phone")
        armed = self.one("SELECT max(ClientNotificationID) FROM ClientNotification")
        for row in range(armed - 20, armed + 1):
            self.compare("--json", "show", row)
        self.compare("move", armed, "2026-05-04")
        self.compare("cancel", armed - 1)
        self.compare("disarm", self.one("SELECT ScheduleIDNum FROM ClientNotification WHERE "
                                        "ClientNotificationID=?", armed - 8), "--channel", "fax")
        self.compare("send", "--due", "--dry-run")
        self.compare("send", "--due")
        self.assertEqual(len(self.messages()), len(list(self.outbox().glob("*.eml"))))
        self.compare("due")
        self.compare("--json", "tasks", "--until", "2026-08-01")
        self.compare("show", 999999)

    def test_a_new_firm_and_what_is_refused(self):
        self.assertIn("holds no database", self.on_server("due").err)
        self.assertEqual(3, self.on_server("due").code)
        made = self.on_server("init", "--firm", "Müller & Söhne")
        self.assertEqual(("", 0), (made.err, made.code))
        again = self.on_server("init")
        self.assertIn("holds a database already", again.err)
        self.assertEqual(1, again.code)
        secret = call(self.folder, "due", database="postgresql://user:s3cret@host/firm")
        self.assertEqual(3, secret.code)
        self.assertNotIn("s3cret", secret.err)
        unnamed = call(self.folder, "init", "--demo", *self.demo, database=self.url)
        self.assertEqual(1, unnamed.code)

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
            done = subprocess.run(["psql", "-Xq", self.url, "-c", statement], text=True,
                                  capture_output=True, timeout=60)
            self.assertIn("permission denied", done.stderr, statement)

    def test_emails_need_an_outbox_that_was_named(self):
        self.make()
        run = call(self.folder, "send", self.due_email(), database=self.url)
        self.assertEqual(1, run.code)
        self.assertIn("name one (--outbox)", run.err)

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
        self.compare("tasks")
        self.compare("arm", self.free_task(), "--channel", "email")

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
