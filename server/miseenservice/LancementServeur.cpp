#include "server/miseenservice/LancementServeur.h"

#include "data/persistence/ExceptionNet.h"
#include "data/persistence/FichiersAnnexes.h"
#include "data/persistence/ListeNetBases.h"
#include "data/persistence/NetBase.h"
#include "data/persistence/Rapport.h"
#include "engine/foundations/InitialisationMoteur.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/InformationApplication.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Format.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/text/ControleUtf8.h"
#include "foundation/text/Encodages.h"
#include "host/ApplicationVeltrane.h"
#include "host/LigneLancement.h"
#include "host/ServiceNTVeltrane.h"
#include "server/application/GestionBaseDemarrageServeur.h"
#include "server/core/InterlocuteurDiffusionTCP.h"
#include "server/core/ServicesInvocables.h"
#include "server/core/VqServeur.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "server/etat/ControleurEtatApplication.h"
#include "server/miseenservice/UtilitairesAdminServeurPublication.h"
#include "storage/FichierNetBase.h"
#include "storage/NetBaseTrans.h"
#include "transport/CommunicationUdp.h"
#include "transport/invocation/NotificationsReseau.h"
#include "users/BasesUtilisateurs.h"
#include "users/GestionBaseUtilisateurs.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sys/stat.h>

namespace {

// The list of open bases this layer made, over the server's instantiator.
std::unique_ptr<TInstanciateurBaseServeur> g_instanciateurBasesServeur;
ComPtr<IListeNetBases> g_listeNetBasesServeur;

// The program's version for the net bases (the version they write, the tables they declare):
// the application information's.
class TVersionApplicationServeur : public TObjetInterfacable, public virtual IVersionApplication {
    TLX_CLASS(TVersionApplicationServeur, TObjetInterfacable)
    TLX_INTERFACES(IVersionApplication)
public:
    TVersionApplicationServeur() : TObjetInterfacable(true) {}
    void GetVersion(TypeVersion& AVersion) override {
        ComPtr<IInformationApplication> info = GetInformationApplication();
        AVersion = info ? info->GetVersion() : TypeVersion{};
    }
};

TLX_CLASS_IMPL(TVersionApplicationServeur)

void JournaliserLancement(const String& APriorite, const String& AInfos, const String& ADetail) {
    ComPtr<IJournauxEvenements> journaux;
    if (TrouverJournauxEvenements(journaux)) journaux->Ecrire(u"Application", APriorite, AInfos, ADetail, 1);
}

// The last read of the start base reported warnings or errors.
bool g_baseLueAvecProblemes = false;
// Why OuvrirBaseDemarrage failed; the file of the super user's password that was refused.
String g_motifBaseDemarrage;
String g_fichierMotDePasseRefuse;

constexpr const char16_t* SLancementSansBaseDemarrage = u"aucune base de démarrage n'est choisie";
constexpr const char16_t* SLancementBaseNonCreee = u"la base de démarrage %s n'a pas pu être créée (voir le journal des évènements)";
constexpr const char16_t* SLancementMotDePasseAbsent =
    u"le superviseur (SPR) n'a pas de mot de passe : donnez-lui le premier dans un fichier que vous seul pouvez "
    u"lire, nommé par TLX_FICHIER_MOT_DE_PASSE_SPR, ou, pour le service systemd, par son identifiant "
    u"mot-de-passe-spr (LoadCredential=)";
constexpr const char16_t* SLancementMotDePasseRefuse =
    u"le superviseur (SPR) n'a pas de mot de passe : le fichier %s est absent, vide ou lisible par d'autres "
    u"utilisateurs";

// The file of the super user's first password: the one the environment names, else the
// credential the service manager passed (AGereParSystemd).
std::string FichierMotDePasseSPR(bool& AGereParSystemd) {
    AGereParSystemd = false;
    if (const char* fichier = std::getenv(cVariableFichierMotDePasseSPR); fichier && *fichier) return fichier;
    const char* credentials = std::getenv("CREDENTIALS_DIRECTORY");
    if (!credentials || *credentials != '/') return {};
    AGereParSystemd = true;
    return std::string(credentials) + "/" + cCredentialMotDePasseSPR;
}

// Every warning and error of a read goes to the event journal with its text: a section skipped,
// a command of the journal that could not be replayed stay known.
void JournaliserRapportLecture(const String& ANomFichier, IResultat* ARapport) {
    g_baseLueAvecProblemes = false;
    ParcourirRapports(ARapport, [&](const String& ATexte, bool AEstErreur) {
        g_baseLueAvecProblemes = true;
        JournaliserLancement(AEstErreur ? u"Anomalie" : u"Avertissement", SLectureBaseAvecProblemes,
                             ANomFichier + u" - " + ATexte);
    });
}

// What a refused read says: a refusal of the net layer heads the reports that tell its cause (the
// file held by another server, a link in the file's place, the section that could not be read),
// which the administrator needs more than the heading.
String TexteRefusLecture(const Exception& AErreur) {
    String texte = AErreur.Message();
    const auto* refus = dynamic_cast<const EExceptionNet*>(&AErreur);
    if (!refus) return texte;
    ParcourirRapports(refus->Resultat().get(), [&](const String& ACause, bool) {
        if (ACause != AErreur.Message()) texte += u"\n" + ACause;
    });
    return texte;
}

// The special authorisations of the base's change notifications (129): the logged-in clients that
// took the published base receive them (0x80), no other connection.
constexpr int32_t cAutorisationsNotificationsBase = EnvoiATousLesLoguesAvecBasePubliee | AS_SoumisModeExclusif;

// The base reads and writes its journal: every committed change is appended and synced.
void ActiverBase(TNetBase* ANetBase) {
    ANetBase->SetJournalActif(true);
    ANetBase->SetCommandesActives(true);
}

// A base read with tables whose sections were cut short (the file as it was read is kept beside
// it) is saved whole at once: clients take the base from its file, and refuse such a section. So
// is a base whose file cannot take its journal (TNetBase::EnregistrementEntierDemande): a file
// older than the program, whose next read would refuse the commands appended to it, or one
// whose read renumbered the idents the commands name.
void EnregistrerEntierSiDemande(TNetBase* ABase, const String& ANomFichier) {
    auto* fichier = dynamic_cast<TFichierNetBase*>(ABase->Fichier());
    const bool coupees = fichier && fichier->SectionsCoupeesLues();
    if (!coupees && !ABase->EnregistrementEntierDemande()) return;
    const String titre = coupees ? SBaseEnregistreeSectionsCoupees : SBaseEnregistreeEntiere;
    try {
        ComPtr<IResultat> resultat;
        ABase->Enregistrer(nullptr, resultat);
        JournaliserLancement(u"Informations", titre, ANomFichier);
    } catch (const Exception& e) {
        JournaliserLancement(u"Anomalie", titre, ANomFichier + u" - " + e.Message());
    }
}

} // namespace

