#include "server/donnees/NetBaseServeur.h"

#include "data/persistence/ExceptionNet.h"
#include "data/persistence/FournisseurFluxLecture.h"
#include "data/persistence/Rapport.h"
#include "data/xi/Publisher.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "engine/foundations/CompteursVerrouillagesBrivel.h"
#include "engine/foundations/InfosRollbackTrace.h"
#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "engine/occupation/WinTauxOccupation.h"
#include "foundation/objects/ConversionObjet.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/InformationApplication.h"
#include "foundation/product/OptionsLibrairies.h"
#include "foundation/rtl/Format.h"
#include "host/ApplicationVeltrane.h"
#include "host/CmdLine.h"
#include "host/InvocateurMultiple.h"
#include "queries/occupation/RequetesCacheOccupation.h"
#include "queries/personnes/RequetesAuthentifiant.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/core/ModeExclusif.h"
#include "server/taches/TacheSauvegardeTlx.h"
#include "server/taches/TachesAuto.h"
#include "storage/FormatteursAnciensBrv.h"
#include "storage/NetDatabaseFormatter.h"
#include "tables/common/ServicesBase.h"
#include "tables/common/ServicesCopiesUtilisateurs.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/remaining/TableBrv_InformationBase.h"
#include "transport/EvenementsPointAcces.h"
#include "users/AccesBaseUtilisateurs.h"
#include "users/BasesUtilisateurs.h"

#include <fstream>

TLX_CLASS_IMPL(TNetBaseClientServeurBrv)
TLX_CLASS_IMPL(TWinNetBaseClientServeur)
TLX_CLASS_IMPL(TAbonneurTraitement)

namespace {

// The first version of this product, and of the marks product's multi-file layouts, whose files
// the server still reads.
constexpr uint8_t VersionMinimaleTlx = 15;
constexpr uint8_t VersionMinimaleVarenta = 11;

String TexteVersionNetBase(IInformationApplication* AInfo, const TypeVersion& AVersion, TypeProduitVeltrane AProduit) {
    if (AInfo) return AInfo->TexteVersionProduit(AVersion, 1, IBTA_NonDefini, AProduit, 0);
    return FromUtf8(std::to_string(AVersion.VersionMajeure()));
}

// The refusal of a file older than AMinimale: the version read, this program's, the one to convert
// with, and where that one is downloaded.
ComPtr<IResultat> ErreurVersionIllisible(TypeProduitVeltrane AProduit, const TypeVersion& AVersion,
                                         uint8_t AMinimale, const char16_t* AAdresse) {
    ComPtr<IInformationApplication> info = GetInformationApplication();
    const String lue = TexteVersionNetBase(info.get(), AVersion, AProduit);
    const String programme = info ? info->GetTexteVersion(1, 0) : String();
    const String conversion = TexteVersionNetBase(info.get(), TypeVersion({AMinimale}, AVersion.NomApplication), AProduit);
    return NouvelleErreur(Format(netbase_serveur_messages::SVersionIllisible, lue, programme, conversion, AAdresse));
}

// A file of the marks product: its multi-file layouts from version 11 and its single-file layout
// are accepted; its older multi-file files are refused with the conversion message, its
// single-user backups before 2008 and its aggregated files with the evaluation version to convert
// them with; another layout is not this product's.
int32_t VerifierVersionVarenta(ComPtr<IResultat>& AResultat, const TypeVersion& AVersion, TClasseNetFormatter AClasse) {
    if (AClasse == &TVrtFormatterFichierVrt::ClassInfo || AClasse == &TVrtFormatterFichierVrtAncien::ClassInfo) {
        if (!(AVersion < TypeVersion({VersionMinimaleVarenta}))) return 1;
        AResultat = ErreurVersionIllisible(PVQ_VARENTA, AVersion, VersionMinimaleVarenta,
                                           netbase_serveur_messages::SAdresseAnciennesVersionsVarenta);
        return -1;
    }
    if (AClasse == &TVrtFormatterVRTMonoFichier::ClassInfo) return 1;
    const bool monoposte = AClasse == &TVrtFormatterVarentaAncienMonoFichier::ClassInfo;
    if (!monoposte && AClasse != &TVrtFormatterFichierVrtAgrege::ClassInfo) return 0;
    AResultat = NouvelleErreur(String(netbase_serveur_messages::SBaseIllisibleMonoposte) + u"\r\n" +
                               Format(netbase_serveur_messages::SConversionVersionEvaluation,
                                      String(monoposte ? u"2007" : u"2008")));
    return -1;
}

} // namespace

