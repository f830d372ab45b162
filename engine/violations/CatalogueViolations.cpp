#include "engine/violations/CatalogueViolations.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "engine/foundations/BaseMoteur.h"
#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/grid/PoidsCours.h"
#include "engine/violations/ClassesViolation.h"
#include "foundation/rtl/Format.h"
#include "queries/cours/RequetesCoursDeRessource.h"
#include "queries/disponibilite/RequetesContraintes.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_ContrainteMatiereClasse.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <algorithm>
#include <vector>

TLX_CLASS_IMPL(TViolationMaitreEsclave)
TLX_CLASS_IMPL(TViolationSuccessionMatiere)
TLX_CLASS_IMPL(TViolationSite)
TLX_CLASS_IMPL(TViolationCumulMatiere)
TLX_CLASS_IMPL(TViolationCumulMatiereSymetrique)
TLX_CLASS_IMPL(TViolationIncompatibiliteMatieres)
TLX_CLASS_IMPL(TViolationSuccessionImposee)
TLX_CLASS_IMPL(TViolationOrdreHebdo)
TLX_CLASS_IMPL(TViolationPoidsPedagogiques)
TLX_CLASS_IMPL(TViolationPicOccurrences)
TLX_CLASS_IMPL(TViolationRepartitionDemiJournees)
TLX_CLASS_IMPL(TViolationJoursEcourtesGarantis)
TLX_CLASS_IMPL(TViolationDemiPension)

namespace {

uint32_t NumeroCoursCourantCatalogue(TBaseXiBrv* ABase) {
    return ABase ? ABase->XiCours()->GestionCourant()->NumeroArticleCourant() : 0;
}

bool LireCoursCatalogue(TBaseXiBrv* ABase, uint32_t ANumero, TypeCours& ACours) {
    return ABase && ANumero && ABase->XiCours()->TryLireArticle(ANumero, ACours);
}

// The subject constraint of a violation; all zeros (no subject) when it does not exist.
TypeContrainteMatiereClasse ContrainteMatiereCatalogue(TBaseXiBrv* ABase, uint32_t ANumero) {
    TypeContrainteMatiereClasse c{};
    if (!ABase || !ANumero || !ABase->XiContrainteMatiereClasse()->TryLireArticle(ANumero, c)) c = {};
    return c;
}

// The course's links, in the course's index.
template <class F>
void PourChaqueRelationDuCours(TBaseXiBrv* ABase, uint32_t ACours, F AVisiter) {
    TypeRelationCoursRessource cle{};
    cle.NumeroCours = ACours;
    TParcoursIndex<TypeRelationCoursRessource> p =
        ABase->XiRelationCoursRessource()->ParcoursLiensDuCours(cle, 1);
    while (p.Suivant() && p.Article().NumeroCours == ACours) AVisiter(p.Article());
}

// The day and the place in the day of the course's tested place, and its length; False when
// the course or the grid gives none.
struct TypeJourneeCours {
    uint32_t Jour = 0;
    int64_t Place = 0; // in the day
    int64_t Duree = 0;
};
bool JourneeDuCours(TBaseXiBrv* ABase, const TypeInfosPoseViolation& AInfosPose, TypeJourneeCours& AJournee) {
    TypeCours cours;
    const uint32_t parJour = ABase ? ABase->ParametresGrille()->PlacesParJour() : 0;
    if (!parJour || !LireCoursCatalogue(ABase, NumeroCoursCourantCatalogue(ABase), cours)) return false;
    AJournee.Jour = AInfosPose.PlaceTestee / parJour;
    AJournee.Place = AInfosPose.PlaceTestee % parJour;
    AJournee.Duree = cours.Duree;
    return AJournee.Jour < 7;
}

TypeContributionViolation ContributionDeBaseCourante(const TViolationPotentielle& AViolation,
                                                     TypeInfosPoseViolation& AInfosPose) {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) return {};
    return ContributionDeBase(base, AViolation, AInfosPose, NumeroCoursCourantCatalogue(base),
                              base->ParametresGrille()->PlacesParSemaine());
}

