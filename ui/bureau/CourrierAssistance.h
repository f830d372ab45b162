#pragma once
// A question to the support service by e-mail: the description, the contact details, the last
// screen capture when asked and, when the administrator wants it and has answered yes to the
// warning that a base holds its users' passwords, a zip of the base's files and the event
// journal. The base loaded in the server goes as a copy written from memory into the mail's
// private folder: its file on disk grows with every commit while the server serves, and a zip
// read from it then could hold half a commit. The mail goes out through the batch sender over
// the server's SMTP parameters. Window-free; the form is TFicheEnvoiCourrierAssistance.

#include "declarations/messaging/ParametresSmtp.h"
#include "foundation/rtl/String.h"
#include "ui/principale/ContactVeltrane.h"

#include <cstdint>

#include <functional>
#include <string>
#include <vector>

class TNetBase;

// The establishment's name and the version text of a base file (read only); false when the
// file cannot be read as a base.
using TLecteurDonneesBase = std::function<bool(const String& AFichier, String& AEtablissement, String& AVersion)>;

// The name of the base's main establishment and, when AReference is given, the installation's
// reference it holds; empty when the base has none.
String NomEtablissementPrincipal(TNetBase* ABase, String* AReference = nullptr);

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
    // The zip of the working folder, when AAvecBase and the base file exists: the base file, the
    // companions of AAnnexesDe (the base file when empty) and the journal file (when given and
    // present); false (and no zip) otherwise or when it cannot be made.
    bool Compacter(bool AAvecBase, const String& AJournal, const String& AAnnexesDe = {});
    // The loaded base written from memory under its file name in the working folder; the copy's
    // name, empty when it could not be written.
    String CopierBase(TNetBase* ABase);
    // Builds and sends the mail; AResultat the sender's result. True when it reports no error.
    bool EnvoyerMailAssistance(const TypeParametresSmtp& AParametres, String* AResultat = nullptr);
    // The establishment and the version of the base NomBase names, from that file: the version
    // shown when it is not the software's. A file that cannot be read keeps the data as they were
    // (false).
    bool ActualiserVersionBase();

    std::vector<String> Description;
    TypeInformationClient InformationClient;
    String NomApplication = u"Tlx";
    // The product's display name, in bold above the versions (the application's name when empty).
    String NomProduit;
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
    // How ActualiserVersionBase reads a base file; false when it cannot.
    TLecteurDonneesBase LireDonneesBase;
    bool InclureCaptureEcran = false;
    const std::string& RepertoireTemp() const { return FRepertoireTemp; }

private:
    String FTelephone;
    std::string FRepertoireTemp;
};

// The question asked before a base goes: it holds the users' passwords.
// (Texts of the sequence.)
inline constexpr const char16_t* SAvertissementBaseAvecMotsDePasse =
    u"La base de données contient les mots de passe des utilisateurs : elle sera transmise au service "
    u"d'assistance. Voulez-vous vraiment la joindre à l'e-mail ?";

inline constexpr const char16_t* SEnregistrerAvantEnvoi =
    u"Voulez-vous enregistrer les modifications de la base avant de l'envoyer ?";
inline constexpr const char16_t* SCopieBaseImpossible = u"Impossible de copier la base pour l'envoyer";

struct TParametresCourrierAssistance {
    TypeInformationClient Client;
    // The application's name (the subject's and the sender's; the mail's default when empty) and
    // the product's display name.
    String NomApplication;
    String NomProduit;
    String VersionLogiciel;
    String EMailAssistance;
    // The base proposed (the loaded base's file when empty), the loaded base's establishment
    // and version; empty without a base.
    String NomBase;
    String NomEtablissement;
    String VersionBase;
    // The base data of another file chosen in the form; none: the data stay those given here.
    TLecteurDonneesBase LireDonneesBase;
    // The event journal's file (the current one).
    String Journal;
    std::string CaptureEcran;
    // The SMTP parameters: the first call the stored ones, each later one (the connection
    // failed) as the administrator edits them; false gives up.
    std::function<bool(TypeParametresSmtp&)> ParametresSmtp;
    // The base loaded in the server; null without one.
    TNetBase* BaseChargee = nullptr;
    // Its unsaved changes (the base's own controller when not given), and their save as the main
    // window makes it.
    std::function<bool()> BaseModifiee;
    std::function<bool()> EnregistrerBase;
    // The base sent is the loaded one, copied before the form shows: the form offers no other.
    bool EnvoiBaseEnMemoire = false;
};

// The whole sequence: the connection tested, the form filled by the administrator, the warning
// before a base is attached, the question to save the loaded base first, the zip, the mail. A
// mail not sent brings the form back with all that was typed, until it goes or the administrator
// cancels. True when a mail was sent.
bool LancerCourrierAssistance(const TParametresCourrierAssistance& AParametres);

// The support mail of the main window's "Assistance" menu, over the base loaded in this
// process's server: the installation's reference and the establishment's name from its main
// establishment, the program's and the base's versions, the current event journal, the picture
// the clipboard holds, the stored SMTP parameters, edited in AEditerParametres (the internet
// parameters dialog; true when validated, then stored) while the connection fails. The loaded
// base's unsaved changes are saved through AEnregistrerBase (the main window's save) when the
// administrator asks. True when a mail was sent.
bool LancerCourrierAssistanceBaseChargee(bool AEnvoiBaseEnMemoire,
                                         const std::function<bool(TypeParametresSmtp&)>& AEditerParametres,
                                         const std::function<bool()>& AEnregistrerBase);
// The support service's address (SAdresseAssistance) is the default recipient.
