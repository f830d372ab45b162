#include "engine/violations/GestionViolationsBase.h"

#include "data/settings/ParametresBrv_Calculateur.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/courses/ServicesContraintesMatieres.h"
#include "engine/constraints/Assouplissement.h"
#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/constraints/JeuContraintesCours.h"
#include "engine/foundations/BaseMoteur.h"
#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "engine/grid/ValeursPlacesAssouplies.h"
#include "engine/violations/AssouplissementsViolations.h"
#include "engine/meetings/ParcoursBaseXi.h"
#include "engine/meetings/SauvegardeCourant.h"
#include "engine/violations/ViolationPotentielle.h"
#include "foundation/objects/Progression.h"
#include "foundation/product/OptionsLibrairies.h"
#include "foundation/rtl/Exceptions.h"
#include "tables/common/ExceptionsServices.h"
#include "foundation/rtl/Format.h"
#include "foundation/text/ChainesRessources.h"
#include "host/ApplicationCommuneVeltrane.h"
#include "host/Patience.h"
#include "queries/cours/RequetesCoursDeRessource.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationViolationCours.h"
#include "tables/timetable/TableBrv_Violation.h"

#include <bit>
#include <chrono>
#include <vector>

TLX_RESOURCESTRING(GestionViolationsBase, RS_ReconstructionDesAssouplissements, u"Reconstruction des assouplissements")
TLX_RESOURCESTRING(GestionViolationsBase, RS_MiseAJourDesAssouplissements, u"Mise à jour des assouplissements")

std::unique_ptr<TGestionViolationsBase> G_Violations;
IServiceGestionViolations* G_ServiceGestionViolations = nullptr;

namespace {

// The former place of a resource update: withdraw on the weeks, then record again.
constexpr uint32_t CPlaceRessourcesModifiees = 0xFFFFFFFF;

bool EstCoursPlace(const TypeCours& ACours) {
    return ACours.Etat == Impose || ACours.Etat == Pose;
}

// The weeks 1 to 52 of a set, ascending.
template <class F>
void PourChaqueSemaineMaintenue(const TypeDomaine& ADomaine, F AFaire) {
    for (uint64_t b = (ADomaine * CMasqueDomaine).Semaines(); b; b &= b - 1) {
        const uint32_t w = uint32_t(std::countr_zero(b));
        if (w >= 1 && w <= NombreSemainesViolation) AFaire(w);
    }
}

bool SemainesCommunes(const TypeDomaine& A, const TypeDomaine& B) {
    return !((A * B * CMasqueDomaine).EstVide());
}

// A course's place in the week: a child's offset counted from its father's place. The place
// of a missing father is the father's place field of nothing, PlacesParSemaine.
uint32_t PlaceDuCoursDansLaSemaine(TXiCours* ATable, const TypeCours& ACours, uint32_t APlacesParSemaine) {
    if (ACours.Parente != CoursFils) return ACours.Place;
    TypeCours pere;
    if (!ATable->TryLireArticle(ACours.NumeroCoursPere, pere)) return APlacesParSemaine;
    return EstCoursPlace(pere) ? ACours.Place + pere.Place : pere.Place;
}

std::vector<uint32_t> EnVecteur(const TypeEnsembleCardinal& AEnsemble) {
    std::vector<uint32_t> v;
    v.reserve(size_t(AEnsemble.Count()));
    for (uint32_t n : AEnsemble) v.push_back(n);
    return v;
}

uint64_t TicksMs() {
    return uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count());
}