// Reading and writing ----------------------------------------------------------------------------

int32_t TNetBaseClientServeurBrv::VerifierVersionLue(IListeNetFormatterClass*, int32_t ACode,
                                                     ComPtr<IResultat>& AResultat, TypeProduitVeltrane AProduit,
                                                     const TypeVersion& AVersion, TClasseNetFormatter AClasse) {
    AResultat = nullptr;
    if (ACode != 1) return 0;
    switch (AProduit) {
    case PVQ_TLX: {
        if (AVersion < TypeVersion({VersionMinimaleTlx})) {
            AResultat = ErreurVersionIllisible(AProduit, AVersion, VersionMinimaleTlx,
                                               netbase_serveur_messages::SAdresseAnciennesVersions);
            return -1;
        }
        TypeVersion programme;
        GetVersionProgramme(programme);
        // A base written by a later major version is not this program's.
        return AVersion < TypeVersion({uint8_t(programme.VersionMajeure() + 1)}) ? 1 : 0;
    }
    case PVQ_VARENTA: return VerifierVersionVarenta(AResultat, AVersion, AClasse);
    case PVQ_BRIVEL: return 1;
    default: return 0;
    }
}

void TNetBaseClientServeurBrv::CreerTransaction(bool ASimulation, ComPtr<ITransactionBase>& ATransaction) {
    TNetBaseBrv::CreerTransaction(ASimulation, ATransaction);
    auto* base = ConversionObjet<TBaseXiBrv>(BaseXi());
    if (!ATransaction || !base) return;
    // Every record handed over at once (each commit opens two levels): the counters', the
    // occupation cache's. The transaction owns them from here.
    TInfosTransactionSupplementaire* infos[8];
    size_t n = 0;
    const auto ajouter = [&](std::unique_ptr<TInfosTransactionSupplementaire> AInfo) {
        if (n == std::size(infos)) {
            ATransaction->AjouterInfosSupplementaires({infos, n});
            n = 0;
        }
        infos[n++] = AInfo.release();
    };
    if (TCompteursVerrouillagesBrivel* compteurs = GetCompteursVerrouillages(base)) {
        std::unique_ptr<TInfosTransactionSupplementaire> crees[TCompteursVerrouillagesBrivel::NombreInfosRollback];
        compteurs->CreateInfosRollback(crees);
        for (auto& info : crees) ajouter(std::move(info));
    }
    if (base->RequetesCacheOccupation())
        ajouter(std::make_unique<TInfosRollbackCacheOccupation>(base->RequetesCacheOccupation()));
    ATransaction->AjouterInfosSupplementaires({infos, n});
}

void TNetBaseClientServeurBrv::DeclarerInfosNiveau(TTransactionBaseMemoire& ANiveau) {
    TNetBaseBrv::DeclarerInfosNiveau(ANiveau);
    // Made at the level's first recount of a resource.
    if (ConversionObjet<TBaseXiBrv>(BaseXi()))
        ANiveau.DeclarerInfosAuBesoin(
            TInfosRollbackOccupations::cNom,
            [](void*) -> TInfosTransactionSupplementaire* { return new TInfosRollbackOccupations; }, nullptr);
}

