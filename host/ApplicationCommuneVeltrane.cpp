#include "host/ApplicationCommuneVeltrane.h"

#include "foundation/files/NomsFichiers.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/rtl/Format.h"
#include "foundation/serialisation/Resultat.h"
#include "host/ApplicationQt.h"
#include "host/CmdLine.h"
#include "host/ModeCommit.h"
#include "host/ParametresProcessus.h"
#include "host/ServiceNTVeltrane.h"
#include "platform/InstanceLock.h"
#include "platform/SystemdUnits.h"

TLX_CLASS_IMPL(TApplicationDBVeltrane)
TLX_CLASS_IMPL(TApplicationCommuneVeltrane)

namespace {

constexpr const char16_t* SParametreManquant = u"Paramètre \"%s\" manquant";
constexpr const char16_t* SCommutateurInconnu = u"Paramètre \"%s\" inconnu sur la ligne de commande";
constexpr const char16_t* SVoirAide = u"« %s --help » donne la liste des commutateurs.";
constexpr const char16_t* SDroitsServices =
    u"L'installation et la suppression des services systemd nécessitent les droits d'administrateur (root).";
constexpr const char16_t* SInstanceUnique =
    u"Cette application ne peut être lancée qu'une seule fois sur ce poste.";
constexpr const char16_t* SInstancesMax = u"Cette application ne peut être lancée que %d fois sur ce poste.";

// Instance names are copied into buffers of this many characters.
constexpr size_t cLongueurMaxNomInstance = 127;

TAccesErreursVerifiables g_accesErreursVerifiables = nullptr;

TCrochetTraiterMessages g_crochetAvant = nullptr;
TCrochetTraiterMessages g_crochetApres = nullptr;

enum class TVerbe { Aucun, Installation, Desinstallation, DesinstallationParCritere };

// A switch's value; a switch that is absent or has no value is missing when required.
String Parametre(const char16_t* ANom, bool AObligatoire) {
    String valeur;
    if (!TCmdLine::ValeurParam(ANom, valeur) && !AObligatoire) return valeur;
    if (valeur.empty() && AObligatoire) throw Exception(Format(SParametreManquant, ANom));
    return valeur;
}

// What the console shows of a simple message.
int32_t MessageConsole(const String& AMessage, const String& ATitre, TypeGenreMessageSimple AGenre) {
    String texte = ATitre.empty() ? AMessage : ATitre + u" : " + AMessage;
    TApplicationQt::AfficherBoite(texte, AGenre == GMS_Erreur ? TApplicationQt::mbErreur
                                                              : TApplicationQt::mbInformation);
    return cReponseMessageSimpleOui;
}

void MessageConsoleSansRetour(const String& AMessage, const String& ATitre, TypeGenreMessageSimple AGenre) {
    MessageConsole(AMessage, ATitre, AGenre);
}

// Installing and removing services is done in this process; without the right to, the user
// is told and nothing is done.
bool DroitGererServices() {
    if (platform::systemd::MayManageServices()) return true;
    TApplicationQt::AfficherBoite(SDroitsServices, TApplicationQt::mbErreur);
    DefinirCodeSortie(1);
    return false;
}

// The instance's default name: the executable's name without folder and extension.
String NomInstanceParDefaut() {
    return ChangeFileExt(ExtractFileName(ParamStr(0)), u"");
}

} // namespace

String TexteErreurDetaille(IResultat* AResultat) {
    if (!AResultat) return String();
    String texte;
    AResultat->GetLibelle(texte);
    IResultats details;
    AResultat->GetResultats(details);
    if (details.empty()) return texte;
    texte += u"\r\n\r\nDétail :\r\n";
    for (auto& d : details) {
        String ligne;
        if (d) d->GetLibelle(ligne);
        texte += u"\r\n" + ligne;
    }
    return texte;
}

String TexteResultatAvecSeparateur(IResultat* AResultat, bool AOption, const String& ASeparateur) {
    return TexteResultats(AResultat, AOption, u"\r\n" + ASeparateur);
}

void TraiterMessagesApplication(uint8_t AParametre) {
    // Read at each call: a hook may have replaced itself.
    if (g_crochetAvant) g_crochetAvant(AParametre);
    try {
        if (auto* app = TApplicationQt::Instance()) app->ProcessMessages();
    } catch (...) {
        if (g_crochetApres) g_crochetApres(AParametre);
        throw;
    }
    if (g_crochetApres) g_crochetApres(AParametre);
}

