#include "messaging/GestionnaireSMS.h"

#include "foundation/options/OptionsCommunProduits.h"
#include "foundation/rtl/Format.h"
#include "host/ClientHttp.h"
#include "host/JournalEvenementsHTML.h"
#include "host/ModeCommit.h"
#include "messaging/CryptageSMS.h"
#include "platform/FileSystem.h"

TLX_CLASS_IMPL(TGestionnaireSMS)
TLX_CLASS_IMPL(TGestionnaireSMSV20)
TLX_CLASS_IMPL(TGestionnaireSMSV30)

namespace {

constexpr const char16_t* SSectionSMS = u"SMS";
constexpr size_t TailleMaxReponseSMSParDefaut = 16 * 1024 * 1024;
constexpr uint32_t LotEnvoiSMS = 100;
constexpr uint32_t LotMiseAJourSMS = 50;
constexpr uint32_t LongueurMaxSMS = 160;

constexpr const char16_t* SContactTelephone =
    u"Veuillez contacter l'assistance téléphonique de Veltrane pour nous signaler ce problème.";
constexpr const char16_t* SIncidentServeurSMS =
    u"Un incident est survenu sur le serveur de SMS. Veuillez le signaler par courrier électronique à "
    u"l'assistance de Veltrane.";
constexpr const char16_t* SClientNonReference =
    u"Vérifier que votre numéro d'établissement est correctement renseigné dans Paramètres > ÉTABLISSEMENT > "
    u"Identité.";
constexpr const char16_t* SVerifiezConnexion =
    u"Vérifiez :\r\n- l'état de votre connexion,\r\n- la configuration de votre proxy (les variables http_proxy et "
    u"https_proxy du serveur) si vous en utilisez un.";

String TexteEchecCommunication(const String& APremiereLigne, const String& ADetail) {
    return APremiereLigne + u"\r\n" + SVerifiezConnexion + u"\r\n\r\nDétail de l'erreur renvoyée :\r\n" + ADetail;
}

// A value placed in a query: every byte but the unreserved ones percent-encoded.
String EncoderPourUrl(const String& AValeur) {
    static constexpr char Hexa[] = "0123456789ABCDEF";
    String r;
    for (const unsigned char c : ToUtf8(AValeur)) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            r += char16_t(c);
        } else {
            r += u'%';
            r += char16_t(Hexa[c >> 4]);
            r += char16_t(Hexa[c & 15]);
        }
    }
    return r;
}

// A Windows colour 0x00BBGGRR as the statement page reads it: RRGGBB00.
uint32_t CouleurInversee(uint32_t ACouleur) {
    return ((ACouleur & 0xFF) << 24) | (((ACouleur >> 8) & 0xFF) << 16) | (((ACouleur >> 16) & 0xFF) << 8) |
           (ACouleur >> 24);
}

} // namespace

// TypeTabSMS ------------------------------------------------------------------------------------

TypeLigneSMS& TypeTabSMS::operator[](uint32_t APosition) {
    if (APosition < 1 || APosition > NombreLignes) throw ERangeError(u"Erreur d'étendue");
    return FLignes[APosition - 1];
}

const TypeLigneSMS& TypeTabSMS::operator[](uint32_t APosition) const {
    if (APosition < 1 || APosition > NombreLignes) throw ERangeError(u"Erreur d'étendue");
    return FLignes[APosition - 1];
}

// TGestionnaireSMS ------------------------------------------------------------------------------

TGestionnaireSMS::TGestionnaireSMS(bool AModeTest) : FModeTest(AModeTest), FXMLDoc(TDocumentXML::Creer()) {
    FXMLDoc.SetIndentationAuto(true);
    Initialiser();
}

TGestionnaireSMS::TGestionnaireSMS() : TGestionnaireSMS(OptionsCommunProduits.SMS.ModeTest) {}