bool TNetBaseClientServeurBrv::ApresLectureVersion(const TypeVersion& AVersion, IProgression* AProgression) {
    // The version read is known: the base is no conversion in progress any more.
    ExclureEtat(etats_netbase::Conversion);
    const bool reponse = TNetBaseBrv::ApresLectureVersion(AVersion, AProgression);
    try {
        TypeVersion programme;
        GetVersionProgramme(programme);
        auto* base = dynamic_cast<TBaseXiBrv*>(BaseXi());
        ComPtr<IServiceInformationBase> service = GetServiceInformationBase(ListeServices());
        if (!base || !base->XiInformationBase() || !service) return reponse;
        uint32_t numero = 0;
        if (AVersion < TypeVersion(programme, 3)) {
            TypeInformationBase information{};
            base->XiInformationBase()->RemplirArticleDefaut(information);
            information.Operation = IBO_Conversion;
            information.ResultatOperation = IBR_Ok;
            information.ComplementInfo.clear();
            information.BaseInfo = TypeInfoBaseVersion::DepuisVersion(AVersion);
            service->CreerSurModele(information, true, numero);
        } else if (EtatInclus(etats_netbase::CreationFichier)) {
            // A base whose file this opening created starts its log with its creation.
            service->Creer(IBO_Creation, numero);
        }
    } catch (const Exception&) {
        // The operation log never stops a read.
    }
    return reponse;
}

void TNetBaseClientServeurBrv::TraiterEtape(int32_t AEtape, ComPtr<IResultat>& AResultat) {
    TNetBaseBrv::TraiterEtape(AEtape, AResultat);
    AResultat = nullptr;
    // Only the published base follows the user base; neither while it is read from a stream nor
    // for a write that keeps its modification controller.
    if (NumeroBase() != 0 || EtatInclus(etats_netbase::LectureFlux) ||
        EtatInclus(etats_netbase::SansReinitialisationControleur) || !GetGestionBaseUtilisateurs())
        return;
    if (AEtape == evt_FinLectureBase) {
        if (ComPtr<IServiceCopieGroupeUtilisateur> copies = GetServiceCopieGroupeUtilisateur(ListeServices())) {
            try {
                copies->Synchroniser(true);
            } catch (const Exception&) {
                AResultat = NouvelleErreur(netbase_serveur_messages::SErreurSynchroCopies);
            }
        }
    } else if (AEtape == evt_AvantEcritureBase && Source() && !EtatInclus(etats_netbase::SansArticlesInitiaux)) {
        AlignerMotDePasseProfesseurAdministrateur();
    }
}

// The administrator teacher (the reserved teacher the initial articles create first) logs in
// with the super user's password: a copy of the base carries it. The super user's password goes
// as it is stored, enciphered, never in clear.
void TNetBaseClientServeurBrv::AlignerMotDePasseProfesseurAdministrateur() {
    try {
        auto* base = dynamic_cast<TBaseXiBrv*>(BaseXi());
        if (!base || !base->XiProfesseur() || !base->RequetesAuthentifiantProfesseur()) return;
        const uint32_t administrateur = base->XiProfesseur()->NumeroProfesseurReserve();
        TypeUtilisateur superUtilisateur;
        if (administrateur == 0 || TBasesUtilisateurs::UtilisateurSPR(superUtilisateur) == 0) return;
        const String motDePasseSPR = superUtilisateur.MotDePasse.EnChaine();
        TypeAuthentifiant authentifiant{};
        base->RequetesAuthentifiantProfesseur()->LireAuthentifiant(administrateur, authentifiant);
        TypeMotDePasseChiffre actuel;
        base->RequetesAuthentifiantProfesseur()->MotDePasseChiffrePropre(administrateur, actuel);
        if (actuel.EnChaineOuVide() == motDePasseSPR) return;
        ComPtr<IServiceProfesseur> professeurs = base->GetService<IServiceProfesseur>();
        if (!professeurs) return;
        professeurs->ModifierMotDePasseInternet(administrateur, superUtilisateur.MotDePasse.EnChaineHexa(),
                                                authentifiant.MasquerMDP);
    } catch (const std::exception&) {
        // The copy is written all the same.
    }
}

void TNetBaseClientServeurBrv::LireDonnees(IFournisseurFluxLecture* AFournisseur, IProgression* AProgression,
                                           ComPtr<IResultat>& AResultat) {
    try {
        TNetBaseBrv::LireDonnees(AFournisseur, AProgression, AResultat);
    } catch (const EExceptionAbandonLecture& E) {
        SignalerErreur(E.Resultat().get());
        throw;
    }
    SignalerErreur(AResultat.get());
}

