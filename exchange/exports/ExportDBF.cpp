#include "exchange/exports/ExportDBF.h"

#include "foundation/crypto/Empreintes.h"
#include "foundation/product/TypesProduit.h"
#include "foundation/xml/DocumentXML.h"
#include "host/ClientHttp.h"
#include "host/FormateurXml.h"
#include "host/UrlDecomposee.h"
#include "transport/FluxCrypteExport.h"

#include <zip.h>

#include <cstdio>
#include <span>
#include <string_view>

String TExportDBF::HoteEditeur = u"hebergement.veltrane.fr";
String TExportDBF::AdresseServiceParDefaut = u"https://hebergement.veltrane.fr/DbfFileUploaderWcfService.svc";
String TExportDBF::SiteEditeur = SiteWebEditeur;
size_t TExportDBF::TailleMaxReponse = 1 << 20;

TLX_CLASS_IMPL(ESOAPHTTPException)
TLX_CLASS_IMPL(EFauteServiceVarenta)

namespace export_dbf {

constexpr const char* cEspaceService = "http://tempuri.org/";
constexpr const char* cEspaceDonnees = "http://schemas.datacontract.org/2004/07/Veltrane.Hosting.DbfFileUploader.Business.Dto";
constexpr const char16_t* SServeurActif = u"Serveur_Actif";
constexpr const char16_t* SReponseTropGrande = u"La réponse du service d'export dépasse la taille admise.";
constexpr const char16_t* SReussi = u"Export réussi\r\n\r\nL'export des fichiers vers VARENTA s'est déroulé avec succès";
constexpr const char16_t* SEchec = u"Echec de l'export\r\n\r\n";
constexpr const char16_t* SServeur = u"Message du serveur : ";
constexpr const char16_t* SRienEnvoye =
    u"Le service d'export vers VARENTA n'a pas répondu comme attendu : aucun fichier n'a été envoyé.\r\n"
    u"Réessayez l'export.";

std::string Echapper(const String& ATexte) { return ToUtf8(TFormateurXml::Echapper(ATexte)); }

void Ajouter(TBytes& ACorps, std::string_view ATexte) { ACorps.insert(ACorps.end(), ATexte.begin(), ATexte.end()); }

// A call's body is its SOAP envelope around the operation's element; the content goes between
// the opening and the closing.
void OuvrirEnveloppe(TBytes& ACorps, const std::string& AOperation) {
    Ajouter(ACorps, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><s:Envelope "
                    "xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><");
    Ajouter(ACorps, AOperation);
    Ajouter(ACorps, " xmlns=\"");
    Ajouter(ACorps, cEspaceService);
    Ajouter(ACorps, "\">");
}

void FermerEnveloppe(TBytes& ACorps, const std::string& AOperation) {
    Ajouter(ACorps, "</");
    Ajouter(ACorps, AOperation);
    Ajouter(ACorps, "></s:Body></s:Envelope>");
}

// The first element of that local name below ANoeud, depth first.
TNoeudXML Chercher(const TNoeudXML& ANoeud, const String& ANom) {
    for (const TNoeudXML& n : ANoeud.ChildNodes()) {
        if (n.NodeType() != ntElement) continue;
        if (n.LocalName() == ANom) return n;
        if (TNoeudXML trouve = Chercher(n, ANom)) return trouve;
    }
    return {};
}

String Texte(const TNoeudXML& ANoeud, const String& ANom) {
    const TNoeudXML n = Chercher(ANoeud, ANom);
    return n ? n.Text() : String();
}

} // namespace export_dbf

using namespace export_dbf;

TExportDBF::TExportDBF(const String& AAdresseServiceWeb) : FAdresseServiceWeb(AAdresseServiceWeb) {}

void TExportDBF::ConstruireAuthentification() {
    TypeUrlDecomposee identifiants;
    identifiants.Identifiant = UpperCase(FUserName);
    identifiants.MotDePasse = UpperCase(FPassword);
    FAuthentification = identifiants.AutentificationBasique();
}

bool TExportDBF::AdresseRecoitIdentifiants(const String& AAdresse) {
    TypeUrlDecomposee url;
    return url.TrySetUrlComplete(AAdresse) && url.Https && LowerCase(url.NomServeur) == LowerCase(HoteEditeur);
}