// A positive number of places counts as one.
void UnePlaceAuPlus(TypeContributionViolation& AContribution) {
    if (AContribution.FQuantiteContribuee.Places() > 0) AContribution.FQuantiteContribuee.SetPlaces(1);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Registry

void InitialiserCatalogueViolations() {
    InitialiserClassesViolation();
    DeclarerClasseViolation(
        TypeDiagnostics::Range(DiagMaximumHoraireMatiereJourneeAB, DiagMaximumHoraireMatiereMatinOuSoirQ),
        ClassOf<TViolationCumulMatiereSymetrique>());
    DeclarerClasseViolation(TypeDiagnostics::Range(DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesMatinOuSoir),
                            ClassOf<TViolationPoidsPedagogiques>());
    DeclarerClasseViolation({DiagSuccessionMatiere}, ClassOf<TViolationSuccessionMatiere>());
    DeclarerClasseViolation(
        TypeDiagnostics::Range(DiagMatieresIncompatiblesJournee, DiagMatieresIncompatiblesDeuxJours),
        ClassOf<TViolationIncompatibiliteMatieres>());
    DeclarerClasseViolation({DiagSitesIncompatiblesHeureTransition, DiagSitesIncompatiblesDureeTrajet},
                            ClassOf<TViolationSite>());
    DeclarerClasseViolation({DiagPlageHoraireGarantie, DiagDemiJourneeTravaillee},
                            ClassOf<TViolationRepartitionDemiJournees>());
    DeclarerClasseViolation({DiagJoursEcourtesGarantis}, ClassOf<TViolationJoursEcourtesGarantis>());
    DeclarerClasseViolation({DiagDemiPensionPasDeService}, ClassOf<TViolationDemiPension>());
    DeclarerClasseViolation({DiagPicOccupation}, ClassOf<TViolationPicOccurrences>());
    DeclarerClasseViolation({DiagEnchainementImposeJournee, DiagEnchainementImposeDemiJournee},
                            ClassOf<TViolationSuccessionImposee>());
    DeclarerClasseViolation({DiagOrdreHebdo}, ClassOf<TViolationOrdreHebdo>());
}

// ---------------------------------------------------------------------------------------------
// Subject weeks

void DomainesMatieresDuCoursSurDomaine(uint32_t ANumeroCours, const TypeContrainteMatiereClasse& AContrainte,
                                       const TypeDomaine& ADomaine, TypeDomaine& ADomaineMat1,
                                       TypeDomaine& ADomaineMat2) {
    ADomaineMat1 = CDomaineVide;
    ADomaineMat2 = CDomaineVide;
    TBaseXiBrv* base = BaseXiMoteur();
    TypeCours cours;
    if (!LireCoursCatalogue(base, ANumeroCours, cours)) return;
    // A constraint names no empty subject: 0 (a missing constraint) matches nothing.
    const uint32_t mat1 = AContrainte.NumeroMatiere1, mat2 = AContrainte.NumeroMatiere2;
    if (!mat1 && !mat2) return;
    // A child teaches its father's subject too.
    uint32_t matierePere = cours.NumeroMatiere;
    TypeCours pere;
    if (cours.Parente == CoursFils && LireCoursCatalogue(base, cours.NumeroCoursPere, pere))
        matierePere = pere.NumeroMatiere;
    const TypeDomaine domaine = ADomaine * CMasqueDomaine;
    if (mat1 && (cours.NumeroMatiere == mat1 || matierePere == mat1)) ADomaineMat1 = domaine;
    if (mat2 && (cours.NumeroMatiere == mat2 || matierePere == mat2)) ADomaineMat2 = domaine;
    PourChaqueRelationDuCours(base, ANumeroCours, [&](const TypeRelationCoursRessource& ALien) {
        const TypeDomaine semaines = ALien.DomaineRelation * CMasqueDomaine;
        if (mat1 && ALien.NumeroMatiere == mat1) ADomaineMat1.AjouterDomaine(semaines);
        if (mat2 && ALien.NumeroMatiere == mat2) ADomaineMat2.AjouterDomaine(semaines);
    });
}

void DomainesMatieresDuCours(uint32_t ANumeroCours, const TypeContrainteMatiereClasse& AContrainte,
                             bool APereEstDepose, TypeGenrePeriode AFrequence, TypeDomaine& ADomaineMat1,
                             TypeDomaine& ADomaineMat2) {
    TBaseXiBrv* base = BaseXiMoteur();
    TypeCours cours;
    if (!LireCoursCatalogue(base, ANumeroCours, cours)) {
        ADomaineMat1 = ADomaineMat2 = CDomaineVide;
        return;
    }
    TypeDomaine semaines = cours.DomaineCours * CMasqueDomaine;
    if (APereEstDepose || semaines.EstVide())
        semaines = cours.DomainePotentiel *
                   base->ParametresAnnee()->DomainesFrequences()[GenrePeriodeEnFrequencePlace(AFrequence)] *
                   CMasqueDomaine;
    DomainesMatieresDuCoursSurDomaine(ANumeroCours, AContrainte, semaines, ADomaineMat1, ADomaineMat2);
}

void DomainesMatieresSurDomaine(const TypeDomaine& ADomaine, TypeDomaine& ADomaineMat1, TypeDomaine& ADomaineMat2) {
    TBaseXiBrv* base = BaseXiMoteur();
    const uint32_t contrainte = base ? base->XiContrainteMatiereClasse()->GestionCourant()->NumeroArticleCourant() : 0;
    DomainesMatieresDuCoursSurDomaine(NumeroCoursCourantCatalogue(base), ContrainteMatiereCatalogue(base, contrainte),
                                      ADomaine, ADomaineMat1, ADomaineMat2);
}

void DomainesMatieresCoursCourant(bool APereEstDepose, TypeGenrePeriode AFrequence, TypeDomaine& ADomaineMat1,
                                  TypeDomaine& ADomaineMat2) {
    TBaseXiBrv* base = BaseXiMoteur();
    const uint32_t contrainte = base ? base->XiContrainteMatiereClasse()->GestionCourant()->NumeroArticleCourant() : 0;
    DomainesMatieresDuCours(NumeroCoursCourantCatalogue(base), ContrainteMatiereCatalogue(base, contrainte),
                            APereEstDepose, AFrequence, ADomaineMat1, ADomaineMat2);
}

// ---------------------------------------------------------------------------------------------
// Master and slave

TViolationMaitreEsclave::TViolationMaitreEsclave(const TypePreViolation& APreViolation)
    : TViolationPotentielle(APreViolation), FCoursMaitre(APreViolation.FCoursMaitre),
      FCoursEsclave(APreViolation.FCoursEsclave) {}

TypeContributionViolation TViolationMaitreEsclave::ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose,
                                                                            bool /*AEstCoursEvalue*/,
                                                                            uint32_t& ANumeroMaitre) {
    ANumeroMaitre = 0;
    TBaseXiBrv* base = BaseXiMoteur();
    const uint32_t courant = NumeroCoursCourantCatalogue(base);
    if (courant == FCoursEsclave && TraceCalculActive(tcPoserViolation))
        TracerFormatCalcul(u"   cours esclave de %u", {FCoursMaitre});
    if (courant == FCoursMaitre) {
        TypeContributionViolation c = ContributionDeBaseCourante(*this, AInfosPose);
        c.FNumeroCompliceEsclave = FCoursEsclave;
        TypeCours esclave;
        c.FNumeroPereDeCompliceEsclave = LireCoursCatalogue(base, FCoursEsclave, esclave) ? esclave.NumeroCoursPere : 0;
        if (!c.FDomaineContribue.EstVide() && TraceCalculActive(tcPoserViolation))
            TracerFormatCalcul(u"   cours maître, dont esclave est %u", {FCoursEsclave});
        return c;
    }
    TypeContributionViolation c{};
    TypeCours cours;
    if (courant != FCoursEsclave || !LireCoursCatalogue(base, courant, cours)) return c;
    // The slave drags its weeks in, without quantity: the recorder makes it the master's accomplice.
    c.FDomaineContribue = AInfosPose.PereEstDepose
                              ? cours.DomainePotentiel * DomaineDuGenrePeriode(AInfosPose.FrequenceTestee, base)
                              : cours.DomaineCours * CMasqueDomaine;
    ANumeroMaitre = FCoursMaitre;
    return c;
}

