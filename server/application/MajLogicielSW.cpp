#include "server/application/MajLogicielSW.h"

#include "foundation/files/NomsFichiers.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/objects/InformationApplication.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/options/OptionsCommunProduits.h"
#include "foundation/rtl/Format.h"
#include "foundation/xml/DocumentXML.h"
#include "host/ParametresProcessus.h"
#include "host/ClientHttp.h"
#include "host/ModeCommit.h"
#include "host/PreferencesSession.h"
#include "host/UrlDecomposee.h"

#include <cerrno>
#include <fstream>
#include <netdb.h>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/statvfs.h>
#include <unistd.h>

TLX_CLASS_IMPL(EExceptionControleVersionNonProduite)
TLX_CLASS_IMPL(EExceptionMauvaiseConnection)
TLX_CLASS_IMPL(EExceptionCreationXmlDemande)
TLX_CLASS_IMPL(EExceptionReceptionXml)
TLX_CLASS_IMPL(EExceptionEchecTelech)
TLX_CLASS_IMPL(TMAJAuto)

using namespace maj_messages;

namespace {

constexpr const char16_t* SSectionReglages = u"MiseAJourAutomatique";
constexpr const char16_t* SPreference = u"MAJ Automatique";
constexpr const char16_t* SCategorie = u"Application";
constexpr const char16_t* SEspaceSoap = u"http://schemas.xmlsoap.org/soap/envelope/";
constexpr const char16_t* SEspacePort = u"urn:InfosDynamiques-InfosDynamiquesPort";
constexpr const char* SActionSoap = "urn:InfosDynamiques-InfosDynamiquesPort#DemanderURLMiseAJour";
constexpr const char16_t* SCrLf = u"\r\n";

void Journaliser(const String& APriorite, const String& AInfos, const String& ADetail) {
    JournaliserEvenement(SCategorie, APriorite, AInfos, ADetail, 1);
}

void Montrer(const String& ATexte, TypeGenreMessageSimple AGenre) {
    MessageSimple(true, ATexte, String(), AGenre, TypeBoutonsMessageSimple{BMS_OK}, nullptr, true, true);
}

// Neither a DTD nor entity declarations: the answers come from the network.
[[noreturn]] void LeverDtdRefusee() {
    throw EExceptionReceptionXml(String(SErreurMAJ) + SCrLf + SReponseInvalide + SDtdRefusee);
}

void RefuserDtd(const String& ATexte) {
    if (ATexte.find(u"<!DOCTYPE") != String::npos || ATexte.find(u"<!ENTITY") != String::npos)
        LeverDtdRefusee();
}

String Texte(const TNoeudXML& ARacine, const String& ANom) {
    const TNoeudXML n = ARacine.SelectSingleNode(ANom);
    return n ? n.Text() : String();
}

// The document of a text the service sent; false, with the reason, when it is no XML.
bool LireXml(const String& ATexte, TDocumentXML& ADocument, String& ARaison) {
    RefuserDtd(ATexte);
    ADocument = TDocumentXML::Creer();
    if (ADocument.LoadXML(ATexte)) return true;
    ARaison = ADocument.ParseError().Raison;
    return false;
}

// The charset of a Content-Type ("text/xml; charset=ISO-8859-1"), quotes taken off; empty when
// it names none.
String CharsetDe(const String& ATypeContenu) {
    size_t debut = ATypeContenu.find(u';');
    while (debut != String::npos) {
        const size_t fin = ATypeContenu.find(u';', debut + 1);
        const String parametre =
            Trim(ATypeContenu.substr(debut + 1, fin == String::npos ? String::npos : fin - debut - 1));
        if (parametre.size() > 8 && SameText(parametre.substr(0, 8), u"charset=")) {
            String valeur = Trim(parametre.substr(8));
            if (valeur.size() >= 2 && valeur.front() == u'"' && valeur.back() == u'"')
                valeur = valeur.substr(1, valeur.size() - 2);
            return valeur;
        }
        debut = fin;
    }
    return String();
}

// The document of the service's answer, decoded as it declares (its Content-Type charset, else
// its XML declaration, UTF-8 without either): false, with the reason, when it is no XML.
bool LireXmlOctets(const std::string& AOctets, const String& ATypeContenu, TDocumentXML& ADocument,
                   String& ARaison) {
    // Before the parse where the encoding keeps the markup's bytes (UTF-8 and the one-byte
    // sets), after it for the others (UTF-16): no DTD either way.
    if (AOctets.find("<!DOCTYPE") != std::string::npos || AOctets.find("<!ENTITY") != std::string::npos)
        LeverDtdRefusee();
    ADocument = TDocumentXML::Creer();
    if (!ADocument.LoadOctets(AOctets, CharsetDe(ATypeContenu))) {
        ARaison = ADocument.ParseError().Raison;
        return false;
    }
    for (const TNoeudXML& n : ADocument.Node().ChildNodes())
        if (n.NodeType() == ntTypeDocument) LeverDtdRefusee();
    return true;
}

TDocumentXML ChargerXml(const String& ATexte) {
    TDocumentXML document;
    String raison;
    if (!LireXml(ATexte, document, raison))
        throw EExceptionReceptionXml(String(SErreurMAJ) + SCrLf + SReponseInvalide + raison);
    return document;
}

// A SOAP fault raises the server's message.
void LeverFauteSoap(const TDocumentXML& AEnveloppe) {
    const TNoeudXML racine = AEnveloppe.DocumentElement();
    if (!racine) return;
    if (const TNoeudXML faute = racine.SelectSingleNode(u"//*[local-name()='Fault']"))
        throw Exception(String(SErreurMAJ) + SCrLf + SCrLf + SMessageServeur +
                        Texte(faute, u"*[local-name()='faultstring']"));
}

String TexteReponse(const TDocumentXML& AEnveloppe) {
    const TNoeudXML racine = AEnveloppe.DocumentElement();
    const TNoeudXML valeur = racine ? racine.SelectSingleNode(u"//*[local-name()='Reponse']") : TNoeudXML();
    return valeur ? valeur.Text() : String();
}

TNoeudXML Ajouter(const TDocumentXML& ADocument, const TNoeudXML& AParent, const String& ANom, const String& ATexte) {
    const TNoeudXML element = ADocument.CreateElement(ANom);
    if (!ATexte.empty()) element.AppendChild(ADocument.CreateTextNode(ATexte));
    return AParent.AppendChild(element);
}

// A number of the answer: 0 when missing or not a number of a version.
uint8_t NombreVersion(const TNoeudXML& ARacine, const String& ANom) {
    const TNoeudXML n = ARacine.SelectSingleNode(ANom);
    if (!n) return 0;
    const String texte = n.Text();
    if (texte.empty() || texte.size() > 3) return 0;
    uint32_t valeur = 0;
    for (char16_t c : texte) {
        if (c < u'0' || c > u'9') return 0;
        valeur = valeur * 10 + uint32_t(c - u'0');
    }
    return valeur <= 255 ? uint8_t(valeur) : 0;
}


String CodeLangue() {
    ComPtr<IInformationApplication> information = GetInformationApplication();
    if (!information) return String();
    String code = information->GetCodeLangue();
    for (char16_t& c : code)
        if (c >= u'A' && c <= u'Z') c = char16_t(c - u'A' + u'a');
    for (const char16_t* connu : {u"fr", u"it", u"be", u"ch", u"ne", u"al", u"en", u"ar"})
        if (code == connu) return code;
    return String();
}

// The numbers 2, 3 and 4 of a version joined by ".".
String NumerosCourts(const TypeVersion& AVersion) {
    return TypeVersion(AVersion, 4).EnChaine(u".", 1);
}

bool DossierExecutableLisible() {
    struct statvfs infos {};
    return ::statvfs(ToUtf8(ExtractFilePath(CheminExecutable())).c_str(), &infos) == 0;
}

} // namespace

