#include "users/GestionBaseUtilisateurs.h"

#include "data/persistence/ExceptionNet.h"
#include "data/persistence/FichierNetBase.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/objects/InformationApplication.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatterWithSize.h"
#include "foundation/serialisation/Erreur.h"
#include "host/ApplicationServeurTlx.h"
#include "platform/FileSystem.h"
#include "platform/KnownFolders.h"
#include "storage/FluxNetBase.h"
#include "users/MotDePasseSuperviseur.h"
#include "users/NetBaseUtilisateurs.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <unistd.h>

TLX_CLASS_IMPL(TGestionnaireResultatVerrouillageFichierUTI)
TLX_CLASS_IMPL(TGestionBaseUtilisateurs)

using namespace gestion_utilisateurs_messages;

namespace {

// The tables a stream of the profiles only leaves out.
const std::vector<String> TablesHorsProfils = {u"RazeVer", u"GroupeUtilisateurs", u"Utilisateur",
                                               u"AffectationUtilisateur"};

bool ExisteFichierUtilisateurs(const String& ANom) {
    std::error_code erreur;
    return std::filesystem::exists(std::filesystem::path(ToUtf8(ANom)), erreur);
}

// The folder of the file, for this user alone; False when it cannot be made so.
bool PreparerDossierUtilisateurs(const String& ANom) {
    const std::string dossier = std::filesystem::path(ToUtf8(ANom)).parent_path().string();
    return !dossier.empty() && platform::EnsurePrivateFolder(dossier);
}

// The guest's first password, drawn when its account was made, goes to a file of the user base's
// folder that only the service's account may read (0600; a link in its place is replaced, not
// followed); the journal says where it is, never what it is.
void EcrireMotDePasseInviteInitial(TBaseXiUtilisateurs* ABase, const String& AFichierBase) {
    if (!ABase || ABase->MotDePasseInviteInitial.empty()) return;
    const std::string chemin =
        (std::filesystem::path(ToUtf8(AFichierBase)).parent_path() / cNomFichierMotDePasseInvite).string();
    std::string octets = ToUtf8(ABase->MotDePasseInviteInitial) + "\n";
    const bool ecrit = platform::ReplaceFileContent(chemin, octets.data(), octets.size(), 0600, false);
    const int erreur = errno;
    std::fill(octets.begin(), octets.end(), '\0');
    std::fill(ABase->MotDePasseInviteInitial.begin(), ABase->MotDePasseInviteInitial.end(), u'\0');
    ABase->MotDePasseInviteInitial.clear();
    if (ecrit)
        JournaliserApplication(u"Informations", u"Compte invité", Format(SMotDePasseInviteEcrit, FromUtf8(chemin)));
    else
        JournaliserApplication(u"Anomalie", u"Compte invité",
                               Format(SMotDePasseInviteNonEcrit, FromUtf8(chemin), FromUtf8(std::strerror(erreur))));
}

// Frees a pair: the stored base leaves the user base (whose transaction manager it is) first,
// then goes, then the user base.
void LibererCoupleUtilisateurs(std::unique_ptr<TBaseXiUtilisateurs>& ABaseXi, std::unique_ptr<TNetBaseUtilisateurs>& ANetBase) {
    if (ANetBase) ANetBase->SetBaseXi(nullptr);
    ANetBase.reset();
    ABaseXi.reset();
}

// A detached pair, freed with its scope.
struct TCoupleTravailUtilisateurs {
    ~TCoupleTravailUtilisateurs() { LibererCoupleUtilisateurs(BaseXi, NetBase); }
    std::unique_ptr<TBaseXiUtilisateurs> BaseXi;
    std::unique_ptr<TNetBaseUtilisateurs> NetBase;
};

} // namespace

// The lock handler ----------------------------------------------------------------------------------

void TGestionnaireResultatVerrouillageFichierUTI::TraiterResultatVerrouillage(TNetBase*, const String& ANomFichier,
                                                                              bool AVerrouille) {
    if (AVerrouille) return;
    const String nom = ExtractFileName(ANomFichier);
    String texte;
    if (!ExisteFichierUtilisateurs(ANomFichier))
        texte = Format(SDroitsEcriture, nom);
    else if (::access(ToUtf8(ANomFichier).c_str(), W_OK) != 0)
        texte = Format(SLectureSeule, nom);
    else
        texte = Format(SEnCoursUtilisation, nom);
    throw EExceptionVerrouillageFichier(ComPtr<IResultat>(new TErreur(texte)).get());
}

// The manager --------------------------------------------------------------------------------------

