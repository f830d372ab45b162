#include "storage/NetBaseTrans.h"

#include "data/persistence/CommandeModificationParametreBase.h"
#include "data/persistence/ExceptionNet.h"
#include "data/persistence/FichierNetBase.h"
#include "data/persistence/LectureEcritureCommandesModifications.h"
#include "data/persistence/Rapport.h"
#include "foundation/collections/ReserveParFil.h"
#include "foundation/files/DisqueInfos.h"
#include "foundation/objects/ConversionObjet.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GenerationExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/objects/SynchronisationDifferee.h"
#include "foundation/product/OptionsLibrairies.h"
#include "host/InvocateurMultiple.h"
#include "host/ModeCommit.h"
#include "platform/Processus.h"

#include <algorithm>
#include <functional>
#include <iterator>

TLX_CLASS_IMPL(TTransactionBaseMemoire)
TLX_CLASS_IMPL(TNetTransaction)
TLX_CLASS_IMPL(TNetBaseTrans)

using namespace netbase_trans_messages;

// TTransactionBaseMemoire ------------------------------------------------------------------------

TTransactionBaseMemoire::TTransactionBaseMemoire(IBaseTrans* ABase, bool ASimulation, TBaseXi* ABaseXi)
    : TObjetInterfacable(true), FBase(ABase) {
    TGardeConstruction garde(this);
    ComPtr<ITransactionNetBase> parent;
    FBase->GetTransactionCourante(parent);
    FParent = parent;
    FBase->SetTransactionCourante(this);
    if (FParent) FNiveau = FParent->GetNiveau() + 1;
    FSimulation = FParent ? FParent->EstSimulation() : ASimulation;
    if (ABaseXi) TSetupBaseXi::DebuterTransactionTables(ABaseXi, FTables);
    Publier(evtTransactionDebut);
}

TTransactionBaseMemoire::~TTransactionBaseMemoire() {
    // Released without an end while no longer current: the levels were ended already.
    TSetupBaseXi::AbandonnerTransactionTables(FTables);
}

void TTransactionBaseMemoire::Publier(TypeEvenementTransaction AEvenement) {
    if (TGestionnaireInvocateursMultiples* invocateurs = FBase->GetGestionnaireInvocateurs())
        invocateurs->Creer<TEvenementTransaction>().Invoquer(static_cast<ITransactionBase*>(this), AEvenement);
}

void TTransactionBaseMemoire::VerifierFinTransaction() {
    ComPtr<ITransactionNetBase> courante;
    FBase->GetTransactionCourante(courante);
    if (!FTerminee && courante && courante->GetNiveau() == FNiveau) return;
    // Inner transactions left open are rolled back, innermost first; then this one.
    ComPtr<ITransactionBase> garde(this);
    while (!FTerminee && courante && courante->GetNiveau() > FNiveau) {
        courante->Annuler();
        FBase->GetTransactionCourante(courante);
    }
    if (!FTerminee) {
        FBase->GetTransactionCourante(courante);
        if (courante && courante->GetNiveau() == FNiveau) {
            try {
                RollbackNiveau();
            } catch (...) {
                TerminerNiveau();
                throw;
            }
            TerminerNiveau();
        }
    }
    throw Exception(SOubliFinTransaction);
}

void TTransactionBaseMemoire::Annuler() {
    VerifierFinTransaction();
    ComPtr<ITransactionBase> garde(this);
    try {
        RollbackNiveau();
    } catch (...) {
        TerminerNiveau();
        throw;
    }
    TerminerNiveau();
}

void TTransactionBaseMemoire::Valider() {
    VerifierFinTransaction();
    ComPtr<ITransactionBase> garde(this);
    try {
        CommitNiveau();
    } catch (...) {
        TerminerNiveau();
        throw;
    }
    TerminerNiveau();
}

void TTransactionBaseMemoire::CreerTransaction(ComPtr<ITransactionBase>& ATransaction) {
    FBase->CreerTransaction(false, ATransaction);
}