std::string TExportDBF::Appeler(const char16_t* AOperation, const std::string& AContenu) {
    const std::string operation = ToUtf8(AOperation);
    TBytes enveloppe;
    OuvrirEnveloppe(enveloppe, operation);
    Ajouter(enveloppe, AContenu);
    FermerEnveloppe(enveloppe, operation);
    return AppelerEnveloppe(AOperation, enveloppe);
}

std::string TExportDBF::AppelerEnveloppe(const char16_t* AOperation, const TBytes& AEnveloppe) {
    TypeUrlDecomposee url;
    url.SetUrlComplete(FAdresseServiceWeb);
    const std::string operation = ToUtf8(AOperation);
    String entetes = u"Content-Type: text/xml; charset=utf-8\r\nSOAPAction: \"" + FromUtf8(cEspaceService) +
                     u"IDbfFileUploaderWcfService/" + AOperation + u"\"";
    if (AdresseRecoitIdentifiants(FAdresseServiceWeb)) {
        ConstruireAuthentification();
        if (!FAuthentification.empty()) entetes += u"\r\n" + FAuthentification;
    }
    TClientHttp client(nullptr, url.NomServeur, url.PortIp);
    TRequeteHttp requete(&client, u"POST", url.ParamUrl + url.ExtraInfo, url.Https);
    requete.LimiterReponse(TailleMaxReponse);
    requete.SansRedirection();
    try {
        requete.Executer(AEnveloppe, entetes);
    } catch (const EExceptionWinhttp&) {
        if (requete.ReponseTropGrande()) throw Exception(SReponseTropGrande);
        throw;
    }
    const int32_t statut = StrToIntDef(requete.StrStatutReponse(), 0);
    const std::string reponse(requete.FReponse.begin(), requete.FReponse.end());
    TDocumentXML document = TDocumentXML::Creer();
    const bool lu = !reponse.empty() && document.LoadOctets(reponse);
    if (lu) {
        if (const TNoeudXML faute = Chercher(document.DocumentElement(), u"Fault")) {
            String classe;
            if (const TNoeudXML detail = Chercher(faute, u"detail"))
                for (const TNoeudXML& n : detail.ChildNodes())
                    if (n.NodeType() == ntElement) {
                        classe = n.LocalName();
                        break;
                    }
            throw EFauteServiceVarenta(classe, Texte(faute, u"faultstring"));
        }
    }
    if (statut != 200)
        throw ESOAPHTTPException(statut, u"HTTP " + IntToStr(statut) + u" " + requete.LireEntete(WINHTTP_QUERY_STATUS_TEXT));
    if (!lu) throw Exception(u"Réponse du service illisible");
    const TNoeudXML resultat = Chercher(document.DocumentElement(), FromUtf8(operation + "Response"));
    return resultat ? ToUtf8(resultat.Xml()) : std::string();
}

bool TExportDBF::ServeurActif() {
    const std::string reponse = Appeler(u"Echo", "<value>" + Echapper(SServeurActif) + "</value>");
    TDocumentXML document = TDocumentXML::Creer();
    return document.LoadOctets(reponse) && Texte(document.DocumentElement().ParentNode(), u"EchoResult") == SServeurActif;
}

bool TExportDBF::LExportConcerneLaBaseCourante() {
    const std::string reponse = Appeler(u"WorkingAndCurrentServerDataBaseFullPathAreTheyDifferent",
                                        "<workingDataBaseFullPath>" + Echapper(FCheminCompletBaseDeTravail) +
                                            "</workingDataBaseFullPath>");
    TDocumentXML document = TDocumentXML::Creer();
    if (!document.LoadOctets(reponse)) return true;
    const TNoeudXML racine = document.DocumentElement().ParentNode();
    FCheminCompletBaseLastExport = Texte(racine, u"CheminCompletBaseCouranteServeur");
    if (FCheminCompletBaseLastExport.empty()) return true;
    return Texte(racine, u"CheminCompletBaseTravailDifferentBaseCouranteServeur") != u"true";
}