void DefinirCrochetAvantTraiterMessages(TCrochetTraiterMessages ACrochet) {
    g_crochetAvant = ACrochet;
}
void DefinirCrochetApresTraiterMessages(TCrochetTraiterMessages ACrochet) {
    g_crochetApres = ACrochet;
}

void InstallerAccesErreursVerifiables(TAccesErreursVerifiables AAcces) {
    g_accesErreursVerifiables = AAcces;
}

TApplicationDBVeltrane::TApplicationDBVeltrane() {
    if (g_accesErreursVerifiables)
        g_accesErreursVerifiables(true)->Ajouter(Methode<&TApplicationDBVeltrane::SurErreurVerifiables>(this));
}

TApplicationDBVeltrane::~TApplicationDBVeltrane() {
    if (!g_accesErreursVerifiables) return;
    if (auto* erreurs = g_accesErreursVerifiables(false))
        erreurs->Enlever(Methode<&TApplicationDBVeltrane::SurErreurVerifiables>(this));
}

TApplicationCommuneVeltrane* GetApplicationCommuneVeltrane() {
    auto* app = dynamic_cast<TApplicationCommuneVeltrane*>(GetApplicationVeltrane());
    if (!app) throw EInvalidCast(rtl_messages::SInvalidCast);
    return app;
}

void TApplicationCommuneVeltrane::SignalerErreurBase(IInterface* AErreur) {
    AfficherMessage(u"Erreur Base de données", TexteErreurDetaille(Supports<IResultat>(AErreur).get()));
}

int32_t TApplicationCommuneVeltrane::TraiterCommutateursServiceNT() {
    int32_t r = TApplicationDBVeltrane::TraiterCommutateursServiceNT();
    if (r != 0) return r;

    const String programme = ExtractFileName(ParamStr(0));
    if (TCmdLine::AideDemandee()) {
        TApplicationQt::AfficherBoite(TCmdLine::Aide(programme, ComplementAide()), TApplicationQt::mbInformation);
        return 1;
    }
    String inconnu;
    if (TCmdLine::CommutateurInconnu(inconnu)) {
        TApplicationQt::AfficherBoite(Format(SCommutateurInconnu, inconnu) + u"\n" +
                                          Format(SVoirAide, programme),
                                      TApplicationQt::mbErreur);
        DefinirCodeSortie(2);
        return 1;
    }

    String v;
    TVerbe verbe = TCmdLine::ValeurParam(commutateurs::DesinstallerServicesNTVeltrane, v)
                       ? TVerbe::DesinstallationParCritere
                   : TCmdLine::ValeurParam(commutateurs::DesinstallerServiceNT, v) ? TVerbe::Desinstallation
                   : TCmdLine::ValeurParam(commutateurs::InstallerServiceNT, v)    ? TVerbe::Installation
                                                                                   : TVerbe::Aucun;
    if (verbe == TVerbe::Aucun) return 0;
    try {
        bool installation = verbe == TVerbe::Installation;
        bool parIdentifiant = verbe != TVerbe::DesinstallationParCritere;
        TServiceNTVeltrane& service = ServiceNTVeltrane();
        String critere, nomApplication;
        if (parIdentifiant) service.SetIdentifiant(Parametre(commutateurs::Identifiant, true));
        if (installation) {
            service.SetTitre(Parametre(commutateurs::Titre, true));
            service.FDescription = Parametre(commutateurs::Descriptif, true);
        }
        service.SetGroupe(Parametre(commutateurs::Groupe, false));
        if (parIdentifiant) nomApplication = Parametre(commutateurs::NomApplication, true);
        if (!parIdentifiant) critere = Parametre(commutateurs::Critere, true);

        // What else the command line holds goes to the service's own command line.
        String extra;
        for (int32_t i = 1; i <= TCmdLine::ParamCount(); ++i) {
            if (TCmdLine::IemeParametreEst(i, commutateurs::InstallerServiceNT) ||
                TCmdLine::IemeParametreEst(i, commutateurs::DesinstallerServiceNT))
                continue;
            bool avecValeur = false;
            for (auto* nom : {commutateurs::Identifiant, commutateurs::Titre, commutateurs::Descriptif,
                              commutateurs::Groupe, commutateurs::NomApplication, commutateurs::Critere})
                avecValeur = avecValeur || TCmdLine::IemeParametreEst(i, nom);
            if (avecValeur) {
                ++i;
                continue;
            }
            String p;
            TCmdLine::ParamStr(i, p);
            extra += TServiceNTVeltrane::ParametreLigneDeCommande(p);
        }
        service.FParametresLigneDeCommande = extra;

        // Every verb, however it was asked, needs the right to manage services.
        if (!DroitGererServices()) return 1;
        switch (verbe) {
        case TVerbe::Installation:
            InstallerServiceNTNomme(nomApplication);
            break;
        case TVerbe::Desinstallation:
            DesinstallerServiceNTNomme(nomApplication);
            break;
        default:
            DesinstallerServicesNTVeltrane(critere);
            break;
        }
    } catch (const Exception& e) {
        TApplicationQt::AfficherBoite(e.Message(), TApplicationQt::mbErreur);
        DefinirCodeSortie(2);
    }
    return 1;
}