std::unique_ptr<TGestionnaireSMS> TGestionnaireSMS::CreerGestionnaireSMS() {
    switch (const int32_t version = OptionsCommunProduits.SMS.VersionGestionnaireSMS) {
    case 20: return std::make_unique<TGestionnaireSMSV20>();
    case 30: return std::make_unique<TGestionnaireSMSV30>();
    default: throw Exception(Format(SVersionSMSInexistante, version));
    }
}

TGestionnaireSMS::TypeServeurSMS TGestionnaireSMS::Serveur() const {
    TypeServeurSMS serveur;
    if (FModeTest) {
        serveur.Hote = OptionsCommunProduits.SMS.NomServeurTest;
        serveur.Port = OptionsCommunProduits.SMS.PortServeurTest;
    } else {
        serveur.Hote = LireReglageApplicatif(SSectionSMS, u"NomServeur", u"sms.example");
        serveur.Port = StrToIntDef(LireReglageApplicatif(SSectionSMS, u"Port"), 80);
    }
    serveur.Https = SameText(Trim(LireReglageApplicatif(SSectionSMS, u"Schema")), u"https");
    return serveur;
}

String TGestionnaireSMS::URLComplete(const String& AChemin) const {
    const TypeServeurSMS serveur = Serveur();
    return Format(u"%s://%s:%d", serveur.Https ? u"https" : u"http", serveur.Hote, serveur.Port) + AChemin;
}

TNoeudXML TGestionnaireSMS::NouvelleRequete(const TypeEnteteSMS& AEnteteSMS) {
    FXMLDoc = TDocumentXML::Creer();
    FXMLDoc.SetIndentationAuto(true);
    FXMLDoc.SetDeclaration(u"1.0", u"ISO-8859-1");
    const TNoeudXML racine = FXMLDoc.CreateElement(u"ISMS");
    FXMLDoc.SetDocumentElement(racine);
    racine.SetAttribute(u"VERSION", FVersionISMS);
    racine.SetAttribute(u"CLIENT", AEnteteSMS.NoClient);
    racine.SetAttribute(u"ETABLISSEMENT", AEnteteSMS.NoEtablissement);
    racine.SetAttribute(u"PRODUIT", AEnteteSMS.Produit);
    racine.SetAttribute(u"VERSIONPRODUIT", UIntToStr(AEnteteSMS.Version));
    racine.SetAttribute(u"SOUSVERSION", UIntToStr(AEnteteSMS.SousVersion));
    racine.SetAttribute(u"RELEASE", UIntToStr(AEnteteSMS.Release));
    racine.SetAttribute(u"SOUSRELEASE", UIntToStr(AEnteteSMS.SousRelease));
    return racine;
}

void TGestionnaireSMS::Tracer(const String& ANomFichier) const {
    String dossier = FDossierTraces;
    if (dossier.empty()) {
        const String donnees = TJournalEvenementsHTML::DossierDonneesUtilisateur();
        if (donnees.empty()) return;
        dossier = donnees + u"/JournalEvenements";
    }
    // A trace that cannot be written loses itself, not the exchange.
    if (!platform::EnsurePrivateFolder(ToUtf8(dossier))) return;
    const std::string octets = FXMLDoc.XmlOctets();
    platform::ReplaceFileContent(ToUtf8(dossier + u"/" + ANomFichier), octets.data(), octets.size(), 0600, false);
}

void TGestionnaireSMS::Executer(const String& AChemin) {
    const std::string requete = FXMLDoc.XmlOctets();
    const TypeConstantesCryptageSMS constantes = ConstantesCryptageSMS();
    const TBytes corps = Crypter(TBytes(requete.begin(), requete.end()), constantes);
    const TypeServeurSMS serveur = Serveur();
    TClientHttp client(nullptr, serveur.Hote, uint16_t(serveur.Port));
    TRequeteHttp envoi(&client, u"POST", AChemin, serveur.Https);
    const int64_t plafond = StrToIntDef(LireReglageApplicatif(SSectionSMS, u"TailleMaxReponse"), 0);
    envoi.LimiterReponse(plafond > 0 ? size_t(plafond) : TailleMaxReponseSMSParDefaut);
    envoi.Executer(corps, u"Content-Type: application/x-www-form-urlencoded\r\nCache-Control: no-cache\r\nPragma: no-cache");
    // An answer of an error status carries the server's error page, no reply of the gateway.
    const String statut = envoi.StrStatutReponse();
    if (!statut.starts_with(u"2"))
        throw Exception(Format(SErreurHttpSMS, statut.empty() ? String(u"?") : statut,
                               Trim(envoi.LireEntete(WINHTTP_QUERY_STATUS_TEXT))));
    ChargerReponse(envoi.FReponse);
}