bool TExportDBF::EnvoiFlux(TMemoryStream& AZip) {
    if (AZip.Size() == 0) return false;
    const auto* octets = static_cast<const uint8_t*>(AZip.Memory());
    const size_t taille = size_t(AZip.Size());
    TypeEmpreinteMD5 md5;
    Md5DeTampon(octets, taille, md5);
    char hex[33];
    for (int i = 0; i < 16; ++i) std::snprintf(hex + 2 * i, 3, "%02X", md5.Valeur[i]);
    String nom = FNomFichier;
    if (const size_t barre = nom.find_last_of(u"/\\"); barre != String::npos) nom = nom.substr(barre + 1);
    // The body is written once, the zip's Base64 straight into it: the archive is the bulk of it.
    const std::string operation = "Upload";
    TBytes enveloppe;
    enveloppe.reserve((taille / 57 + 1) * 78 + 1024);
    OuvrirEnveloppe(enveloppe, operation);
    Ajouter(enveloppe, std::string("<data xmlns:a=\"") + cEspaceDonnees + "\"><a:CheminCompletBaseTravail>" +
                           Echapper(FCheminCompletBaseDeTravail) + "</a:CheminCompletBaseTravail><a:Fichiers>");
    AjouterBase64AvecLignes(enveloppe, octets, taille);
    Ajouter(enveloppe, "</a:Fichiers><a:HashMD5>" + std::string(hex) + "</a:HashMD5><a:NbFichiersDsZip>" +
                           std::to_string(FNbFichiersZippes) + "</a:NbFichiersDsZip><a:NomFichierZip>" + Echapper(nom) +
                           "</a:NomFichierZip><a:TailleFichiers>" + std::to_string(taille) + "</a:TailleFichiers></data>");
    FermerEnveloppe(enveloppe, operation);
    AppelerEnveloppe(u"Upload", enveloppe);
    FZipRecu = true;
    return true;
}

String TExportDBF::ConstruitMessageIntelligible(const Exception* AException) {
    FCodeStatut = 1;
    String texte = SReussi;
    if (AException) {
        FCodeStatut = 0;
        texte = SEchec;
        if (const auto* http = dynamic_cast<const ESOAPHTTPException*>(AException)) {
            const int32_t s = http->Statut();
            if (s == 400 || s == 404)
                texte += u"Le service d'export vers VARENTA n'est pas accessible. Veuillez vérifier votre numéro "
                         u"d'hébergement dans le menu  : Fichier > Vers VARENTA HEBERGE";
            else if (s == 401 || s == 403)
                texte += u"L'authentification au service d'export vers VARENTA a échoué.";
            else
                texte += u"\r\nVeuillez vérifier que la plate-forme " + SiteEditeur +
                         u" est accessible depuis votre navigateur.\r\nUne exception SOAP a été déclenchée - Code Statut : " +
                         IntToStr(s) + u"\r\n" + http->Message();
            return texte;
        }
        static const std::pair<const char16_t*, const char16_t*> cFautes[] = {
            {u"FileSizeFaultException", u"La taille des fichiers est incorrecte"},
            {u"FileHashMd5FaultException", u"La signature MD5 des fichiers est incorrecte"},
            {u"FileNameFaultException", u"Le nom du fichier est incorrect"},
            {u"ServerSideFaultException",
             u"Le service d'export vers VARENTA est actuellement indisponible (maintenance du serveur)"},
            {u"FileNbInZipFileFaultException", u"Le nombre de fichiers zippés est incorrect."},
        };
        String cause = AException->Message();
        if (const auto* faute = dynamic_cast<const EFauteServiceVarenta*>(AException))
            for (const auto& [classe, message] : cFautes)
                if (faute->Classe == classe) cause = message;
        return texte + SServeur + cause;
    }
    if (FZipRecu) return texte;
    // Nothing was uploaded: the run failed whether the service answers now or not. Answering
    // now, it had not answered as it should when the run began, and the user must not read a
    // success for files that were never sent.
    FCodeStatut = 0;
    return String(SEchec) + (ServeurActif() ? String(SRienEnvoye) : CauseSansReponse());
}

TSondesConnexion TExportDBF::Sondes = {&TSondesConnexion::MachineConnecteeSysteme,
                                       &TSondesConnexion::NomResoluSysteme,
                                       &TSondesConnexion::SiteRepondSysteme};

String TExportDBF::CauseSansReponse() const {
    if (!Sondes.MachineConnectee()) return u"Vous n'êtes pas connecté à Internet.";
    if (!Sondes.NomResolu(SiteEditeur))
        return u"Votre serveur DNS ne connaît pas l'adresse " + SiteEditeur +
               u".\r\nVeuillez contacter votre administrateur réseau.";
    TypeUrlDecomposee url;
    if (url.TrySetUrlComplete(FAdresseServiceWeb) && Sondes.SiteRepond(url.NomServeur, url.PortIp))
        return u"La connexion au service d'export vers VARENTA a échoué.";
    return u"Ce service est momentanément indisponible.\r\nRéessayez ultérieurement ou contactez notre service "
           u"après-vente par e-mail (vous recevrez une réponse sous 24h00).\r\nMerci de votre compréhension.";
}