bool TViolationMaitreEsclave::EstFusionnableAvec(const TViolationPotentielle& AViolation) const {
    const auto* autre = dynamic_cast<const TViolationMaitreEsclave*>(&AViolation);
    return autre && TViolationPotentielle::EstFusionnableAvec(AViolation) && autre->FCoursMaitre == FCoursMaitre &&
           autre->FCoursEsclave == FCoursEsclave;
}

TypeContributionViolation TViolationSuccessionMatiere::ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose,
                                                                                bool AEstCoursEvalue,
                                                                                uint32_t& ANumeroMaitre) {
    TypeContributionViolation c =
        TViolationMaitreEsclave::ContributionCoursCourant(AInfosPose, AEstCoursEvalue, ANumeroMaitre);
    if (c.FDomaineContribue.EstVide()) return c;
    c.FQuantiteContribuee.SetPlaces(1);
    TBaseXiBrv* base = BaseXiMoteur();
    const TypeContrainteMatiereClasse contrainte = ContrainteMatiereCatalogue(base, FIdentite.FNumeroContrainteMatiere);
    const uint32_t courant = NumeroCoursCourantCatalogue(base);
    TypeDomaine t1, t2, ignore;
    if (courant == FCoursMaitre) {
        // The master's first-subject weeks, then the slave's second-subject weeks among them.
        DomainesMatieresDuCours(FCoursMaitre, contrainte, AInfosPose.PereEstDepose, AInfosPose.FrequenceTestee, t1,
                                ignore);
        DomainesMatieresDuCoursSurDomaine(FCoursEsclave, contrainte, t1, ignore, t2);
    } else {
        DomainesMatieresDuCours(FCoursEsclave, contrainte, AInfosPose.PereEstDepose, AInfosPose.FrequenceTestee,
                                ignore, t2);
        DomainesMatieresDuCoursSurDomaine(FCoursMaitre, contrainte, t2, t1, ignore);
    }
    c.FDomaineContribue = c.FDomaineContribue * t1 * t2;
    if (TraceCalculActive(tcPoserViolation))
        TracerFormatCalcul(u"       (dommat maître %s dommat esclave %s)", {t1.ToString(), t2.ToString()});
    return c;
}