// Settings ----------------------------------------------------------------------------------------

TypeReglagesMiseAJour TypeReglagesMiseAJour::Lire() {
    return {LireReglageApplicatif(SSectionReglages, u"URLService"), LireReglageApplicatif(SSectionReglages, u"MagicKey")};
}

// TMAJAuto ----------------------------------------------------------------------------------------

TMAJAuto::TMAJAuto(bool ALancement, TypeMajOptionsRecherche AOptionsRecherche, const TypeVersion& AVersion,
                   const TypeReglagesMiseAJour& AReglages)
    : FUrlServiceWeb(TMajLogicielSW::EnTest() ? OptionsCommunProduits.majautoserviceweb.urltest : AReglages.URLService),
      FVersion(AVersion), FOptionsRecherche(AOptionsRecherche), FLancement(ALancement), FMagicKey(AReglages.MagicKey) {}

String TMAJAuto::DocumentDemande() const {
    try {
        ComPtr<IInformationApplication> information = GetInformationApplication();
        const TDocumentXML document = TDocumentXML::Creer();
        const TNoeudXML racine = document.CreateElement(u"DemandeUrlMaj");
        document.SetDocumentElement(racine);
        Ajouter(document, racine, u"Produit", information ? information->GetNomProduitCourt() : String());
        Ajouter(document, racine, u"Composant", information ? information->GetSousRepertoire() : String());
        Ajouter(document, racine, u"Langue", CodeLangue());
        const TypeVersion version(FVersion, 4);
        const char16_t* noms[] = {u"Version", u"SousVersion", u"Release", u"SousRelease"};
        for (size_t i = 0; i < 4; ++i) Ajouter(document, racine, noms[i], Format(u"%d", int32_t(version.Numeros[i])));
        Ajouter(document, racine, u"MagicKey", FMagicKey);
        if (OptionsCommunProduits.majautoserviceweb.testserveurmaj) Ajouter(document, racine, u"Test", u"true");
        return document.Xml();
    } catch (const Exception& e) {
        throw EExceptionCreationXmlDemande(String(SErreurMAJ) + SCrLf + SCrLf + SDemandeNonCreee + SCrLf + e.Message());
    }
}

