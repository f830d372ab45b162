#pragma once
// The client of the SMS gateway: it sends batches of SMS, asks for their statuses (of given
// SMS or of a period), probes the gateway and forms the addresses of its invoice and
// statement pages. Requests and replies are XML documents (root ISMS, ISO-8859-1) posted over
// HTTP through the host's client, scrambled both ways (CryptageSMS.h).
//
//   request  <ISMS VERSION="3.0" CLIENT=".." ETABLISSEMENT=".." PRODUIT=".." VERSIONPRODUIT=".."
//              SOUSVERSION=".." RELEASE=".." SOUSRELEASE=".." IDENTUTILISATEUR=".."
//              NOMUTILISATEUR=".." CATEGORIESMSTYPE=".." IPLOCALE=".." NOMSMSTYPE="..">
//              <SMS PNSMID=".." TEL=".." ...>first 160 characters of the text</SMS>  (sending)
//              <MAJ><SMS PNSMID=".." TEL=".."/></MAJ>                             (statuses)
//              <MAJ_GLOBALE DATE_DEBUT=".." DATE_FIN=".."/>                      (a period)
//   reply    <ISMS VERSION=".."><REPONSE>0</REPONSE><MESSAGE>..</MESSAGE>
//              <SMS PNSMID=".." TEL=".." STATUT=".." ERREUR=".." COUT="..">text</SMS>...
//
// Options (TypeOptionsCommunProduits, group SMS): Envoyer, TracerEnvoi, TracerReponse, ModeTest,
// NomServeurTest, PortServeurTest, VersionGestionnaireSMS. Settings (section "SMS" of the
// application parameters): NomServeur and Port of the production gateway ("sms.example", 80),
// Schema ("http", or "https"), TailleMaxReponse (bytes, 16 MiB), and the scrambler's constants.
// Traced requests and replies are written 0600 in the event journal's folder.
//
// A reply is read into a table of 10000 lines; a reply that lists more SMS than the table has
// room for stops the reading there and the exchange fails with CRSS_Erreur. An answer of an HTTP
// error status fails the exchange as such (SErreurHttpSMS), whatever its body. A sending that
// succeeds leaves no title. A sending that fails gives the lines of the request the gateway did
// not take the status and error they held (CodeStatut -1 marks only the lines it took).
//
// The text of an SMS is cut after 160 UTF-16 units, before the unit when that would split a
// character beyond U+FFFF; the document writes such a character as one reference.

#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Object.h"
#include "foundation/xml/DocumentXML.h"

#include <cstdint>
#include <memory>
#include <vector>

struct TypeEnteteSMS {
    String NoClient;
    String NoEtablissement;
    String Produit;
    uint32_t Version = 0, SousVersion = 0, Release = 0, SousRelease = 0;
    uint32_t IdentUtilConnecte = 0;
    String NomUtilConnecte;
    String NomCategorieSMSType;
    String LibelleSMSType;
    String IpLocale;
};

struct TypeLigneSMS {
    String ID;
    String Telephone;
    String MessageSMS;
    int32_t GenreRessourceInt = 0;
    String GenreRessourceStr;
    String NomRessource;
    String ClasseCible;
    String NomCible;
    int32_t CodeStatut = 0;
    String Erreur;
    double Cout = 0;
    String NomCategorieSMSType;
    String LibelleSMSType;
};

// The fixed table of lines 1 to 10000.
class TypeTabSMS {
public:
    static constexpr uint32_t NombreLignes = 10000;
    TypeTabSMS() : FLignes(NombreLignes) {}
    // Raises ERangeError outside 1 to 10000.
    TypeLigneSMS& operator[](uint32_t APosition);
    const TypeLigneSMS& operator[](uint32_t APosition) const;

private:
    std::vector<TypeLigneSMS> FLignes;
};

enum CodeRetourServeurSMS : uint8_t { CRSS_OK = 0, CRSS_ClientNonReference = 2, CRSS_Erreur = 5 };

