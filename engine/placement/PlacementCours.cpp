#include "engine/placement/PlacementCours.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Calculateur.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/xi/TransactionBase.h"
#include "data/xi/XiClientServeur.h"
#include "engine/constraints/AnalyseurSuperposition.h"
#include "engine/constraints/JeuContraintesCours.h"
#include "engine/evaluation/WinCoursVolatils.h"
#include "engine/evaluation/WinEvaluation.h"
#include "engine/foundations/BaseMoteur.h"
#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/grid/ValeursPlacesAssouplies.h"
#include "engine/meetings/ParcoursBaseXi.h"
#include "engine/meetings/SauvegardeCourant.h"
#include "engine/occupation/WinTauxOccupation.h"
#include "engine/placement/ServicesPlacement.h"
#include "engine/violations/GestionViolationsBase.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/product/OptionsLibrairies.h"
#include "foundation/rtl/DateTime.h"
#include "queries/absences/RequetesAbsenceRessource.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/cours/RequetesCours.h"
#include "queries/occupation/RequetesCacheOccupation.h"
#include "queries/schema/BaseXiBrv.h"
#include "storage/NotificationChgt.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <algorithm>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

const TypeTracesCalculateur CTracesPose{tcPoserCoursCourant};

bool EstPlace(TypeEtatCours AEtat) {
    return AEtat == Impose || AEtat == Pose;
}

uint32_t NombrePlaces(TBaseXiBrv* ABase) {
    return ABase->ParametresGrille()->PlacesParSemaine();
}

// The year's weeks of the frequency of the week kind (every week for SemaineAB and SemaineQ).
TypeDomaine SemainesDuGenre(TBaseXiBrv* ABase, TypeGenrePeriode APeriode) {
    return ABase->ParametresAnnee()->DomainesFrequences()[GenrePeriodeEnFrequencePlace(APeriode)] * CMasqueDomaine;
}

TypeDomaine PeriodesCalendrier(TBaseXiBrv* ABase, const TypeDomaine& ADomaine, uint32_t ACalendrier) {
    return ABase->RequetesDomaines()->DomainePeriodesCalendrier(ADomaine, ACalendrier) * CMasqueDomaine;
}

bool EstBaseCourante(TBaseXiBrv* ABase) {
    return ABase == BaseXiMoteur();
}

// The course pushed on the trace's stack of courses under test, popped on every way out.
class TPileCoursPose {
public:
    explicit TPileCoursPose(uint32_t ACours)
        : FTraces(OptionsLibrairies.trace.actif ? TracesCalculateur() : nullptr) {
        if (FTraces) FTraces->PushCoursEnTest(CTracesPose, ACours);
    }
    ~TPileCoursPose() { Depiler(); }
    void Depiler() {
        if (FTraces) FTraces->PopCoursEnTest(CTracesPose);
        FTraces = nullptr;
    }
    TPileCoursPose(const TPileCoursPose&) = delete;
    TPileCoursPose& operator=(const TPileCoursPose&) = delete;

private:
    TTracesCalculateur* FTraces;
};

// Steps 4 and 16 of PoserCours: on every way out the trace stack is popped and the cancellations
// made for room are brought up to date on the weeks worked on, exceptions included (an exception
// of the update itself is not raised over another one).
class TSortiePose {
public:
    TSortiePose(TBaseXiBrv* ABase, const TypeDomaine& ADomaine, TPileCoursPose& APile)
        : FBase(ABase), FDomaine(ADomaine), FPile(APile), FExceptions(std::uncaught_exceptions()) {}
    ~TSortiePose() noexcept(false) {
        FPile.Depiler();
        if (std::uncaught_exceptions() > FExceptions) {
            try {
                ServicesPlacement().MettreAJourAnnulationsPourFairePlace(FBase, FDomaine);
            } catch (...) {
            }
        } else {
            ServicesPlacement().MettreAJourAnnulationsPourFairePlace(FBase, FDomaine);
        }
    }
    TSortiePose(const TSortiePose&) = delete;
    TSortiePose& operator=(const TSortiePose&) = delete;

private:
    TBaseXiBrv* FBase;
    const TypeDomaine& FDomaine;
    TPileCoursPose& FPile;
    int FExceptions;
};

// The compaction bracket of steps 11 to 15: released by Liberer, or when an exception passes.
class TVerrouCompactage {
public:
    TVerrouCompactage(TBaseXiBrv* ABase, const TypeCours& ACours) : FBase(ABase), FCours(ACours) {
        ServicesPlacement().VerrouillerCompactage(FBase);
        FTenu = true;
    }
    ~TVerrouCompactage() {
        if (!FTenu) return;
        try {
            Liberer();
        } catch (...) {
        }
    }
    void Liberer() {
        if (!FTenu) return;
        FTenu = false;
        if (FCours.Parente != CoursFils) {
            const uint32_t pere = FCours.NumeroCoursPere;
            ServicesPlacement().DeverrouillerCompactage(FBase, std::span<const uint32_t>(&pere, 1));
        } else {
            ServicesPlacement().DeverrouillerCompactageSansCours(FBase);
        }
    }
    TVerrouCompactage(const TVerrouCompactage&) = delete;
    TVerrouCompactage& operator=(const TVerrouCompactage&) = delete;

private:
    TBaseXiBrv* FBase;
    const TypeCours& FCours;
    bool FTenu = false;
};