TGestionnaireInvocateursMultiples* InvocateursApplication() {
    try {
        return &GetApplicationVeltrane()->InvocateursMultiples();
    } catch (const Exception&) {
        return nullptr; // no application object: a program that wires the layers itself
    }
}

void CreerListeNetBasesServeur() {
    if (!ExtensionDe<IVersionApplication>()) {
        ComPtr<IVersionApplication> version(new TVersionApplicationServeur);
        TSingletonDictionnaireExtensions::AjouterExtension(IVersionApplication::IID, version.get());
    }
    if (ExtensionDe<IListeNetBases>()) return;
    // The engine's process-wide state is ready before any base is made.
    InitialiserMoteur();
    g_instanciateurBasesServeur = std::make_unique<TInstanciateurBaseServeur>(
        InvocateursApplication(), ExtensionDe<IControleurEtatApplication>().get(), nullptr);
    g_listeNetBasesServeur = ComPtr<IListeNetBases>(new TListeNetBases(g_instanciateurBasesServeur.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, g_listeNetBasesServeur.get());
}

void RetirerListeNetBasesServeur() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IVersionApplication::IID);
    if (!g_listeNetBasesServeur) return;
    g_listeNetBasesServeur->Vider();
    TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
    g_listeNetBasesServeur = nullptr;
    g_instanciateurBasesServeur.reset();
    FinaliserMoteur();
}

bool OuvrirBaseServeur(const String& ANomFichier) {
    ComPtr<IListeNetBases> liste = ExtensionDe<IListeNetBases>();
    if (!liste) return false;
    // Already open (created by this start): nothing to read.
    if (liste->NetBaseChargee(0) && liste->GetNetBase(0)->NomFichier() == ANomFichier) return true;
    try {
        TNetBase* base = liste->GetNetBase(0) ? liste->GetNetBase(0) : liste->CreerBase(0, nullptr);
        ComPtr<IResultat> resultat;
        base->LireBase(ANomFichier, {2}, nullptr, resultat);
        ActiverBase(base);
        JournaliserRapportLecture(ANomFichier, resultat.get());
        EnregistrerEntierSiDemande(base, ANomFichier);
        return true;
    } catch (const Exception& e) {
        JournaliserLancement(u"Anomalie", u"Ouverture de la base impossible", ANomFichier + u" - " + TexteRefusLecture(e));
        liste->SupprimerBase(0);
        return false;
    }
}