TGestionBaseUtilisateurs::TGestionBaseUtilisateurs(IInstanciateurBaseUtilisateurs* AInstanciateur,
                                                   const String& ANomFichier,
                                                   TGestionnaireInvocateursMultiples* AInvocateurs,
                                                   const String& ARepertoire)
    : TObjetInterfacable(true), FInstanciateur(AInstanciateur), FInvocateurs(AInvocateurs) {
    const std::filesystem::path nom(ToUtf8(ANomFichier));
    if (ANomFichier.empty() || nom.is_absolute()) {
        FNomFichier = ANomFichier;
    } else {
        const String repertoire = ARepertoire.empty() ? RepertoireParDefaut() : ARepertoire;
        FNomFichier = FromUtf8((std::filesystem::path(ToUtf8(repertoire)) / nom).string());
    }
}

TGestionBaseUtilisateurs::~TGestionBaseUtilisateurs() {
    LibererBase();
}

String TGestionBaseUtilisateurs::RepertoireParDefaut() {
    if (ComPtr<IInformationApplication> information = GetInformationApplication()) {
        String chemin;
        information->GetRepertoire(GR_DonneesCommunes, 2, chemin, false);
        if (!chemin.empty()) return chemin;
    }
    return FromUtf8(platform::DataFolder());
}

void TGestionBaseUtilisateurs::CreerBase() {
    LibererBase();
    FInstanciateur->ConstruireBaseUtilisateurs(0, FInvocateurs, FBaseXi, FNetBase);
    FVerrouillage = ComPtr<IGestionResultatVerrouillageFichier>(new TGestionnaireResultatVerrouillageFichierUTI);
}

void TGestionBaseUtilisateurs::LibererBase() {
    if (FNetBase && FNetBase->Fichier()) FNetBase->Fichier()->FermerFichier();
    LibererCoupleUtilisateurs(FBaseXi, FNetBase);
}

void TGestionBaseUtilisateurs::CreerBaseDeTravail(std::unique_ptr<TBaseXiUtilisateurs>& ABaseXi,
                                                  std::unique_ptr<TNetBaseUtilisateurs>& ANetBase) {
    LibererCoupleUtilisateurs(ABaseXi, ANetBase);
    FInstanciateur->ConstruireBaseUtilisateurs(1, FInvocateurs, ABaseXi, ANetBase);
}

String TGestionBaseUtilisateurs::MessageEchec(const Exception& AException, const String& AFichier,
                                              const String& ANomMessage) {
    const bool verrou = dynamic_cast<const EExceptionVerrouillageFichier*>(&AException) ||
                        (FNetBase && FNetBase->ResultatOuverture());
    if (verrou && FVerrouillage) {
        try {
            FVerrouillage->TraiterResultatVerrouillage(FNetBase.get(), AFichier, false);
        } catch (const EExceptionVerrouillageFichier& e) {
            return e.Message();
        }
    }
    return Format(SLectureImpossible, ANomMessage);
}

String TGestionBaseUtilisateurs::Lire(const String& AFichier, const TModesOuvertureFichier& AModes,
                                      const String& ANomMessage) {
    try {
        ComPtr<IResultat> resultat;
        FNetBase->LireBase(AFichier, AModes, nullptr, resultat);
        return String();
    } catch (const Exception& e) {
        return MessageEchec(e, AFichier, ANomMessage);
    }
}