ComPtr<IServiceViolation> ServiceViolationDe(TBaseXiBrv* ABase) {
    ComPtr<IServiceViolation> service;
    GetServiceViolation(ABase->ListeServices(), service);
    return service;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Life

TGestionViolationsBase::TGestionViolationsBase(TJeuDeContraintesCours* AContraintes)
    : TGestionViolations(true), FContraintes(AContraintes) {
    AttacherTables();
}

TGestionViolationsBase::~TGestionViolationsBase() {
    if (G_ViolationsPourAssouplissement == this) G_ViolationsPourAssouplissement = nullptr;
    FCoursDejaRevusSiRepasTouche.Clear();
    LibererLesViolationsForcees();
    DetacherTables();
}

void TGestionViolationsBase::AttacherTables() {
    FBase = BaseXiMoteur();
    FTableViolation = FBase ? FBase->XiViolation() : nullptr;
    FTableRelationViolationCours = FBase ? FBase->XiRelationViolationCours() : nullptr;
}

void TGestionViolationsBase::DetacherTables() {
    FTableViolation = nullptr;
    FTableRelationViolationCours = nullptr;
    FBase = nullptr;
}

bool TGestionViolationsBase::GestionActive() const {
    return FBase && FTableViolation && FBase->ParametresCalculateur() &&
           FBase->ParametresCalculateur()->Valeurs().ViolationsActives;
}

// ---------------------------------------------------------------------------------------------
// Table writes

bool TGestionViolationsBase::ViolationCreee() {
    TGestionCourant<TypeViolation>& courante = FTableViolation->Courant();
    TypeViolation copie = courante.Contenu;
    courante.AnnulerModifications();
    uint32_t numero = 0;
    try {
        ServiceViolationDe(FBase)->CreerSurModele(copie, numero);
    } catch (...) {
        numero = 0;
    }
    if (numero != 0) courante.Acceder(numero);
    if (TraceCalculActive(tcPoserViolation2))
        TracerLigneCalcul(Format(u"... ptr violation créé %s%s", StrPointeurViolation(),
                                 numero != 0 ? u"" : u" !!!ECHEC!!!"));
    return numero != 0;
}

bool TGestionViolationsBase::ViolationModifiee() {
    TGestionCourant<TypeViolation>& courante = FTableViolation->Courant();
    TypeViolation copie = courante.Contenu;
    const uint32_t numero = courante.NumeroArticleCourant();
    courante.AnnulerModifications();
    bool ok = true;
    try {
        ServiceViolationDe(FBase)->ModifierSurModele(numero, copie);
    } catch (...) {
        ok = false;
    }
    if (ok) courante.Acceder(numero);
    if (TraceCalculActive(tcPoserViolation2))
        TracerLigneCalcul(
            Format(u"... ptr violation modifié %s%s", StrPointeurViolation(), ok ? u"" : u" !!!ECHEC!!!"));
    return ok;
}

void TGestionViolationsBase::ViolationDetruite() {
    TGestionCourant<TypeViolation>& courante = FTableViolation->Courant();
    if (TraceCalculActive(tcPoserViolation2))
        TracerLigneCalcul(Format(u"... ptr violation détruit %s", StrPointeurViolation()));
    try {
        ServiceViolationDe(FBase)->Supprimer(courante.NumeroArticleCourant());
    } catch (...) {
    }
}

bool TGestionViolationsBase::RelationCreee() {
    TGestionCourant<TypeRelationViolationCours>& courante = FTableRelationViolationCours->Courant();
    TypeRelationViolationCours copie = courante.Contenu;
    courante.AnnulerModifications();
    uint32_t numero = 0;
    try {
        ServiceViolationDe(FBase)->CreerRelationCoursSurModele(copie, numero);
    } catch (...) {
        numero = 0;
    }
    if (numero != 0) courante.Acceder(numero);
    if (TraceCalculActive(tcPoserViolation2))
        TracerLigneCalcul(Format(u"... ptr relation cours/violation créé %s%s", StrPointeurRelationViolationCours(),
                                 numero != 0 ? u"" : u" !!!ECHEC!!!"));
    return numero != 0;
}

bool TGestionViolationsBase::RelationModifiee() {
    TGestionCourant<TypeRelationViolationCours>& courante = FTableRelationViolationCours->Courant();
    TypeRelationViolationCours copie = courante.Contenu;
    const uint32_t numero = courante.NumeroArticleCourant();
    courante.AnnulerModifications();
    bool ok = true;
    try {
        ServiceViolationDe(FBase)->ModifierRelationCoursSurModele(numero, copie);
    } catch (...) {
        ok = false;
    }
    if (ok) courante.Acceder(numero);
    if (TraceCalculActive(tcPoserViolation2))
        TracerLigneCalcul(Format(u"... ptr relation cours/violation modifié %s%s",
                                 StrPointeurRelationViolationCours(), ok ? u"" : u" !!!ECHEC!!!"));
    return ok;
}

void TGestionViolationsBase::RelationDetruite() {
    TGestionCourant<TypeRelationViolationCours>& courante = FTableRelationViolationCours->Courant();
    if (TraceCalculActive(tcPoserViolation2))
        TracerLigneCalcul(
            Format(u"... ptr relation cours/violation détruit %s", StrPointeurRelationViolationCours()));
    const uint32_t violation = courante.Contenu.FNumeroViolation;
    const uint32_t numero = courante.NumeroArticleCourant();
    courante.AnnulerModifications();
    try {
        ServiceViolationDe(FBase)->SupprimerRelationCours(numero);
    } catch (...) {
    }
    DetruireViolationSansRelations(violation);
}

void TGestionViolationsBase::ViderTablesViolations() {
    if (!FTableViolation || !FTableRelationViolationCours) return;
    if (GetModeCommit() == cCommitLocal) {
        ComPtr<IServiceViolation> service = ServiceViolationDe(FBase);
        std::vector<uint32_t> numeros = FTableViolation->TousLesNumeros();
        for (uint32_t n : numeros)
            if (FTableViolation->Existe(n)) service->Supprimer(n);
        FTableRelationViolationCours->TousLesNumeros(numeros);
        for (uint32_t n : numeros)
            if (FTableRelationViolationCours->Existe(n)) service->SupprimerRelationCours(n);
    }
    FTableViolation->Vider();
    FTableRelationViolationCours->Vider();
}

// ---------------------------------------------------------------------------------------------
// Activation and rebuild

void TGestionViolationsBase::Activer(bool AVal) {
    if (AVal && GestionActive()) return;
    if (!FBase) return;
    if (GetModeCommit() != cCommitLocal) {
        if (!G_ServiceGestionViolations)
            throw EOperationNonApplicable(u"Violations non activables hors serveur ou mode exclusif");
        G_ServiceGestionViolations->ActiverViolations(FBase, AVal ? cActiverViolations : cDesactiverViolations);
        return;
    }
    if (AVal && OptionsLibrairies.trace.actif)
        TracerLigneCalcul(u"<<< Activation de la gestion des violations >>>");
    if (G_ServiceGestionViolations)
        G_ServiceGestionViolations->ModifierViolationsActives(FBase, AVal);
    else
        FBase->ParametresCalculateur()->SetViolationsActives(AVal);
    if (!AVal) {
        ViderTablesViolations();
        LibererLesViolationsForcees();
    } else if (G_ValeursPlaces) {
        if (TValeursPlacesAssouplies* grille = G_ValeursPlaces->GrilleAssouplie()) ReconstruireXis(*grille);
    }
}

void TGestionViolationsBase::ReconstruireXis(TValeursPlacesAssouplies& AValeursPlaces) {
    const TypeModeCommit mode = GetModeCommit();
    if (mode == cCommitInterdit || !FBase) return;
    if (mode == cCommitDistant) {
        if (!G_ServiceGestionViolations)
            throw EOperationNonApplicable(u"Màj violations impossible hors serveur ou mode exclusif");
        G_ServiceGestionViolations->ActiverViolations(FBase, cReconstruireViolations);
        return;
    }
    LibererLesViolationsForcees();
    const bool trace = OptionsLibrairies.trace.actif;
    if (trace) TracerLigneCalcul(u"***** RECONSTRUCTION VIOLATIONS *****");
    const uint64_t t0 = TicksMs();
    ViderTablesViolations();

    TXiCours* table = FBase->XiCours();
    const uint32_t places = FBase->ParametresGrille()->PlacesParSemaine();
    {
        TSauvegardeCourant garde(table);
        // In the order of the (status, parentage, father) key.
        const std::vector<uint32_t> cours = table->NumerosCoursDuStatut(EnseignementNormal);
        // The wait window follows the courses done every 10 courses, when the pending events are
        // handled; releasing it closes it, also on an exception.
        ComPtr<IProgression> patience = CreerPatienceSkinnee(LoadResString(RS_ReconstructionDesAssouplissements));
        patience->SetMaximum(int32_t(cours.size()));
        patience->Demarrer();
        size_t restants = cours.size(), montres = cours.size();
        for (uint32_t c : cours) {
            if (table->GestionCourant()->Acceder(c)) {
                const TypeCours lu = table->Courant().Contenu;
                MajViolationsCoursCourant(lu.DomaineCours, AValeursPlaces, PlaceDuCoursDansLaSemaine(table, lu, places));
            }
            --restants;
            if (restants % 10 == 0) {
                patience->Avancer(int32_t(montres - restants));
                montres = restants;
                TSauvegardeCourant gardeMessages(table);
                TraiterMessagesApplication(0);
            }
        }
        AValeursPlaces.InvaliderSaufCours(0);
    }

    if (trace) {
        const uint64_t duree = TicksMs() - t0;
        const uint64_t t1 = TicksMs();
        const bool ok = VerifierCoherenceXis(false, true);
        const uint64_t verification = TicksMs() - t1;
        TracerLigneCalcul(u"***** FIN RECONSTRUCTION ****");
        if (TraceCalculActive(tcPoserViolation) || TraceCalculActive(tcPoserViolation2))
            TracerLigneCalcul(u"(pas de profilage car trace active)");
        else
            TracerLigneCalcul(Format(u"(reconstruction = %u ms, vérification = %s)", uint32_t(duree),
                                     ok ? Format(u"%u ms", uint32_t(verification))
                                        : String(u"non pertinente car erreurs")));
    }
}

// ---------------------------------------------------------------------------------------------
// Placing, moving

void TGestionViolationsBase::MajViolationsCoursCourant(const TypeDomaine& ADomaineModifie,
                                                       TValeursPlacesAssouplies& AValeursPlaces,
                                                       uint32_t AAnciennePlaceVraie) {
    if (!GestionActive()) return;
    TXiCours* table = FBase->XiCours();
    if (table->Courant().Contenu.Parente == CoursPere) return;
    const uint32_t places = FBase->ParametresGrille()->PlacesParSemaine();
    if (AAnciennePlaceVraie != places)
        MajSurDeposeCoursCourant(ADomaineModifie, AValeursPlaces.Assouplissements(), AAnciennePlaceVraie);

    const TypeCours cours = table->Courant().Contenu;
    const uint32_t n = table->GestionCourant()->NumeroArticleCourant();
    if (!EstCoursPlace(cours)) return;
    uint32_t place = cours.Place;
    bool volatiles = false;
    const bool fils = cours.Parente == CoursFils;
    if (fils) {
        TypeCours pere;
        if (!table->TryLireArticle(cours.NumeroCoursPere, pere) || !EstCoursPlace(pere)) return;
        place = pere.Place;
        volatiles = pere.CoursFilsVolatiles;
    }
    const uint32_t tete = fils ? cours.NumeroCoursPere : n;
    // A child of volatile children may have moved inside its father: always evaluated again.
    if (volatiles || !AValeursPlaces.EstValidePourCoursSurPlaceUnique(tete, ADomaineModifie, {}, place)) {
        if (FContraintes) {
            if (TraceCalculActive(tcPoserViolation))
                TracerLigneCalcul(Format(u"[ Màj violations : évaluation cours %u à sa place ]", tete));
            TSauvegardeCourant garde(table);
            table->GestionCourant()->Acceder(tete);
            FContraintes->DiagnosticCoursASaPlace(tete, ADomaineModifie, AValeursPlaces, {});
        }
    }
    MajSurPoseCoursCourant(ADomaineModifie, AValeursPlaces);
}

void TGestionViolationsBase::MajViolationsCoursNumero(uint32_t ANumeroCours, const TypeDomaine& ADomaineModifie,
                                                      TValeursPlacesAssouplies& AValeursPlaces,
                                                      uint32_t AAnciennePlaceVraie) {
    if (!GestionActive()) return;
    TXiCours* table = FBase->XiCours();
    TSauvegardeCourant garde(table);
    if (!table->GestionCourant()->Acceder(ANumeroCours)) return;
    MajViolationsCoursCourant(ADomaineModifie, AValeursPlaces, AAnciennePlaceVraie);
}

void TGestionViolationsBase::MajViolationsListeCours(std::span<const uint32_t> ACours,
                                                     TValeursPlacesAssouplies& AValeursPlaces,
                                                     const TypeDomaine& ADomaine) {
    if (!GestionActive()) return;
    TXiCours* table = FBase->XiCours();
    const uint32_t places = FBase->ParametresGrille()->PlacesParSemaine();
    TSauvegardeCourant garde(table);
    for (uint32_t c : ACours) {
        if (!table->GestionCourant()->Acceder(c)) continue;
        const TypeCours lu = table->Courant().Contenu;
        MajViolationsCoursCourant(ADomaine, AValeursPlaces, PlaceDuCoursDansLaSemaine(table, lu, places));
    }
}

void TGestionViolationsBase::MajSurPoseCoursCourant(const TypeDomaine& ADomainePlacement,
                                                    TValeursPlacesAssouplies& AValeursPlaces) {
    if (!GestionActive()) return;
    TXiCours* table = FBase->XiCours();
    const TypeCours cours = table->Courant().Contenu;
    const TypeDomaine semaines = ADomainePlacement * cours.DomaineCours;
    TypeEnsembleCardinal touchees;
    PoserViolationsCoursCourant(semaines, AValeursPlaces, touchees);
    // The lunch break is compared in week places: a child's offset is counted from its father.
    const uint32_t place = PlaceDuCoursDansLaSemaine(table, cours, FBase->ParametresGrille()->PlacesParSemaine());
    MajSurEmpietementMidi(place, cours.Duree, semaines, AValeursPlaces.Assouplissements(), true);
}

// ---------------------------------------------------------------------------------------------
// The lunch break

void TGestionViolationsBase::MajSurEmpietementMidi(uint32_t APlace, uint32_t ADuree, const TypeDomaine& ADomaine,
                                                   TJeuDAssouplissements* AAssouplissements, bool APose) {
    const TParametresGrille* grille = FBase->ParametresGrille();
    const uint32_t parJour = grille->PlacesParJour();
    const uint32_t places = grille->PlacesParSemaine();
    const TypeDemiPension& dp = grille->DemiPension();
    if (!dp.FActivation || parJour == 0 || APlace >= places) return;
    const uint64_t jour = APlace / parJour;
    const uint64_t p = APlace % parJour;
    if (!(p < dp.FFinDemiPension && dp.FDebutDemiPension < p + ADuree)) return;
    if (FEnCoursMajDJ > 2) return;

    TXiCours* table = FBase->XiCours();
    const uint32_t n = table->GestionCourant()->NumeroArticleCourant();
    // Undone on every way out.
    struct TFinMajDJ {
        TGestionViolationsBase* G;
        uint32_t Cours;
        bool Ajoute;
        TypeEnsembleCardinal* S;
        ~TFinMajDJ() {
            --G->FEnCoursMajDJ;
            S->Clear();
            if (Ajoute) G->FCoursDejaRevusSiRepasTouche.Remove(Cours);
        }
    };
    ++FEnCoursMajDJ;
    TypeEnsembleCardinal aRevoir;
    const TFinMajDJ fin{this, n, FCoursDejaRevusSiRepasTouche.Add(n), &aRevoir};

    TRequetesCoursDeRessource* requetes = FBase->RequetesCoursDeRessource();
    const uint64_t debut = APlace, finCours = uint64_t(APlace) + ADuree;
    for (uint32_t nv : *FTableViolation) {
        const TypeViolation& v = FTableViolation->GetArticleExistant(nv)->Contenu();
        if (v.FDebutDP >= places) continue;
        if (jour < v.FIdentite.FPremierJour || jour > v.FIdentite.FDernierJour) continue;
        if (!requetes || !requetes->ChercherAutreCoursDeRessource(v.FIdentite.FGenreRessource,
                                                                  v.FIdentite.FNumeroRessource, n, ADomaine, false,
                                                                  {}))
            continue;
        // Both in week places.
        const bool chevauche = debut < uint64_t(v.FDebutDP) + v.FDureeDP && v.FDebutDP < finCours;
        if (chevauche != APose) continue;
        for (uint32_t r : FTableRelationViolationCours->NumerosRelationsDeViolation(nv)) {
            const TypeRelationViolationCours& lien = FTableRelationViolationCours->GetArticleExistant(r)->Contenu();
            aRevoir.Add(lien.FNumeroCours);
            aRevoir.Add(lien.FContribution.FNumeroCompliceEsclave);
        }
    }
    aRevoir.Remove(0u);
    for (uint32_t c : FCoursDejaRevusSiRepasTouche) aRevoir.Remove(c);
    if (aRevoir.Count() == 0) return;

    TTracesCalculateur* traces = OptionsLibrairies.trace.actif ? TracesCalculateur() : nullptr;
    if (traces) traces->PushCoursEnTest(CTracesViolations, n);
    struct TFinTrace {
        TTracesCalculateur* T;
        ~TFinTrace() {
            if (T) T->PopCoursEnTest(CTracesViolations);
        }
    } const finTrace{traces};
    if (TraceCalculActive(tcPoserViolation))
        TracerLigneCalcul(Format(u"  ###%d MIDI : cours %u empiete", FCoursDejaRevusSiRepasTouche.Count(), n));

    TSauvegardeCourant garde(table);
    TypeInfoGrilleCalcul info;
    grille->GetInfoGrilleCalcul(info);
    TValeursPlacesAssouplies grilleMidi(info, AAssouplissements);
    // The nested evaluations overwrite the context of the constraint set: put back afterwards.
    std::unique_ptr<TContexteContraintesCours> contexte;
    if (FContraintes && FContraintes->ContexteCours()) {
        contexte = std::make_unique<TContexteContraintesCours>(FBase, info);
        contexte->Copier(*FContraintes->ContexteCours());
    }
    struct TRestaurerContexte {
        TJeuDeContraintesCours* Jeu;
        TContexteContraintesCours* Sauve;
        ~TRestaurerContexte() {
            if (Sauve) Jeu->ContexteCours()->Copier(*Sauve);
        }
    } const restaurer{FContraintes, contexte.get()};
    for (uint32_t c : EnVecteur(aRevoir)) {
        if (!table->GestionCourant()->Acceder(c)) continue;
        if (TraceCalculActive(tcPoserViolation)) TracerLigneCalcul(u"   màj due à empiètement midi :");
        const TypeCours lu = table->Courant().Contenu;
        MajViolationsCoursCourant(lu.DomaineCours, grilleMidi, PlaceDuCoursDansLaSemaine(table, lu, places));
    }
    if (TraceCalculActive(tcPoserViolation))
        TracerLigneCalcul(Format(u"  ###%d FIN empiètement midi pour cours %u", FCoursDejaRevusSiRepasTouche.Count(), n));
}

// ---------------------------------------------------------------------------------------------
// Removing

void TGestionViolationsBase::MajSurDeposeCoursCourant(const TypeDomaine& ADomaineDepose,
                                                      TJeuDAssouplissements* AAssouplissements,
                                                      uint32_t AAnciennePlaceVraie) {
    if (!GestionActive()) return;
    TXiCours* table = FBase->XiCours();
    const uint32_t n = table->GestionCourant()->NumeroArticleCourant();
    TTracesCalculateur* traces = OptionsLibrairies.trace.actif ? TracesCalculateur() : nullptr;
    if (traces) {
        traces->PushCoursEnTest(CTracesViolations, n);
        traces->PushPlaceEnTest(CTracesViolations, AAnciennePlaceVraie);
    }
    struct TFinTrace {
        TTracesCalculateur* T;
        ~TFinTrace() {
            if (!T) return;
            T->PopPlaceEnTest(CTracesViolations);
            T->PopCoursEnTest(CTracesViolations);
        }
    } const finTrace{traces};
    if (TraceCalculActive(tcPoserViolation))
        TracerLigneCalcul(
            Format(u"VDEPOSE COURS %u de place %u sur domaine %s", n, AAnciennePlaceVraie, ADomaineDepose.ToString()));

    TypeEnsembleCardinal aDetruire, maitres, esclaves;
    AjouterRelationsViolationsCoursCourant(ADomaineDepose, {}, maitres, esclaves);
    {
        TSauvegardeCourant gardeRelations(FTableRelationViolationCours);
        TSauvegardeCourant gardeViolations(FTableViolation);
        for (const TypeEnsembleCardinal* liste : {&maitres, &esclaves})
            for (uint32_t r : *liste) {
                if (!FTableRelationViolationCours->GestionCourant()->Acceder(r)) continue;
                RetirerContribution(ADomaineDepose, AAssouplissements, aDetruire);
            }
        for (uint32_t r : aDetruire) {
            if (!FTableRelationViolationCours->GestionCourant()->Acceder(r)) continue;
            RelationDetruite();
        }
    }
    MajSurEmpietementMidi(AAnciennePlaceVraie, table->Courant().Contenu.Duree, ADomaineDepose, AAssouplissements,
                          false);
}

void TGestionViolationsBase::MajSurDeposeCours(uint32_t ANumeroCours, const TypeDomaine& ADomaineDepose,
                                               TJeuDAssouplissements* AAssouplissements,
                                               uint32_t AAnciennePlaceVraie) {
    if (!GestionActive()) return;
    TXiCours* table = FBase->XiCours();
    TSauvegardeCourant garde(table);
    if (!table->GestionCourant()->Acceder(ANumeroCours)) return;
    MajSurDeposeCoursCourant(ADomaineDepose, AAssouplissements, AAnciennePlaceVraie);
}

void TGestionViolationsBase::RetirerContribution(const TypeDomaine& ADomaineDepose,
                                                 TJeuDAssouplissements* AAssouplissements,
                                                 TypeEnsembleCardinal& AADetruire) {
    TGestionCourant<TypeRelationViolationCours>& relation = FTableRelationViolationCours->Courant();
    const uint32_t nr = relation.NumeroArticleCourant();
    const TypeRelationViolationCours r = relation.Contenu;
    const TypeDomaine retirees = r.FContribution.FDomaineContribue * ADomaineDepose;
    if (AADetruire.Contains(nr) || (retirees * CMasqueDomaine).EstVide()) return;
    TGestionCourant<TypeViolation>& violation = FTableViolation->Courant();
    if (!violation.Acceder(r.FNumeroViolation)) {
        AADetruire.Add(nr);
        return;
    }
    TypeViolation v = violation.Contenu;
    const uint32_t nv = r.FNumeroViolation;
    const TypeDomaine ancien = v.FDomaineViole;
    TAssouplissement* a = AAssouplissements ? AAssouplissements->Element(v) : nullptr;
    const int32_t unites = r.FContribution.FNumeroCompliceEsclave != 0 ? 2 : 1;
    PourChaqueSemaineMaintenue(retirees, [&](uint32_t w) {
        SoustraireQuantite(v.FIdentite.FDiagnostic, v.FQuantiteHebdo[w - 1], r.FContribution.FQuantiteContribuee);
        v.FNbComplicesHebdo[w - 1] -= unites;
        if (v.FNbComplicesHebdo[w - 1] < 2 ||
            (a && a->DeltaSeuilNormal(v.FIdentite, v.FQuantiteHebdo[w - 1]).FRespecte))
            v.FDomaineViole.EnleverSemaine(w);
    });
    if ((v.FDomaineViole * CMasqueDomaine).EstVide()) {
        // The row still holds its former weeks, which the relaxation is told it loses.
        for (uint32_t autre : FTableRelationViolationCours->NumerosRelationsDeViolation(nv)) AADetruire.Add(autre);
        DetruireViolationCourante(a, false);
        return;
    }
    if (a) a->ReviserDomaine(v.FDomaineViole, ancien);
    violation.Contenu = v;
    ViolationModifiee();

    if (!((r.FContribution.FDomaineContribue - ADomaineDepose) * CMasqueDomaine).EstVide()) {
        relation.Acceder(nr);
        relation.Contenu.FContribution.FDomaineContribue = r.FContribution.FDomaineContribue - ADomaineDepose;
        RelationModifiee();
    } else {
        AADetruire.Add(nr);
    }
    if (!(v.FDomaineViole == ancien)) {
        TSauvegardeCourant garde(FTableRelationViolationCours);
        for (uint32_t autre : FTableRelationViolationCours->NumerosRelationsDeViolation(nv)) {
            if (AADetruire.Contains(autre) || !relation.Acceder(autre)) continue;
            const TypeDomaine reste = relation.Contenu.FContribution.FDomaineContribue * v.FDomaineViole;
            if ((reste * CMasqueDomaine).EstVide()) {
                AADetruire.Add(autre);
            } else if (!(reste == relation.Contenu.FContribution.FDomaineContribue)) {
                relation.Contenu.FContribution.FDomaineContribue = reste;
                RelationModifiee();
            }
        }
    }
    MajDomainesViolesSiCoursAbsents(a, AADetruire);
}

// ---------------------------------------------------------------------------------------------
// Splitting and compacting

void TGestionViolationsBase::MajSurFractionnementCours(uint32_t ANumeroCopie, uint32_t ANumeroOrigine,
                                                       const TypeDomaine& ADomaineOrigine,
                                                       TJeuDAssouplissements* AAssouplissements) {
    if (!GestionActive()) return;
    TXiCours* table = FBase->XiCours();
    TSauvegardeCourant garde(table);
    if (!table->GestionCourant()->Acceder(ANumeroCopie)) return;
    TXiRelationViolationCours* relations = FTableRelationViolationCours;
    TGestionCourant<TypeRelationViolationCours>& relation = relations->Courant();
    {
        TSauvegardeCourant gardeRelations(relations);
        const auto renommer = [&](const std::vector<uint32_t>& ANumeros, auto AChamp) {
            for (uint32_t r : ANumeros) {
                if (!relation.Acceder(r) || AChamp(relation.Contenu) != ANumeroOrigine) continue;
                AChamp(relation.Contenu) = ANumeroCopie;
                RelationModifiee();
            }
        };
        renommer(relations->NumerosRelationsDeCours(ANumeroOrigine),
                 [](TypeRelationViolationCours& R) -> uint32_t& { return R.FNumeroCours; });
        renommer(relations->NumerosRelationsDeCoursPere(ANumeroOrigine),
                 [](TypeRelationViolationCours& R) -> uint32_t& { return R.FNumeroCoursPere; });
        renommer(relations->NumerosRelationsDeCompliceEsclave(ANumeroOrigine),
                 [](TypeRelationViolationCours& R) -> uint32_t& { return R.FContribution.FNumeroCompliceEsclave; });
        renommer(relations->NumerosRelationsDePereDeCompliceEsclave(ANumeroOrigine),
                 [](TypeRelationViolationCours& R) -> uint32_t& {
                     return R.FContribution.FNumeroPereDeCompliceEsclave;
                 });
    }
    const TypeCours copie = table->Courant().Contenu;
    MajSurDeposeCoursCourant(ADomaineOrigine - copie.DomaineCours, AAssouplissements,
                             PlaceDuCoursDansLaSemaine(table, copie, FBase->ParametresGrille()->PlacesParSemaine()));
}

void TGestionViolationsBase::MajSurCompactageCoursCourant(uint32_t ANumeroFusionne) {
    if (!GestionActive()) return;
    const uint32_t cible = FBase->XiCours()->GestionCourant()->NumeroArticleCourant();
    TXiRelationViolationCours* relations = FTableRelationViolationCours;
    TSauvegardeCourant garde(relations);
    TypeEnsembleCardinal aDetruire;
    for (uint32_t r : relations->NumerosRelationsDeCours(ANumeroFusionne))
        if (!aDetruire.Contains(r) && relations->GestionCourant()->Acceder(r)) FusionnerRelation(false, cible, aDetruire);
    for (uint32_t r : relations->NumerosRelationsDeCompliceEsclave(ANumeroFusionne))
        if (!aDetruire.Contains(r) && relations->GestionCourant()->Acceder(r)) FusionnerRelation(true, cible, aDetruire);
    for (uint32_t r : aDetruire)
        if (relations->GestionCourant()->Acceder(r)) RelationDetruite();
}

void TGestionViolationsBase::MajSurCompactageCoursNumero(uint32_t ANumeroCible, uint32_t ANumeroFusionne) {
    if (!GestionActive()) return;
    TXiCours* table = FBase->XiCours();
    TSauvegardeCourant garde(table);
    if (table->GestionCourant()->Acceder(ANumeroCible)) MajSurCompactageCoursCourant(ANumeroFusionne);
}

void TGestionViolationsBase::FusionnerRelation(bool AEsclave, uint32_t ACible, TypeEnsembleCardinal& AADetruire) {
    TXiRelationViolationCours* relations = FTableRelationViolationCours;
    TGestionCourant<TypeRelationViolationCours>& relation = relations->Courant();
    const uint32_t nr = relation.NumeroArticleCourant();
    const TypeRelationViolationCours r = relation.Contenu;
    TSauvegardeCourant garde(relations);
    // The target's relation of the same key in the violation, the merged course replaced by the
    // target: matching on the whole key keeps apart the contributions of other slave courses.
    TypeRelationViolationCours cle{};
    cle.FNumeroViolation = r.FNumeroViolation;
    cle.FNumeroCours = AEsclave ? r.FNumeroCours : ACible;
    cle.FContribution.FNumeroCompliceEsclave = AEsclave ? ACible : r.FContribution.FNumeroCompliceEsclave;
    const uint32_t existante = relations->IndexViolationCoursComplice->Chercher(cle);
    if (existante != 0 && existante != nr) {
        AADetruire.Add(nr);
        relation.Acceder(existante);
        TypeRelationViolationCours& t = relation.Contenu;
        t.FContribution.FDomaineContribue = t.FContribution.FDomaineContribue + r.FContribution.FDomaineContribue;
        t.FDomaineVioleSiCoursAbsent = t.FDomaineVioleSiCoursAbsent * r.FDomaineVioleSiCoursAbsent;
    }
    TypeRelationViolationCours& t = relation.Contenu;
    const uint32_t pere = FBase->XiCours()->GetNumeroCoursPere(ACible);
    if (AEsclave) {
        t.FContribution.FNumeroCompliceEsclave = ACible;
        t.FContribution.FNumeroPereDeCompliceEsclave = pere;
    } else {
        t.FNumeroCours = ACible;
        t.FNumeroCoursPere = pere;
    }
    RelationModifiee();
}

// ---------------------------------------------------------------------------------------------
// Resources and specific diagnostics

void TGestionViolationsBase::MajViolationsRessources(const TypeTableauDeRessources& ATabRessources,
                                                     const TypeDomaine& ADomaine,
                                                     TValeursPlacesAssouplies& AValeursPlaces) {
    if (!GestionActive()) return;
    if (TraceCalculActive(tcPoserViolation))
        TracerLigneCalcul(Format(u"@@@ Màj violations ressources sur domaine %s @@@", ADomaine.ToString()));
    TXiCours* table = FBase->XiCours();
    TypeEnsembleCardinal cours;
    {
        TSauvegardeCourant garde(table);
        auto noterCours = [&](TBaseXiBrv*, void*) {
            const TypeCours& c = table->Courant().Contenu;
            if (c.Parente != CoursPere && EstCoursPlace(c)) cours.Add(table->GestionCourant()->NumeroArticleCourant());
            return false;
        };
        std::vector<std::pair<TypeGenreRessource, uint32_t>> famille;
        auto noterRessource = [&](TBaseXiBrv*, void* AR) {
            const auto* r = static_cast<const TypeRessourceParcourue*>(AR);
            famille.emplace_back(r->Genre, r->Numero);
            return false;
        };
        for (TypeGenreRessource genre : {Professeur, Groupe, Classe, PartieDivision, Salle})
            for (uint32_t numero : ATabRessources[genre]) {
                famille.clear();
                ParcourirRessourceEtLieesNumero(FBase, genre, numero, noterRessource, nullptr, true, true, false,
                                                false);
                for (const auto& [g, num] : famille)
                    ParcourirCoursDeRessource(FBase, g, num, EnseignementNormal, noterCours, nullptr, {}, ADomaine);
            }
    }
    const std::vector<uint32_t> liste = EnVecteur(cours);
    // A wait window from 20 courses on, for the whole update.
    ComPtr<IProgression> patience;
    if (liste.size() >= 20) {
        patience = CreerPatienceSkinnee(LoadResString(RS_MiseAJourDesAssouplissements));
        patience->Demarrer();
    }
    if (G_ServiceGestionViolations) {
        G_ServiceGestionViolations->MettreAJourViolations(FBase, liste, ADomaine, CPlaceRessourcesModifiees);
    } else {
        for (uint32_t c : liste) MajViolationsCoursNumero(c, ADomaine, AValeursPlaces, CPlaceRessourcesModifiees);
    }
    if (TraceCalculActive(tcPoserViolation)) TracerLigneCalcul(u"@@@ Fin màj violations ressource @@@");
}

void TGestionViolationsBase::MajViolationsRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                    const TypeDomaine& ADomaine,
                                                    TValeursPlacesAssouplies& AValeursPlaces) {
    TypeTableauDeRessources tableau;
    tableau[AGenre].Add(ANumero);
    MajViolationsRessources(tableau, ADomaine, AValeursPlaces);
}