TypeContributionViolation TViolationSite::ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose,
                                                                   bool AEstCoursEvalue, uint32_t& ANumeroMaitre) {
    TypeContributionViolation c =
        TViolationMaitreEsclave::ContributionCoursCourant(AInfosPose, AEstCoursEvalue, ANumeroMaitre);
    c.FQuantiteContribuee.SetPlaces(1);
    return c;
}

// ---------------------------------------------------------------------------------------------
// Subjects

String TViolationCumulMatiere::FormatViolation() const {
    const TypeContrainteMatiereClasse c =
        ContrainteMatiereCatalogue(BaseXiMoteur(), FIdentite.FNumeroContrainteMatiere);
    return TViolationPotentielle::FormatViolation() +
           Format(u" cmat %u (%u+%u)", {FIdentite.FNumeroContrainteMatiere, c.NumeroMatiere1, c.NumeroMatiere2});
}

TypeContributionViolation TViolationCumulMatiere::ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose,
                                                                           bool /*AEstCoursEvalue*/,
                                                                           uint32_t& ANumeroMaitre) {
    ANumeroMaitre = 0;
    TypeContributionViolation c = ContributionDeBaseCourante(*this, AInfosPose);
    TBaseXiBrv* base = BaseXiMoteur();
    const TypeContrainteMatiereClasse contrainte = ContrainteMatiereCatalogue(base, FIdentite.FNumeroContrainteMatiere);
    const uint32_t courant = NumeroCoursCourantCatalogue(base);
    DomainesMatieresDuCours(courant, contrainte, AInfosPose.PereEstDepose, AInfosPose.FrequenceTestee, FDomaineMat1,
                            FDomaineMat2);
    // The subjects the course gives the resource in the contributed weeks; none when the
    // resource is not in the course then. Kept from one contribution to the next.
    static std::vector<uint32_t> matieres;
    matieres.clear();
    if (base && courant)
        base->RequetesCoursDeRessource()->MatieresDuCours(courant, FIdentite.FGenreRessource,
                                                          FIdentite.FNumeroRessource, true, c.FDomaineContribue,
                                                          matieres);
    auto donne = [&](uint32_t AMatiere) {
        return std::find(matieres.begin(), matieres.end(), AMatiere) != matieres.end();
    };
    if (!donne(contrainte.NumeroMatiere1)) FDomaineMat1 = CDomaineVide;
    if (!donne(contrainte.NumeroMatiere2)) FDomaineMat2 = CDomaineVide;
    return c;
}

TypeContributionViolation TViolationCumulMatiereSymetrique::ContributionCoursCourant(
    TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue, uint32_t& ANumeroMaitre) {
    TypeContributionViolation c =
        TViolationCumulMatiere::ContributionCoursCourant(AInfosPose, AEstCoursEvalue, ANumeroMaitre);
    c.FDomaineContribue = c.FDomaineContribue * (FDomaineMat1 + FDomaineMat2);
    return c;
}

TypeContributionViolation TViolationIncompatibiliteMatieres::ContributionCoursCourant(
    TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue, uint32_t& ANumeroMaitre) {
    TypeContributionViolation c =
        TViolationCumulMatiereSymetrique::ContributionCoursCourant(AInfosPose, AEstCoursEvalue, ANumeroMaitre);
    UnePlaceAuPlus(c);
    return c;
}

