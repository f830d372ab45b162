# Reads a mail (the file named first) with Python's email package and prints what it found,
# one "key: value" line each, for the tests to compare with what they built. With "entetes"
# among the other arguments, also the Date as Python parses it, the Message-ID and the Reply-To's addresses; with "texte",
# last, the HTML body with its entities read as a browser reads them, in JSON (UTF-8, line ends
# escaped).
import email
import email.policy
import html
import json
import sys

with open(sys.argv[1], "rb") as f:
    message = email.message_from_binary_file(f, policy=email.policy.default)

print("defects:", len(message.defects))
print("subject:", message["subject"])
print("from:", message["from"])
print("to:", message["to"])
print("cc:", message["cc"])
print("type:", message.get_content_type())
corps = message.get_body(preferencelist=("html",))
print("html:", corps.get_content().encode("unicode_escape").decode("ascii") if corps else "")
for piece in message.iter_attachments():
    print("attachment:", piece.get_filename(), piece.get_content_type(), piece.get_payload(decode=True).hex())
if "entetes" in sys.argv[2:]:
    date = message["date"]
    print("date:", date.datetime.isoformat() if date is not None and date.datetime is not None else None)
    print("message-id:", message["message-id"])
    reponse = message["reply-to"]
    print("reply-to:", ", ".join(a.addr_spec for a in reponse.addresses) if reponse is not None else None)
if "texte" in sys.argv[2:]:
    print("texte:", json.dumps(html.unescape(corps.get_content()) if corps else "", ensure_ascii=False))
