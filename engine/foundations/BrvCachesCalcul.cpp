#include "engine/foundations/BrvCachesCalcul.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Calculateur.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/xi/Publisher.h"
#include "data/xi/Xi.h"
#include "declarations/calendar/ServicesCalendrier.h"
#include "engine/constraints/JeuContraintesCours.h"
#include "engine/constraints/Utilitaire_MAJRessource.h"
#include "engine/constraints/WinDefContraintesCours.h"
#include "engine/grid/Diagnostics.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/grid/PoidsCours.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/meetings/WinCalculRencontres.h"
#include "engine/occupation/WinEffectif.h"
#include "engine/occupation/WinTauxOccupation.h"
#include "engine/violations/AssouplissementsViolations.h"
#include "engine/violations/GestionViolationsBase.h"
#include "host/InvocateurMultiple.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/occupation/RequetesCacheOccupation.h"
#include "queries/schema/BaseXiBrv.h"
#include "storage/NetXiTrans.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

TLX_CLASS_IMPL(TBrvCachesCalcul)

// The base's publisher holds the table events back while a transaction of the base is open, as
// one is for every service call and every engine write: the changes made there would mark no
// resource for a recount and leave the lunch occupation as it was. The hook a table tells of
// each change tells the caches then, as the publisher would were the events not held (not while
// the table's events are switched off, when the base loads or empties); outside a transaction
// the publisher tells them and the hook says nothing. A mark made inside a transaction stays
// right after its rollback, which marks every resource again.
class TBrvCachesCalcul::THookTable final : public THookXi {
public:
    THookTable(TXi* ATable, TBrvCachesCalcul* ACaches, bool ACours)
        : THookXi(ATable), Caches(ACaches), Cours(ACours),
          Chemin{String(evenements::XICS), String(ATable->ClassName())},
          Hashes{TNoeudEvenement::Hash(Chemin[0]), TNoeudEvenement::Hash(Chemin[1])} {}

    bool AvantInsertion(uint32_t, const void*) override { return true; }
    void ApresInsertion(uint32_t ANumero) override { Dire(cNotifApresCreation, ANumero, nullptr); }
    // Rows are inserted in lots only outside a transaction (a table being read), where the
    // publisher tells the caches: the whole lot is taken, nothing said.
    uint32_t AvantInsertionLot(uint32_t, void* const*, uint32_t ANombre) override { return ANombre; }
    void ApresInsertionLot(uint32_t, uint32_t) override {}
    bool AvantRemplacement(uint32_t ANumero, const void*, const void* ANouveau) override {
        Dire(cNotifAvantModification, ANumero, ANouveau);
        return true;
    }
    void ApresRemplacement(uint32_t ANumero) override { Dire(cNotifApresModification, ANumero, nullptr); }
    bool AvantRetrait(uint32_t ANumero, const void*) override {
        Dire(cNotifAvantSuppression, ANumero, nullptr);
        return true;
    }
    void ApresRetrait(uint32_t ANumero) override { Dire(cNotifApresSuppression, ANumero, nullptr); }
    THookXi* DebutNiveau() override { return nullptr; }
    void AnnulerNiveau(THookXi*) override {}
    void ValiderNiveau(THookXi*) override {}

    // Nil: unsubscribed, the hook stays in its table and says nothing.
    TBrvCachesCalcul* Caches;

private:
    void Dire(int32_t AOperation, uint32_t ANumero, const void* ANouveau) {
        if (!Caches || !Retenus()) return;
        if (Cours)
            Caches->SurChangementCours(AOperation, ANumero, ANouveau);
        else
            Caches->SurChangementRelation(AOperation, ANumero, ANouveau);
    }
    // Whether the publisher holds the table's events back for a transaction, and would
    // deliver them otherwise: no node of "XICS", the table's class name switched off.
    bool Retenus() const {
        TPublisherBaseXi* publisher = static_cast<TBaseXi*>(Caches->FBase)->Publisher();
        if (!publisher || !publisher->NotificationsSuspendues()) return false;
        const TNoeudEvenement* noeud = publisher->Racine();
        if (noeud->FNbDesactivations > 0) return false;
        for (size_t i = 0; i < 2; ++i) {
            noeud = noeud->Suffixe(Chemin[i], Hashes[i]);
            if (!noeud) return true;
            if (noeud->FNbDesactivations > 0) return false;
        }
        return true;
    }
    bool Cours;
    // The path of the table's events, made once: a change of a row allocates nothing here.
    const String Chemin[2];
    const uint32_t Hashes[2];
};

