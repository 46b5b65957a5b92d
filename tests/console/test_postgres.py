"""The program gives the same on a database on a server as on a file."""

import contextlib
import os
import signal
import sqlite3
import subprocess
import unittest
from pathlib import Path

from console import ConsoleTest, call, command, refusals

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

    def run_psql(self, url, script):
        return subprocess.run(["psql", "-XqAt", url], input=script, capture_output=True, text=True,
                              timeout=60)

    def psql(self, script):
        done = self.run_psql(SERVER, "\\set ON_ERROR_STOP on\n" + script)
        self.assertEqual(0, done.returncode, done.stderr)
        return done.stdout.strip()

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
        role = f"desk-{os.getpid()}-{self.number}"
        self.make()
        script = self.on_server("role", role).out
        for table, other, code in (("ScheduleTypes", "Moved", 3), ("Moved", "ScheduleTypes", 0)):
            self.psql(f"ALTER TABLE {self.schema}.{table} RENAME TO {other}")
            self.assertEqual(code, self.run_psql(SERVER, script).returncode)
        self.addCleanup(self.psql, f'DROP OWNED BY "{role}"; DROP ROLE "{role}"')
        for taken in ("public", "PUBLIC", "none", "current_user", "pg_x", "firm", role):
            refused = self.on_server("role", taken)
            self.assertEqual((1, ""), (refused.code, refused.out), taken)
            self.assertRegex(refused.err, f'"{taken}" (to itself|already); choose another')
        owner, self.url = self.url, self.url.replace("//firm@", f"//{role}@")
        self.assertNotEqual(owner, self.url)
        self.walk()
        for (statement,) in refusals("of a desk on a server"):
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
        self.sql("INSERT INTO Contacts(ContactID) VALUES (-2147483648), (-2147483647)")
        Path(self.folder, "back.db").touch()
        for source, target in (("firm.db", self.url), (self.url, "back.db")):
            self.assertIn("all are equal", self.copy(source, target).out)
            self.assertIn("was finished before", self.copy(source, target).out)
            self.assertIn("stays as it is", self.copy(source, target, "--anew").err)
        with contextlib.closing(sqlite3.connect(Path(self.folder, "back.db"))) as connection:
            connection.executescript("PRAGMA application_id=0x68764E75; DELETE FROM Contacts WHERE "
                                     "ContactID>20; DELETE FROM sqlite_sequence")
        self.assertIn("is unfinished", self.run_program("due", database="back.db").err)
        self.assertIn("rows were already; all are equal", self.copy(self.url, "back.db").out)
        self.assertEqual(self.dump("firm.db"), self.dump("back.db"))
        self.compare("tasks", f"arm {self.free_task()} --channel email")

    def test_a_copy_notices_what_it_must_not_take(self):
        self.done("init --firm Other", database="other.db")
        self.assertEqual(0, self.copy("firm.db", self.url).code)
        self.assertRegex(self.copy("other.db", self.url).err, "Another database is .* new place")
        self.psql(f"DELETE FROM {self.schema}.Contacts WHERE ContactID > 3")
        self.assertRegex(self.copy("firm.db", self.url).err, "differs .* key 4 and stays as it is")
        self.psql(f"UPDATE {self.schema}.Contacts SET DisplayName = 'x' WHERE ContactID = 3")
        self.psql(f"UPDATE {self.schema}.autonotify_version SET complete = FALSE")
        self.assertIn("unfinished copy of another", self.copy("other.db", self.url).err)
        self.assertIn("key 3, column DisplayName: someone has written to one of them; copy it anew (--anew)",
                      self.copy("firm.db", self.url).err)
        self.assertEqual(0, self.copy("firm.db", self.url, "--anew").code)
        self.assertEqual(0, self.on_server("due").code)

    def test_a_copy_names_what_cannot_be_stored(self):
        for table, column, unfit, words in refusals("of copies to a server"):
            key = self.one("SELECT name FROM pragma_table_info(?) WHERE pk", table)
            number, kept = self.sql(f"SELECT max({key}), {column} FROM {table}")[0]
            self.sql(f"UPDATE {table} SET {column}={unfit} WHERE {key}={number}")
            self.assertIn(f"table {table}, key {number}, column {column}, which takes {words}",
                          self.copy("firm.db", self.url, "--anew").err)
            self.sql(f"UPDATE {table} SET {column}=? WHERE {key}={number}", kept)
        self.sql("DELETE FROM sqlite_sequence WHERE name='Contacts'")  # which SQLite allows for
        self.assertEqual(0, self.copy("firm.db", self.url).code)
        self.psql(f"UPDATE {self.schema}.Dockets SET BillingJobRate='NaN'")
        self.assertIn("BillingJobRate, which takes numbers", self.copy(self.url, "back.db").err)
        self.psql(f"UPDATE {self.schema}.Dockets SET BillingJobRate = 0;"
                  f"UPDATE {self.schema}.Schedule SET Closed = TRUE")
        self.assertEqual(0, self.copy(self.url, "back.db", "--anew").code)

    def test_the_last_statement_of_a_killed_copy_is_waited_for(self):
        self.assertEqual(0, self.copy("firm.db", self.url).code)
        self.psql(f"""SET search_path={self.schema}; DELETE FROM DatabaseIdentity;
            UPDATE autonotify_version SET complete = FALSE;
            CREATE FUNCTION wait() RETURNS trigger LANGUAGE plpgsql AS
                'BEGIN PERFORM pg_sleep(1); RETURN NULL; END';
            CREATE CONSTRAINT TRIGGER slow AFTER INSERT ON DatabaseIdentity
                INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION wait()""")
        running = subprocess.Popen(command("copy", "--from", "firm.db", "--to", self.url),
                                   cwd=self.folder, stdout=subprocess.DEVNULL)
        while running.poll() is None:
            if "PgSleep" in self.psql("SELECT wait_event FROM pg_stat_activity"):
                running.kill()
        self.assertEqual(-signal.SIGKILL, running.returncode)
        self.assertIn("is unfinished", self.on_server("due").err)
        again = self.copy("firm.db", self.url)
        self.assertEqual((0, ""), (again.code, again.err))
