"""Emails that go out through a mail server."""

import email
import email.policy
import json
import subprocess
import time
import unittest
from pathlib import Path

from console import ConsoleTest

PYTHON = "/usr/bin/python3"  # the one that Debian's aiosmtpd is for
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

    def serve(self, mode):
        server = subprocess.Popen([PYTHON, SERVER, mode, self.mails], stdout=subprocess.PIPE,
                                  text=True)
        self.addCleanup(server.stdout.close)
        self.addCleanup(server.wait)
        self.addCleanup(server.kill)
        return int(server.stdout.readline())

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
        self.sql("UPDATE ClientNotification SET Field1='Zoë Roy <zoe@x.example>, b@x.example',"
                 "Field2='c@x.example', Field3='hidden@x.example; b@x.example', Field4=?, Memo=?"
                 " WHERE ClientNotificationID=?",
                 "Été: your return\r\nBcc: evil@x.example", text, self.row)
        run = self.send(f"smtp-plain://127.0.0.1:{self.serve('take')}")
        self.assertEqual((run.code, run.err), (0, ""))
        ((envelope, message),) = self.taken()
        self.assertEqual(envelope["to"], ["zoe@x.example", "b@x.example", "c@x.example",
                                          "hidden@x.example"])
        self.assertEqual(envelope["from"], message["From"].addresses[0].addr_spec)
        self.assertEqual([a.addr_spec for a in message["To"].addresses],
                         ["zoe@x.example", "b@x.example"])
        self.assertEqual(message["To"].addresses[0].display_name, "Zoë Roy")
        self.assertIsNone(message["Bcc"])
        self.assertEqual(message["Subject"], "Été: your return Bcc: evil@x.example")
        self.assertEqual(message.get_content().replace("\r\n", "\n"), text + "\n")
        self.assertEqual(self.state(self.row), (1, 2))
        self.assertEqual(len(self.messages("firm.db.outbox/sent")), 1)
        self.assertEqual(self.messages(), [])

        again = self.send("smtp-plain://127.0.0.1:1")
        self.assertNotEqual(again.code, 0)
        self.assertEqual(len(self.taken()), 1)

    def test_a_server_that_refuses_leaves_nothing_behind(self):
        for mode, words in (("refuse-recipient", "550 5.1.1 No such person here"),
                            ("refuse-message", "554 5.7.1 We do not like the look of it"),
                            ("drop", "The mail server")):
            with self.subTest(mode):
                if mode == "drop":  # too long to be on its way as a whole
                    self.sql("UPDATE ClientNotification SET Memo=? WHERE ClientNotificationID=?",
                             "one line\n" * 1500000, self.row)
                run = self.send(f"smtp-plain://127.0.0.1:{self.serve(mode)}")
                self.assertEqual((run.code, self.state(self.row), self.messages()), (1, (0, 1), []))
                self.assertIn(words, run.err)
        run = self.send("smtp-plain://127.0.0.1:1")
        self.assertIn("The mail server cannot be reached.", run.err)

    def test_a_silent_server_is_given_up_in_time(self):
        self.sql("UPDATE ClientNotification SET Memo=? WHERE ClientNotificationID=?",
                 "one line\n" * 1500000, self.row)
        for mode in ("silent", "silent-data", "silent-body"):
            with self.subTest(mode):
                started = time.monotonic()
                run = self.send(f"smtp-plain://127.0.0.1:{self.serve(mode)}",
                                environment={"HVNOTIFY_SMTP_TIMEOUT": "2"})
                self.assertLess(time.monotonic() - started, 30)
                self.assertEqual((run.code, self.state(self.row), self.messages()), (1, (0, 1), []))
                self.assertIn("The mail server does not answer.", run.err)
        for seconds in ("0", "-1", "x"):
            self.assertEqual(self.run_program("--smtp-timeout", seconds, "due").code, 2)

    def test_what_cannot_be_known_is_said_and_not_sent_again(self):
        for mode in ("vanish", "old-vanish", "silent-end"):
            with self.subTest(mode):
                run = self.send(f"smtp-plain://127.0.0.1:{self.serve(mode)}",
                                environment={"HVNOTIFY_SMTP_TIMEOUT": "2"})
                self.assertEqual(run.code, 1)
                self.assertIn("It may have taken the message all the same.", run.err)
                self.assertEqual((self.state(self.row), len(self.messages())), ((0, 1), 1))
                if mode != "silent-end":
                    self.messages()[0].unlink()
        url = f"smtp-plain://127.0.0.1:{self.serve('take')}"
        run = self.send(url)
        self.assertEqual((run.code, self.taken()), (1, []))
        self.assertIn("It is not known whether the message went out", run.err)
        self.assertEqual(self.send(url, "--again").code, 0)
        ((_, message),) = self.taken()
        (kept,) = self.messages("firm.db.outbox/sent")
        self.assertEqual(message["Message-ID"],
                         email.message_from_bytes(kept.read_bytes())["Message-ID"])

    def test_safe_connections_check_who_the_server_is(self):
        self.certify("mail.example")
        for mode, scheme in (("tls", "smtps"), ("starttls", "smtp")):
            with self.subTest(mode):
                url = f"{scheme}://127.0.0.1:{self.serve(mode)}"
                run = self.send(url)
                self.assertIn("The mail server does not prove who it is.", run.err)
                self.assertEqual((self.taken(), self.messages()), ([], []))
        trusted = {"SSL_CERT_FILE": str(self.mails / "server.crt")}
        self.assertEqual(self.send(url, environment=trusted).code, 0)
        self.assertEqual(len(self.taken()), 1)
        self.row = self.arm()[1][0]
        for fault in ({"address": "127.0.0.2"}, {"days": -1}):  # another server's, and run out
            with self.subTest(fault):
                self.certify("mail.example", **fault)
                run = self.send(f"smtps://127.0.0.1:{self.serve('tls')}", environment=trusted)
                self.assertIn("The mail server does not prove who it is.", run.err)
                self.assertEqual((len(self.taken()), self.messages()), (1, []))
        plain = self.serve("take")
        self.assertIn("The mail server offers no safe connection.",
                      self.send(f"smtp://127.0.0.1:{plain}").err)

    def test_a_login_needs_the_password_of_a_file(self):
        self.certify("mail.example")
        trusted = {"SSL_CERT_FILE": str(self.mails / "server.crt")}
        url = f"smtp://clerk@127.0.0.1:{self.serve('login')}"
        secret = self.folder / "secret"
        for password, code in (("wrong", 1), ("s3cret#", 0)):
            secret.write_text(password + "\n")
            run = self.run_program("--smtp", url, "--smtp-password-file", secret, "send", self.row,
                                   environment=trusted)
            self.assertEqual(run.code, code, run.err)
            self.assertEqual("does not accept the user" in run.err, code == 1)
            self.assertNotIn(password, run.out + run.err)
        self.assertTrue(self.taken()[0][0]["login"])

    def test_thousands_of_recipients_are_each_told_once(self):
        for separator in (", ", ";"):
            with self.subTest(separator):
                recipients = [f"p{number}@x.example" for number in range(5000)]
                self.sql("UPDATE ClientNotification SET Field1=?, Field2=?, NotificationSent=FALSE "
                         "WHERE ClientNotificationID=?", separator.join(recipients),
                         separator.join(recipients[:9]), self.row)
                run = self.send(f"smtp-plain://127.0.0.1:{self.serve('take')}")
                self.assertEqual((run.code, run.err), (0, ""))
                self.assertEqual(self.taken()[-1][0]["to"], recipients)
                self.row = self.arm()[1][0]

    def test_addresses_of_servers_are_checked(self):
        for url in ("mail.example", "http://mail.example", "smtp://", "smtp://a b", "smtp://h:0",
                    "smtp://h:99999", "smtp://h:x"):
            run = self.send(url)
            self.assertEqual((run.code, run.out), (2, ""), url)
            self.assertIn("names no mail server", run.err)
        run = self.send("smtp://clerk:secret@127.0.0.1:25")
        self.assertEqual((run.code, "in a file" in run.err, "secret" in run.err), (2, True, False))


if __name__ == "__main__":
    unittest.main()