void TGestionnaireSMS::ChargerReponse(const TBytes& ACorps) {
    const TBytes clair = Decrypter(ACorps, ConstantesCryptageSMS());
    FXMLDoc = TDocumentXML::Creer();
    FXMLDoc.SetIndentationAuto(true);
    FXMLDoc.LoadOctets(std::string(clair.begin(), clair.end()));
}

void TGestionnaireSMS::EmettreRequete(const String& AChemin, const String& AFichierRequete,
                                      const String& AFichierReponse) {
    if (OptionsCommunProduits.SMS.TracerEnvoi) Tracer(AFichierRequete);
    if (OptionsCommunProduits.SMS.Envoyer) Executer(AChemin);
    if (OptionsCommunProduits.SMS.TracerReponse && FXMLDoc.DocumentElement()) Tracer(AFichierReponse);
}

bool TGestionnaireSMS::LaReponseEstOKCommun(CodeRetourServeurSMS& ACode, String& ATexte, bool AVerifierVersion) {
    ACode = CRSS_Erreur;
    const TNoeudXML racine = FXMLDoc.DocumentElement();
    if (!racine) {
        ATexte = String(SServeurSMSMuet) + u"\r\n" + SContactTelephone;
        return false;
    }
    if (AVerifierVersion && racine.GetAttribute(u"VERSION") != u"2.0") {
        ATexte = SIncidentServeurSMS;
        return false;
    }
    const TNoeudXML noeudReponse = racine.SelectSingleNode(u"REPONSE");
    if (!noeudReponse) {
        ATexte = SContactTelephone;
        return false;
    }
    const String reponse = noeudReponse.Text();
    int32_t code;
    if (!TryStrToInt(Trim(reponse), code)) code = -1;
    if (code == 0) {
        ACode = CRSS_OK;
        return true;
    }
    if (code == 2) {
        ACode = CRSS_ClientNonReference;
        ATexte = SClientNonReference;
        return false;
    }
    const TNoeudXML message = racine.SelectSingleNode(u"MESSAGE");
    ATexte = u"Erreur inconnue (" + reponse + u"). Le Serveur de SMS a répondu \"" +
             (message ? message.Text() : String()) + u"\".";
    return false;
}

void TGestionnaireSMS::LireSMSCommun(uint32_t& APosition, TypeTabSMS& ATabSMS) {
    const TNoeudXML racine = FXMLDoc.DocumentElement();
    if (!racine) return;
    for (TNoeudXML n = racine.FirstChild(); n; n = n.NextSibling()) {
        if (n.NodeType() != ntElement || n.NodeName() != u"SMS") continue;
        if (APosition >= TypeTabSMS::NombreLignes) throw Exception(SReponseTropDeSMS);
        TypeLigneSMS& ligne = ATabSMS[APosition + 1];
        ligne.ID = n.GetAttribute(u"PNSMID");
        ligne.Telephone = n.GetAttribute(u"TEL");
        ligne.CodeStatut = StrToInt(n.GetAttribute(u"STATUT"));
        ligne.Erreur = n.GetAttribute(u"ERREUR");
        double cout;
        ligne.Cout = TryStrToFloat(n.GetAttribute(u"COUT"), cout) ? cout : 0;
        ligne.MessageSMS = n.Text();
        ++APosition;
    }
}