void TGestionViolationsBase::MajViolationsSpecifiques(const TypeDomaine& ADomaine, const TypeDiagnostics& ADiagnostics,
                                                      TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                      TValeursPlacesAssouplies& AValeursPlaces) {
    if (!GestionActive()) return;
    if (TraceCalculActive(tcPoserViolation)) TracerLigneCalcul(u"@@@ Màj violations spécifiques @@@");
    TXiCours* table = FBase->XiCours();
    TSauvegardeCourant gardeCours(table);
    TSauvegardeCourant gardeViolations(FTableViolation);
    TypeEnsembleCardinal cours;
    if (ANumeroRessource != 0) {
        std::vector<std::pair<TypeGenreRessource, uint32_t>> famille;
        auto noter = [&](TBaseXiBrv*, void* AR) {
            const auto* r = static_cast<const TypeRessourceParcourue*>(AR);
            famille.emplace_back(r->Genre, r->Numero);
            return false;
        };
        ParcourirRessourceEtLieesNumero(FBase, AGenreRessource, ANumeroRessource, noter, nullptr, true, true, false,
                                        false);
        for (const auto& [g, n] : famille) CollecterCoursEnViolation(g, n, cours, ADomaine, ADiagnostics);
    } else {
        CollecterCoursEnViolation(AGenreRessource, 0, cours, ADomaine, ADiagnostics);
    }
    const uint32_t places = FBase->ParametresGrille()->PlacesParSemaine();
    for (uint32_t c : EnVecteur(cours)) {
        if (!table->GestionCourant()->Acceder(c)) continue;
        const TypeCours lu = table->Courant().Contenu;
        MajViolationsCoursCourant(ADomaine, AValeursPlaces, PlaceDuCoursDansLaSemaine(table, lu, places));
    }
    if (TraceCalculActive(tcPoserViolation)) TracerLigneCalcul(u"@@@ Fin màj violations spécifiques @@@");
}

