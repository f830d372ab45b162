#pragma once
// The split form of an HTTP or HTTPS URL, as the HTTP client takes it: scheme, server, port,
// user, password, path and the rest (query and fragment).
//
// A URL of another scheme is split as HTTP and keeps its scheme in Protocole, so that the
// URL built back carries it again:
//
//     TypeUrlDecomposee url;
//     url.SetUrlComplete(u"https://moi:secret@maj.example:8443/langues/Fra.dll?v=2#x");
//     url.NomServeur;   // "maj.example"     url.PortIp;    // 8443
//     url.ParamUrl;     // "/langues/Fra.dll" url.ExtraInfo; // "?v=2#x"

#include "foundation/rtl/String.h"

#include <cstdint>
#include <vector>

struct TypeUrlDecomposee {
    bool Https = false;
    // The scheme as written in the text (letters and digits); empty when the text had none.
    String Protocole;
    String NomServeur;
    uint16_t PortIp = 0;
    String Identifiant;
    String MotDePasse;
    String ParamUrl;
    // From the "?" and the "#" on.
    String ExtraInfo;

    // False, the fields other than Protocole as they were, when the text is not an HTTP or
    // HTTPS URL (once its scheme is read as HTTP) or names port 0. The port is the scheme's
    // default when the text gives none. Parts are taken as written, without decoding. Split,
    // built back and split again, a URL gives the same fields.
    bool TrySetUrlComplete(const String& AUrl);
    // Raises EExceptionWinhttp (invalid URL) when the text cannot be split.
    void SetUrlComplete(const String& AUrl);
    // The URL built from the fields ("https" or "http", the port only when it is not the
    // scheme's default), its scheme replaced by Protocole when that is set. False and empty
    // when there is no server name.
    bool TryGetUrlComplete(String& AUrl) const;
    // "Authorization: Basic " and the Base64 of "Identifiant:MotDePasse" in the system's ANSI
    // code page, no line breaks; empty when there is no user name.
    String AutentificationBasique() const;
    // The parameters of the query (the "name=value" texts between "?" and "#", split at "&",
    // undecoded, two "&" in a row giving an empty one) appended to AListe (emptied first)
    // when one is given; answers their number, 0 when ExtraInfo does not begin with "?".
    int32_t ExtraireListeParametres(std::vector<String>* AListe) const;
};

// The URL as it may be journalled or shown: the password of its user part ("user:password@"
// before the server) replaced by "***", the rest as written. Done on the text, so that a URL the
// client refuses hides it too, and so does one whose password holds an unencoded "/", "?" or
// "#" (the server then followed by a port of anything but digits, up to the text's last "@"):
// "https://moi:***@maj.example/a".
String UrlSansMotDePasse(const String& AUrl);