bool TGestionnaireSMS::EnvoyerSMS(const TypeEnteteSMS& AEnteteSMS, uint32_t ANombreSMS, TypeTabSMS& ATabSMS,
                                  CodeRetourServeurSMS& ACodeErreur, String& ATexteErreur, String& ATitreErreur) {
    ATexteErreur.clear();
    ATitreErreur.clear();
    ACodeErreur = CRSS_OK;
    if (ANombreSMS == 0) {
        ATexteErreur = SAucunSMSEnvoye;
        ACodeErreur = CRSS_Erreur;
        return false;
    }
    // The title of a refusal; a success leaves none.
    ATitreErreur = SEnvoiImpossible;
    bool resultat = true;
    // The lines of the request under way, with the status and error they held before it: a
    // request the gateway did not take gives them back, so that only the lines it took read as
    // handed to it (a retry of the others then sends nothing twice, and loses nothing).
    struct TLigneAvant {
        uint32_t Position;
        int32_t CodeStatut;
        String Erreur;
    };
    std::vector<TLigneAvant> enCours;
    try {
        if (ANombreSMS > TypeTabSMS::NombreLignes) throw ERangeError(u"Erreur d'étendue");
        uint32_t premier = 1;
        uint32_t nombre = std::min(LotEnvoiSMS, ANombreSMS);
        while (resultat && nombre > 0 && premier + nombre - 1 <= ANombreSMS) {
            enCours.clear();
            for (uint32_t n = premier; n < premier + nombre; ++n)
                enCours.push_back({n, ATabSMS[n].CodeStatut, ATabSMS[n].Erreur});
            EcrireEntete(AEnteteSMS);
            if (AjouterSMS(AEnteteSMS, premier, ATabSMS, nombre)) {
                EmettreRequete(FRequeteEnvoiSMS, u"RequeteSms.xml", u"ReponseSms.xml");
                resultat = OptionsCommunProduits.SMS.Envoyer ? LaReponseEstOK(ACodeErreur, ATexteErreur) : true;
            }
            premier += nombre;
            nombre = std::min(LotEnvoiSMS, ANombreSMS - premier + 1);
        }
    } catch (const Exception& e) {
        ACodeErreur = CRSS_Erreur;
        ATexteErreur = TexteEchecCommunication(u"L'envoi des SMS a échoué.", e.Message());
        ATitreErreur = STitreErreurCommunicationSMS;
        resultat = false;
    }
    if (resultat) {
        ATitreErreur.clear();
        return true;
    }
    // The lines kept from the request for a missing datum keep saying why.
    for (const TLigneAvant& avant : enCours) {
        TypeLigneSMS& ligne = ATabSMS[avant.Position];
        if (ligne.CodeStatut != -1) continue;
        ligne.CodeStatut = avant.CodeStatut;
        ligne.Erreur = avant.Erreur;
    }
    return false;
}

bool TGestionnaireSMS::RecupererListeDeSMS(const TypeEnteteSMS& AEnteteSMS, uint32_t& ANombreSMS, TypeTabSMS& ATabSMS,
                                           CodeRetourServeurSMS& ACodeErreur, String& ATexteErreur,
                                           String& ATitreErreur) {
    ATexteErreur.clear();
    ATitreErreur.clear();
    ACodeErreur = CRSS_OK;
    if (ANombreSMS == 0) {
        ATexteErreur = SAucunSMSAMettreAJour;
        return false;
    }
    bool resultat = true;
    uint32_t position = 0;
    try {
        if (ANombreSMS > TypeTabSMS::NombreLignes) throw ERangeError(u"Erreur d'étendue");
        uint32_t premier = 1;
        uint32_t nombre = std::min(LotMiseAJourSMS, ANombreSMS);
        while (resultat && nombre > 0 && premier + nombre - 1 <= ANombreSMS) {
            EcrireEntete(AEnteteSMS);
            AjouterMiseAJour(premier, nombre, ATabSMS);
            EmettreRequete(FRequeteMajSMS, u"RequeteMajSms.xml", u"ReponseMajSms.xml");
            resultat = LaReponseEstOK(ACodeErreur, ATexteErreur);
            if (resultat) LireSMS(position, ATabSMS);
            premier += nombre;
            nombre = std::min(LotMiseAJourSMS, ANombreSMS - premier + 1);
        }
    } catch (const EMauvaisFormat&) {
        ACodeErreur = CRSS_Erreur;
        ATexteErreur = SCommandeIndisponible;
        ATitreErreur = SMiseAJourImpossible;
        resultat = false;
    } catch (const Exception& e) {
        ACodeErreur = CRSS_Erreur;
        ATexteErreur = TexteEchecCommunication(u"La mise à jour des SMS a échoué.", e.Message());
        ATitreErreur = STitreErreurCommunicationSMS;
        resultat = false;
    }
    ANombreSMS = position;
    return resultat;
}