std::unique_ptr<TDiagnostics> G_DiagnosticsCours;
std::unique_ptr<TDiagnostics> G_DiagnosticsInterdictions;

namespace {

TypeObservateurCachesCalcul g_Observateur = nullptr;

void Etape(const char16_t* AEtape) {
    if (g_Observateur) g_Observateur(AEtape);
}

// A variable set to nil before its object goes, so that nothing reaches a half-freed object.
template <class T>
void Liberer(std::unique_ptr<T>& AObjet) {
    std::unique_ptr<T> objet = std::move(AObjet);
    objet.reset();
}

// The course record's fields whose change moves the occupations of its resources.
bool ChangementOccupationCours(const TypeCours& AAncien, const TypeCours& ANouveau) {
    if (AAncien.StatutCours != EnseignementNormal && ANouveau.StatutCours != EnseignementNormal) return false;
    return !(AAncien.DomainePotentiel == ANouveau.DomainePotentiel) || AAncien.Duree != ANouveau.Duree ||
           AAncien.Periode != ANouveau.Periode || AAncien.NumeroAlternance != ANouveau.NumeroAlternance;
}

bool ChangementOccupationRelation(const TypeRelationCoursRessource& AAncien,
                                  const TypeRelationCoursRessource& ANouveau) {
    return AAncien.NumeroCours != ANouveau.NumeroCours || AAncien.NumeroRessource != ANouveau.NumeroRessource ||
           AAncien.GenreRessource != ANouveau.GenreRessource ||
           !(AAncien.DomaineRelation == ANouveau.DomaineRelation) ||
           AAncien.NumeroAlternance != ANouveau.NumeroAlternance || AAncien.NumeroMatiere != ANouveau.NumeroMatiere;
}

// The weeks left without a working day (outside the school year or on public holidays) leave
// the week frequencies that still hold one, through the frequencies' service, as if they had all
// just closed: no alternation carried over, no course left without weeks deleted. A read base is
// served all the same when that fails.
void MajFrequencesSemainesFeriees(TBaseXiBrv* ABase) {
    TRequetesDomaines* domaines = ABase->RequetesDomaines();
    if (!domaines) return;
    domaines->InvaliderDomaineAnnee();
    const TypeDomaine feriees = domaines->DomaineAnneeScolaire() * CMasqueDomaine;
    const TypeDomainesFrequences& frequences = ABase->ParametresAnnee()->DomainesFrequences();
    bool changent = false;
    for (TypeFrequencePlace f : {H, QZ1, QZ2}) changent = changent || !(frequences[f] * feriees).EstVide();
    if (!changent) return;
    try {
        ComPtr<IServiceGestionFrequences> service;
        GetServiceGestionFrequences(ABase->ListeServices(), service);
        bool deposes = false;
        service->MajDomainesFrequencesApresModifSemainesFeriees(CDomaineVide, feriees, false, false, deposes);
    } catch (const Exception&) {
    }
}

} // namespace

void SetObservateurCachesCalcul(TypeObservateurCachesCalcul AObservateur) {
    g_Observateur = AObservateur;
}

TBrvCachesCalcul* TBrvCachesCalcul::Creer(TBaseXiBrv* ABase) {
    auto* caches = new TBrvCachesCalcul(ABase);
    ABase->AjouterCompagnon(ClassOf<TBrvCachesCalcul>(), caches, true);
    return caches;
}

TBrvCachesCalcul::TBrvCachesCalcul(TBaseXiBrv* ABase) : TObjetInterfacable(false), FBase(ABase) {}

TBrvCachesCalcul::~TBrvCachesCalcul() {
    Desabonner();
    if (FEvenements && FNetBase)
        FEvenements->Creer<TEvenementNetBase>().Enlever(Methode<&TBrvCachesCalcul::SurEvenementNetBase>(this));
}

void TBrvCachesCalcul::Abonner(TNetBase* ANetBase, bool AAvecTables) {
    FRoleServeur = AAvecTables;
    TGestionnaireInvocateursMultiples* evenements = ANetBase ? ANetBase->GestionnaireEvenements() : nullptr;
    if (evenements && !FNetBase) {
        evenements->Creer<TEvenementNetBase>().Ajouter(Methode<&TBrvCachesCalcul::SurEvenementNetBase>(this));
        FNetBase = ANetBase;
        FEvenements = evenements;
    }
    if (FEvenements && !FTransactionsAbonnees) {
        FEvenements->Creer<TEvenementTransaction>().Ajouter(Methode<&TBrvCachesCalcul::SurEvenementTransaction>(this));
        FTransactionsAbonnees = true;
    }
    if (!FNotificationsAbonnees) {
        AbonnerNotifieurCSCache(FBase, this, true);
        FNotificationsAbonnees = true;
    }
    if (AAvecTables) AbonnerTables(true);
}