// Zip ---------------------------------------------------------------------------------------

namespace export_dbf {

// One entry of an archive: its name and the bytes it deflates (not owned).
struct TEntreeZip {
    String Nom;
    const void* Octets;
    size_t Taille;
};

// The entries as one zip archive, each deflated under its own name, written over AZip (its
// position left at the end). Raises on failure.
void Zipper(std::span<const TEntreeZip> AEntrees, TMemoryStream& AZip) {
    zip_error_t erreur;
    zip_error_init(&erreur);
    zip_source_t* source = zip_source_buffer_create(nullptr, 0, 0, &erreur);
    if (!source) throw Exception(u"Archive d'export impossible à créer");
    zip_t* archive = zip_open_from_source(source, ZIP_TRUNCATE, &erreur);
    if (!archive) {
        zip_source_free(source);
        throw Exception(u"Archive d'export impossible à créer");
    }
    zip_source_keep(source);
    bool ok = true;
    for (size_t i = 0; i < AEntrees.size() && ok; ++i) {
        const TEntreeZip& e = AEntrees[i];
        // The library reads the bytes where they lie when the archive is closed.
        zip_source_t* entree = zip_source_buffer(archive, e.Taille ? e.Octets : nullptr, e.Taille, 0);
        const zip_int64_t index =
            entree ? zip_file_add(archive, ToUtf8(e.Nom).c_str(), entree, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (entree) zip_source_free(entree);
            ok = false;
        } else {
            zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 0);
        }
    }
    if (!ok || zip_close(archive) != 0) {
        zip_discard(archive);
        zip_source_free(source);
        throw Exception(u"Archive d'export impossible à écrire");
    }
    bool lu = false;
    zip_stat_t etat;
    if (zip_source_stat(source, &etat) == 0 && etat.size > 0 && zip_source_open(source) == 0) {
        AZip.Clear();
        AZip.SetSize(int64_t(etat.size));
        lu = zip_source_read(source, AZip.Memory(), etat.size) == zip_int64_t(etat.size);
        zip_source_close(source);
        AZip.SetPosition(AZip.Size());
    }
    zip_source_free(source);
    if (!lu) {
        AZip.Clear();
        throw Exception(u"Archive d'export impossible à lire");
    }
}

} // namespace export_dbf

void ZipperFlux(ICollectionFluxImportExport& AFlux, TMemoryStream& AZip) {
    std::vector<TEntreeZip> entrees;
    // A flow in memory is zipped where it lies; any other is read once.
    std::vector<std::string> lus;
    lus.reserve(size_t(AFlux.Count()));
    for (int32_t i = 0; i < AFlux.Count(); ++i) {
        ComPtr<IFluxImportExport> flux;
        AFlux.GetItem(i, flux);
        TStream* s = flux->GetFlux();
        if (auto* memoire = dynamic_cast<TCustomMemoryStream*>(s)) {
            entrees.push_back({flux->GetNom(), memoire->Memory(), size_t(memoire->Size())});
            continue;
        }
        std::string& octets = lus.emplace_back(size_t(s->Size()), '\0');
        s->SetPosition(0);
        if (!octets.empty()) s->ReadBuffer(octets.data(), int32_t(octets.size()));
        entrees.push_back({flux->GetNom(), octets.data(), octets.size()});
    }
    Zipper(entrees, AZip);
}

TExportZip::TExportZip() : FStream(std::make_unique<TMemoryStream>()) {}
TExportZip::~TExportZip() = default;

void TExportZip::AjouterDonnee(const String& ANom, TStream& AContenu) {
    // The content as it is now: the caller may change or free its stream afterwards.
    std::string& octets = FEntrees.emplace_back(ANom, std::string(size_t(AContenu.Size()), '\0')).second;
    AContenu.SetPosition(0);
    if (!octets.empty()) AContenu.ReadBuffer(octets.data(), int32_t(octets.size()));
    FAJour = false;
}

int32_t TExportZip::NombreFichiers() const { return int32_t(FEntrees.size()); }

TMemoryStream& TExportZip::Flux() {
    if (!FAJour) {
        std::vector<TEntreeZip> entrees;
        entrees.reserve(FEntrees.size());
        for (const auto& [nom, octets] : FEntrees) entrees.push_back({nom, octets.data(), octets.size()});
        Zipper(entrees, *FStream);
        FAJour = true;
    }
    return *FStream;
}