bool TGestionnaireSMS::RecupererTousLesSMS(const TypeEnteteSMS& AEnteteSMS, uint32_t& ANombreSMS, TypeTabSMS& ATabSMS,
                                           TDateTime ADateDebutImport, TDateTime ADateFinImport,
                                           CodeRetourServeurSMS& ACodeErreur, String& ATexteErreur,
                                           String& ATitreErreur) {
    try {
        EcrireEntete(AEnteteSMS);
        AjouterMiseAJourGlobale(ADateDebutImport, ADateFinImport);
        EmettreRequete(FRequeteMajGlobaleSMS, u"RequeteMajGlobaleSms.xml", u"ReponseMajGlobaleSms.xml");
        ATexteErreur.clear();
        ATitreErreur.clear();
        const bool resultat = LaReponseEstOK(ACodeErreur, ATexteErreur);
        if (resultat) LireSMS(ANombreSMS, ATabSMS);
        return resultat;
    } catch (const Exception& e) {
        ACodeErreur = CRSS_Erreur;
        ATexteErreur = TexteEchecCommunication(u"La remise à jour globale des SMS a échoué.", e.Message());
        ATitreErreur = STitreErreurCommunicationSMS;
        return false;
    }
}

bool TGestionnaireSMS::GetDateEcheance(const TypeEnteteSMS& AEnteteSMS, TDateTime&, CodeRetourServeurSMS& ACodeErreur,
                                       String& ATexteErreur, String& ATitreErreur) {
    ATexteErreur.clear();
    ATitreErreur.clear();
    EcrireEntete(AEnteteSMS);
    EmettreRequete(FRequeteDateEcheanceSMS, u"RequeteDateEcheance.xml", u"ReponseDateEcheance.xml");
    if (!OptionsCommunProduits.SMS.Envoyer) {
        ACodeErreur = CRSS_OK;
        return true;
    }
    const TNoeudXML racine = FXMLDoc.DocumentElement();
    if (racine && racine.SelectSingleNode(u"MESSAGE") && LaReponseEstOK(ACodeErreur, ATexteErreur))
        return true;
    ACodeErreur = CRSS_Erreur;
    return false;
}

String TGestionnaireSMS::URLPourFacture(const String& ARNE) const {
    return URLComplete(Format(FRequeteFacturesSMS, EncoderPourUrl(ARNE)));
}