void TBrvCachesCalcul::Desabonner() {
    if (FEvenements && FTransactionsAbonnees)
        FEvenements->Creer<TEvenementTransaction>().Enlever(Methode<&TBrvCachesCalcul::SurEvenementTransaction>(this));
    FTransactionsAbonnees = false;
    if (FNotificationsAbonnees) AbonnerNotifieurCSCache(FBase, this, false);
    FNotificationsAbonnees = false;
    // The publications go too: the base may outlive this object while its companions are freed.
    AbonnerTables(false);
}

void TBrvCachesCalcul::AbonnerTables(bool AAbonner) {
    if (!AAbonner) {
        // A table's transaction levels pair their saves with its hooks by rank: the hooks stay,
        // told nothing from now on.
        if (FHookCours) FHookCours->Caches = nullptr;
        if (FHookRelations) FHookRelations->Caches = nullptr;
        FHookCours = FHookRelations = nullptr;
    }
    // The base's publisher, through its base class: this may run while the base is being
    // destroyed (its companions go first), and the tables subscribed are kept for that.
    TPublisherBaseXi* publisher = static_cast<TBaseXi*>(FBase)->Publisher();
    if (!publisher || FTablesAbonnees == AAbonner) return;
    const TypeCallbackNotification cours{&TBrvCachesCalcul::SurPublicationCours, this};
    const TypeCallbackNotification relations{&TBrvCachesCalcul::SurPublicationRelationCoursRessource, this};
    if (AAbonner) {
        FTableCours = FBase->XiCours();
        FTableRelations = FBase->XiRelationCoursRessource();
        publisher->AbonnerTable(FTableCours, 0, 0, cours);
        publisher->AbonnerTable(FTableRelations, 0, 0, relations);
        FHookCours = HookTable(FBase->XiCours(), true);
        FHookRelations = HookTable(FBase->XiRelationCoursRessource(), false);
    } else {
        publisher->DesabonnerTable(FTableCours, 0, 0, cours);
        publisher->DesabonnerTable(FTableRelations, 0, 0, relations);
    }
    FTablesAbonnees = AAbonner;
}

TBrvCachesCalcul::THookTable* TBrvCachesCalcul::HookTable(TXi* ATable, bool ACours) {
    for (THookXi* h : ATable->Hooks())
        if (auto* hook = dynamic_cast<THookTable*>(h); hook && !hook->Caches) {
            hook->Caches = this;
            return hook;
        }
    // Added only while the table has no open level (a level tells only the hooks it began with).
    if (ATable->TransactionCourante()) return nullptr;
    auto* hook = new THookTable(ATable, this, ACours);
    ATable->AjouterHook(hook);
    return hook;
}

void TBrvCachesCalcul::SurEvenementNetBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement) {
    if (ANetBase != FNetBase) return;
    if (AEvenement == evt_DestructionBase) {
        // The net base and its event manager go before the base of tables that owns this
        // object: nothing may be removed from the manager afterwards.
        Desabonner();
        FEvenements = nullptr;
        FNetBase = nullptr;
        return;
    }
    // The inactive role leaves the base alone.
    if (!FRoleServeur) return;
    switch (AEvenement) {
    case evt_AvantLectureDonnees:
        LibererObjetsCalcul();
        break;
    case evt_FinLectureDonnees:
        CreerObjetsCalcul();
        break;
    case evt_FinLectureBase:
        if (ANetBase->EtatInclus(etats_netbase::CreationFichier)) {
            Etape(u"CalculerParametresEvaluation");
            CalculerParametresEvaluation(*FBase);
        } else {
            RafraichirApresChargement(ANetBase->EtatInclus(etats_netbase::LectureFlux) &&
                                      !ANetBase->EtatInclus(etats_netbase::SansEffetLectureFlux));
        }
        InvaliderCaches(false);
        break;
    case evt_AvantFermetureBase:
        LibererObjetsCalcul();
        Desabonner();
        break;
    default:
        break;
    }
}

void TBrvCachesCalcul::SurEvenementTransaction(ITransactionBase* ATrans, TypeEvenementTransaction AEvenement) {
    if (AEvenement == evtTransactionRollback && FRoleServeur) InvaliderCaches(ATrans && ATrans->EstSimulation());
}

// The inactive role leaves the base alone here too: its evaluation parameters would replace the
// engine-wide ones of the base in service.
void TBrvCachesCalcul::ApresChamboulementBase() {
    if (FRoleServeur) InvaliderCaches(false);
}