bool OuvrirBaseDemarrage() {
    ComPtr<IListeNetBases> liste = ExtensionDe<IListeNetBases>();
    ComPtr<IGestionBaseDemarrageServeur> demarrage = GetGestionBaseDemarrageServeur();
    g_motifBaseDemarrage = SLancementSansBaseDemarrage;
    if (!liste || !demarrage) return false;
    InstallerOuvertureBaseDemarrage(&OuvrirBaseServeur);
    g_motifBaseDemarrage.clear();
    if (!demarrage->GetNomBase().empty()) return true;

    const String nom = IncludeTrailingPathDelimiter(TGestionBaseUtilisateurs::RepertoireParDefaut()) + cNomBaseInitiale;
    std::error_code erreur;
    if (!std::filesystem::exists(ToUtf8(nom), erreur) && !CreerBaseServeur(nom, {})) {
        g_motifBaseDemarrage = Format(SLancementBaseNonCreee, nom);
        return false;
    }
    demarrage->SetNomBase(nom);
    demarrage->SetChargementBase(true);
    return true;
}

namespace {

// A file already at the name of a base about to be created (last year's base, another school's)
// is copied beside it first, as "<file>.<n>.remplace" under the first number free, synced: the
// creation writes over it. Its name, empty when there was no file; raises when it cannot be made.
String GarderFichierAvantCreation(const String& ANomFichier) {
    namespace fs = std::filesystem;
    std::error_code erreur;
    if (!fs::is_regular_file(fs::symlink_status(CheminSysteme(ANomFichier), erreur))) return String();
    for (int n = 1; n < 10000; ++n) {
        const String copie = ANomFichier + u"." + IntToStr(int64_t(n)) + u".remplace";
        if (fs::exists(fs::symlink_status(CheminSysteme(copie), erreur))) continue;
        if (!CopierFichierEntier(ANomFichier, copie)) break;
        return copie;
    }
    throw Exception(Format(SCopieAvantCreationImpossible, ANomFichier));
}

} // namespace

bool CreerBaseServeur(const String& ANomFichier, TMethode<void(TNetBase*)> AInitialiseur, bool AGarderFichierExistant) {
    ComPtr<IListeNetBases> liste = ExtensionDe<IListeNetBases>();
    if (!liste) return false;
    try {
        if (AGarderFichierExistant)
            if (const String copie = GarderFichierAvantCreation(ANomFichier); !copie.empty())
                JournaliserLancement(u"Informations", u"Fichier remplacé gardé", ANomFichier + u" - " + copie);
        TNetBase* base = liste->GetNetBase(0) ? liste->GetNetBase(0) : liste->CreerBase(0, nullptr);
        base->InitialiserBaseVide(AInitialiseur, false);
        base->CreerFichier(ANomFichier, {2}, nullptr);
        ActiverBase(base);
        // A base created here was not read: its services are installed as a read base's are.
        if (g_instanciateurBasesServeur) g_instanciateurBasesServeur->InstallerBase(base);
        JournaliserLancement(u"Informations", u"Création de la base", ANomFichier);
        return true;
    } catch (const Exception& e) {
        JournaliserLancement(u"Anomalie", u"Création de la base impossible", ANomFichier + u" - " + e.Message());
        liste->SupprimerBase(0);
        return false;
    }
}

void FermerBaseServeur() {
    ComPtr<IListeNetBases> liste = ExtensionDe<IListeNetBases>();
    if (!liste || !liste->GetNetBase(0)) return;
    RetirerBaseEnService();
    liste->GetNetBase(0)->Fermer(false);
    liste->SupprimerBase(0);
}

String MotifBaseDemarrage() {
    return g_motifBaseDemarrage;
}

void AnnoncerLancement(TVqServeur* AServeur, bool AEnService, const String& AFichierUtilisateurs,
                       const String& AMotif) {
    const String donnees = ExtractFilePath(AFichierUtilisateurs);
    if (!AEnService || !AServeur) return EcrireLigneLancement(LigneHorsService(AMotif, donnees));
    const uint16_t udp = AServeur->UdpActif() ? AServeur->CommunicationUdp()->GetPortNum() : 0;
    String ligne = Format(u"tlxserveur : en service sur TCP %d", int32_t(AServeur->CommunicationTcp()->GetPortNum()));
    if (udp) ligne += Format(u" et UDP %d", int32_t(udp));
    ligne += u", données dans " + donnees;
    if (g_baseLueAvecProblemes) ligne += SLigneBaseLueAvecProblemes;
    // The service manager shows the same line as the unit's status once it is ready.
    EcrireLigneLancement(ligne);
}

