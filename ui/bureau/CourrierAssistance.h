#pragma once
// A question to the support service by e-mail: the description, the contact details, the last
// screen capture when asked, and a zip of the event journal with, when the administrator wants
// it and has answered yes to the warning that a base holds its users' passwords, the base's
// files. The mail goes out through the batch sender over the server's SMTP parameters.
// Window-free; the form is TFicheEnvoiCourrierAssistance.

#include "declarations/messaging/ParametresSmtp.h"
#include "foundation/rtl/String.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

enum TypeErreurConformiteInfos : uint8_t { TECIAucun, TECIBase, TECIDescription, TECINomExpediteur, TECITelephone, TECIEmail };

struct TypeInformationClient {
    String NumeroClient;
    String TypeVersion; // replaces the reference when set
    bool VersionHebergee = false;
};

class TCourrierAssistance {
public:
    // The working folder (a new private folder of the temporary folder) is made; it goes with
    // the object.
    TCourrierAssistance();
    virtual ~TCourrierAssistance();
    TCourrierAssistance(const TCourrierAssistance&) = delete;
    TCourrierAssistance& operator=(const TCourrierAssistance&) = delete;

    virtual void Init();
    void SetTelephone(const String& ATelephone);
    static String FormatageTelephonePourAffichage(const String& AStrTelephone);
    static bool VerificationExistenceBase(const String& ANomBase);
    TypeErreurConformiteInfos VerificationConformiteInfos() const;

    String Objet() const;
    String CorpsHtml() const;
    // The zip of the working folder: the journal file (when given and present) and, when
    // AAvecBase, the base file and its companions; false (and no zip) when it cannot be made.
    bool Compacter(bool AAvecBase, const String& AJournal);
    // Builds and sends the mail; AResultat the sender's result. True when it reports no error.
    bool EnvoyerMailAssistance(const TypeParametresSmtp& AParametres, String* AResultat = nullptr);

    std::vector<String> Description;
    TypeInformationClient InformationClient;
    String NomApplication = u"Tlx";
    String VersionLogiciel;
    bool AvecVersionBase = false;
    String VersionBase;
    bool AvecBase = true;
    String NomBase;
    String NomFichierZip;
    String NomEtablissement;
    String NomExpediteur;
    String Telephone() const { return FTelephone; }
    bool TelephoneDirect = true;
    String NomContact;
    String EMailContact;
    String FiltreRecherche;
    // The capture as PNG bytes; empty when there is none.
    std::string CaptureEcran;
    bool InclureCaptureEcran = false;
    const std::string& RepertoireTemp() const { return FRepertoireTemp; }

private:
    String FTelephone;
    std::string FRepertoireTemp;
};

// The question asked before a base goes: it holds the users' passwords.
inline constexpr const char16_t* SAvertissementBaseAvecMotsDePasse =
    u"La base de données contient les mots de passe des utilisateurs : elle sera transmise au service "
    u"d'assistance. Voulez-vous vraiment la joindre à l'e-mail ?";

struct TParametresCourrierAssistance {
    TypeInformationClient Client;
    String VersionLogiciel;
    String EMailAssistance;
    // The loaded base's file, its establishment and version; empty without a base.
    String NomBase;
    String NomEtablissement;
    String VersionBase;
    // The event journal's file (the current one).
    String Journal;
    std::string CaptureEcran;
    // The SMTP parameters (the server's stored ones, ObtenirParametresSmtp).
    std::function<bool(TypeParametresSmtp&)> ParametresSmtp;
};

// The whole sequence: the form filled by the administrator, the warning before a base is
// attached, the zip, the mail. True when a mail was sent.
bool LancerCourrierAssistance(const TParametresCourrierAssistance& AParametres);