String TGestionnaireSMS::URLPourEtats(const String& AProduit, const String& AReference, TDateTime ADebut, TDateTime AFin,
                                      int32_t AGenre, int32_t AHauteur, uint32_t ACLight, uint32_t ACLegere,
                                      uint32_t ACClaire, uint32_t ACMoyen1, uint32_t ACMoyen2, uint32_t ACFoncee,
                                      uint32_t ACSombre) const {
    if (FRequeteEtatsSMS.empty()) return URLComplete(String());
    String chemin = Format(FRequeteEtatsSMS,
                           {EncoderPourUrl(AProduit), EncoderPourUrl(AReference), FormatDateTime(u"yyyy-mm-dd", ADebut),
                            FormatDateTime(u"yyyy-mm-dd", AFin), AGenre, AHauteur, CouleurInversee(ACLight),
                            CouleurInversee(ACLegere), CouleurInversee(ACClaire), CouleurInversee(ACMoyen1),
                            CouleurInversee(ACMoyen2), CouleurInversee(ACFoncee), CouleurInversee(ACSombre)});
    // The colours in lower-case hexadecimal.
    for (size_t p = chemin.find(u"=0x"); p != String::npos; p = chemin.find(u"=0x", p + 3))
        for (size_t i = p + 3; i < chemin.size() && i < p + 11; ++i)
            if (chemin[i] >= u'A' && chemin[i] <= u'F') chemin[i] = char16_t(chemin[i] - u'A' + u'a');
    return URLComplete(chemin);
}

// TGestionnaireSMSV20 ---------------------------------------------------------------------------

void TGestionnaireSMSV20::Initialiser() {
    FVersionISMS = u"2.0";
    FRequeteEnvoiSMS = u"/requetes_entrantes/req_sms.php";
    FRequeteMajSMS = u"/requetes_entrantes/req_maj.php";
    FRequeteMajGlobaleSMS = u"/4DACTION/ISMS_REQUETE_MAJGLOBALE";
    FRequeteDateEcheanceSMS = u"/requetes_entrantes/req_echeance_contrat.php";
    FRequeteFacturesSMS = u"/requetes_entrantes/req_factures.php?rne=%s";
    FRequeteEtatsSMS.clear();
}

void TGestionnaireSMSV20::EcrireEntete(const TypeEnteteSMS& AEnteteSMS) {
    NouvelleRequete(AEnteteSMS);
}

bool TGestionnaireSMSV20::AjouterSMS(const TypeEnteteSMS& AEnteteSMS, uint32_t APremier, TypeTabSMS& ATabSMS,
                                     uint32_t ANombre) {
    const bool etendu = FVersionISMS == u"3.0";
    const TNoeudXML racine = FXMLDoc.DocumentElement();
    bool ajoute = false;
    for (uint32_t n = APremier; ANombre > 0 && n <= APremier + ANombre - 1; ++n) {
        TypeLigneSMS& ligne = ATabSMS[n];
        if (ligne.ID.empty() || ligne.Telephone.empty() || ligne.MessageSMS.empty()) {
            ligne.CodeStatut = 100;
            ligne.Erreur = ligne.ID.empty()          ? u"ID manquant"
                           : ligne.Telephone.empty() ? u"Numéro de téléphone manquant"
                                                     : u"Message vide";
            continue;
        }
        const TNoeudXML sms = racine.AppendChild(FXMLDoc.CreateElement(u"SMS"));
        sms.SetAttribute(u"PNSMID", ligne.ID);
        sms.SetAttribute(u"TEL", ligne.Telephone);
        if (etendu) {
            sms.SetAttribute(u"CODEGENREDESTINATAIRE", IntToStr(ligne.GenreRessourceInt));
            sms.SetAttribute(u"GENREDESTINATAIRE", ligne.GenreRessourceStr);
            sms.SetAttribute(u"NOMDESTINATAIRE", String());
            sms.SetAttribute(u"CLASSECIBLE", String());
            sms.SetAttribute(u"NOMCIBLE", String());
            if (ligne.LibelleSMSType != AEnteteSMS.LibelleSMSType) sms.SetAttribute(u"NOMMODELESMS", ligne.LibelleSMSType);
            if (ligne.NomCategorieSMSType != AEnteteSMS.NomCategorieSMSType)
                sms.SetAttribute(u"CATEGORIEMODELESMS", ligne.NomCategorieSMSType);
        }
        // The first 160 UTF-16 units, never half of a character beyond U+FFFF.
        size_t longueur = std::min<size_t>(LongueurMaxSMS, ligne.MessageSMS.size());
        if (longueur < ligne.MessageSMS.size() && ligne.MessageSMS[longueur - 1] >= 0xD800 &&
            ligne.MessageSMS[longueur - 1] <= 0xDBFF)
            --longueur;
        sms.SetText(ligne.MessageSMS.substr(0, longueur));
        ligne.CodeStatut = -1;
        ligne.Erreur.clear();
        ajoute = true;
    }
    return ajoute;
}