bool TGestionBaseUtilisateurs::Ouvrir(bool ASauvegarder) {
    if (FNomFichier.empty() || !FNetBase) return false;
    String message;
    if (!PreparerDossierUtilisateurs(FNomFichier)) {
        message = Format(SLectureImpossible, FNomFichier);
    } else if (ExisteFichierUtilisateurs(FNomFichier)) {
        const TModesOuvertureFichier modes = FNetBase->ModeClient() ? TModesOuvertureFichier{2, 1}
                                                                    : TModesOuvertureFichier{};
        message = Lire(FNomFichier, modes, ExtractFileName(FNomFichier));
    } else {
        try {
            // A new base: its version, identifier and initial articles, then its file.
            FNetBase->InitialiserBaseVide(TInitialiseurBase(), false);
            FNetBase->CreerFichier(FNomFichier, {TModeOuvertureFichier(FNetBase->ModeClient() ? 2 : 3)}, nullptr);
        } catch (const Exception& e) {
            message = MessageEchec(e, FNomFichier, FNomFichier);
        }
    }
    if (!message.empty()) {
        MessageSimple(true, message, String(), GMS_Erreur, TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
        return false;
    }
    EcrireMotDePasseInviteInitial(FBaseXi.get(), FNomFichier);
    return !ASauvegarder || Sauvegarder();
}

bool TGestionBaseUtilisateurs::Sauvegarder() {
    if (!FNetBase) return false;
    const TModeOuvertureFichier mode = FNetBase->ModeOuverture();
    const bool ouvert = FNetBase->Fichier() && FNetBase->Fichier()->GetFichierReseau();
    if (!ouvert || mode == 0 || mode == 1 || mode == 4) return true;
    try {
        ComPtr<IResultat> resultat;
        FNetBase->Ecrire(nullptr, nullptr, resultat);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

bool TGestionBaseUtilisateurs::Remplacer(const String& ANomFichier) {
    String message;
    std::exception_ptr echec;
    // The other file, read and converted, is written beside the user-base file, then renamed
    // over it once whole: the old file stays until then.
    const String provisoire = ChangeFileExt(FNomFichier, u".remplacement.profils");
    try {
        CreerBase();
        message = Lire(ANomFichier, {3}, ExtractFileName(ANomFichier));
        if (message.empty()) {
            ComPtr<IResultat> resultat;
            FNetBase->EnregistrerUneCopieSous(provisoire, resultat, false, {});
            if (resultat) {
                String texte;
                resultat->GetLibelle(texte);
                throw Exception(texte);
            }
            std::error_code erreur;
            std::filesystem::rename(ToUtf8(provisoire), ToUtf8(FNomFichier), erreur);
            if (erreur || !platform::SyncFolder(std::filesystem::path(ToUtf8(FNomFichier)).parent_path().string()))
                throw Exception(Format(SLectureImpossible, ExtractFileName(FNomFichier)));
        }
    } catch (...) {
        echec = std::current_exception();
    }
    std::error_code erreur;
    std::filesystem::remove(ToUtf8(provisoire), erreur);
    CreerBase();
    const bool relu = Ouvrir(false);
    if (!message.empty()) throw Exception(message);
    if (echec) std::rethrow_exception(echec);
    if (!relu) throw Exception(SRelectureRemplacement);
    return true;
}

void TGestionBaseUtilisateurs::EcrireBaseDansFlux(TStream* AFlux, bool AProfilsSeulement) {
    if (!FNetBase) return;
    TBinaryFormatterWithSize formateur(TEncoding::UTF8(), true, AFlux, false);
    formateur.SetContexte(FNetBase->Contexte());
    if (!AProfilsSeulement)
        FNetBase->EcrireDansFormatterTaille(&formateur, false);
    else if (!EcrireCopieMonoFichier(FNetBase.get(), TablesHorsProfils, &formateur))
        FNetBase->EcrireDansFormatterTaille(&formateur, true);
    FNetBase->EcrireEtatProfils(&formateur);
}

void TGestionBaseUtilisateurs::LireBaseDepuisFlux(TStream* AFlux, bool AProfilsSeulement) {
    if (!FNetBase) return;
    AFlux->SetPosition(0);
    TBinaryFormatterWithSize formateur(TEncoding::UTF8(), true, AFlux, false);
    formateur.SetContexte(FNetBase->Contexte());
    if (AProfilsSeulement) {
        ComPtr<IResultat> resultat;
        FNetBase->LireBaseDepuisStream(&formateur, nullptr, nullptr, resultat);
    } else {
        RechargerDepuisFormatter(&formateur);
    }
    FNetBase->LireEtatProfils(&formateur);
}

void TGestionBaseUtilisateurs::RechargerDepuisFormatter(TBinaryFormatterWithSize* AFormateur) {
    if (!FBaseXi) return;
    TCoupleTravailUtilisateurs travail;
    CreerBaseDeTravail(travail.BaseXi, travail.NetBase);
    ComPtr<IResultat> resultat;
    travail.NetBase->LireBaseDepuisStream(AFormateur, nullptr, nullptr, resultat);
    FBaseXi->MarquerNonSynchronises();
    FBaseXi->SynchroniserDepuis(*travail.BaseXi);
    FBaseXi->CreerArticlesInitiaux(nullptr, true);
    FBaseXi->SupprimerNonSynchronises();
}

TStream* TGestionBaseUtilisateurs::GetFluxFichier() {
    if (!FNetBase || !FNetBase->Fichier()) return nullptr;
    TFichierReseau* fichier = FNetBase->Fichier()->GetFichierReseau();
    return fichier ? fichier->Stream() : nullptr;
}

// The server's start ---------------------------------------------------------------------------------

ComPtr<IGestionBaseUtilisateurs> DemarrerBaseUtilisateursServeur(TGestionnaireInvocateursMultiples* AInvocateurs,
                                                                 const String& ARepertoire) {
    ComPtr<IInstanciateurBaseUtilisateurs> instanciateur(new TInstanciateurBaseUTITlxServeur);
    auto* gestion = new TGestionBaseUtilisateurs(instanciateur.get(), TGestionBaseUtilisateurs::SNomFichier, AInvocateurs,
                                                 ARepertoire);
    ComPtr<IGestionBaseUtilisateurs> resultat(static_cast<IGestionNetBaseUtilisateurs*>(gestion));
    TSingletonDictionnaireExtensions::AjouterExtension({IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID},
                                                       static_cast<IGestionNetBaseUtilisateurs*>(gestion));
    InstallerMotDePasseSuperviseur();
    gestion->CreerBase();
    if (!gestion->Ouvrir(true)) throw Exception(SProblemeFichierProfil);
    return resultat;
}