void TGestionViolationsBase::CollecterCoursEnViolation(TypeGenreRessource AGenre, uint32_t ANumero,
                                                       TypeEnsembleCardinal& ACours, const TypeDomaine& ADomaine,
                                                       const TypeDiagnostics& ADiagnostics) {
    // Groupe stands for every genre, number 0 for every resource of the genre.
    for (uint32_t nv : *FTableViolation) {
        const TypeViolation& v = FTableViolation->GetArticleExistant(nv)->Contenu();
        if (AGenre != Groupe && v.FIdentite.FGenreRessource != AGenre) continue;
        if (ANumero != 0 && v.FIdentite.FNumeroRessource != ANumero) continue;
        if (!SemainesCommunes(v.FDomaineViole, ADomaine)) continue;
        if (!ADiagnostics.Empty() && !ADiagnostics.Contains(v.FIdentite.FDiagnostic)) continue;
        for (uint32_t r : FTableRelationViolationCours->NumerosRelationsDeViolation(nv)) {
            const TypeRelationViolationCours& lien = FTableRelationViolationCours->GetArticleExistant(r)->Contenu();
            if (SemainesCommunes(lien.FContribution.FDomaineContribue, ADomaine)) ACours.Add(lien.FNumeroCours);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Base events

void TGestionViolationsBase::ApresChargementBase() {
    if (GestionActive()) {
        if (OptionsLibrairies.trace.actif) VerifierCoherenceXis(false, true);
    } else if (FForcerReconstructionApresChargement) {
        Activer(true);
    }
    FForcerReconstructionApresChargement = false;
}

bool TGestionViolationsBase::ApresSauverBase() {
    Activer(false);
    return true;
}

bool TGestionViolationsBase::AvantRestaurerBase() {
    DetacherTables();
    return true;
}

bool TGestionViolationsBase::ApresRestaurerBase() {
    AttacherTables();
    if (GestionActive() && OptionsLibrairies.trace.actif) return VerifierCoherenceXis(false, true);
    return true;
}

// ---------------------------------------------------------------------------------------------
// The global manager

void ActiverViolationsSurServeur(TypeOptionViolation AOption) {
    if (!G_Violations) throw EOperationNonApplicable(u"Violations non activables si G_Violations non définie");
    if (G_Violations->GetModeCommit() != cCommitLocal)
        throw EOperationNonApplicable(u"Violations non activables hors serveur ou mode exclusif");
    switch (AOption) {
    case cActiverViolations:
        G_Violations->Activer(true);
        break;
    case cDesactiverViolations:
        G_Violations->Activer(false);
        break;
    case cReconstruireViolations:
        if (G_ValeursPlaces)
            if (TValeursPlacesAssouplies* grille = G_ValeursPlaces->GrilleAssouplie()) G_Violations->ReconstruireXis(*grille);
        break;
    }
}

void MettreAJourViolationsSurServeur(std::span<const uint32_t> ACours, const TypeDomaine& ADomaine,
                                     uint32_t AAnciennePlaceVraie) {
    if (!G_Violations || !G_Violations->GestionActive())
        throw EOperationNonApplicable(u"Tentative de mettre à jour violations non activées");
    if (ACours.size() > 1 && AAnciennePlaceVraie != CPlaceRessourcesModifiees)
        throw EArgumentInvalide(u"Màj violations pour plus d'un cours impose chacun mis à jour à sa place");
    if (G_Violations->GetModeCommit() != cCommitLocal)
        throw EOperationNonApplicable(u"Màj violations impossible hors serveur ou mode exclusif");
    if (ACours.empty() || (ADomaine * CMasqueDomaine).EstVide()) return;
    // A grid of its own: the shared one keeps the evaluations it holds.
    TypeInfoGrilleCalcul info;
    BaseXiMoteur()->ParametresGrille()->GetInfoGrilleCalcul(info);
    TValeursPlacesAssouplies grille(info, G_JeuDAssouplissements.get());
    if (ACours.size() > 1)
        G_Violations->MajViolationsListeCours(ACours, grille, ADomaine);
    else
        G_Violations->MajViolationsCoursNumero(ACours[0], ADomaine, grille, AAnciennePlaceVraie);
}

void CreerGestionViolations() {
    LibererGestionViolations();
    G_Violations = std::make_unique<TGestionViolationsBase>(G_JeuDeContraintesCours.get());
    G_ViolationsPourAssouplissement = G_Violations.get();
}

void LibererGestionViolations() {
    std::unique_ptr<TGestionViolationsBase> ancien = std::move(G_Violations);
    if (G_ViolationsPourAssouplissement == ancien.get()) G_ViolationsPourAssouplissement = nullptr;
}

void ReconstruireViolationsParServiceCours() {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) return;
    if (G_ServiceGestionViolations) {
        G_ServiceGestionViolations->ActiverViolations(base, cReconstruireViolations);
        return;
    }
    if (G_Violations && G_Violations->GestionActive() && G_ValeursPlaces)
        if (TValeursPlacesAssouplies* grille = G_ValeursPlaces->GrilleAssouplie()) G_Violations->ReconstruireXis(*grille);
}
