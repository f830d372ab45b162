// The update service's answer as the network brings it: the SOAP envelope, the Reponse text it
// carries read as the description of a published version, and that version compared with the
// running one.

#include "foundation/xml/DocumentXML.h"
#include "fuzz/CibleFuzz.h"
#include "server/application/MajLogicielSW.h"

namespace {

std::string EnveloppeMaj(const String& AReponse) {
    const TDocumentXML d = TDocumentXML::Creer();
    d.SetDeclaration(u"1.0", u"UTF-8");
    d.LoadXML(u"<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
              u"<NS1:DemanderURLMiseAJourResponse xmlns:NS1=\"urn:InfosDynamiques-InfosDynamiquesPort\"><return>"
              u"<Reponse/></return></NS1:DemanderURLMiseAJourResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>");
    d.DocumentElement().SelectSingleNode(u"//Reponse").SetText(AReponse);
    return d.XmlOctets();
}

} // namespace

extern "C" int TLX_FUZZ_ENTREE(update_answer)(const uint8_t* AData, size_t ATaille) {
    try {
        TMAJAuto maj(true, {MajOR_VersionSuperieure}, TypeVersion{22, 0, 1, 11}, TypeReglagesMiseAJour{});
        const String reponse = TMAJAuto::ReponseDeEnveloppe(std::string(reinterpret_cast<const char*>(AData), ATaille));
        if (!reponse.empty()) maj.LireReponse(reponse);
        maj.TexteNouvelleVersion();
        maj.TexteDate();
        maj.LienDetails();
        maj.NouvelleVersionDisponible();
    } catch (const Exception&) {
    }
    return 0;
}

// Answers as the service gives them: none, a newer and an older version, a fault.
void TLX_FUZZ_GRAINES(update_answer)(std::vector<TGraine>& AGraines) {
    const auto ajouter = [&](const std::string& ANom, const std::string& AOctets) {
        AGraines.push_back({ANom, TBytes(AOctets.begin(), AOctets.end())});
    };
    ajouter("vide", EnveloppeMaj(String()));
    ajouter("plus-recente",
            EnveloppeMaj(u"<MiseAJour><URLDetailMAJ>https://www.veltrane.fr/nouveautes</URLDetailMAJ><URL>https://"
                         u"telechargement.veltrane.fr/Setup.exe</URL><VersionCommerciale>TLX 2026</VersionCommerciale>"
                         u"<Version>23</Version><SousVersion>0</SousVersion><Release>2</Release><SousRelease>5"
                         u"</SousRelease><DateMAJ>12/01/2026</DateMAJ></MiseAJour>"));
    ajouter("plus-ancienne", EnveloppeMaj(u"<MiseAJour><Version>21</Version></MiseAJour>"));
    ajouter("faute", "<?xml version=\"1.0\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/"
                     "envelope/\"><SOAP-ENV:Body><SOAP-ENV:Fault><faultcode>Server</faultcode><faultstring>indisponible"
                     "</faultstring></SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>");
}