inline constexpr const char16_t* SAucunSMSEnvoye = u"Aucun SMS envoyé";
inline constexpr const char16_t* SAucunSMSAMettreAJour = u"Aucun SMS à mettre à jour";
inline constexpr const char16_t* SEnvoiImpossible = u"Envoi impossible";
inline constexpr const char16_t* SMiseAJourImpossible = u"Mise à jour impossible";
inline constexpr const char16_t* SCommandeIndisponible =
    u"Cette commande est momentanément indisponible, veuillez réessayer ultérieurement";
inline constexpr const char16_t* STitreErreurCommunicationSMS = u"Erreur de communication avec le serveur de SMS";
inline constexpr const char16_t* SServeurSMSMuet = u"Le serveur de SMS ne répond pas.";
inline constexpr const char16_t* SVersionSMSInexistante = u"Version %d du serveur de SMS inexistante";
inline constexpr const char16_t* SErreurHttpSMS = u"Le serveur de SMS a répondu par une erreur HTTP %s (%s).";
inline constexpr const char16_t* SReponseTropDeSMS =
    u"La réponse du serveur de SMS compte plus de SMS que les 10000 lignes qui peuvent les recevoir.";

class TGestionnaireSMS : public TObject {
    TLX_CLASS(TGestionnaireSMS, TObject)
public:
    explicit TGestionnaireSMS(bool AModeTest);
    // Test mode from the options.
    TGestionnaireSMS();

    // The client of the protocol version of the options (20 or 30); any other raises
    // Exception (SVersionSMSInexistante).
    static std::unique_ptr<TGestionnaireSMS> CreerGestionnaireSMS();

    bool EnvoyerSMS(const TypeEnteteSMS& AEnteteSMS, uint32_t ANombreSMS, TypeTabSMS& ATabSMS,
                    CodeRetourServeurSMS& ACodeErreur, String& ATexteErreur, String& ATitreErreur);
    bool RecupererListeDeSMS(const TypeEnteteSMS& AEnteteSMS, uint32_t& ANombreSMS, TypeTabSMS& ATabSMS,
                             CodeRetourServeurSMS& ACodeErreur, String& ATexteErreur, String& ATitreErreur);
    bool RecupererTousLesSMS(const TypeEnteteSMS& AEnteteSMS, uint32_t& ANombreSMS, TypeTabSMS& ATabSMS,
                             TDateTime ADateDebutImport, TDateTime ADateFinImport, CodeRetourServeurSMS& ACodeErreur,
                             String& ATexteErreur, String& ATitreErreur);
    bool GetDateEcheance(const TypeEnteteSMS& AEnteteSMS, TDateTime& ADate, CodeRetourServeurSMS& ACodeErreur,
                         String& ATexteErreur, String& ATitreErreur);
    String URLPourFacture(const String& ARNE) const;
    String URLPourEtats(const String& AProduit, const String& AReference, TDateTime ADebut, TDateTime AFin,
                        int32_t AGenre, int32_t AHauteur, uint32_t ACLight, uint32_t ACLegere, uint32_t ACClaire,
                        uint32_t ACMoyen1, uint32_t ACMoyen2, uint32_t ACFoncee, uint32_t ACSombre) const;

    // A reply's bytes as the gateway sends them (scrambled XML) in place of the request;
    // raises EMauvaisFormat when they are not scrambled. XML that does not load leaves no
    // document, which LaReponseEstOK reports as a gateway that does not answer.
    void ChargerReponse(const TBytes& ACorps);
    // The request being built, then the reply.
    const TDocumentXML& Document() const { return FXMLDoc; }
    const String& VersionISMS() const { return FVersionISMS; }
    // Where traced requests and replies go; the event journal's folder by default.
    void SetDossierTraces(const String& ADossier) { FDossierTraces = ADossier; }

