# An SMTP server for the tests (aiosmtpd) on 127.0.0.1: prints "PORT <n>" once it listens,
# notes each command it handles in the journal file (never a password), and writes each
# message it receives, as received, to <folder>/message<N>.eml.
#
#   --mode clair|starttls|implicite   no TLS, STARTTLS offered, or TLS from the first byte
#   --certificat PEM                  certificate and key of the server
#   --ident TEXT                      what follows the host name in the greeting
#   --refuser ADDRESS                 a recipient refused (repeatable)
#   --identifiant ID --mot-de-passe P AUTH LOGIN offered, that account accepted
#   --auth-sans-tls                   AUTH offered without TLS too
import argparse
import asyncio
import logging
import os
import ssl
import warnings

from aiosmtpd.smtp import SMTP, AuthResult

arguments = argparse.ArgumentParser()
arguments.add_argument("--mode", default="clair")
arguments.add_argument("--certificat")
arguments.add_argument("--ident")
arguments.add_argument("--refuser", action="append", default=[])
arguments.add_argument("--identifiant")
arguments.add_argument("--mot-de-passe")
arguments.add_argument("--auth-sans-tls", action="store_true")
arguments.add_argument("--journal", required=True)
arguments.add_argument("--dossier", required=True)
options = arguments.parse_args()
# Sessions a test ends on purpose (a refused certificate) are no news.
logging.getLogger("mail.log").setLevel(logging.CRITICAL)
warnings.filterwarnings("ignore")


def noter(texte):
    with open(options.journal, "a", encoding="utf-8") as f:
        f.write(texte + "\n")


class Gestionnaire:
    messages = 0

    async def handle_EHLO(self, server, session, envelope, hostname, responses):
        session.host_name = hostname
        noter("EHLO")
        return responses

    async def handle_HELO(self, server, session, envelope, hostname):
        session.host_name = hostname
        noter("HELO")
        return "250 " + server.hostname

    async def handle_MAIL(self, server, session, envelope, address, mail_options):
        noter("MAIL " + address + (" TLS" if session.ssl or options.mode == "implicite" else ""))
        envelope.mail_from = address
        return "250 OK"

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address in options.refuser:
            noter("RCPT " + address + " refused")
            return "550 5.1.1 Destinataire inconnu"
        noter("RCPT " + address)
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_RSET(self, server, session, envelope):
        noter("RSET")
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        Gestionnaire.messages += 1
        with open(os.path.join(options.dossier, "message%d.eml" % Gestionnaire.messages), "wb") as f:
            f.write(envelope.original_content)
        noter("DATA %d %s" % (Gestionnaire.messages, " ".join(envelope.rcpt_tos)))
        return "250 Message accepted"


def authentifier(server, session, envelope, mechanism, auth_data):
    login = auth_data.login.decode("utf-8")
    bon = login == options.identifiant and auth_data.password.decode("utf-8") == options.mot_de_passe
    noter("AUTH %s %s" % (login, "ok" if bon else "refused"))
    return AuthResult(success=bon)


async def principal():
    contexte = None
    if options.certificat:
        contexte = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        contexte.load_cert_chain(options.certificat)
    parametres = dict(hostname="mail.test", ident=options.ident)
    if options.identifiant:
        parametres.update(authenticator=authentifier,
                          auth_require_tls=not options.auth_sans_tls and options.mode != "implicite")
    if options.mode == "starttls":
        parametres["tls_context"] = contexte
    serveur = await asyncio.get_running_loop().create_server(
        lambda: SMTP(Gestionnaire(), **parametres), "127.0.0.1", 0,
        ssl=contexte if options.mode == "implicite" else None)
    print("PORT", serveur.sockets[0].getsockname()[1], flush=True)
    async with serveur:
        await serveur.serve_forever()


asyncio.run(principal())