void TNetBaseClientServeurBrv::SignalerErreur(IResultat* AErreur) {
    if (!AErreur) return;
    const String texte = TexteResultats(AErreur, true, u"\r\n");
    if (OptionsLibrairies.netbase.affichageTrace) {
        try {
            GetApplicationVeltrane()->AfficherMessage(netbase_serveur_messages::STitreErreurBase, texte);
        } catch (const Exception&) {
            // Without an application there is nobody to show it to.
        }
    }
    String fichier;
    if (!TCmdLine::ValeurParam(netbase_serveur_messages::SParametreLogErreurBase, fichier) || fichier.empty()) return;
    std::ofstream journal(ToUtf8(fichier), std::ios::binary | std::ios::app);
    journal << ToUtf8(texte) << "\r\n";
}

void TWinNetBaseClientServeur::CreerTransaction(bool ASimulation, ComPtr<ITransactionBase>& ATransaction) {
    TNetBaseClientServeurBrv::CreerTransaction(ASimulation, ATransaction);
    if (!ATransaction || !TraceCalculActive(tcPoserCoursCourant)) return;
    TInfosTransactionSupplementaire* infos = new TInfosRollbackTrace;
    ATransaction->AjouterInfosSupplementaires({&infos, 1});
}

void TWinNetBaseClientServeur::Ecrire(TNetBase* ASource, IProgression* AProgression, ComPtr<IResultat>& AResultat) {
    try {
        TNetBaseClientServeurBrv::Ecrire(ASource, AProgression, AResultat);
    } catch (const EExceptionEcritureFichier& E) {
        ActualiserTacheCopie(true);
        SignalerErreur(E.Resultat().get());
        throw;
    }
    ActualiserTacheCopie(false);
    SignalerErreur(AResultat.get());
}

void TWinNetBaseClientServeur::ActualiserTacheCopie(bool AEchec) {
    TTachesAutoTlx* taches = GetTachesAutoTlx(BaseXi());
    TTacheSauvegarde* copie = taches ? taches->GetTacheCopie() : nullptr;
    if (!copie || !copie->GetActive()) return;
    if (AEchec) {
        auto* oubli = dynamic_cast<ITacheBackup*>(copie);
        if (!oubli) return;
        oubli->OublierCopie();
    }
    copie->SetActive(true);
}

// Processing subscriber --------------------------------------------------------------------------

TAbonneurTraitement* TAbonneurTraitement::Creer(TBaseXi* ABase, TGestionnaireInvocateursMultiples* AClient,
                                                TypeRoleTraitement ARole, TGestionnaireInvocateursMultiples* AApplication) {
    auto* abonne = new TAbonneurTraitement(ABase, AClient, ARole, AApplication);
    ABase->AjouterCompagnon(ClassOf<TAbonneurTraitement>(), abonne, true);
    return abonne;
}

TAbonneurTraitement::TAbonneurTraitement(TBaseXi* ABase, TGestionnaireInvocateursMultiples* AClient,
                                         TypeRoleTraitement ARole, TGestionnaireInvocateursMultiples* AApplication)
    : FBaseXi(ABase), FGestionnaireEvenementsClient(AClient), FGestionnaireApplication(AApplication),
      FRoleHabituel(ARole) {
    if (!dynamic_cast<TGestionnaireInvocateursMultiples*>(ABase->GestionnaireInvocateursMultiplesCS()))
        FEvenementsPropres = std::make_unique<TGestionnaireInvocateursMultiples>();
    if (FGestionnaireApplication)
        FGestionnaireApplication->Creer<TEvenementChangementModeExclusif>().Ajouter(
            Methode<&TAbonneurTraitement::SurChangementModeExclusif>(this));
    DefinirRole(ARole);
}

TAbonneurTraitement::~TAbonneurTraitement() {
    if (FGestionnaireApplication)
        FGestionnaireApplication->Creer<TEvenementChangementModeExclusif>().Enlever(
            Methode<&TAbonneurTraitement::SurChangementModeExclusif>(this));
    RetirerAbonnements();
}