void TGestionnaireSMSV20::AjouterMiseAJour(uint32_t APremier, uint32_t ANombre, const TypeTabSMS& ATabSMS) {
    const TNoeudXML maj = FXMLDoc.DocumentElement().AppendChild(FXMLDoc.CreateElement(u"MAJ"));
    for (uint32_t n = APremier; ANombre > 0 && n <= APremier + ANombre - 1; ++n) {
        const TypeLigneSMS& ligne = ATabSMS[n];
        if (ligne.ID.empty()) continue;
        const TNoeudXML sms = maj.AppendChild(FXMLDoc.CreateElement(u"SMS"));
        sms.SetAttribute(u"PNSMID", ligne.ID);
        sms.SetAttribute(u"TEL", ligne.Telephone);
    }
}

void TGestionnaireSMSV20::AjouterMiseAJourGlobale(TDateTime ADebut, TDateTime AFin) {
    const TNoeudXML maj = FXMLDoc.DocumentElement().AppendChild(FXMLDoc.CreateElement(u"MAJ_GLOBALE"));
    maj.SetAttribute(u"DATE_DEBUT", DateToStr(ADebut));
    maj.SetAttribute(u"DATE_FIN", DateToStr(AFin));
}

void TGestionnaireSMSV20::LireSMS(uint32_t& APosition, TypeTabSMS& ATabSMS) {
    LireSMSCommun(APosition, ATabSMS);
}

bool TGestionnaireSMSV20::LaReponseEstOK(CodeRetourServeurSMS& ACode, String& ATexte) {
    return LaReponseEstOKCommun(ACode, ATexte, true);
}

// TGestionnaireSMSV30 ---------------------------------------------------------------------------

void TGestionnaireSMSV30::Initialiser() {
    TGestionnaireSMSV20::Initialiser();
    FVersionISMS = u"3.0";
    FRequeteEtatsSMS =
        u"/index?produit=%s&noref=%s&datedebut=%s&datefin=%s&genre=%d&hauteur=%d&cLight=0x%.8x&cLegere=0x%.8x"
        u"&cClaire=0x%.8x&cMoyen1=0x%.8x&cMoyen2=0x%.8x&cFoncee=0x%.8x&cSombre=0x%.8x";
}

void TGestionnaireSMSV30::EcrireEntete(const TypeEnteteSMS& AEnteteSMS) {
    const TNoeudXML racine = NouvelleRequete(AEnteteSMS);
    racine.SetAttribute(u"IDENTUTILISATEUR", UIntToStr(AEnteteSMS.IdentUtilConnecte));
    racine.SetAttribute(u"NOMUTILISATEUR", AEnteteSMS.NomUtilConnecte);
    racine.SetAttribute(u"CATEGORIESMSTYPE", AEnteteSMS.NomCategorieSMSType);
    racine.SetAttribute(u"IPLOCALE", AEnteteSMS.IpLocale);
    racine.SetAttribute(u"NOMSMSTYPE", AEnteteSMS.LibelleSMSType);
}

bool TGestionnaireSMSV30::AjouterSMS(const TypeEnteteSMS& AEnteteSMS, uint32_t APremier, TypeTabSMS& ATabSMS,
                                     uint32_t ANombre) {
    return TGestionnaireSMSV20::AjouterSMS(AEnteteSMS, APremier, ATabSMS, ANombre);
}

bool TGestionnaireSMSV30::LaReponseEstOK(CodeRetourServeurSMS& ACode, String& ATexte) {
    return LaReponseEstOKCommun(ACode, ATexte, false);
}
