#include "host/UrlDecomposee.h"

#include "foundation/rtl/Encoding.h"
#include "host/ClientHttp.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <algorithm>

namespace {

QString VersQtUrl(const String& s) {
    return QString::fromUtf16(s.data(), qsizetype(s.size()));
}

String DeQtUrl(const QString& s) {
    return String(reinterpret_cast<const char16_t*>(s.utf16()), size_t(s.size()));
}

bool EstAlphanumerique(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

} // namespace

bool TypeUrlDecomposee::TrySetUrlComplete(const String& AUrl) {
    Protocole.clear();
    String texte = AUrl;
    size_t n = 0;
    while (n < texte.size() && EstAlphanumerique(texte[n])) ++n;
    if (n > 0 && n < texte.size() && texte[n] == u':') {
        Protocole = texte.substr(0, n);
        // Any scheme but HTTPS is split as HTTP.
        if (!SameText(Protocole, u"https")) texte = u"http" + texte.substr(n);
    }
    const QUrl url(VersQtUrl(texte), QUrl::TolerantMode);
    const QString schema = url.scheme();
    if (!url.isValid() || (schema != u"http" && schema != u"https") || url.host().isEmpty()) return false;
    // Port 0 names no server's port, and a built URL leaves it out (0 stands for the
    // scheme's default): taken, it would come back as another port.
    if (url.port() == 0) return false;
    Https = schema == u"https";
    NomServeur = DeQtUrl(url.host(QUrl::PrettyDecoded));
    PortIp = uint16_t(url.port(Https ? 443 : 80));
    Identifiant = DeQtUrl(url.userName(QUrl::FullyEncoded));
    MotDePasse = DeQtUrl(url.password(QUrl::FullyEncoded));
    ParamUrl = DeQtUrl(url.path(QUrl::FullyEncoded));
    ExtraInfo.clear();
    if (url.hasQuery()) ExtraInfo = u"?" + DeQtUrl(url.query(QUrl::FullyEncoded));
    if (url.hasFragment()) ExtraInfo += u"#" + DeQtUrl(url.fragment(QUrl::FullyEncoded));
    return true;
}

void TypeUrlDecomposee::SetUrlComplete(const String& AUrl) {
    if (!TrySetUrlComplete(AUrl)) throw EExceptionWinhttp(ERROR_WINHTTP_INVALID_URL);
}

bool TypeUrlDecomposee::TryGetUrlComplete(String& AUrl) const {
    AUrl.clear();
    if (NomServeur.empty()) return false;
    String url = Https ? u"https://" : u"http://";
    if (!Identifiant.empty() || !MotDePasse.empty())
        url += Identifiant + (MotDePasse.empty() ? String() : u":" + MotDePasse) + u"@";
    url += NomServeur.find(u':') != String::npos ? u"[" + NomServeur + u"]" : NomServeur;
    if (PortIp != 0 && PortIp != (Https ? 443 : 80)) url += u":" + IntToStr(PortIp);
    url += ParamUrl + ExtraInfo;
    if (!Protocole.empty()) url = Protocole + url.substr(url.find(u':'));
    AUrl = std::move(url);
    return true;
}

String TypeUrlDecomposee::AutentificationBasique() const {
    if (Identifiant.empty()) return String();
    const TBytes octets = TEncoding::Default()->GetBytes(Identifiant + u":" + MotDePasse);
    const QByteArray base64 =
        QByteArray(reinterpret_cast<const char*>(octets.data()), qsizetype(octets.size())).toBase64();
    return u"Authorization: Basic " + FromAscii(std::string_view(base64.constData(), size_t(base64.size())));
}

int32_t TypeUrlDecomposee::ExtraireListeParametres(std::vector<String>* AListe) const {
    if (AListe) AListe->clear();
    if (ExtraInfo.empty() || ExtraInfo[0] != u'?') return 0;
    int32_t nombre = 0;
    size_t i = 1;
    while (i < ExtraInfo.size() && ExtraInfo[i] != u'#') {
        const size_t fin = ExtraInfo.find_first_of(u"&#", i);
        const size_t bout = fin == String::npos ? ExtraInfo.size() : fin;
        if (AListe) AListe->push_back(ExtraInfo.substr(i, bout - i));
        ++nombre;
        i = bout;
        if (i < ExtraInfo.size() && ExtraInfo[i] == u'&') ++i;
    }
    return nombre;
}

String UrlSansMotDePasse(const String& AUrl) {
    // The server part: after "//" (or from the start, where a scheme is left out), up to the path,
    // the query or the fragment; the user part ends at its last "@".
    const size_t barres = AUrl.find(u"//");
    const size_t debut =
        barres != String::npos && barres == AUrl.find(u'/') && (barres == 0 || AUrl[barres - 1] == u':')
            ? barres + 2
            : 0;
    const size_t fin = std::min(AUrl.find_first_of(u"/?#", debut), AUrl.size());
    size_t arobase = AUrl.rfind(u'@', fin == 0 ? 0 : fin - 1);
    if (arobase == String::npos || arobase < debut || arobase >= fin) {
        // No user part there: unless what follows a ":" is no port, a password cut by a "/",
        // "?" or "#", whose "@" is the text's last.
        const size_t deuxPoints = AUrl.find(u':', debut);
        if (deuxPoints == String::npos || deuxPoints >= fin || AUrl.find(u'[', debut) < fin) return AUrl;
        bool port = true;
        for (size_t i = deuxPoints + 1; i < fin; ++i) port = port && AUrl[i] >= u'0' && AUrl[i] <= u'9';
        arobase = AUrl.rfind(u'@');
        if (port || arobase == String::npos || arobase < fin) return AUrl;
    }
    const size_t deuxPoints = AUrl.find(u':', debut);
    if (deuxPoints == String::npos || deuxPoints > arobase) return AUrl;
    return AUrl.substr(0, deuxPoints + 1) + u"***" + AUrl.substr(arobase);
}
