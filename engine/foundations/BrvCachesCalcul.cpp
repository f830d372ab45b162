#include "engine/foundations/BrvCachesCalcul.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Calculateur.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/xi/Publisher.h"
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
    } else {
        publisher->DesabonnerTable(FTableCours, 0, 0, cours);
        publisher->DesabonnerTable(FTableRelations, 0, 0, relations);
    }
    FTablesAbonnees = AAbonner;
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
    auto* self = static_cast<TBrvCachesCalcul*>(AObjet);
    int32_t operation = 0;
    uint32_t article = 0;
    TPublisherStd::OpEtArticle(AEvenement, operation, article);
    TXiCours* cours = self->FBase->XiCours();
    TArticle<TypeCours>* ancien = nullptr;
    if (article == 0 || !cours->TryGetArticle(article, ancien)) return;
    switch (operation) {
    case cNotifApresCreation:
    case cNotifAvantSuppression:
        if (ancien->Contenu().StatutCours == EnseignementNormal) {
            Etape(u"MarquerOccupationsRessourcesDuCours");
            MarquerRessourcesDuCours(self->FBase, article);
        }
        break;
    case cNotifAvantModification:
        if (AArg && ChangementOccupationCours(ancien->Contenu(), *static_cast<const TypeCours*>(AArg))) {
            Etape(u"MarquerOccupationsRessourcesDuCours");
            MarquerRessourcesDuCours(self->FBase, article);
        }
        break;
    default:
        break;
    }
}

void TBrvCachesCalcul::SurPublicationRelationCoursRessource(void* AObjet, TPublisher*,
                                                            std::span<const String> AEvenement, void* AArg) {
    auto* self = static_cast<TBrvCachesCalcul*>(AObjet);
    int32_t operation = 0;
    uint32_t article = 0;
    TPublisherStd::OpEtArticle(AEvenement, operation, article);
    if (operation == cNotifApresModification || operation == cNotifApresSuppression) {
        if (self->FDemiPensionAVider) self->ViderDemiPension();
        return;
    }
    TXiRelationCoursRessource* relations = self->FBase->XiRelationCoursRessource();
    TArticle<TypeRelationCoursRessource>* ancien = nullptr;
    if (article == 0 || !relations->TryGetArticle(article, ancien)) return;
    const TypeRelationCoursRessource& lien = ancien->Contenu();
    const bool marquer =
        operation == cNotifApresCreation || operation == cNotifAvantSuppression ||
        (operation == cNotifAvantModification && AArg &&
         ChangementOccupationRelation(lien, *static_cast<const TypeRelationCoursRessource*>(AArg)));
    if (!marquer) return;
    Etape(u"MarquerOccupationARecalculer");
    MarquerRessourceAMettreAJour(self->FBase, lien.GenreRessource, lien.NumeroRessource);
    // The lunch occupation follows the placings alone: a class or a part linked to, or taken
    // off, a placed course changes it without one. Its maps are dropped once the link is
    // written, to be rebuilt from the links when next asked, and its totals counted in full.
    TXiCours* cours = self->FBase->XiCours();
    auto compte = [&](const TypeRelationCoursRessource& ALien) {
        if (ALien.GenreRessource != Classe && ALien.GenreRessource != PartieDivision) return false;
        const TArticle<TypeCours>* c = cours->GetArticle(ALien.NumeroCours, 0);
        return c && c->Contenu().StatutCours == EnseignementNormal && c->Contenu().Parente != CoursPere &&
               (c->Contenu().Etat == Impose || c->Contenu().Etat == Pose);
    };
    const bool change = compte(lien) || (operation == cNotifAvantModification && AArg &&
                                         compte(*static_cast<const TypeRelationCoursRessource*>(AArg)));
    if (!change) return;
    if (operation == cNotifApresCreation)
        self->ViderDemiPension();
    else
        self->FDemiPensionAVider = true;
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