void TApplicationCommuneVeltrane::InstallerServiceNT() {
    if (DroitGererServices()) TApplicationDBVeltrane::InstallerServiceNT();
}

void TApplicationCommuneVeltrane::DesinstallerServiceNT() {
    if (DroitGererServices()) TApplicationDBVeltrane::DesinstallerServiceNT();
}

void TApplicationCommuneVeltrane::DesinstallerServicesNTVeltrane(const String& ACritere) {
    if (!DroitGererServices()) return;
    String message;
    TServiceControlManager::DesinstallerServicesVeltrane(ACritere, message);
    if (!message.empty()) TApplicationQt::AfficherBoite(message, TApplicationQt::mbInformation);
}

void TApplicationCommuneVeltrane::Initialiser() {
    // The console's message service, before anything that may have to show a message.
    if (!GetPileGestionMessageSimple()) {
        ComPtr<IGestionMessageSimple> console(
            new TGestionMessageSimpleCallback(MessageConsole, false, MessageConsoleSansRetour));
        ComPtr<IPileGestionMessageSimple> pile(new TPileGestionMessageSimple(console.get()));
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, pile.get());
    }
    TApplicationDBVeltrane::Initialiser();
}

void TApplicationCommuneVeltrane::LancerApplication() {
    TApplicationDBVeltrane::LancerApplication();
    if (!GetModeCommit()) {
        ComPtr<IModeCommit> mode(new TModeCommitApplication());
        TSingletonDictionnaireExtensions::AjouterExtension(IModeCommit::IID, mode.get());
    }
}

void TApplicationCommuneVeltrane::TerminerApplication() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommit::IID);
    TApplicationDBVeltrane::TerminerApplication();
}

bool TApplicationCommuneVeltrane::EtatModeExclusif(uint8_t AGenre) {
    ComPtr<IConsultationEtatModeExclusif> etat;
    if (AGenre > 2 || !TrouverConsultationEtatModeExclusif(etat)) return false;
    switch (AGenre) {
    case 0:
        return true;
    case 1:
        return etat->EstDetenteurModeExclusif();
    default:
        return etat->EstEnModeExclusif() && !etat->EstDetenteurModeExclusif();
    }
}

bool TApplicationCommuneVeltrane::AutoriserOperation(uint8_t AGenre, const String& ATitre, bool AOption) {
    return AutoriserOperationEtendue(AGenre, ATitre, AOption, nullptr, 0);
}

bool TApplicationCommuneVeltrane::AutoriserOperationEtendue(uint8_t, const String&, bool, IInterface*,
                                                            int32_t) {
    return true;
}

bool TApplicationCommuneVeltrane::InstanceDejaLancee(const String& ANom, const String&) {
    String nom = (ANom.empty() ? NomInstanceParDefaut() : ANom).substr(0, cLongueurMaxNomInstance);
    // A place that cannot be tried at all counts as free, the guard then letting the program
    // run rather than refusing every start.
    return platform::HoldInstance(ToUtf8(nom)) == platform::InstanceLock::Taken;
}

void TApplicationCommuneVeltrane::VerifierInstanceUnique(bool AAfficherMessage, const String& ANom,
                                                         const String& ANomClasseFenetre,
                                                         int32_t ANombreMax) {
    String nom = ANom.empty() ? NomInstanceParDefaut() : ANom;
    for (int32_t i = 1; i <= ANombreMax; ++i)
        if (!InstanceDejaLancee(i == 1 ? nom : nom + IntToStr(i), ANomClasseFenetre)) return;
    String message;
    if (AAfficherMessage)
        message = ANombreMax == 1 ? String(SInstanceUnique) : Format(SInstancesMax, ANombreMax);
    throw Exception(message);
}