void TTransactionBaseMemoire::AjouterInfosSupplementaires(std::span<TInfosTransactionSupplementaire* const> AInfos) {
    // A transaction of the school base takes half a dozen, a few at a time: room for them at once.
    if (FInfos.capacity() < FInfos.size() + AInfos.size())
        FInfos.reserve(std::max<size_t>(8, FInfos.size() + AInfos.size()));
    for (TInfosTransactionSupplementaire* info : AInfos) FInfos.emplace_back(info);
}

void TTransactionBaseMemoire::DeclarerInfosAuBesoin(StringView ANom, TFabriqueInfos AFabrique, void* AContexte) {
    if (FNombreAuBesoin < FAuBesoin.size()) {
        FAuBesoin[FNombreAuBesoin++] = {ANom, AFabrique, AContexte};
        return;
    }
    TInfosTransactionSupplementaire* infos = AFabrique(AContexte);
    AjouterInfosSupplementaires({&infos, 1});
}

TInfosTransactionSupplementaire* TTransactionBaseMemoire::GetInfosSupplementaire(StringView ANom) {
    for (auto& info : FInfos)
        if (info->FNom == ANom) return info.get();
    for (size_t i = 0; i < FNombreAuBesoin; ++i) {
        if (FAuBesoin[i].Nom != ANom) continue;
        const TInfosAuBesoin declaree = FAuBesoin[i];
        FAuBesoin[i] = FAuBesoin[--FNombreAuBesoin];
        TInfosTransactionSupplementaire* infos = declaree.Fabrique(declaree.Contexte);
        AjouterInfosSupplementaires({&infos, 1});
        return infos;
    }
    return nullptr;
}

void TTransactionBaseMemoire::RollbackNiveau() {
    TSetupBaseXi::AnnulerTransactionTables(FTables);
    Publier(evtTransactionRollback);
    for (auto& info : FInfos) info->Rollback(FSimulation);
}

void TTransactionBaseMemoire::CommitNiveau() {
    TSetupBaseXi::ValiderTransactionTables(FTables);
    Publier(evtTransactionCommit);
    for (auto& info : FInfos) info->Commit();
}

void TTransactionBaseMemoire::TerminerNiveau() {
    FTerminee = true;
    FBase->SetTransactionCourante(FParent.get());
}

// TNetTransaction --------------------------------------------------------------------------------

namespace {

// The lists of commands of the levels ended, kept by each thread with their room (and emptied:
// their commands' bytes were given back) for the levels that follow. A list grown past the
// bound frees its room.
using TReserveListesCommandes = TReserveParFil<std::vector<TypeCommandeSerialisee>, 16>;
constexpr size_t cCommandesListeGardee = 256;

void RendreListeCommandes(std::vector<TypeCommandeSerialisee>& ACommandes) noexcept {
    TLectureEcritureCommandesModifications::RendreCommandes(ACommandes);
    if (ACommandes.capacity() != 0 && ACommandes.capacity() <= cCommandesListeGardee)
        TReserveListesCommandes::Rendre(ACommandes);
}

} // namespace

TNetTransaction::TNetTransaction(INetBaseTrans* ABase, bool ASimulation, TBaseXi* ABaseXi)
    : TTransactionBaseMemoire(ABase, ASimulation, ABaseXi), FNetBase(ABase) {
    TGardeConstruction garde(this);
    TReserveListesCommandes::Prendre(FCommandes);
    // Whole now: the base keeps it as its current net transaction.
    ABase->SetTransactionCourante(this);
    if (EstSimulation()) FNetBase->DebuterSimulation();
}

TNetTransaction::~TNetTransaction() {
    RendreListeCommandes(FCommandes);
}

void TNetTransaction::AjouterCommandes(std::span<const TypeCommandeSerialisee> ACommandes) {
    FCommandes.insert(FCommandes.end(), ACommandes.begin(), ACommandes.end());
}

void TNetTransaction::PrendreCommandes(std::vector<TypeCommandeSerialisee>& ACommandes) {
    if (FCommandes.empty()) {
        FCommandes.swap(ACommandes);
    } else {
        FCommandes.insert(FCommandes.end(), std::make_move_iterator(ACommandes.begin()),
                          std::make_move_iterator(ACommandes.end()));
    }
    ACommandes.clear();
}