String TMAJAuto::Interroger(const String& ADemande) {
    TypeUrlDecomposee url;
    if (!url.TrySetUrlComplete(FUrlServiceWeb) || !url.Https || url.NomServeur.empty())
        throw Exception(Format(SHttpsSeulement, UrlSansMotDePasse(FUrlServiceWeb)));

    const TDocumentXML enveloppe = TDocumentXML::Creer();
    enveloppe.SetDeclaration(u"1.0", u"UTF-8");
    const TNoeudXML racine = enveloppe.CreateElement(u"SOAP-ENV:Envelope");
    racine.SetAttribute(u"xmlns:SOAP-ENV", SEspaceSoap);
    enveloppe.SetDocumentElement(racine);
    const TNoeudXML corps = Ajouter(enveloppe, racine, u"SOAP-ENV:Body", String());
    const TNoeudXML operation = Ajouter(enveloppe, corps, u"NS1:DemanderURLMiseAJour", String());
    operation.SetAttribute(u"xmlns:NS1", SEspacePort);
    Ajouter(enveloppe, Ajouter(enveloppe, operation, u"Demande", String()), u"Demande", ADemande);
    const std::string octets = enveloppe.XmlOctets();

    TClientHttp client(nullptr, url.NomServeur, url.PortIp);
    TRequeteHttp requete(&client, u"POST", url.ParamUrl + url.ExtraInfo, true);
    requete.LimiterReponse(TailleMaxReponse);
    requete.SansRedirection();
    requete.LimiterDuree(DureeMaxEchange);
    try {
        requete.Executer(TBytes(octets.begin(), octets.end()),
                         FromUtf8(std::string("Content-Type: text/xml; charset=utf-8\r\nSOAPAction: \"") + SActionSoap + "\""));
    } catch (const EExceptionWinhttp& e) {
        if (requete.ReponseTropGrande())
            throw EExceptionReceptionXml(String(SErreurMAJ) + SCrLf + SReponseInvalide +
                                         Format(SReponseTropGrande, int32_t(TailleMaxReponse)));
        throw EExceptionMauvaiseConnection(TMajLogicielSW::DiagnosticConnexion(FUrlServiceWeb, e.Message()));
    }
    return ReponseHttp(requete.StrStatutReponse(), requete.LireEntete(WINHTTP_QUERY_STATUS_TEXT),
                       std::string(requete.FReponse.begin(), requete.FReponse.end()),
                       requete.LireEntete(WINHTTP_QUERY_CONTENT_TYPE));
}

String TMAJAuto::ReponseHttp(const String& AStatut, const String& ATexteStatut, const std::string& AOctets,
                             const String& ATypeContenu) const {
    TDocumentXML enveloppe;
    String raison;
    const bool xml = LireXmlOctets(AOctets, ATypeContenu, enveloppe, raison);
    // The status first: an error page or a redirection is no answer of the service, unless it
    // carries a SOAP fault.
    if (AStatut != u"200") {
        if (xml) LeverFauteSoap(enveloppe);
        String details = u"HTTP " + AStatut;
        if (!ATexteStatut.empty()) details += u" " + ATexteStatut;
        throw EExceptionMauvaiseConnection(TMajLogicielSW::DiagnosticConnexion(FUrlServiceWeb, details));
    }
    if (!xml)
        throw EExceptionMauvaiseConnection(TMajLogicielSW::DiagnosticConnexion(FUrlServiceWeb, SReponseNonXml + raison));
    LeverFauteSoap(enveloppe);
    return TexteReponse(enveloppe);
}

