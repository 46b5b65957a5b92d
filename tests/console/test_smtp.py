"""Emails that go out through a mail server."""

import email
import email.policy
import json
import subprocess
import time
import unittest
from pathlib import Path

from console import ConsoleTest, refusals

PYTHON = "/usr/bin/python3"  # the one that Debian's aiosmtpd is for
SENDING = "firm.db.outbox/sending"
SERVER = Path(__file__).with_name("smtp_server.py")


def has_server():
    return subprocess.run([PYTHON, "-c", "import aiosmtpd"], capture_output=True).returncode == 0


@unittest.skipUnless(has_server(), "python3-aiosmtpd is not installed")
class Smtp(ConsoleTest):
    def setUp(self):
        super().setUp()
        self.mails = self.folder / "mails"
        self.mails.mkdir()
        self.row = self.due_email()

    def serve(self, mode, scheme="smtp-plain", user=""):
        """The address of a server that behaves so."""
        server = subprocess.Popen([PYTHON, SERVER, mode, self.mails], stdout=subprocess.PIPE,
                                  text=True)
        self.addCleanup(server.stdout.close)
        self.addCleanup(server.wait)
        self.addCleanup(server.kill)
        return f"{scheme}://{user}127.0.0.1:{int(server.stdout.readline())}"

    def send(self, url, *options, **environment):
        return self.run_program("--smtp", url, "send", self.row, *options, **environment)

    def taken(self):
        mails = []
        for file in sorted(self.mails.glob("*.mail")):
            envelope, text = file.read_bytes().split(b"\n\n", 1)
            mails.append((json.loads(envelope),
                          email.message_from_bytes(text, policy=email.policy.default)))
        return mails

    def certify(self, name, address="127.0.0.1", days=2):
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                        "-subj", f"/CN={name}", "-addext", f"subjectAltName=IP:{address},DNS:{name}",
                        "-keyout", self.mails / "key", "-out", self.mails / "server.crt"],
                       check=True, capture_output=True)
        subprocess.run(["openssl", "x509", "-in", self.mails / "server.crt", "-days", str(days),
                        "-signkey", self.mails / "key", "-out", self.mails / "server.crt"],
                       check=True, capture_output=True)
        pem = (self.mails / "key").read_text() + (self.mails / "server.crt").read_text()
        (self.mails / "server.pem").write_text(pem)

    def test_a_message_reaches_all_and_shows_no_bcc(self):
        text = "Dear Zoë,\n.\n..two dots\n" + "long " * 400 + "\n\u2019\U0001F600"
        self.write(self.row, Field1="Zoë Roy <zoe@x.example>, b@x.example", Field2="c@x.example",
                   Field3="hidden@x.example; b@x.example", Memo=text,
                   Field4="Été: your return\r\nBcc: evil@x.example")
        self.done(f"--smtp {self.serve('take')} send {self.row}")
        ((envelope, message),) = self.taken()
        everyone = ["zoe@x.example", "b@x.example", "c@x.example", "hidden@x.example"]
        self.assertEqual(envelope["to"], everyone)
        self.assertEqual(envelope["from"], message["From"].addresses[0].addr_spec)
        self.assertEqual([a.addr_spec for a in message["To"].addresses], everyone[:2])
        self.assertEqual(message["To"].addresses[0].display_name, "Zoë Roy")
        self.assertIsNone(message["Bcc"])
        self.assertEqual(message["Subject"], "Été: your return Bcc: evil@x.example")
        self.assertEqual(message.get_content().replace("\r\n", "\n"), text + "\n")
        self.assertEqual((self.state(self.row), self.messages()), ((1, 2), []))
        self.assertEqual(len(self.messages("firm.db.outbox/sent")), 1)
        self.assertEqual((self.send("smtp-plain://127.0.0.1:1").code, len(self.taken())), (1, 1))

    def test_servers_that_do_not_take_it(self):
        for mode, words, kept in refusals("of mail servers"):
            # Some are too long to be on their way as a whole.
            lines = 1500000 if mode in ("drop", "silent-body") else 1
            self.write(self.row, Memo="one line\n" * lines)
            started = time.monotonic()
            with self.subTest(mode):
                run = self.send(self.serve(mode), environment={"HVNOTIFY_SMTP_TIMEOUT": "2"})
                self.assertLess(time.monotonic() - started, 30)
                self.assertIn(words, run.err)
                messages = self.messages(SENDING)
                self.assertEqual((run.code, self.state(self.row), len(messages)),
                                 (1, (0, 1), int(kept)))
                for message in messages:
                    message.unlink()
        self.assertIn("The mail server cannot be reached.",
                      self.send("smtp-plain://127.0.0.1:1").err)
        for seconds in ("0", "-1", "x"):
            self.assertEqual(self.run_program("--smtp-timeout", seconds, "due").code, 2)

    def test_a_server_that_is_away_is_tried_once(self):
        run = self.run_program("--smtp", "smtp-plain://127.0.0.1:1", "send", "--due")
        self.assertEqual((1, 1, (0, 1)), (run.code, run.err.count("cannot be reached"),
                                          self.state(self.row)))
        self.assertRegex(run.err, r"\d more were not tried; send --due goes on with them\n$")
        self.done(f"--smtp {self.serve('take')} send --due")
        self.assertEqual((1, 2), self.state(self.row))

    def test_a_test_goes_to_oneself_and_marks_nothing(self):
        self.write(self.row, Field1="jane@x.example", Field2="c@x.example", Field3=None)
        rows = self.sql("SELECT * FROM ClientNotification ORDER BY 1")
        url = self.serve("take")
        for count in (1, 2):
            self.done(f"--smtp {url} send {self.row} --test-to me@x.example")
            self.assertEqual(count, len(self.taken()))
        for envelope, message in self.taken():
            self.assertEqual((["me@x.example"], "[Test] ", "jane@x.example, c@x.example"),
                             (envelope["to"], message["Subject"][:7], message["X-Test-Of-Message-To"]))
        self.assertEqual(rows, self.sql("SELECT * FROM ClientNotification ORDER BY 1"))
        self.done(f"--smtp {url} send {self.row}")
        self.assertEqual(["jane@x.example", "c@x.example"], self.taken()[2][0]["to"])
        self.refuses(f"send {self.row} --test-to nobody",
                     '--test-to: "nobody" is not one email address', 2)

    def test_what_cannot_be_known_is_said_until_a_person_decides(self):
        self.send(self.serve("vanish"))
        url = self.serve("take")
        self.send(self.serve("refuse-message"), "--again")
        for general, options in (("--smtp", url), ()), ((), ()), ((), ("--dry-run",)):
            run = self.run_program(*general, "send", self.row, *options)
            self.assertEqual((run.code, self.state(self.row), self.messages(), self.taken()),
                             (1, (0, 1), [], []))
            self.assertIn("It is not known whether the message went out", run.err)
            self.assertIn("settle it with send --mark-only or send --again", run.err)
        for options, place in ("--mark-only", "sent"), ("--again", "."):
            self.done(f"send {self.row} {options}")
            (message,) = self.messages(f"firm.db.outbox/{place}")
            message.rename(kept := self.folder / SENDING / message.name)
            self.write(self.row, NotificationSent=False, NotificationSentStatus=1)
        kept.rename(message)
        run = self.send(url)
        self.assertIn("in the outbox for another mail system to take", run.err)
        self.assertEqual((run.code, self.taken()), (1, []))
        self.assertEqual(self.send(url, "--again").code, 0)
        ((_, message),) = self.taken()
        (kept,) = self.messages("firm.db.outbox/sent")
        self.assertEqual(message["Message-ID"],
                         email.message_from_bytes(kept.read_bytes())["Message-ID"])

    def test_what_cannot_be_put_aside_is_sent_and_told(self):
        run = self.send(self.serve("spoil-sent"))
        self.assertIn(f"notification {self.row} was sent: to ", run.err)
        self.assertIn('; it stays in "sending", from where nothing is sent again: ', run.err)
        place = self.folder / "firm.db.outbox" / "sent"
        for sent, reason in (1, "Not a directory"), (0, "Not a directory"), (0, "No such file"):
            self.assertIn(f'firm.db.outbox/sent" cannot be used: {reason}', run.err)
            self.assertEqual((run.code, self.state(self.row)[0], len(self.taken()),
                              len(self.messages(SENDING))), (1, sent, 1, 1))
            if not sent:
                place.unlink()
                place.symlink_to("nowhere")
            self.row = self.arm()[1][0] if sent else self.row
            run = self.send(self.serve("take"))

    def test_safe_connections_check_who_the_server_is(self):
        def is_refused(url, words="The mail server does not prove who it is.", **environment):
            mails = len(self.taken())
            self.assertIn(words, self.send(url, environment=environment).err, url)
            self.assertEqual((len(self.taken()), self.messages()), (mails, []), url)

        self.certify("mail.example")
        is_refused(self.serve("tls", "smtps"))
        url = self.serve("starttls", "smtp")
        is_refused(url)
        trusted = {"SSL_CERT_FILE": str(self.mails / "server.crt")}
        self.assertEqual(self.send(url, environment=trusted).code, 0)
        self.assertEqual(len(self.taken()), 1)
        self.row = self.arm()[1][0]
        for fault in ({"address": "127.0.0.2"}, {"days": -1}):  # another server's, and run out
            self.certify("mail.example", **fault)
            is_refused(self.serve("tls", "smtps"), **trusted)
        is_refused(self.serve("take", "smtp"), "The mail server offers no safe connection.")

    def test_a_login_needs_the_password_of_a_file(self):
        self.certify("mail.example")
        trusted = {"SSL_CERT_FILE": str(self.mails / "server.crt")}
        url = self.serve("login", "smtp", "clerk@")
        secret = self.folder / "secret"
        warning = "Others can read or change the password file"
        for password, code, mode in [("wrong", 1, 0o600), ("wrong", 1, 0o620), ("s3cret#", 0, 0o604)]:
            secret.write_text(password + "\n")
            secret.chmod(mode)
            run = self.send(url, "--smtp-password-file", secret, environment=trusted)
            self.assertEqual(int(mode != 0o600), run.err.count(warning))
            self.assertEqual((run.code, "does not accept the user" in run.err), (code, code == 1))
            self.assertNotIn(password, run.out + run.err)
        self.assertTrue(self.taken()[0][0]["login"])

    def test_thousands_of_recipients_are_each_told_once(self):
        for separator in (", ", ";"):
            recipients = [f"p{number}@x.example" for number in range(5000)]
            self.write(self.row, Field1=separator.join(recipients),
                       Field2=separator.join(recipients[:9]))
            self.done(f"--smtp {self.serve('take')} send {self.row}")
            self.assertEqual(self.taken()[-1][0]["to"], recipients, separator)
            self.row = self.arm()[1][0]

    def test_addresses_of_servers_are_checked(self):
        for url in ("mail.example", "http://mail.example", "smtp://", "smtp://a b", "smtp://h:0",
                    "smtp://h:99999", "smtp://h:x"):
            run = self.send(url)
            self.assertEqual((run.code, run.out), (2, ""), url)
            self.assertIn("names no mail server", run.err)
        run = self.send("smtp://clerk:secret@127.0.0.1:25")
        self.assertEqual((run.code, "in a file" in run.err, "secret" in run.err), (2, True, False))