void TBrvCachesCalcul::ApresModificationPeriodes() {
    if (!FRoleServeur) return;
    Etape(u"CalculerParametresEvaluation");
    CalculerParametresEvaluation(*FBase);
}

void TBrvCachesCalcul::CreerObjetsCalcul() {
    Etape(u"GetInfoGrilleCalcul");
    TypeInfoGrilleCalcul info;
    FBase->ParametresGrille()->GetInfoGrilleCalcul(info);

    Etape(u"JeuDeContraintesCours");
    CreerJeuDeContraintesCours(G_JeuDeContraintesCours, info, false);
    Etape(u"JeuDeContraintesSubstituts");
    CreerJeuDeContraintesCours(G_JeuDeContraintesSubstituts, info, true);

    Etape(u"DiagnosticsCours");
    Liberer(G_DiagnosticsCours);
    G_DiagnosticsCours = std::make_unique<TDiagnostics>(FBase, info.PlacesParSemaine, CDomainePlein);
    Etape(u"DiagnosticsInterdictions");
    Liberer(G_DiagnosticsInterdictions);
    G_DiagnosticsInterdictions = std::make_unique<TDiagnostics>(FBase, info.PlacesParSemaine, CDomainePlein);

    Etape(u"CreerValeursPlacesAssouplies");
    CreerJeuDAssouplissementsEtGrille(FBase);
    Etape(u"CreerGestionViolations");
    CreerGestionViolations();
    Etape(u"CreerCalculateurRencontres");
    CalculateurRencontresDe(FBase);
    Etape(u"CreerOccupationsRessources");
    CreerTableOccupations();
    Etape(u"CreerEffectifs");
    CreerTableEffectifs();
    Etape(u"CreerPoidsCours");
    ReinitialiserPoidsCours(FBase);
}

void TBrvCachesCalcul::LibererObjetsCalcul() {
    Etape(u"LibererGestionViolations");
    LibererGestionViolations();
    Etape(u"LibererValeursPlacesAssouplies");
    LibererJeuDAssouplissementsEtGrille();
    Etape(u"LibererDiagnosticsCours");
    Liberer(G_DiagnosticsCours);
    Etape(u"LibererDiagnosticsInterdictions");
    Liberer(G_DiagnosticsInterdictions);
    Etape(u"LibererJeuDeContraintesCours");
    Liberer(G_JeuDeContraintesCours);
    Etape(u"LibererJeuDeContraintesSubstituts");
    Liberer(G_JeuDeContraintesSubstituts);
    Etape(u"LibererCalculateurRencontres");
    LibererCalculateurRencontres();
    Etape(u"LibererOccupationsRessources");
    LibererTableOccupations();
    Etape(u"LibererEffectifs");
    LibererTableEffectifs();
    Etape(u"LibererPoidsCours");
    LibererPoidsCours(FBase);
}

void TBrvCachesCalcul::InvaliderCaches(bool ASimulation) {
    Etape(u"ViderCacheOccupation");
    // The lunch totals kept with the maps were counted on the base as it was: recounted in full.
    if (TRequetesCacheOccupation* cache = FBase->RequetesCacheOccupation()) {
        cache->Vider();
        cache->InvaliderRemplissage();
    }
    Etape(u"MajSuperpositionToutesRessources");
    MajSuperpositionToutesRessources();
    Etape(u"InvaliderDomaineAnnee");
    if (TRequetesDomaines* domaines = FBase->RequetesDomaines()) domaines->InvaliderDomaineAnnee();
    // A simulation's rollback leaves the memberships as they were counted.
    if (!ASimulation) {
        Etape(u"RecalculerEffectifs");
        CalculerEffectifs(true);
    }
}

void TBrvCachesCalcul::RafraichirApresChargement(bool ADepuisFlux) {
    if (ADepuisFlux) {
        Etape(u"InvaliderDomaineAnnee");
        if (TRequetesDomaines* domaines = FBase->RequetesDomaines()) domaines->InvaliderDomaineAnnee();
    } else {
        Etape(u"MajFrequencesSemainesFeriees");
        MajFrequencesSemainesFeriees(FBase);
    }
    Etape(u"CalculerParametresEvaluation");
    CalculerParametresEvaluation(*FBase);
    if (!ADepuisFlux) {
        Etape(u"ApresChargementBase");
        if (G_Violations) G_Violations->ApresChargementBase();
    }
    Etape(u"JeuActif");
    // Relaxing follows whether violations are managed.
    if (G_JeuDAssouplissements)
        G_JeuDAssouplissements->JeuActif = G_Violations ? G_Violations->GestionActive()
                                                        : FBase->ParametresCalculateur()->Valeurs().ViolationsActives;
}