String TMAJAuto::ReponseDeEnveloppe(const std::string& AOctets) {
    TDocumentXML enveloppe;
    String raison;
    if (!LireXmlOctets(AOctets, String(), enveloppe, raison))
        throw EExceptionReceptionXml(String(SErreurMAJ) + SCrLf + SReponseInvalide + raison);
    LeverFauteSoap(enveloppe);
    return TexteReponse(enveloppe);
}

void TMAJAuto::DemanderUrlMaj() {
    const String reponse = Interroger(DocumentDemande());
    if (!reponse.empty()) LireReponse(reponse);
}

void TMAJAuto::LireReponse(const String& AReponse) {
    const TDocumentXML document = ChargerXml(AReponse);
    const TNoeudXML racine = document.DocumentElement();
    if (!racine || racine.NodeName() != u"MiseAJour") return;
    FSWUrlDetailMAJ = Texte(racine, u"URLDetailMAJ");
    FSWUrlMAJ = Texte(racine, u"URL");
    FSWVersionCommerciale = Texte(racine, u"VersionCommerciale");
    FSWDateMAJ = Texte(racine, u"DateMAJ");
    FSWVersion = TypeVersion({NombreVersion(racine, u"Version"), NombreVersion(racine, u"SousVersion"),
                              NombreVersion(racine, u"Release"), NombreVersion(racine, u"SousRelease")});
}

bool TMAJAuto::NouvelleVersionDisponible() {
    ComPtr<IInformationApplication> information = GetInformationApplication();
    const TypeVersion courante(information ? information->GetVersion() : FVersion, 4);
    const TypeVersion publiee(FSWVersion, 4);
    if (publiee == TypeVersion({0, 0, 0, 0})) return false;
    if (courante == publiee && FOptionsRecherche.Contains(MajOR_VersionSuperieure)) return false;
    const String composant = information ? information->GetSousRepertoire() : String();
    const bool exacte = composant == u"CLIENT" || composant == u"RELAIS" || composant == u"POINTNET" ||
                        composant == u"SERVICEWEB" ||
                        (composant == u"SERVEUR" && information && information->GetNomProduitCourt() == u"STELVAR");
    if (exacte && FOptionsRecherche.Contains(MajOR_VersionExacte) && courante == publiee) return false;
    if (courante < publiee) return true;
    throw EExceptionControleVersionNonProduite(String(SErreurMAJ) + SCrLf + SCrLf + SVersionNonProduite + SCrLf +
                                               SVersionNonProduite2 + u" ( " + courante.EnChaine(u".") + u" ) ");
}

String TMAJAuto::TexteNouvelleVersion() const {
    return SNouvelleVersion + FSWVersionCommerciale + u"  " + NumerosCourts(FSWVersion);
}

String TMAJAuto::TexteDate() const {
    return SDisponibleDepuis + FSWDateMAJ;
}

String TMAJAuto::LienDetails() const {
    return FSWUrlDetailMAJ.starts_with(u"https://") ? FSWUrlDetailMAJ : String();
}

void TMAJAuto::MettreAJour() {
    DemanderUrlMaj();
    if (NouvelleVersionDisponible()) {
        String detail = TexteDate();
        if (const String lien = LienDetails(); !lien.empty()) detail += SCrLf + lien;
        Journaliser(priorites_journal::Informations, TexteNouvelleVersion(), detail);
        return;
    }
    if (FLancement) return;
    if (FSWVersionCommerciale.empty()) FSWVersionCommerciale = SVersionInconnue;
    ComPtr<IInformationApplication> information = GetInformationApplication();
    const String texte = String(SDejaAJour) + u" " + (information ? information->GetNomProduitCourt() : String()) +
                         u" " + (information ? information->GetTexteVersion(1, TexteVersionSansNom) : String()) +
                         u"  " + NumerosCourts(FVersion);
    Journaliser(priorites_journal::Informations, texte, FSWVersionCommerciale);
    Montrer(texte, GMS_Information);
}

// TMajLogicielSW ----------------------------------------------------------------------------------

bool TMajLogicielSW::EnTest() {
    return OptionsCommunProduits.majautoserviceweb.urltestactive;
}

bool TMajLogicielSW::InternetConnected(const String& AUrl) {
    TypeUrlDecomposee url;
    if (!url.TrySetUrlComplete(AUrl) || url.NomServeur.empty()) return false;
    return Sondes.MachineConnectee() && Sondes.NomResolu(url.NomServeur);
}