void TNetTransaction::PrendreCommande(TypeCommandeSerialisee&& ACommande) {
    FCommandes.push_back(std::move(ACommande));
}

namespace {

// The net transaction behind an interface, when it is one (the usual case): its commands are
// then handed over by moving them.
TNetTransaction* TransactionNet(ITransactionNetBase* ATransaction) {
    return ConversionObjet<TNetTransaction>(ObjetDe(ATransaction));
}

} // namespace

void TNetTransaction::RollbackNiveau() {
    TTransactionBaseMemoire::RollbackNiveau();
    TLectureEcritureCommandesModifications::RendreCommandes(FCommandes);
}

void TNetTransaction::CommitNiveau() {
    TTransactionBaseMemoire::CommitNiveau();
    if (FCommandes.empty()) return;
    std::vector<TypeCommandeSerialisee> commandes = std::move(FCommandes);
    FCommandes.clear();
    ComPtr<ITransactionBase> parent;
    GetParent(parent);
    if (auto parentNet = Supports<ITransactionNetBase>(parent)) {
        if (TNetTransaction* net = TransactionNet(parentNet.get()))
            net->PrendreCommandes(commandes);
        else
            parentNet->AjouterCommandes(commandes);
    } else
        FNetBase->CommitCommandes(commandes, true, false);
    // Handed on, or written: the list (a parent's empty one after a swap) and the bytes are kept.
    RendreListeCommandes(commandes);
}

void TNetTransaction::TerminerNiveau() {
    TTransactionBaseMemoire::TerminerNiveau();
    if (EstSimulation()) FNetBase->TerminerSimulation();
}

// TNetBaseTrans ----------------------------------------------------------------------------------

TNetBaseTrans::~TNetBaseTrans() {
    // A wait owed for this base's journal is not left to a base that is gone; a failure raises
    // at the thread's next settling.
    if (!FCommandesDues.empty()) SolderSynchronisationSansLever();
}

void TNetBaseTrans::BeforeDestruction() {
    // The base of tables outlives its net base: it must not keep a counted reference to it, which
    // would keep the net base's memory for ever and leave the base a manager that is gone.
    if (BaseXi() && BaseXi()->GestionnaireTransactions() == static_cast<IBaseTrans*>(this))
        TSetupBaseXi::SetGestionnaireTransactions(BaseXi(), nullptr);
    TNetBase::BeforeDestruction();
}

void TNetBaseTrans::SetBaseXi(TBaseXi* ABaseXi) {
    const bool auxiliaire = EtatInclus(etats_netbase::SansPersistance);
    if (!auxiliaire && BaseXi() && BaseXi() != ABaseXi) TSetupBaseXi::SetGestionnaireTransactions(BaseXi(), nullptr);
    TNetBase::SetBaseXi(ABaseXi);
    if (!auxiliaire && ABaseXi) TSetupBaseXi::SetGestionnaireTransactions(ABaseXi, this);
}