TGestionnaireInvocateursMultiples* TAbonneurTraitement::Evenements() const {
    if (FEvenementsPropres) return FEvenementsPropres.get();
    return static_cast<TGestionnaireInvocateursMultiples*>(FBaseXi->GestionnaireInvocateursMultiplesCS());
}

void TAbonneurTraitement::RetirerAbonnements() {
    const String mono[] = {u"MONO"};
    if (FBaseXi->Publisher()) FBaseXi->Publisher()->AbonnerOuDesabonner(false, mono, {&SurBlocageApi, this});
    if (FGestionnaireEvenementsClient) {
        FGestionnaireEvenementsClient->Creer<TEvenementAvantExecutionRequete>().Enlever(
            Methode<&TAbonneurTraitement::SurDebutRequete>(this));
        FGestionnaireEvenementsClient->Creer<TEvenementApresExecutionRequete>().Enlever(
            Methode<&TAbonneurTraitement::SurFinRequete>(this));
    }
}

void TAbonneurTraitement::DefinirRole(TypeRoleTraitement ARole) {
    RetirerAbonnements();
    FRole = ARole;
    if (ARole == cRoleServeur) {
        const String mono[] = {u"MONO"};
        if (FBaseXi->Publisher()) FBaseXi->Publisher()->Abonner(mono, {&SurBlocageApi, this});
    } else if (ARole == cRoleClient && FGestionnaireEvenementsClient) {
        FGestionnaireEvenementsClient->Creer<TEvenementAvantExecutionRequete>().Ajouter(
            Methode<&TAbonneurTraitement::SurDebutRequete>(this));
        FGestionnaireEvenementsClient->Creer<TEvenementApresExecutionRequete>().Ajouter(
            Methode<&TAbonneurTraitement::SurFinRequete>(this));
    }
}

bool TAbonneurTraitement::EnTransaction() const {
    return FBaseXi->EnTransaction();
}

void TAbonneurTraitement::SurBlocageApi(void* AObjet, TPublisher*, std::span<const String> AEvenement, void*) {
    auto* abonne = static_cast<TAbonneurTraitement*>(AObjet);
    if (abonne->EnTransaction()) return;
    if (!AEvenement.empty() && AEvenement.back() == u"ON") {
        abonne->FImbrication = 1;
        abonne->Evenements()->Creer<TypeProcDebutTraitement>().Invoquer(true);
    } else {
        abonne->FImbrication = 0;
        abonne->Evenements()->Creer<TypeProcFinTraitement>().Invoquer(true);
    }
}

namespace {
bool EmetteurPropre(int32_t AEmetteur) {
    ComPtr<IGestionUtilisateurConnecte> contexte = ExtensionDe<IGestionUtilisateurConnecte>();
    return contexte && AEmetteur == contexte->GetIdentConnexionServeur();
}
} // namespace

void TAbonneurTraitement::SurDebutRequete(int32_t AEmetteur) {
    if (EnTransaction()) return;
    if (FImbrication++ == 0) Evenements()->Creer<TypeProcDebutTraitement>().Invoquer(EmetteurPropre(AEmetteur));
}

void TAbonneurTraitement::SurFinRequete(int32_t AEmetteur) {
    if (EnTransaction() || FImbrication == 0) return;
    if (FImbrication-- == 1) Evenements()->Creer<TypeProcFinTraitement>().Invoquer(EmetteurPropre(AEmetteur));
}

void TAbonneurTraitement::SurChangementModeExclusif(bool AValeur, uint8_t AGenre, int32_t ADetenteur, uint8_t, bool,
                                                    int32_t) {
    if (AGenre != 2) return;
    ComPtr<IGestionUtilisateurConnecte> contexte = ExtensionDe<IGestionUtilisateurConnecte>();
    if (!contexte || ADetenteur != contexte->GetIdentConnexionServeur()) return;
    DefinirRole(AValeur ? cRoleServeur : FRoleHabituel);
}