TypeContributionViolation TViolationSuccessionImposee::ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose,
                                                                                bool AEstCoursEvalue,
                                                                                uint32_t& ANumeroMaitre) {
    TypeContributionViolation c =
        TViolationCumulMatiereSymetrique::ContributionCoursCourant(AInfosPose, AEstCoursEvalue, ANumeroMaitre);
    UnePlaceAuPlus(c);
    return c;
}

TViolationOrdreHebdo::TViolationOrdreHebdo(const TypePreViolation& APreViolation)
    : TViolationCumulMatiere(APreViolation), FComplicesSontMat1(APreViolation.FComplicesSontMat1),
      FPlaceCoursEvalue(0xFFFFFFFF) {}

TypeContributionViolation TViolationOrdreHebdo::ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose,
                                                                         bool AEstCoursEvalue,
                                                                         uint32_t& ANumeroMaitre) {
    TypeContributionViolation c =
        TViolationCumulMatiere::ContributionCoursCourant(AInfosPose, AEstCoursEvalue, ANumeroMaitre);
    UnePlaceAuPlus(c);
    if (AEstCoursEvalue) {
        FPlaceCoursEvalue = AInfosPose.PlaceTestee;
        c.FDomaineContribue = c.FDomaineContribue * (FComplicesSontMat1 ? FDomaineMat2 : FDomaineMat1);
        return c;
    }
    TBaseXiBrv* base = BaseXiMoteur();
    TypeCours cours;
    if (!LireCoursCatalogue(base, NumeroCoursCourantCatalogue(base), cours)) return c;
    const uint32_t place = base->XiCours()->PlaceEffective(cours);
    if (FComplicesSontMat1)
        c.FDomaineContribue = place > FPlaceCoursEvalue ? c.FDomaineContribue * FDomaineMat1 : CDomaineVide;
    else
        c.FDomaineContribue = place < FPlaceCoursEvalue ? c.FDomaineContribue * FDomaineMat2 : CDomaineVide;
    return c;
}

// ---------------------------------------------------------------------------------------------
// Weights and occurrences

TypeContributionViolation TViolationPoidsPedagogiques::ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose,
                                                                                bool /*AEstCoursEvalue*/,
                                                                                uint32_t& ANumeroMaitre) {
    ANumeroMaitre = 0;
    TypeContributionViolation c = ContributionDeBaseCourante(*this, AInfosPose);
    TBaseXiBrv* base = BaseXiMoteur();
    const uint32_t courant = NumeroCoursCourantCatalogue(base);
    if (!base || !courant) return c;
    const uint32_t poids = PoidsDuCours(base, FIdentite.FGenreRessource, FIdentite.FNumeroRessource, courant, true);
    c.FQuantiteContribuee.SetPlaces(
        int8_t(uint8_t(poids * uint32_t(uint8_t(c.FQuantiteContribuee.Places())))));
    return c;
}

TypeContributionViolation TViolationPicOccurrences::ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose,
                                                                             bool /*AEstCoursEvalue*/,
                                                                             uint32_t& ANumeroMaitre) {
    ANumeroMaitre = 0;
    TypeContributionViolation c = ContributionDeBaseCourante(*this, AInfosPose);
    if (c.FQuantiteContribuee.Places() == 0) return c;
    TBaseXiBrv* base = BaseXiMoteur();
    TypeRelationCoursRessource cle{};
    cle.NumeroCours = NumeroCoursCourantCatalogue(base);
    cle.GenreRessource = FIdentite.FGenreRessource;
    cle.NumeroRessource = FIdentite.FNumeroRessource;
    int32_t liens = 0;
    TParcoursIndex<TypeRelationCoursRessource> p =
        base->XiRelationCoursRessource()->IndexCoursRessource->ParcoursDepuisCle(cle, 3);
    while (p.Suivant() && p.Article().NumeroCours == cle.NumeroCours &&
           p.Article().GenreRessource == cle.GenreRessource && p.Article().NumeroRessource == cle.NumeroRessource)
        if (TXiRelationCoursRessource_Base::RencontreDomaine(p.Article(), FDomaine)) ++liens;
    c.FQuantiteContribuee.SetPlaces(int8_t(std::min(liens, 127)));
    return c;
}

// ---------------------------------------------------------------------------------------------
// Half-days, shortened days and lunch services