// The constraint set's automatic mode for the call, put back on every way out.
class TModeAutomatique {
public:
    explicit TModeAutomatique(bool AAutomatique) {
        if (!G_JeuDeContraintesCours) return;
        FAncien = G_JeuDeContraintesCours->EnModeAutomatique();
        FActif = true;
        G_JeuDeContraintesCours->SetEnModeAutomatique(AAutomatique);
    }
    ~TModeAutomatique() {
        if (FActif && G_JeuDeContraintesCours) G_JeuDeContraintesCours->SetEnModeAutomatique(FAncien);
    }
    TModeAutomatique(const TModeAutomatique&) = delete;
    TModeAutomatique& operator=(const TModeAutomatique&) = delete;

private:
    bool FAncien = false;
    bool FActif = false;
};

// How many courses of a course table are failed with a known reason, kept through the table's
// changes and transactions: while there is none, a placement has no reason to reset and need
// not read the courses of its resources. A level's rollback puts back the count it opened with.
class THookCoursEnEchec final : public THookXi {
public:
    static bool Compte(const void* ARecord) {
        const TypeCours& c = *static_cast<const TypeCours*>(ARecord);
        return c.Etat == EnEchec && c.RaisonEchec != Indetermine;
    }
    THookCoursEnEchec(TXi* ATable, int64_t ANombre) : THookXi(ATable), Nombre(ANombre) {}
    ~THookCoursEnEchec() override {
        if (G_Dernier == this) G_Dernier = nullptr;
    }

    void ApresInsertion(uint32_t ANumero) override { Nombre += Compte(FTable->RecordDe(ANumero)); }
    bool AvantRemplacement(uint32_t, const void* AAncien, const void* ANouveau) override {
        FEnAttente = int64_t(Compte(ANouveau)) - int64_t(Compte(AAncien));
        return true;
    }
    void ApresRemplacement(uint32_t) override { Nombre += FEnAttente; }
    bool AvantRetrait(uint32_t, const void* ARecord) override {
        FEnAttente = Compte(ARecord);
        return true;
    }
    void ApresRetrait(uint32_t) override { Nombre -= FEnAttente; }
    void ViderHook() override { Nombre = 0; }
    THookXi* DebutNiveau() override { return new THookCoursEnEchec(nullptr, Nombre); }
    void AnnulerNiveau(THookXi* ASauvegarde) override {
        Nombre = static_cast<THookCoursEnEchec*>(ASauvegarde)->Nombre;
    }
    void ValiderNiveau(THookXi*) override {}

    // The table's hook, added (its courses counted) when missing while the table has no open
    // level, which would not tell it of its end; nil until then.
    static const THookCoursEnEchec* De(TXi* ATable) {
        if (G_Dernier && G_Dernier->FTable == ATable) return G_Dernier;
        const std::vector<THookXi*>& hooks = ATable->Hooks();
        for (auto it = hooks.rbegin(); it != hooks.rend(); ++it)
            if (typeid(**it) == typeid(THookCoursEnEchec)) return G_Dernier = static_cast<THookCoursEnEchec*>(*it);
        if (ATable->TransactionCourante()) return nullptr;
        int64_t nombre = 0;
        for (uint32_t n = 1; n <= ATable->NombreLogique(); ++n)
            if (ATable->Existe(n)) nombre += Compte(ATable->RecordDe(n));
        auto* hook = new THookCoursEnEchec(ATable, nombre);
        ATable->AjouterHook(hook);
        return G_Dernier = hook;
    }

    int64_t Nombre;

private:
    int64_t FEnAttente = 0;
    static inline THookCoursEnEchec* G_Dernier = nullptr; // the last found, main thread only
};

// The failed courses with a known reason (children aside) of the resource's courses of the
// statuses whose failure a placement may lift, linked to it over some of the weeks, in the order
// of the resource's links. Every course the resource teaches is looked at on each placement, so
// the links come from the table's compact (course, weeks) array of the resource and the courses
// are read in place: no index search, no link record read, nothing made current.
void CollecterCoursEnEchec(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ARessource,
                           const TypeDomaine& ADomaine, std::vector<uint32_t>& AEnEchec) {
    if (ADomaine.Semaines() == 0) return;
    if (const THookCoursEnEchec* suivi = THookCoursEnEchec::De(ABase->XiCours()); suivi && suivi->Nombre == 0) return;
    constexpr TypeEnsembleStatut statuts{EnseignementNormal, ConseilDeClasse, EnseignementRemplacement,
                                         EnseignementAnnule, EnseignementPermanence};
    const TXiCours* table = ABase->XiCours();
    for (const TypeCoursEtSemainesRelation& l :
         ABase->XiRelationCoursRessource()->CoursEtSemainesDeLaRessource(AGenre, ARessource)) {
        if ((TypeDomaine::DepuisBits(l.Semaines) * CMasqueDomaine).EstDisjoint(ADomaine)) continue;
        const TArticle<TypeCours>* a = table->GetArticle(l.Cours, 0);
        if (!a) continue;
        const TypeCours& c = a->Contenu();
        if (!statuts.Contains(c.StatutCours) || c.Parente == CoursFils || c.Etat != EnEchec ||
            c.RaisonEchec == Indetermine)
            continue;
        if (std::find(AEnEchec.begin(), AEnEchec.end(), l.Cours) == AEnEchec.end()) AEnEchec.push_back(l.Cours);
    }
}

String NomEtat(TypeEtatCours AEtat) {
    return GetEnumName(AEtat);
}

