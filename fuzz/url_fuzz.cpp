// A URL as the settings hold it (the update service's address, a proxy's): the input is its
// text in UTF-8. What splits must build back into a text that splits into the same parts; a
// difference stops the run.

#include "fuzz/CibleFuzz.h"
#include "host/UrlDecomposee.h"

#include <cstdlib>
#include <tuple>

namespace {

auto Parties(const TypeUrlDecomposee& AUrl) {
    return std::tie(AUrl.Https, AUrl.Protocole, AUrl.NomServeur, AUrl.PortIp, AUrl.Identifiant, AUrl.MotDePasse,
                    AUrl.ParamUrl, AUrl.ExtraInfo);
}

} // namespace

extern "C" int TLX_FUZZ_ENTREE(url)(const uint8_t* AData, size_t ATaille) {
    TypeUrlDecomposee url;
    if (!url.TrySetUrlComplete(TexteUtf8(AData, ATaille))) return 0;
    url.ExtraireListeParametres(nullptr);
    url.AutentificationBasique();
    String construite;
    if (!url.TryGetUrlComplete(construite)) std::abort();
    TypeUrlDecomposee relue;
    if (!relue.TrySetUrlComplete(construite) || Parties(relue) != Parties(url)) std::abort();
    return 0;
}

void TLX_FUZZ_GRAINES(url)(std::vector<TGraine>& AGraines) {
    const char16_t* urls[] = {
        u"https://moi:secret@maj.example:8443/langues/Fra.dll?v=2#x",
        u"http://[::1]:8080/service?a=1&b=&&c",
        u"ftp2://u@hote:2121/d/f.txt#fin",
        u"HTTPS://élève.example/a%20b",
    };
    int n = 0;
    for (const char16_t* url : urls) AGraines.push_back({"url-" + std::to_string(++n), OctetsUtf8(url)});
}