TypeContributionViolation TViolationRepartitionDemiJournees::ContributionCoursCourant(
    TypeInfosPoseViolation& AInfosPose, bool /*AEstCoursEvalue*/, uint32_t& ANumeroMaitre) {
    ANumeroMaitre = 0;
    TypeContributionViolation c = ContributionDeBaseCourante(*this, AInfosPose);
    c.FQuantiteContribuee = {};
    TBaseXiBrv* base = BaseXiMoteur();
    TypeJourneeCours j;
    if (!JourneeDuCours(base, AInfosPose, j)) return c;
    const TypeDemiPension& dp = base->ParametresGrille()->DemiPension();
    const int64_t debut = dp.FDebutDemiPension, fin = dp.FFinDemiPension;
    TypeTotauxDemiJours t{};
    t.TotalMatin = j.Place < debut ? 1 : 0;
    t.TotalSoir = fin < j.Place + j.Duree ? 1 : 0;
    t.TotalMidi = debut < j.Place + j.Duree && j.Place < fin ? 1 : 0;
    c.FQuantiteContribuee.SetDemiJours(TypeJourViole(j.Jour), t);
    return c;
}

TypeContributionViolation TViolationJoursEcourtesGarantis::ContributionCoursCourant(
    TypeInfosPoseViolation& AInfosPose, bool /*AEstCoursEvalue*/, uint32_t& ANumeroMaitre) {
    ANumeroMaitre = 0;
    TypeContributionViolation c = ContributionDeBaseCourante(*this, AInfosPose);
    c.FQuantiteContribuee = {};
    if (c.FDomaineContribue.EstVide()) return c;
    TBaseXiBrv* base = BaseXiMoteur();
    TypeJourneeCours j;
    if (!JourneeDuCours(base, AInfosPose, j)) {
        c.FDomaineContribue = CDomaineVide;
        return c;
    }
    const int64_t parJour = base->ParametresGrille()->PlacesParJour();
    int64_t auPlusTot = 0, auPlusTard = parJour;
    TypeGenreRessource genre = FIdentite.FGenreRessource;
    uint32_t numero = FIdentite.FNumeroRessource;
    if (genre == PartieDivision) {
        TypePartieDeClasse partie{};
        genre = Classe;
        numero = base->XiPartieDeClasse()->TryLireArticle(numero, partie) ? partie.NumeroClasse : 0;
    }
    if (genre == Professeur || genre == Classe) {
        TypeContraintesRessource r{};
        base->RequetesContraintes()->ContraintesRessource(genre, numero, r);
        if (r.JoursEcourtesAuPlusTotGarantis && r.NombreHeuresEcourteesAuPlusTot)
            auPlusTot = r.NombreHeuresEcourteesAuPlusTot;
        if (r.JoursEcourtesAuPlusTardGarantis && r.NombreHeuresEcourteesAuPlusTard)
            auPlusTard = parJour - int64_t(r.NombreHeuresEcourteesAuPlusTard);
    }
    TypeTotauxLimitesAuPlus t{};
    t.TotalAuPlusTot = j.Place < auPlusTot ? 1 : 0;
    t.TotalAuPlusTard = auPlusTard < j.Place + j.Duree ? 1 : 0;
    c.FQuantiteContribuee.SetLimitesAuPlus(TypeJourViole(j.Jour), t);
    if (!t.TotalAuPlusTot && !t.TotalAuPlusTard) c.FDomaineContribue = CDomaineVide;
    return c;
}

TypeContributionViolation TViolationDemiPension::ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose,
                                                                          bool /*AEstCoursEvalue*/,
                                                                          uint32_t& ANumeroMaitre) {
    ANumeroMaitre = 0;
    TypeContributionViolation c = ContributionDeBaseCourante(*this, AInfosPose);
    c.FQuantiteContribuee.SetServicesOqp(BitSet{});
    TBaseXiBrv* base = BaseXiMoteur();
    BitSet services;
    TypeJourneeCours j;
    if (JourneeDuCours(base, AInfosPose, j)) {
        const TypeDemiPension& dp = base->ParametresGrille()->DemiPension();
        for (uint32_t i = 0; i < 4; ++i)
            if (TParametresGrille::ServiceDemiPensionActif(dp, i) &&
                int64_t(TParametresGrille::DebutServiceDemiPension(dp, i)) < j.Place + j.Duree &&
                j.Place < int64_t(TParametresGrille::FinServiceDemiPension(dp, i)))
                services.Include(i);
    }
    c.FQuantiteContribuee.SetServicesOqp(services);
    if (services.Count() == 0) c.FDomaineContribue = CDomaineVide;
    return c;
}