void TBrvCachesCalcul::SurPublicationCours(void* AObjet, TPublisher*, std::span<const String> AEvenement,
                                           void* AArg) {
    int32_t operation = 0;
    uint32_t article = 0;
    TPublisherStd::OpEtArticle(AEvenement, operation, article);
    static_cast<TBrvCachesCalcul*>(AObjet)->SurChangementCours(operation, article, AArg);
}

void TBrvCachesCalcul::SurChangementCours(int32_t AOperation, uint32_t AArticle, const void* ANouveau) {
    TXiCours* cours = FBase->XiCours();
    TArticle<TypeCours>* ancien = nullptr;
    if (AArticle == 0 || !cours->TryGetArticle(AArticle, ancien)) return;
    switch (AOperation) {
    case cNotifApresCreation:
    case cNotifAvantSuppression:
        if (ancien->Contenu().StatutCours == EnseignementNormal) {
            Etape(u"MarquerOccupationsRessourcesDuCours");
            MarquerRessourcesDuCours(FBase, AArticle);
        }
        break;
    case cNotifAvantModification:
        if (ANouveau && ChangementOccupationCours(ancien->Contenu(), *static_cast<const TypeCours*>(ANouveau))) {
            Etape(u"MarquerOccupationsRessourcesDuCours");
            MarquerRessourcesDuCours(FBase, AArticle);
        }
        break;
    default:
        break;
    }
}

void TBrvCachesCalcul::SurPublicationRelationCoursRessource(void* AObjet, TPublisher*,
                                                            std::span<const String> AEvenement, void* AArg) {
    int32_t operation = 0;
    uint32_t article = 0;
    TPublisherStd::OpEtArticle(AEvenement, operation, article);
    static_cast<TBrvCachesCalcul*>(AObjet)->SurChangementRelation(operation, article, AArg);
}

void TBrvCachesCalcul::SurChangementRelation(int32_t AOperation, uint32_t AArticle, const void* ANouveau) {
    if (AOperation == cNotifApresModification || AOperation == cNotifApresSuppression) {
        if (FDemiPensionAVider) ViderDemiPension();
        return;
    }
    TXiRelationCoursRessource* relations = FBase->XiRelationCoursRessource();
    TArticle<TypeRelationCoursRessource>* ancien = nullptr;
    if (AArticle == 0 || !relations->TryGetArticle(AArticle, ancien)) return;
    const TypeRelationCoursRessource& lien = ancien->Contenu();
    const bool marquer =
        AOperation == cNotifApresCreation || AOperation == cNotifAvantSuppression ||
        (AOperation == cNotifAvantModification && ANouveau &&
         ChangementOccupationRelation(lien, *static_cast<const TypeRelationCoursRessource*>(ANouveau)));
    if (!marquer) return;
    Etape(u"MarquerOccupationARecalculer");
    MarquerRessourceAMettreAJour(FBase, lien.GenreRessource, lien.NumeroRessource);
    // The lunch occupation follows the placings alone: a class or a part linked to, or taken
    // off, a placed course changes it without one. Its maps are dropped once the link is
    // written, to be rebuilt from the links when next asked, and its totals counted in full.
    TXiCours* cours = FBase->XiCours();
    auto compte = [&](const TypeRelationCoursRessource& ALien) {
        if (ALien.GenreRessource != Classe && ALien.GenreRessource != PartieDivision) return false;
        const TArticle<TypeCours>* c = cours->GetArticle(ALien.NumeroCours, 0);
        return c && c->Contenu().StatutCours == EnseignementNormal && c->Contenu().Parente != CoursPere &&
               (c->Contenu().Etat == Impose || c->Contenu().Etat == Pose);
    };
    const bool change = compte(lien) || (AOperation == cNotifAvantModification && ANouveau &&
                                         compte(*static_cast<const TypeRelationCoursRessource*>(ANouveau)));
    if (!change) return;
    if (AOperation == cNotifApresCreation)
        ViderDemiPension();
    else
        FDemiPensionAVider = true;
}

void TBrvCachesCalcul::ViderDemiPension() {
    FDemiPensionAVider = false;
    if (TRequetesCacheOccupation* cache = FBase->RequetesCacheOccupation()) {
        cache->Vider();
        cache->InvaliderRemplissage();
    }
}

TBrvCachesCalcul* GetCachesCalcul(const TBaseXiBrv* ABase) {
    return ABase ? ABase->GetCompagnon<TBrvCachesCalcul>() : nullptr;
}