String TMajLogicielSW::DiagnosticConnexion(const String& AUrl, const String& ADetails) {
    TypeUrlDecomposee url;
    url.TrySetUrlComplete(AUrl);
    String texte;
    if (!Sondes.MachineConnectee())
        texte = SNonConnecte;
    else if (url.NomServeur.empty() || !Sondes.NomResolu(url.NomServeur))
        texte = Format(SDnsInconnu, url.NomServeur);
    else if (Sondes.SiteRepond(url.NomServeur, url.PortIp))
        texte = SErreurMAJ;
    else
        texte = SIndisponible;
    if (!ADetails.empty()) texte += String(SCrLf) + SCrLf + SDetails + SCrLf + ADetails;
    return texte;
}

// Probes of the system -----------------------------------------------------------------------------

bool TSondesConnexion::MachineConnecteeSysteme() {
    // /proc/net/route: "Iface Destination Gateway Flags ...", hexadecimal; the default route
    // has destination 0. /proc/net/ipv6_route: destination, its prefix length, ..., flags, iface.
    constexpr unsigned RTF_UP_ = 0x1, RTF_REJECT_ = 0x200;
    if (std::ifstream routes("/proc/net/route"); routes) {
        std::string ligne;
        std::getline(routes, ligne);
        while (std::getline(routes, ligne)) {
            std::istringstream champs(ligne);
            std::string interface;
            unsigned long destination = 0, passerelle = 0, d = 0;
            if (!(champs >> interface >> std::hex >> destination >> passerelle >> d)) continue;
            if (interface != "lo" && destination == 0 && (d & RTF_UP_) && !(d & RTF_REJECT_)) return true;
        }
    }
    if (std::ifstream routes("/proc/net/ipv6_route"); routes) {
        std::string destination, longueur, source, longueurSource, suivant, metrique, references, usages, interface;
        unsigned long d = 0;
        while (routes >> destination >> longueur >> source >> longueurSource >> suivant >> metrique >> references >>
               usages >> std::hex >> d >> interface) {
            if (interface != "lo" && longueur == "00" && (d & RTF_UP_) && !(d & RTF_REJECT_)) return true;
        }
    }
    return false;
}

bool TSondesConnexion::NomResoluSysteme(const String& AHote) {
    addrinfo* adresses = nullptr;
    const int erreur = ::getaddrinfo(ToUtf8(AHote).c_str(), nullptr, nullptr, &adresses);
    if (adresses) ::freeaddrinfo(adresses);
    return erreur == 0;
}

bool TSondesConnexion::SiteRepondSysteme(const String& AHote, uint16_t APort) {
    constexpr int DelaiMs = 5000;
    addrinfo indices{};
    indices.ai_socktype = SOCK_STREAM;
    addrinfo* adresses = nullptr;
    if (::getaddrinfo(ToUtf8(AHote).c_str(), std::to_string(APort).c_str(), &indices, &adresses) != 0) return false;
    bool repond = false;
    for (addrinfo* a = adresses; a && !repond; a = a->ai_next) {
        const int s = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (s < 0) continue;
        if (::connect(s, a->ai_addr, a->ai_addrlen) == 0) {
            repond = true;
        } else if (errno == EINPROGRESS) {
            pollfd attente{s, POLLOUT, 0};
            int erreur = 0;
            socklen_t taille = sizeof erreur;
            repond = ::poll(&attente, 1, DelaiMs) == 1 && ::getsockopt(s, SOL_SOCKET, SO_ERROR, &erreur, &taille) == 0 &&
                     erreur == 0;
        }
        ::close(s);
    }
    ::freeaddrinfo(adresses);
    return repond;
}

bool TMajLogicielSW::MAJAuto(bool AAutorisation, bool ALancement, TypeMajOptionsRecherche AOptionsRecherche,
                             const TypeVersion& AVersion) {
    if (!AAutorisation || !DossierExecutableLisible()) return false;
    const TypeReglagesMiseAJour reglages = TypeReglagesMiseAJour::Lire();
    if (!EnTest() && !reglages.Complets()) return false;
    try {
        TMAJAuto maj(ALancement, AOptionsRecherche, AVersion, reglages);
        if (maj.FMagicKey.empty()) return false;
        if (ALancement && (!InternetConnected(maj.FUrlServiceWeb) || LirePreferenceSession(SPreference) == u"0"))
            return false;
        maj.MettreAJour();
    } catch (const EExceptionControleVersionNonProduite&) {
    } catch (const EExceptionMauvaiseConnection& e) {
        Journaliser(priorites_journal::Avertissement, SErreurMAJ, e.Message());
        if (!ALancement) Montrer(e.Message(), GMS_Erreur);
    } catch (const Exception& e) {
        Journaliser(priorites_journal::Avertissement, SErreurMAJ, e.Message());
        Montrer(e.Message(), GMS_Erreur);
    }
    return false;
}
