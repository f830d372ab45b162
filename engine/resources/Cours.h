#pragma once
// The small questions and operations on the courses of the current base (BaseXiMoteur) that the
// services, imports, exports, reports and course sheets ask: a course's real week kind, minimal
// duration, children, failure reason and subject, its closed weeks, the unfolding of children,
// the word of anomalies the reports show, counts of courses, and two bulk operations of the
// imports and exports: splitting courses where their resources change, and compacting the
// children of fathers so that no teacher holds two of them at once.
//
// Operations given a course number raise the table's missing-article error for a missing course
// unless their comment gives a value for it. The ones that move the course table's cursor put it
// back on every way out. The changes go through the services of placement/ServicesPlacement.h.
//
// The bulk operations reach each course, its links and its children through the tables' indexes:
// their cost grows with the courses they are given, never with the size of the base.

#include "data/valuetypes/PlaceEtDuree.h"
#include "data/valuetypes/TypesTraitementEmploiDuTemps.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/collections/EnsembleDe.h"
#include "foundation/rtl/Interface.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <cstdint>
#include <span>
#include <vector>

class TBaseXiBrv;
class IServiceCoursBasNiveau;

// Bits of IndicateursCours.
enum : uint16_t {
    icPlusieursProfesseurs = 0x0001,     // more than one teacher in every period
    icProfesseurSeulParfois = 0x0002,    // more than one in some period, at most one in another
    icRessourceAbsenteDeFils = 0x0004,   // a father's group, class or part missing from a child
    icNonPlaceNotationSeule = 0x0010,    // unplaced, exported for the marks only
    icNonPlace = 0x0020,                 // unplaced, any other export status
    icSansClasse = 0x0040,               // no class nor part in any period
    icSansClasseParfois = 0x0080,        // classes or parts in some period, none in another
    icSansProfesseur = 0x0100,           // no teacher in any period
    icSansProfesseurParfois = 0x0200,    // teachers in some period, none in another
    icNonAligneSurCalendrier = 0x0400,   // not aligned on whole periods of its calendar
    icSansGroupeUnique = 0x0800,         // several classes or one part taught without one group
    icCoursPere = 0x1000,
    icCoEnseignement = 0x2000
};

class TCours {
public:
    TCours() = delete;

    // The week kind: Periode, but SemaineQ for an unplaced child not of kind SemaineAB whose
    // father is not of kind SemaineAB (a child whose father is missing keeps its own).
    static TypeGenrePeriode GetPeriode(const TypeCours& ACours);
    static TypeGenrePeriode GetPeriode(uint32_t ANumero);
    static bool ExisteAuMoinsUnFils(uint32_t ANumeroPere);
    // The end of the latest normal-teaching child (Place + Duree), at least 1.
    static uint32_t DureeMinimale(uint32_t ANumeroPere);
    // Number 0 and a zeroed record when no course has the ident.
    static bool TryGetByIdent(uint32_t AIdent, uint32_t& ANumero, TypeCours& ACours);
    // 0 when the course replaces none.
    static uint32_t NumeroCoursRemplace(uint32_t ANumeroCoursSubstitution);
    // PasEnEchec for a missing course or one not in failure.
    static TypeRaisonEchec NouvelleRaisonEchec(uint32_t ANumeroCours);
    static TypeImpSeancesProfs ImpressionSeancesProfsDeCours(const TypeCours& ACours) {
        return ACours.ImpressionSeancesProfs;
    }
    static TypeImpsMonoBloc ImpressionMonoBlocDeCours(const TypeCours& ACours) { return ACours.ImpressionMonoBloc; }
    static TypeImpsMonoBloc ImpressionMonoBlocCoursNumero(uint32_t ANumero);
    static TypeImpSeancesProfs ImpressionSeancesProfsCoursNumero(uint32_t ANumero);
    static TypeImpSeancesProfs ImpressionSeancesProfsCoursCourant();
    // Empty for a missing course.
    static String StrMatiere(uint32_t ANumero);
    // True for a missing course or one without effective weeks within the domain.
    static bool EstClotureSurDomaine(uint32_t ANumero, const TypeDomaine& ADomaine);
    // The course's effective weeks within the weeks the engine works on.
    static TypeDomaine DomaineEffectifCours(uint32_t ANumero, const TypeDomaine& ADomaineMoteur);

    // EstExtrait := ADeployer on each normal-teaching child that differs (unchecked writes).
    static void DeployerFils(uint32_t ANumeroPere, bool ADeployer);
    // Every normal-teaching father: its children unfolded when it is extracted and asked to.
    static void DeployerFils(bool ADeployer);
    static void DeployerFilsDesExceptions(const TypeEnsembleCardinal& AIdentsExceptionsDeploiement, bool ADeployer);

    // A father none of whose children differs from it in duration or week kind.
    static bool FilsTousIdentiquesAuPere(uint32_t ANumero);
    // A substitution course with more than one teacher in some period of its calendar.
    static bool EstSubstitutMultiProfsCourant();
    static bool EstSubstitutMultiProfs(uint32_t ANumero);
    // Of the current course: exactly one group over the weeks, and its classes and parts all
    // components of that group.
    static bool GroupeUniqueContientClassesEtParties(const TypeDomaine& ADomaine);
    static bool ExistePeriodeSansGroupeUnique();

    // Through the course service, locked courses allowed; False on refusal or exception.
    static bool SupprimerCoursCourant();
    static bool SupprimerCoursCourantSiNormal();
    // The current course keeps the weeks; the others go to a new course.
    static bool FractionnerCoursCourant(const TypeDomaine& ADomaine, TypeRefus& ARefus);

    static int32_t NombreCoursNormauxNonFils();
    static int32_t NombreCoursParStatut(TypeStatutCours AStatut);
    // Simple and father courses only.
    static int32_t NombreCoursSelonCriteres(TypeStatutCours AStatut, TypeEtatCours AEtat, bool ADansDomaine,
                                           bool AEstExtrait);

    // The anomaly word (bits ic...) of the current course; 0 for another status than
    // EnseignementNormal.
    static uint16_t IndicateursCours();
    static uint16_t IndicateursCoursNumero(uint32_t ANumero);

    // Splits each existing course of the list where the weeks of its teachers, groups, classes
    // and parts (rooms with ASalles) change, so that each piece keeps the same resources over its
    // weeks. The courses a refusal or a missing piece stopped go to ANonFractionnes.
    static void FractionnerCoursSelonRessources(std::span<const uint32_t> ACours, bool ASalles,
                                                std::vector<uint32_t>& ANonFractionnes);
    // CompacterFilsSurProfs on each existing father of the list, under one compaction hold.
    static void CompacterCoursFils(std::span<const uint32_t> ACours);
    // Of the current father: each teacher's children moved or shortened to the first free run
    // of their places, by week kind; a normal child left without one is deleted.
    static void CompacterFilsSurProfs();

    static ComPtr<IServiceCoursBasNiveau> GetServiceCoursBasNiveau(TBaseXiBrv* ABase);
    // Walk callback: adds the current guardian to the set (a TypeEnsembleCardinal*); False.
    static bool AjouterResponsableCourant(TBaseXiBrv* ABase, void* AEnsemble);
};