void TNetBaseTrans::CreerTransaction(bool ASimulation, ComPtr<ITransactionBase>& ATransaction) {
    // A base of tables bound to another list than the base's own (a client's copy, reaching the
    // server's services) never changes for real: its changes come back from the server.
    if (!ASimulation && BaseXi() && BaseXi()->ListeServices() != ListeServicesPropre()) {
        ASimulation = true;
        if (OptionsLibrairies.netbase.boitechecktransactionclient)
            MessageSimple(true, STransactionClientHorsSimulation, String(), GMS_Erreur,
                          TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
    }
    auto* transaction = new TNetTransaction(this, ASimulation, BaseXi());
    ATransaction = ComPtr<ITransactionBase>(transaction);
    DeclarerInfosNiveau(*transaction);
}

void TNetBaseTrans::DeclarerInfosNiveau(TTransactionBaseMemoire& ANiveau) {
    // The settings' backups, made at the level's first change of a settings block.
    if (TNetDonneeParametresBase* parametres = ParametresBase())
        ANiveau.DeclarerInfosAuBesoin(
            TInfosRollbackParametresBase::cNom,
            [](void* ADictionnaire) -> TInfosTransactionSupplementaire* {
                return new TInfosRollbackParametresBase(static_cast<TDictionnaireNetParametresBase*>(ADictionnaire));
            },
            &parametres->Dictionnaire());
}

TNetDonneeParametresBase* TNetBaseTrans::ParametresBase() {
    if (TraduitNomsNetDonnees())
        return dynamic_cast<TNetDonneeParametresBase*>(GetNetDonneeParNom(TNetDonneeParametresBase::cNom));
    if (FGenerationParametresBase != GenerationNetDonnees()) {
        FParametresBase = dynamic_cast<TNetDonneeParametresBase*>(GetNetDonneeParNom(TNetDonneeParametresBase::cNom));
        FGenerationParametresBase = GenerationNetDonnees();
    }
    return FParametresBase;
}

void TNetBaseTrans::NotifierModificationParametreBase(const String& ATag, uint32_t AIndex,
                                                      std::span<const ComPtr<ICustomParametre>> AParametres,
                                                      bool AForcer) {
    if (!GetCommandesActives()) {
        SignalerModificationHorsJournal(this);
        return;
    }
    TCustomNetDonnee* parametres = GetNetDonneeParNom(TNetDonneeParametresBase::cNom);
    if (!parametres || !ProduireCommandes()) return;
    if (!GetJournalActif() && !AForcer) return;
    TCommandeModificationParametreBase commande(parametres, AParametres, ATag, int32_t(AIndex));
    AjouterCommande(&commande, AForcer);
}

void TNetBaseTrans::SetTransactionCourante(ITransactionBase* ATransaction) {
    FTransactionCourante = Supports<ITransactionNetBase>(ATransaction);
    FTransactionCouranteNet = nullptr;
    FTransactionCouranteNetConnue = false;
}

bool TNetBaseTrans::EstEnSimulation() {
    return FTransactionCourante && FTransactionCourante->EstSimulation();
}

IModeCommit* TNetBaseTrans::ModeCommit() {
    // Asked at every change journaled: kept while the extensions stay as they were. Only the main
    // thread finds extensions; it alone touches what is kept.
    if (!platform::EstThreadPrincipal()) return nullptr;
    if (const uint64_t g = GenerationExtensions(); g != FGenerationModeCommit) {
        FModeCommit = ExtensionDe<IModeCommit>().get();
        FGenerationModeCommit = g;
    }
    return FModeCommit;
}

bool TNetBaseTrans::ProduireCommandes() {
    if (EstEnSimulation()) return false;
    if (IModeCommit* mode = ModeCommit(); mode && mode->GetModeCommit() != cCommitLocal) return false;
    if (EtatInclus(etats_netbase::LectureDonnees)) return false;
    return EstChargee();
}

void TNetBaseTrans::AjouterCommande(TCommandeModification* ACommande, bool AForcer) {
    TLectureEcritureCommandesModifications* lecteur = LectureEcritureCommandes();
    if (!lecteur) return;
    TypeCommandeSerialisee commande = lecteur->SerialiserCommande(ACommande);
    if (FTransactionCourante && !FTransactionCouranteNetConnue) {
        FTransactionCouranteNet = TransactionNet(FTransactionCourante.get());
        FTransactionCouranteNetConnue = true;
    }
    if (TNetTransaction* net = FTransactionCourante ? FTransactionCouranteNet : nullptr)
        net->PrendreCommande(std::move(commande));
    else if (FTransactionCourante)
        FTransactionCourante->AjouterCommandes({&commande, 1});
    else
        CommitCommandes({&commande, 1}, true, AForcer);
}

void TNetBaseTrans::CommitCommandes(std::span<const TypeCommandeSerialisee> ACommandes, bool ARetenter,
                                    bool AForcer) {
    if (ACommandes.empty()) return;
    const bool journal = GetJournalActif();
    if (AForcer || journal) {
        // A commit that must wait at once settles what the thread owes first. One that may
        // wait later appends behind this base's appends not synced yet: one sync covers them all
        // (the commits of the orders of one turn of the server's loop share it).
        const bool differable = ARetenter && SynchronisationDifferable();
        if (!differable) SolderSynchronisation();
        EcrireJournal(ACommandes, ARetenter, [&](IFichierNetBase* AFichier, bool APremiere) {
            // After a failure the file was reopened and cut back to its synced size: the appends
            // owed before this one are written again first, and synced with it.
            const bool reecrire = !APremiere && !FCommandesDues.empty();
            if (reecrire) AFichier->EcrireCommandes(FCommandesDues);
            AFichier->EcrireCommandes(ACommandes);
            // Acknowledged only once on disk: now, or, while the thread allows it, before its
            // next bytes leave, the disk writing meanwhile (started by the first owed append:
            // the sync to come writes the others' bytes with it).
            if (APremiere && differable && (!FCommandesDues.empty() || AFichier->LancerSynchronisation())) {
                if (FCommandesDues.empty()) DifererSynchronisation([this] { AttendreCommandesDues(); });
                FCommandesDues.insert(FCommandesDues.end(), ACommandes.begin(), ACommandes.end());
                return;
            }
            AFichier->FlushFichier();
            if (reecrire) FCommandesDues.clear();
        });
    }
    if (journal && FNotifiant) FNotifiant->NotifierCommandes(ACommandes);
}

void TNetBaseTrans::AttendreCommandesDues() {
    const std::vector<TypeCommandeSerialisee> commandes = std::exchange(FCommandesDues, {});
    EcrireJournal(commandes, true, [&](IFichierNetBase* AFichier, bool APremiere) {
        // After a failure the file was reopened and cut back to its synced size: the commands
        // are written once more.
        if (!APremiere) AFichier->EcrireCommandes(commandes);
        AFichier->FlushFichier();
    });
}

void TNetBaseTrans::EcrireJournal(std::span<const TypeCommandeSerialisee> ACommandes, bool ARetenter,
                                  const std::function<void(IFichierNetBase*, bool)>& AEcrire) {
    IFichierNetBase* fichier = Fichier();
    try {
        if (!fichier) throw EExceptionEcritureFichier(NouvelleErreur(SErreurEcritureArticle).get());
        AEcrire(fichier, ARetenter);
    } catch (const EExceptionEcritureCommande&) {
        throw EExceptionArretServeurNecessaire(NouvelleErreur(SEcritureCommande).get());
    } catch (const EExceptionEcritureFichier& e) {
        String texte;
        if (e.Resultat()) e.Resultat()->GetLibelle(texte);
        if (texte.empty()) texte = SErreurEcritureArticle;
        if (ComPtr<IJournauxEvenements> journaux; TrouverJournauxEvenements(journaux))
            journaux->Ecrire(netbase_messages::SSourceJournal, priorites_journal::Anomalie, texte,
                             SErreurEcritureArticle, 1);
        if (!ARetenter) throw;
        // The file is opened anew and the commands written whole once more, synced at once.
        try {
            fichier->Reouvrir(true);
            EcrireJournal(ACommandes, false, AEcrire);
        } catch (...) {
            throw EExceptionArretServeurNecessaire(NouvelleErreur(SReconnexionEchec).get());
        }
    } catch (const std::exception&) {
        throw EExceptionArretServeurNecessaire(NouvelleErreur(SExceptionInattendue).get());
    }
}

void TNetBaseTrans::Enregistrer(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    String message;
    if (!TDisqueInfos::LeDisqueEstPret(NomFichier(), &message))
        throw EExceptionEcritureDisqueNonPret(NouvelleErreur(message).get());
    Enregistrer(nullptr, AResultat);
}

void TNetBaseTrans::Flush() {
    while (FTransactionCourante) {
        ComPtr<ITransactionNetBase> courante = FTransactionCourante;
        courante->Annuler();
    }
    TNetBase::Flush();
}