bool AppliquerMotDePasseSPRInitial() {
    g_fichierMotDePasseRefuse.clear();
    bool systemd = false;
    const std::string nomFichier = FichierMotDePasseSPR(systemd);
    const char* fichier = nomFichier.c_str();
    if (nomFichier.empty() || TBasesUtilisateurs::MotDePasseSPRNonVide()) return false;
    // A password others may read is no secret: refused. The manager's credentials folder is the
    // service's alone, whatever the mode bits of its files say (an access list gives the
    // service's account its read right there, which shows as the group's bits).
    struct stat etat {};
    if (stat(fichier, &etat) != 0 || !S_ISREG(etat.st_mode) || (!systemd && (etat.st_mode & 077) != 0)) {
        g_fichierMotDePasseRefuse = FromUtf8(nomFichier);
        JournaliserLancement(u"Avertissement", u"Mot de passe du superviseur ignoré",
                             FromUtf8(fichier) + u" : fichier absent ou lisible par d'autres utilisateurs");
        return false;
    }
    // A password file is a line: what lies past the first 64 KiB is no part of it.
    std::string octets(64 * 1024, '\0');
    {
        std::ifstream entree(fichier, std::ios::binary);
        entree.read(octets.data(), std::streamsize(octets.size()));
        octets.resize(size_t(std::max<std::streamsize>(entree.gcount(), 0)));
    }
    String ligne = MotDePasseDuFichierSPR(octets);
    std::fill(octets.begin(), octets.end(), '\0');
    if (ligne.empty()) {
        g_fichierMotDePasseRefuse = FromUtf8(nomFichier);
        return false;
    }
    TypeUtilisateur spr;
    if (TBasesUtilisateurs::UtilisateurSPR(spr) == 0) return false;
    TypeMotDePasseChiffre motDePasse;
    motDePasse.DeChaine(ligne);
    std::fill(ligne.begin(), ligne.end(), u'\0');
    if (!TBasesUtilisateurs::ModifierMotDePasseUtilisateur(spr.LoginUtilisateur, motDePasse, true)) return false;
    if (ComPtr<IGestionNetBaseUtilisateurs> gestion = ExtensionDe<IGestionNetBaseUtilisateurs>()) gestion->Sauvegarder();
    JournaliserLancement(u"Informations", u"Mot de passe du superviseur défini", FromUtf8(fichier));
    return true;
}

String MotDePasseDuFichierSPR(std::string_view AOctets) {
    TBytes octets(AOctets.begin(), AOctets.end());
    TEncoding* encodage = nullptr;
    // An editor may begin a text file with a byte order mark: no part of the password typed.
    const size_t marque = size_t(DetecterEncodage(octets, encodage, nullptr));
    const uint8_t* debut = octets.data() + marque;
    const size_t taille = octets.size() - marque;
    String texte;
    if (encodage) {
        texte = encodage->GetString(debut, taille);
    } else {
        TControleUtf8 controle;
        controle.Lire(debut, taille);
        // Not UTF-8: a file saved by an editor of Windows in its own code page, whose accents
        // read as UTF-8 would give a password nobody can type.
        texte = controle.Valide && controle.Suite == 0
                    ? FromUtf8(std::string_view(reinterpret_cast<const char*>(debut), taille))
                    : TEncoding::Default()->GetString(debut, taille);
    }
    std::fill(octets.begin(), octets.end(), uint8_t(0));
    String ligne = texte.substr(0, std::min(texte.find_first_of(u"\r\n"), texte.size()));
    std::fill(texte.begin(), texte.end(), u'\0');
    while (!ligne.empty() && ligne.back() == u' ') ligne.pop_back();
    return ligne;
}

String MotifSansMotDePasseSPR() {
    return g_fichierMotDePasseRefuse.empty() ? String(SLancementMotDePasseAbsent)
                                              : Format(SLancementMotDePasseRefuse, g_fichierMotDePasseRefuse);
}

void PublierBaseEnService() {
    auto* net = dynamic_cast<TNetBaseTrans*>(GetNetBase(0));
    if (!net || !net->BaseXi() || !g_instanciateurBasesServeur) return;
    g_instanciateurBasesServeur->InstallerBase(net);
    g_instanciateurBasesServeur->Publier(net);
    net->BaseXi()->SetListeServices(net->ListeServicesPropre());
    net->SetNotifiant(ComPtr<INotifiantCommandes>(new TNetNotifiantReseau(cAutorisationsNotificationsBase)).get());
}

void RetirerBaseEnService() {
    auto* net = dynamic_cast<TNetBaseTrans*>(GetNetBase(0));
    if (!net) return;
    net->SetNotifiant(nullptr);
    if (g_instanciateurBasesServeur) g_instanciateurBasesServeur->Publier(nullptr);
}