    virtual void Initialiser() {}
    virtual void EcrireEntete(const TypeEnteteSMS& AEnteteSMS) = 0;
    virtual bool AjouterSMS(const TypeEnteteSMS& AEnteteSMS, uint32_t APremier, TypeTabSMS& ATabSMS, uint32_t ANombre) = 0;
    virtual void AjouterMiseAJour(uint32_t APremier, uint32_t ANombre, const TypeTabSMS& ATabSMS) = 0;
    virtual void AjouterMiseAJourGlobale(TDateTime ADebut, TDateTime AFin) = 0;
    // The reply's SMS into the lines after APosition, which follows them; raises Exception
    // (SReponseTropDeSMS) past line 10000, the lines read until then kept.
    virtual void LireSMS(uint32_t& APosition, TypeTabSMS& ATabSMS) = 0;
    virtual bool LaReponseEstOK(CodeRetourServeurSMS& ACode, String& ATexte) = 0;

protected:
    // The ISMS root of a new request, with the attributes both versions share.
    TNoeudXML NouvelleRequete(const TypeEnteteSMS& AEnteteSMS);
    void LireSMSCommun(uint32_t& APosition, TypeTabSMS& ATabSMS);
    bool LaReponseEstOKCommun(CodeRetourServeurSMS& ACode, String& ATexte, bool AVerifierVersion);
    void EmettreRequete(const String& AChemin, const String& AFichierRequete, const String& AFichierReponse);
    void Executer(const String& AChemin);
    // The gateway of the mode: the test one of the options, or the production one of the settings.
    struct TypeServeurSMS {
        String Hote;
        int32_t Port = 80;
        bool Https = false;
    };
    TypeServeurSMS Serveur() const;
    String URLComplete(const String& AChemin) const;
    void Tracer(const String& ANomFichier) const;

    bool FModeTest;
    TDocumentXML FXMLDoc;
    String FVersionISMS;
    String FRequeteEnvoiSMS;
    String FRequeteMajSMS;
    String FRequeteMajGlobaleSMS;
    String FRequeteDateEcheanceSMS;
    String FRequeteFacturesSMS;
    String FRequeteEtatsSMS;
    String FDossierTraces;
};

class TGestionnaireSMSV20 : public TGestionnaireSMS {
    TLX_CLASS(TGestionnaireSMSV20, TGestionnaireSMS)
public:
    explicit TGestionnaireSMSV20(bool AModeTest) : TGestionnaireSMS(AModeTest) { Initialiser(); }
    TGestionnaireSMSV20() { Initialiser(); }
    void Initialiser() override;
    void EcrireEntete(const TypeEnteteSMS& AEnteteSMS) override;
    bool AjouterSMS(const TypeEnteteSMS& AEnteteSMS, uint32_t APremier, TypeTabSMS& ATabSMS, uint32_t ANombre) override;
    void AjouterMiseAJour(uint32_t APremier, uint32_t ANombre, const TypeTabSMS& ATabSMS) override;
    void AjouterMiseAJourGlobale(TDateTime ADebut, TDateTime AFin) override;
    void LireSMS(uint32_t& APosition, TypeTabSMS& ATabSMS) override;
    bool LaReponseEstOK(CodeRetourServeurSMS& ACode, String& ATexte) override;
};

class TGestionnaireSMSV30 : public TGestionnaireSMSV20 {
    TLX_CLASS(TGestionnaireSMSV30, TGestionnaireSMSV20)
public:
    explicit TGestionnaireSMSV30(bool AModeTest) : TGestionnaireSMSV20(AModeTest) { Initialiser(); }
    TGestionnaireSMSV30() { Initialiser(); }
    void Initialiser() override;
    void EcrireEntete(const TypeEnteteSMS& AEnteteSMS) override;
    bool AjouterSMS(const TypeEnteteSMS& AEnteteSMS, uint32_t APremier, TypeTabSMS& ATabSMS, uint32_t ANombre) override;
    bool LaReponseEstOK(CodeRetourServeurSMS& ACode, String& ATexte) override;
};