void TracerPose(TBaseXiBrv* ABase, uint32_t ACours, const TypeCours& ACoursLu, TypeEtatCours AEtat, uint32_t APlace,
                TypeGenrePeriode APeriode, uint32_t ADuree, const TypeDomaine& ADomaine) {
    String pere;
    if (ACoursLu.Parente == CoursFils)
        pere = Format(u" (père %u %s)", {ACoursLu.NumeroCoursPere,
                                          NomEtat(ABase->XiCours()->EtatEffectif(ACoursLu.NumeroCoursPere))});
    TracerLigneCalcul(Format(u"<pose cours %u%s état %s place %u semaine %s durée %u dom %s>",
                             {ACours, pere, NomEtat(AEtat), APlace, GetEnumName(APeriode), ADuree,
                              ADomaine.ToString()}));
}

String DispositionEnChaine(const TypeDispositionPere& AAgencement) {
    String texte;
    for (const TypeInfoFils& fils : AAgencement) {
        if (!texte.empty()) texte += u" ";
        texte += Format(u"%u@%u%s", {fils.Numero, fils.PlaceRelative, GenreSemaineEnChaine(fils.Periode)});
    }
    return texte;
}

// AppliquerPoseAuCours: the record written through the low-level course service, then the
// course's week arrangements outside the protected weeks dropped unless they are kept.
void AppliquerPoseAuCours(TBaseXiBrv* ABase, uint32_t ACours, TypeCours& ACoursLu, TypeEtatCours AEtat,
                          TypeDrapeauxPose ADrapeaux, const TypeDomaine& ADomaineSubstitutsProteges, uint32_t ADuree,
                          const TypeDomaine& ANouveauDomaine, TypeGenrePeriode APeriode, uint32_t APlace,
                          bool AEstExtrait) {
    ACoursLu.EstExtrait = AEstExtrait;
    ACoursLu.Etat = AEtat;
    ACoursLu.Place = APlace;
    ACoursLu.Duree = ADuree;
    ACoursLu.Periode = APeriode;
    ACoursLu.DomaineCours = ANouveauDomaine;
    ACoursLu.DerniereModif = Now();
    ACoursLu.RaisonEchec = Indetermine;
    switch (APeriode) {
    case SemaineA: ACoursLu.ChoixSemaine.Include(S1); break;
    case SemaineB: ACoursLu.ChoixSemaine.Include(S2); break;
    case SemaineAB: ACoursLu.ChoixSemaine = TypeChoixSemaine{S1, S2}; break;
    default: break;
    }
    const bool fils = ACoursLu.Parente == CoursFils;
    if ((fils && (ADrapeaux & cPoseFilsAlternanceAuto)) || (!fils && (ADrapeaux & cPoseAlternanceAuto)))
        ACoursLu.NumeroAlternance = ABase->RequetesAlternance()->AlternanceDuCours(ACoursLu);
    ServicesPlacement().DoModifierCours(ABase, ACours, ACoursLu);
    if (!(ADrapeaux & cPoseConserverAmenagements))
        ServicesPlacement().SupprimerAmenagementsALaSemaine(
            ABase, ACours, (ADrapeaux & cPoseConserverAnnulations) != 0,
            (ADrapeaux & (cPoseConserverMemos | cPoseDeposeAvantDeplacement)) != 0,
            (ADrapeaux & cPoseDeposeAvantDeplacement) != 0 || EstPlace(AEtat), CDomainePlein - ADomaineSubstitutsProteges);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Entries

void PlacerCours(TBaseXiBrv* ABase, uint32_t ACours, uint32_t APlace, TypeResultatPlacement& AResultat,
                 TypeOptionsPlacementCours AOptions, const TypeDomaine& ADomaineSubstitutsProteges, uint32_t ADuree,
                 const TypeDomaine& ADomaine, TypeGenrePeriode APeriode) {
    AResultat.Clear();
    TypeCours cours;
    ABase->XiCours()->LireArticle(ACours, cours);
    const uint32_t places = NombrePlaces(ABase);
    TypeEtatCours etat = ABase->XiCours()->EtatEffectif(ACours);
    if (APlace < places && !(AOptions.Contains(cConserverVerrou) && EstPlace(etat))) etat = Pose;
    const bool extrait = AOptions.Contains(cExtraireCoursPlace) || cours.EstExtrait;
    TypeDrapeauxPose drapeaux = 0;
    if (!AOptions.Contains(cAutoriserFairePlaceVerrouilles)) drapeaux |= cPoseSansDeplacerVerrouilles;
    if (AOptions.Contains(cReorganiserSiFilsVolatiles)) drapeaux |= cPoseReorganiserFilsVolatiles;
    if (AOptions.Contains(cConserverTousAmenagements)) drapeaux |= cPoseConserverAmenagements;
    if (AOptions.Contains(cConserverAnnulationsPlace)) drapeaux |= cPoseConserverAnnulations;
    if (AOptions.Contains(cEtudeAnnulationsGrossiere)) drapeaux |= cPoseEtudeAnnulationsGrossiere;
    TModeAutomatique mode(!AOptions.Contains(cAutoriserFairePlaceVerrouilles));
    PoserCours(ABase, ACours, etat, AResultat, places, drapeaux, ADomaineSubstitutsProteges * CMasqueDomaine, ADuree,
               ADomaine * CMasqueDomaine, APeriode, APlace, extrait);
}

void PoserCoursFils(TBaseXiBrv* ABase, uint32_t ACoursFils, uint32_t APlaceRelative, TypeResultatPlacement& AResultat,
                    TypeOptionsPlacementCours AOptions, const TypeDomaine&, const TypeDomaine& ADomaine,
                    uint32_t ADuree, TypeGenrePeriode APeriode) {
    AResultat.Clear();
    TypeCours cours;
    ABase->XiCours()->LireArticle(ACoursFils, cours);
    const TypeEtatCours etat = ABase->XiCours()->EtatEffectif(ACoursFils);
    const bool extrait = AOptions.Contains(cExtraireCoursPlace) || cours.EstExtrait;
    TypeDrapeauxPose drapeaux = 0;
    if (cours.AlternanceAutomatique) drapeaux |= cPoseFilsAlternanceAuto;
    if (!AOptions.Contains(cAutoriserFairePlaceVerrouilles)) drapeaux |= cPoseSansDeplacerVerrouilles;
    TModeAutomatique mode(!AOptions.Contains(cAutoriserFairePlaceVerrouilles));
    PoserCours(ABase, ACoursFils, etat, AResultat, NombrePlaces(ABase), drapeaux, CDomaineVide, ADuree,
               ADomaine * CMasqueDomaine, APeriode, APlaceRelative, extrait);
}

TypeRefus DeposerCoursPlacement(TBaseXiBrv* ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                bool AConserverMemos, bool AConserverAnnulations, bool ASubstitutsGarantisViables,
                                bool AExtraire, const TypeDomaine& ADomaineSubstitutsProteges) {
    TypeCours cours;
    ABase->XiCours()->LireArticle(ACours, cours);
    TypeDrapeauxPose drapeaux = 0;
    if (ASubstitutsGarantisViables) drapeaux |= cPoseConserverAmenagements;
    if (AConserverAnnulations) drapeaux |= cPoseConserverAnnulations;
    if (AConserverMemos) drapeaux |= cPoseConserverMemos;
    const uint32_t places = NombrePlaces(ABase);
    TypeResultatPlacement resultat;
    PoserCours(ABase, ACours, APoser, resultat, places, drapeaux, ADomaineSubstitutsProteges * CMasqueDomaine, 0,
               ADomaine * CMasqueDomaine, cours.Periode, places, AExtraire || cours.EstExtrait);
    return resultat.Refus;
}

// ---------------------------------------------------------------------------------------------
// PoserCours

void PoserCours(TBaseXiBrv* ABase, uint32_t ACours, TypeEtatCours AEtat, TypeResultatPlacement& AResultat,
                uint32_t APlacePere, TypeDrapeauxPose ADrapeaux, const TypeDomaine& ADomaineSubstitutsProteges,
                uint32_t ADuree, const TypeDomaine& ADomaine, TypeGenrePeriode APeriode, uint32_t APlace,
                bool AEstExtrait) {
    TXiCours* table = ABase->XiCours();
    // The failed courses are followed from before the first write: a base transaction opens
    // the table's level only at its first change, after which no hook can be added.
    THookCoursEnEchec::De(table);
    const uint32_t places = NombrePlaces(ABase);
    TypeCours cours;
    table->LireArticle(ACours, cours);
    const uint32_t duree = ADuree ? ADuree : cours.Duree;
    TypeDomaine domaine = ADomaine * CMasqueDomaine;

    TPileCoursPose pile(ACours);
    if (TraceCalculActive(tcPoserCoursCourant))
        TracerPose(ABase, ACours, cours, AEtat, APlace, APeriode, duree, domaine);

    bool extrait = AEstExtrait;
    uint32_t place = APlace;
    TypeGenrePeriode periode = APeriode;
    if (ADrapeaux & cPoseFilsAvecPere) {
        extrait = cours.EstExtrait;
        place = cours.Place;
        if (periode != cours.Periode) {
            if (periode == SemaineQ && cours.Periode == SemaineAB)
                periode = SemaineA;
            else if (periode == SemaineAB || periode == SemaineQ)
                periode = cours.Periode;
        }
    }

    // The weeks worked on, which the way out brings the cancellations made for room up to date on.
    TypeDomaine travail = domaine;
    TSortiePose sortie(ABase, travail, pile);

    if (periode == SemaineA || periode == SemaineB) {
        // A fortnight course also takes the weeks of the other fortnight that have no twin.
        TypeDomaine sansJumelles;
        if (!QuinzainesSansJumellesDuCalendrier(cours.NumeroCalendrier, sansJumelles)) sansJumelles.Vider();
        const TypeDomaine autre = SemainesDuGenre(ABase, periode == SemaineA ? SemaineB : SemaineA);
        domaine = domaine + (sansJumelles * autre - cours.DomaineCours);
    }
    domaine = PeriodesCalendrier(ABase, domaine, cours.NumeroCalendrier);
    travail = domaine;

    const bool deposeCoursPlace =
        !EstPlace(AEtat) && (EstPlace(cours.Etat) || (cours.Parente == CoursFils && cours.Place >= places));
    TypeDomaine effectif;
    if (EstPlace(AEtat) || EstPlace(cours.Etat) || cours.Parente != CoursSimple) {
        effectif = domaine * cours.DomainePotentiel;
        travail = domaine * (deposeCoursPlace ? cours.DomaineCours : cours.DomainePotentiel);
        if (travail.EstVide() &&
            !(deposeCoursPlace && cours.DomaineCours.EstVide() &&
              (cours.DomainePotentiel * SemainesDuGenre(ABase, cours.Periode)).EstVide()))
            return;
        if (G_ValeursPlaces)
            G_ValeursPlaces->InvaliderSaufCours((ADrapeaux & cPoseFilsAvecPere) ? cours.NumeroCoursPere : ACours);
        if (EstPlace(AEtat) && !(ADrapeaux & (cPoseSansDeplacerVerrouilles | cPoseFilsAvecPere)) &&
            !FairePlaceCoursCourant(ABase, ACours, place, AResultat, ADrapeaux, travail, periode, duree))
            return;
    } else {
        if (AEtat == cours.Etat && duree == cours.Duree && periode == cours.Periode) return;
        effectif = domaine;
    }

    if (cours.Parente != CoursFils) {
        uint32_t cree = 0;
        const TypeRefus refus = ServicesPlacement().Fractionner(
            ABase, ACours, PeriodesCalendrier(ABase, effectif, cours.NumeroCalendrier), cree);
        AResultat.Refus += refus;
        if (!refus.Empty()) return;
        table->LireArticle(ACours, cours);
    }

    if (ComPtr<INotificationChgt> notification = GetExtensionNotificationChgt()) notification->SignalerChangement(0);

    TVerrouCompactage verrou(ABase, cours);
    if (EstPlace(AEtat)) {
        if (!(ADrapeaux & cPoseSansDeplacerVerrouilles) || (ADrapeaux & cPoseFilsAvecPere) ||
            FairePlaceCoursCourant(ABase, ACours, place, AResultat, ADrapeaux, travail, periode, duree)) {
            if (EstPlace(cours.Etat))
                EcrirePoseCours(ABase, ACours, APoser, AResultat, ADrapeaux | cPoseDeposeAvantDeplacement, APlacePere,
                                ADomaineSubstitutsProteges, duree, travail * cours.DomaineCours, periode, places,
                                extrait);
            if ((ADrapeaux & cPoseReorganiserFilsVolatiles) && cours.Parente == CoursPere && cours.CoursFilsVolatiles)
                DisposerLesFilsDeLaMeilleureFacon(ABase, ACours, periode, travail, place);
        } else {
            verrou.Liberer();
            return;
        }
    }
    EcrirePoseCours(ABase, ACours, AEtat, AResultat, ADrapeaux, APlacePere, ADomaineSubstitutsProteges, duree, travail,
                    periode, place, extrait);
    if (EstPlace(AEtat) && cours.Parente != CoursPere && !(ADrapeaux & cPoseSansDeplacerVerrouilles)) {
        TypePlaceEtDuree position;
        table->GetPlaceEtDuree(ACours, position);
        AnnulerPourAbsencesRessources(ABase, ACours, position);
    }
    verrou.Liberer();
}

// ---------------------------------------------------------------------------------------------
// The write step

void EcrirePoseCours(TBaseXiBrv* ABase, uint32_t ACours, TypeEtatCours AEtat, TypeResultatPlacement& AResultat,
                     TypeDrapeauxPose ADrapeaux, uint32_t APlacePere, const TypeDomaine& ADomaineSubstitutsProteges,
                     uint32_t ADuree, const TypeDomaine& ADomaine, TypeGenrePeriode APeriode, uint32_t APlace,
                     bool AEstExtrait) {
    TXiCours* table = ABase->XiCours();
    const uint32_t places = NombrePlaces(ABase);
    TypeCours cours;
    table->LireArticle(ACours, cours);
    const TypeEtatCours ancienEtat = cours.Etat;
    const TypeDomaine ancienDomaine = cours.DomaineCours;
    const uint32_t ancienneDuree = cours.Duree;
    const bool fils = cours.Parente == CoursFils;
    const bool place = EstPlace(AEtat);
    const TypeDomaine domaine = ADomaine * CMasqueDomaine;

    uint32_t laPlace = APlace;
    if (fils && laPlace >= places) laPlace = cours.Place;
    TypeGenrePeriode periode = APeriode;
    TypeDrapeauxPose drapeaux = ADrapeaux;
    if (!fils) {
        if (!place && periode != SemaineAB) periode = SemaineQ;
        if (periode != SemaineAB && cours.AlternanceAutomatique) drapeaux |= cPoseAlternanceAuto;
    }
    TypeDomaine nouveau;
    uint32_t placeVraie;
    if (place) {
        nouveau = domaine * cours.DomainePotentiel * SemainesDuGenre(ABase, periode);
        placeVraie = laPlace;
    } else {
        nouveau = cours.DomaineCours;
        placeVraie = cours.Place;
    }
    // A course that is not placed takes place on no week: its weeks go with its place (those it
    // held are still taken off the caches and counts below).
    const TypeDomaine ecrit = place ? nouveau : TypeDomaine();
    const bool courante = EstBaseCourante(ABase);
    // A course written placed while its record is still placed (a child whose own weeks missed
    // those its father was taken off on) is first taken off the cache and the counts, so that it
    // is never counted twice.
    const bool replace = place && EstPlace(ancienEtat) && cours.Parente != CoursPere;
    if (courante)
        if (TRequetesCacheOccupation* cache = ABase->RequetesCacheOccupation()) {
            if (!place) cache->EnleverCours(ACours, nouveau);
            if (replace) cache->EnleverCours(ACours, ancienDomaine);
        }

    if (cours.Parente == CoursPere) {
        // The children get the week kind asked (not the SemaineQ an unplaced father takes): a
        // child keeps its own kind unless a fortnight was asked.
        if (place)
            AppliquerPoseAuCours(ABase, ACours, cours, AEtat, drapeaux, ADomaineSubstitutsProteges, ADuree, ecrit,
                                 periode, laPlace, AEstExtrait);
        for (uint32_t enfant : table->NumerosCoursFils(ACours))
            PoserCours(ABase, enfant, AEtat, AResultat, placeVraie,
                       drapeaux | cPoseReorganiserFilsVolatiles | cPoseFilsAvecPere, ADomaineSubstitutsProteges, 0,
                       domaine, APeriode, laPlace, AEstExtrait);
        if (!place) {
            table->LireArticle(ACours, cours);
            AppliquerPoseAuCours(ABase, ACours, cours, AEtat, drapeaux, ADomaineSubstitutsProteges, ADuree, ecrit,
                                 periode, laPlace, AEstExtrait);
        }
        return;
    }

    AppliquerPoseAuCours(ABase, ACours, cours, AEtat, drapeaux, ADomaineSubstitutsProteges, ADuree, ecrit, periode,
                         laPlace, AEstExtrait);
    if (fils) {
        const uint32_t pere =
            (drapeaux & cPoseFilsAvecPere) ? APlacePere : table->GetArticleExistant(cours.NumeroCoursPere)->Contenu().Place;
        placeVraie = uint32_t(std::min<uint64_t>(uint64_t(cours.Place) + pere, places));
    }
    if (!courante) return;
    if (place)
        if (TRequetesCacheOccupation* cache = ABase->RequetesCacheOccupation()) cache->AjouterCours(ACours, nouveau);

    // The placed places counted for the course: the length it had when it goes off the grid, the
    // length it takes when it goes on.
    const uint32_t dureeComptee = EstPlace(ancienEtat) && !place ? ancienneDuree : ADuree;
    const bool compte = cours.StatutCours == EnseignementNormal;
    // Every resource linked over some week: the occupation table counts a linked course over all
    // its weeks, whatever the weeks of the link, so its counts move with each of them; the failed
    // courses are looked at only for the resources met within the given weeks.
    struct TypeRessourcePose {
        TypeGenreRessource Genre;
        uint32_t Numero;
        bool DansSemaines;
    };
    // The course's links read in place through the index (those of missing resources and those
    // without weeks skipped), each resource once in the order of its first link.
    std::vector<TypeRessourcePose> ressources;
    TypeRelationCoursRessource duCours{};
    duCours.NumeroCours = ACours;
    TParcoursIndex<TypeRelationCoursRessource> p = ABase->XiRelationCoursRessource()->ParcoursLiensDuCours(duCours, 1);
    while (p.Suivant() && p.Article().NumeroCours == ACours) {
        const TypeRelationCoursRessource& l = p.Article();
        const TypeDomaine semaines = l.DomaineRelation * CDomainePlein;
        TXiClientServeur_* tableRessource = ABase->GetTableRessource(l.GenreRessource);
        if (semaines.Semaines() == 0 || l.NumeroRessource == 0 || !tableRessource ||
            !tableRessource->Existe(l.NumeroRessource))
            continue;
        const bool dans = !(semaines * domaine).EstVide();
        auto vue = std::find_if(ressources.begin(), ressources.end(), [&](const TypeRessourcePose& r) {
            return r.Genre == l.GenreRessource && r.Numero == l.NumeroRessource;
        });
        if (vue == ressources.end())
            ressources.push_back({l.GenreRessource, l.NumeroRessource, dans});
        else
            vue->DansSemaines |= dans;
    }
    for (const TypeRessourcePose& r : ressources) {
        if (replace)
            MajRessourcePourPose(ABase, r.Genre, r.Numero, ancienEtat, APoser, ancienneDuree, ancienDomaine,
                                 ancienDomaine, CDomaineVide, compte);
        MajRessourcePourPose(ABase, r.Genre, r.Numero, replace ? APoser : ancienEtat, AEtat, dureeComptee,
                             ancienDomaine, nouveau, r.DansSemaines ? domaine : CDomaineVide, compte);
    }
    // The weeks the record no longer holds are brought up to date with those given: a child,
    // which no split cuts to the given weeks, leaves every week it held when it is unplaced.
    if (G_Violations && G_ValeursPlaces)
        if (TValeursPlacesAssouplies* grille = G_ValeursPlaces->GrilleAssouplie())
            G_Violations->MajViolationsCoursNumero(ACours, domaine + (ancienDomaine - ecrit) * CMasqueDomaine, *grille,
                                                   placeVraie);
}

// ---------------------------------------------------------------------------------------------
// Resources

void MajRessourcePourPose(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ARessource,
                          TypeEtatCours AAncienEtat, TypeEtatCours ANouvelEtat, uint32_t ADuree,
                          const TypeDomaine& AAncienDomaineCours, const TypeDomaine& ANouveauDomaineCours,
                          const TypeDomaine& ADomaine, bool ACompte) {
    const bool reconstruit = AccederOccupation(AGenre, ARessource);
    if ((AGenre == Classe || AGenre == PartieDivision) && !reconstruit && ACompte) {
        TXiOccupationRessource* occupations = TableOccupations();
        if (occupations && occupations->Chercher(AGenre, ARessource)) {
            std::array<uint32_t, 52>& semaines = occupations->Courant().DureePlacee;
            // The weeks a client may name run to 55; the row holds 1 to 52.
            if (EstPlace(AAncienEtat) && !EstPlace(ANouvelEtat)) {
                for (uint32_t w = 1; w <= 55; ++w)
                    if (w <= 52 && AAncienDomaineCours.Contient(w))
                        semaines[w - 1] = semaines[w - 1] > ADuree ? semaines[w - 1] - ADuree : 0;
            } else if (!EstPlace(AAncienEtat) && EstPlace(ANouvelEtat)) {
                for (uint32_t w = 1; w <= 55; ++w)
                    if (w <= 52 && ANouveauDomaineCours.Contient(w)) semaines[w - 1] += ADuree;
            }
        }
    }
    if (AGenre == Groupe || (ADomaine * CMasqueDomaine).EstVide()) return;
    IBaseTrans* transactions = ABase->GestionnaireTransactions();
    if (transactions && transactions->EstEnSimulation()) return;
    // The failed courses of the resource may fit now: their reason is reset. Collected first, so
    // that the walk does not see the records it changes.
    std::vector<uint32_t> enEchec;
    CollecterCoursEnEchec(ABase, AGenre, ARessource, ADomaine, enEchec);
    for (uint32_t n : enEchec) ServicesPlacement().ModifierRaisonEchec(ABase, n, Indetermine);
}

// ---------------------------------------------------------------------------------------------
// Making room

bool FairePlaceCoursCourant(TBaseXiBrv* ABase, uint32_t ACours, uint32_t APlace, TypeResultatPlacement& AResultat,
                            TypeDrapeauxPose ADrapeaux, const TypeDomaine& ADomaine, TypeGenrePeriode APeriode,
                            uint32_t ADuree) {
    TXiCours* table = ABase->XiCours();
    TypeCours cours;
    if (!table->TryLireArticle(ACours, cours) || APeriode == SemaineQ) return true;
    TypeDomaine domaine = ADomaine * CMasqueDomaine;
    if (!(ADrapeaux & cPoseSansDeplacerVerrouilles)) domaine = PeriodesCalendrier(ABase, domaine, cours.NumeroCalendrier);
    TypePlaceEtDuree examinee = InitPlaceEtDuree(APlace, ADuree, APeriode, domaine * SemainesDuGenre(ABase, APeriode));

    if (cours.Parente == CoursPere && cours.CoursFilsVolatiles && (ADrapeaux & cPoseReorganiserFilsVolatiles)) {
        if (EstPlace(cours.Etat)) DeposerCoursSurDomaine(ABase, ACours, examinee.Domaine, false, &AResultat);
        DisposerLesFilsDeLaMeilleureFacon(ABase, ACours, APeriode, examinee.Domaine, APlace);
    }

    TAnalyseurSuperposition analyseur(ABase, cAnalyseAvecSubstitutsTlxAnnuel,
                                      (ADrapeaux & cPoseEtudeAnnulationsGrossiere) ? cAnnulationsModeReentrant
                                                                                   : cAnnulationsModeNormal);
    if (cours.Parente == CoursFils) {
        analyseur.SetPereEnPersonnalisation(cours.NumeroCoursPere);
        if (EstPlace(cours.Etat)) examinee.Place += table->GetArticleExistant(cours.NumeroCoursPere)->Contenu().Place;
    }
    TypeObstaclesSuperposition arret{rasGenantsClotures, rasGenantsCollectifs, rasGenantsFreres,
                                     rasGenantsAvecResiduIllicite, rasHorsGrille};
    if (ADrapeaux & cPoseSansDeplacerVerrouilles) arret.Include(rasGenantsVerrouillesRouges);
    const TypeObstaclesSuperposition obstacles = analyseur.ChercherGenants(ACours, examinee, arret);
    bool possible = (obstacles * arret).Empty();
    const std::vector<uint32_t> genants = analyseur.GetListeGenantsSimples();
    if (!AResultat.EstUnRefus()) {
        AResultat.CousinsGenants = genants;
    } else if (possible) {
        // What is taken off below is reported whatever came before.
        for (uint32_t g : genants)
            if (std::find(AResultat.CousinsGenants.begin(), AResultat.CousinsGenants.end(), g) ==
                AResultat.CousinsGenants.end())
                AResultat.CousinsGenants.push_back(g);
    }

    if (TraceCalculActive(tcPoserCoursCourant) && !obstacles.Empty()) {
        String ligne = u"Analyse superposition : " + TAnalyseurSuperposition::StrObstaclesSuperposition(obstacles);
        if (!possible) ligne += u" (partiel car condition arrêt rencontrée)";
        TracerLigneCalcul(ligne);
        if (possible)
            for (uint32_t g : genants)
                TracerLigneCalcul(Format(u"===> déposer %u sur %s", {g, examinee.Domaine.ToString()}));
        else
            TracerLigneCalcul(u"===> FairePlaceCoursCourant refusé");
    }

    if (possible) {
        for (uint32_t g : genants) {
            TypeCours genant;
            if (!table->TryLireArticle(g, genant)) continue;
            if (genant.StatutCours == EnseignementNormal) {
                // A course left in the way makes no room: the course must not be written over it.
                if (!RetirerPourFairePlace(ABase, genant.NumeroCoursPere, ACours,
                                           (ADrapeaux & cPoseSansDeplacerVerrouilles) != 0, examinee.Domaine,
                                           &AResultat))
                    possible = false;
            } else if (!(ADrapeaux & cPoseConserverAmenagements)) {
                ServicesPlacement().EnleverDomaineSubstitutMemeVerrouille(ABase, g, examinee.Domaine, ACours);
            } else {
                const TypeDomaine annule = examinee.Domaine * genant.DomaineCours;
                const std::vector<uint32_t> annules =
                    cours.Parente == CoursPere ? table->NumerosCoursFils(ACours) : std::vector<uint32_t>{ACours};
                for (uint32_t a : annules)
                    ServicesPlacement().AnnulerCours(ABase, a, annule, cacPourFairePlace, 0, {});
            }
        }
        const bool avaitGenants = !AResultat.CousinsGenants.empty();
        std::erase_if(AResultat.CousinsGenants, [&](uint32_t n) { return !table->Existe(n); });
        if (!possible || !(avaitGenants && AResultat.CousinsGenants.empty()))
            AResultat.ConditionsBloquantes += obstacles;
    } else {
        AResultat.ConditionsBloquantes += obstacles;
    }
    return possible;
}

bool RetirerPourFairePlace(TBaseXiBrv* ABase, uint32_t ACoursARetirer, uint32_t ACoursPlace, bool AExtraire,
                           const TypeDomaine& ADomaine, TypeResultatPlacement* AResultat) {
    (void)ACoursPlace;
    TXiCours* table = ABase->XiCours();
    TypeCours cours;
    if (!table->TryLireArticle(ACoursARetirer, cours) || cours.Parente == CoursFils || !EstPlace(cours.Etat))
        return true;
    TypeDomaine domaine = ADomaine * CMasqueDomaine;
    if (AExtraire) {
        domaine = ABase->RequetesCours()->DomaineEffectifDuCours(ACoursARetirer, domaine, true, true);
    } else {
        // Marked as taken off to make room (family member 7).
        cours.Familles.Include(7);
        ServicesPlacement().DoModifierCours(ABase, ACoursARetirer, cours);
        domaine = PeriodesCalendrier(ABase, domaine, cours.NumeroCalendrier);
    }
    TPileCoursPose pile(ACoursARetirer);
    if (TraceCalculActive(tcPoserCoursCourant) || (AExtraire && TraceCalculActive(tcPlacementAuto)))
        TracerFormatCalcul(u"Cours %u viré pour FairePlaceCoursCourant sur %s", {ACoursARetirer, domaine.ToString()});
    pile.Depiler();
    return DeposerCoursSurDomaine(ABase, ACoursARetirer, domaine, AExtraire, AResultat);
}

bool DeposerCoursSurDomaine(TBaseXiBrv* ABase, uint32_t ACours, const TypeDomaine& ADomaine, bool AExtraire,
                            TypeResultatPlacement* AResultat) {
    TypeCours cours;
    if (!ABase->XiCours()->TryLireArticle(ACours, cours)) return true;
    if (cours.Parente == CoursFils) {
        TypeResultatPlacement resultat;
        PoserCours(ABase, ACours, APoser, resultat, NombrePlaces(ABase), 0, CDomaineVide, 0, ADomaine, cours.Periode,
                   cours.Place, AExtraire || cours.EstExtrait);
        if (AResultat) {
            AResultat->Refus += resultat.Refus;
            AResultat->ConditionsBloquantes += resultat.ConditionsBloquantes;
        }
        return resultat.Refus.Empty();
    }
    TypeOptionsDeposeCours options{cAutoriserDeposeVerrouilles};
    if (AExtraire) options.Include(cExtraireCoursDepose);
    const TypeRefus refus = ServicesPlacement().DeposerCours(ABase, ACours, ADomaine * CMasqueDomaine, options);
    if (refus.Empty()) return true;
    // No window to show it in: the operator reads it in the journal, the caller in the result.
    JournaliserEvenement(u"Application", priorites_journal::Avertissement, CMessageDeposeRefusee,
                         Format(u"Cours %u : %s", {ACours, MessagesRefus(refus, u", ")}));
    if (AResultat) AResultat->Refus += refus;
    return false;
}

void DisposerLesFilsDeLaMeilleureFacon(TBaseXiBrv* ABase, uint32_t APere, TypeGenrePeriode APeriode,
                                       const TypeDomaine& ADomaine, uint32_t APlace) {
    TSauvegardeCourant sauvegarde(ABase->XiCours());
    if (!ABase->XiCours()->EstCoursPere(APere)) return;
    TypeEvaluationUrgence evaluation;
    EvaluerUrgenceCoursParDefaut(APere, ADomaine * CMasqueDomaine, evaluation);
    const TypeDispositionPere agencement =
        MeilleuresDispositionsFilsVolatiles.GetAgencement(APlace, APeriode == SemaineB ? SemaineB : SemaineA);
    if (TraceCalculActive(tcEvaluationAppel))
        TracerFormatCalcul(u"DisposerLesFilsDeLaMeilleureFacon cours %u, meilleur disposition \"%s\"",
                           {APere, DispositionEnChaine(agencement)});
    AppliquerDispositionFilsVolatiles(APere, agencement);
}

void AnnulerPourAbsencesRessources(TBaseXiBrv* ABase, uint32_t ACours, const TypePlaceEtDuree& APlaceEtDuree) {
    TRequetesAbsenceRessource* absences = ABase->RequetesAbsenceRessource();
    if (!absences) return;
    TypeAssociationAbsenceDomaine genantes;
    absences->CoursToucheParAbsences(ACours, APlaceEtDuree, &genantes);
    for (const auto& [absence, semaines] : genantes)
        ServicesPlacement().AnnulerCours(ABase, ACours, semaines, cacAbsence, absence,
                                         {cInterdireAnnulationSousJoursFeries, cAutoriserAnnulerCoursPere});
}

// Rebuilt over the weeks the base's own cache holds (the evaluation's, unless a query widened
// them; every week when it was emptied) rather than the engine-wide evaluation weeks, those of the
// base whose evaluation parameters were computed last: the base given may be another.
bool InvaliderCacheOccupationDemiPension(TBaseXiBrv* ABase) {
    const TypeDemiPension& dp = ABase->ParametresGrille()->DemiPension();
    if (dp.FActivation && (dp.FActivationRepartition || ABase->ParametresCalculateur()->Valeurs().RepartitionServicesDP))
        if (TRequetesCacheOccupation* cache = ABase->RequetesCacheOccupation())
            cache->Initialiser(cache->EstInitialise() ? cache->DomaineAJour() : CDomainePlein);
    return true;
}
