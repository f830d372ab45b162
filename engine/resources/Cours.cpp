#include "engine/resources/Cours.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "declarations/courses/ServicesPlacementCours.h"
#include "engine/foundations/BaseMoteur.h"
#include "engine/meetings/ParcoursBaseXi.h"
#include "engine/meetings/SauvegardeCourant.h"
#include "engine/occupation/WinRelationCoursRessource.h"
#include "engine/placement/ServicesPlacement.h"
#include "foundation/rtl/Exceptions.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/cours/RequetesCours.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationCours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"

#include <algorithm>

namespace {

TBaseXiBrv* BaseDesCours() {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) throw Exception(u"Aucune base courante");
    return base;
}

TXiCours* TableDesCours() { return BaseDesCours()->XiCours(); }

uint32_t NumeroDuCoursCourant() { return TableDesCours()->GestionCourant()->NumeroArticleCourant(); }

bool EtatPlace(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == Pose; }

// The father's normal-teaching children in index order, each record given to AProc until it
// answers True.
template <class F>
bool PourChaqueFilsNormal(TXiCours* ATable, uint32_t APere, F AProc) {
    TypeCours cle{};
    cle.StatutCours = EnseignementNormal;
    cle.Parente = CoursFils;
    cle.NumeroCoursPere = APere;
    TParcoursIndex<TypeCours> p = ATable->IndexStatutParente->ParcoursDepuisCle(cle, 3);
    while (p.Suivant() && p.Article().StatutCours == EnseignementNormal && p.Article().Parente == CoursFils &&
           p.Article().NumeroCoursPere == APere)
        if (AProc(p.Numero(), p.Article())) return true;
    return false;
}

// The course's links in index order (course, kind, resource), each given to AProc until it
// answers True.
template <class F>
bool PourChaqueLienDuCours(TBaseXiBrv* ABase, uint32_t ACours, F AProc) {
    TypeRelationCoursRessource cle{};
    cle.NumeroCours = ACours;
    TParcoursIndex<TypeRelationCoursRessource> p =
        ABase->XiRelationCoursRessource()->ParcoursLiensDuCours(cle, 1);
    while (p.Suivant() && p.Article().NumeroCours == ACours)
        if (AProc(p.Numero(), p.Article())) return true;
    return false;
}

bool GenreDePublic(TypeGenreRessource AGenre) {
    return AGenre == Groupe || AGenre == Classe || AGenre == PartieDivision;
}

// A group, class or part (a room with ASalles) of the current father that one of its children
// does not carry.
bool RessourceManquantAUnFils(TBaseXiBrv* ABase, bool ASalles) {
    const uint32_t pere = NumeroDuCoursCourant();
    TXiRelationCoursRessource* liens = ABase->XiRelationCoursRessource();
    return PourChaqueLienDuCours(ABase, pere, [&](uint32_t, const TypeRelationCoursRessource& L) {
        if (!GenreDePublic(L.GenreRessource) && !(ASalles && L.GenreRessource == Salle)) return false;
        return PourChaqueFilsNormal(ABase->XiCours(), pere, [&](uint32_t AFils, const TypeCours&) {
            return liens->ChercherRelation(AFils, L.GenreRessource, L.NumeroRessource) == 0;
        });
    });
}

// Links of the current course: no two teacher links share a week.
bool ProfsJamaisEnsemble(TBaseXiBrv* ABase) {
    return TRelationCoursRessource::ProfsEnAlternance(ABase, CDomainePlein);
}

// Takes the cancellation-update hold and the compaction hold; gives them back on every way out.
class TVerrousFractionnementCours {
public:
    explicit TVerrousFractionnementCours(TBaseXiBrv* ABase) : FBase(ABase) {
        ServicesPlacement().VerrouillerMajAnnulationsPourFairePlace(FBase);
        FAnnulations = true;
        ServicesPlacement().VerrouillerCompactage(FBase);
        FCompactage = true;
    }
    ~TVerrousFractionnementCours() {
        try {
            if (FAnnulations) ServicesPlacement().DeverrouillerMajAnnulationsPourFairePlace(FBase);
        } catch (...) {
        }
        try {
            if (FCompactage) ServicesPlacement().DeverrouillerCompactageSansCours(FBase);
        } catch (...) {
        }
    }
    TVerrousFractionnementCours(const TVerrousFractionnementCours&) = delete;
    TVerrousFractionnementCours& operator=(const TVerrousFractionnementCours&) = delete;

private:
    TBaseXiBrv* FBase;
    bool FAnnulations = false, FCompactage = false;
};

class TVerrouCompactageFils {
public:
    explicit TVerrouCompactageFils(TBaseXiBrv* ABase) : FBase(ABase) { ServicesPlacement().VerrouillerCompactage(FBase); }
    ~TVerrouCompactageFils() {
        try {
            ServicesPlacement().DeverrouillerCompactageSansCours(FBase);
        } catch (...) {
        }
    }
    TVerrouCompactageFils(const TVerrouCompactageFils&) = delete;
    TVerrouCompactageFils& operator=(const TVerrouCompactageFils&) = delete;

private:
    TBaseXiBrv* FBase;
};

// The weeks where one of the course's resources of the kinds asked starts or stops following
// it: the first week of each run of its potential weeks the resource misses (not the course's
// first week), and the first week after the run where the resource comes back. Only the
// school year's weeks count: a run is read over them, so that a run starting in a week without
// school still cuts at its first school week.
TypeDomaine SemainesDeCoupureDuCours(TBaseXiBrv* ABase, uint32_t ACours, const TypeCours& C, bool ASalles) {
    const TypeDomaine potentiel = C.DomainePotentiel * CMasqueDomaine;
    const TypeDomaine scolaires = potentiel * ABase->ParametresAnnee()->DomaineAnnee();
    const uint32_t premiere = potentiel.PremiereSemaine();
    TypeDomaine coupures;
    auto ressource = [&](TBaseXiBrv*, void* AParametre) {
        const TypeRessourceParcourue& r = *static_cast<TypeRessourceParcourue*>(AParametre);
        if (!GenreDePublic(r.Genre) && r.Genre != Professeur && !(ASalles && r.Genre == Salle)) return false;
        const TypeDomaine semaines = r.Domaine * CMasqueDomaine;
        if (semaines.EstVide() || semaines == potentiel) return false;
        bool dansTrou = false;
        for (uint32_t s = scolaires.PremiereSemaine(); s != 0 && s <= 52; ++s) {
            if (!scolaires.Contient(s)) continue;
            const bool absente = !semaines.Contient(s);
            if (absente != dansTrou && (!absente || s > premiere)) coupures.AjouterSemaine(s);
            dansTrou = absente;
        }
        return false;
    };
    ParcourirRessourcesDuCours(ABase, ACours, ressource, nullptr, {}, CDomainePlein);
    return coupures;
}

// The split's weeks: from the cut to week 52, widened to whole periods of the course's
// calendar when it has one.
TypeDomaine SemainesDuFractionnement(TBaseXiBrv* ABase, uint32_t ASemaine, uint32_t ACalendrier) {
    TypeDomaine d;
    d.AjouterIntervalle(ASemaine, 52);
    if (ACalendrier == 0) return d;
    return ABase->RequetesDomaines()->DomainePeriodesCalendrier(d, ACalendrier) * CMasqueDomaine;
}

// Cuts the course at each cut week, latest first; False when a week has no piece or the split
// is refused.
bool FractionnerEnMorceaux(TBaseXiBrv* ABase, uint32_t ACours, const TypeDomaine& ACoupures,
                      std::vector<uint32_t>& AMorceaux) {
    TXiCours* table = ABase->XiCours();
    AMorceaux.assign(1, ACours);
    for (uint32_t s = 52; s >= 1; --s) {
        if (!ACoupures.Contient(s)) continue;
        uint32_t morceau = 0;
        for (uint32_t m : AMorceaux) {
            TArticle<TypeCours>* a;
            if (table->TryGetArticle(m, a) && a->Contenu().DomainePotentiel.Contient(s)) {
                morceau = m;
                break;
            }
        }
        if (morceau == 0) return false;
        uint32_t cree = 0;
        const TypeRefus refus = ServicesPlacement().Fractionner(
            ABase, morceau, SemainesDuFractionnement(ABase, s, table->GetNumeroCalendrier(morceau)), cree);
        if (!refus.Empty()) return false;
        if (cree != 0) AMorceaux.push_back(cree);
    }
    return true;
}

// Per place of a father's span, whether a child of the teacher already holds it, for A and B
// weeks; kept between fathers.
struct TOccupationFilsProf {
    std::vector<uint8_t> A, B;

    void Initialiser(uint32_t ADuree) {
        A.assign(ADuree, 0);
        B.assign(ADuree, 0);
    }
    bool Libre(uint32_t APlace, TypeGenrePeriode APeriode) const {
        if (APlace >= A.size()) return false;
        if (APeriode == SemaineB) return !B[APlace];
        if (APeriode == SemaineAB) return !A[APlace] && !B[APlace];
        return !A[APlace];
    }
    void Prendre(uint32_t APlace, TypeGenrePeriode APeriode) {
        if (APeriode != SemaineB) A[APlace] = 1;
        if (APeriode == SemaineB || APeriode == SemaineAB) B[APlace] = 1;
    }
};

} // namespace

TypeGenrePeriode TCours::GetPeriode(const TypeCours& ACours) {
    if (ACours.Parente != CoursFils || EtatPlace(ACours.Etat) || ACours.Periode == SemaineAB) return ACours.Periode;
    TArticle<TypeCours>* pere;
    if (!TableDesCours()->TryGetArticle(ACours.NumeroCoursPere, pere)) return ACours.Periode;
    return pere->Contenu().Periode == SemaineAB ? ACours.Periode : SemaineQ;
}

TypeGenrePeriode TCours::GetPeriode(uint32_t ANumero) {
    return GetPeriode(TableDesCours()->GetArticleExistant(ANumero)->Contenu());
}

bool TCours::ExisteAuMoinsUnFils(uint32_t ANumeroPere) {
    TypeRelationCours cle{};
    cle.NumeroCoursPere = ANumeroPere;
    return BaseDesCours()->XiRelationCours()->IndexPereFils->NombreCorrespondants(cle, 1) > 0;
}

uint32_t TCours::DureeMinimale(uint32_t ANumeroPere) {
    uint32_t duree = 1;
    PourChaqueFilsNormal(TableDesCours(), ANumeroPere, [&](uint32_t, const TypeCours& F) {
        duree = std::max(duree, F.Place + F.Duree);
        return false;
    });
    return duree;
}

bool TCours::TryGetByIdent(uint32_t AIdent, uint32_t& ANumero, TypeCours& ACours) {
    TXiCours* table = TableDesCours();
    ANumero = AIdent == 0 ? 0 : table->NumeroDeIdent(AIdent);
    if (ANumero != 0 && table->TryLireArticle(ANumero, ACours)) return true;
    ANumero = 0;
    ACours = TypeCours{};
    return false;
}

uint32_t TCours::NumeroCoursRemplace(uint32_t ANumeroCoursSubstitution) {
    return BaseDesCours()->XiRelationCoursSubstitut()->CoursNormalDuSubstitut(ANumeroCoursSubstitution);
}

TypeRaisonEchec TCours::NouvelleRaisonEchec(uint32_t ANumeroCours) {
    TArticle<TypeCours>* a;
    if (!TableDesCours()->TryGetArticle(ANumeroCours, a) || a->Contenu().Etat != EnEchec) return PasEnEchec;
    return a->Contenu().RaisonEchec;
}

TypeImpsMonoBloc TCours::ImpressionMonoBlocCoursNumero(uint32_t ANumero) {
    return TableDesCours()->GetArticleExistant(ANumero)->Contenu().ImpressionMonoBloc;
}

TypeImpSeancesProfs TCours::ImpressionSeancesProfsCoursNumero(uint32_t ANumero) {
    return TableDesCours()->GetArticleExistant(ANumero)->Contenu().ImpressionSeancesProfs;
}

TypeImpSeancesProfs TCours::ImpressionSeancesProfsCoursCourant() {
    return TableDesCours()->Courant().Contenu.ImpressionSeancesProfs;
}

String TCours::StrMatiere(uint32_t ANumero) {
    TBaseXiBrv* base = BaseDesCours();
    TArticle<TypeCours>* a;
    if (!base->XiCours()->TryGetArticle(ANumero, a)) return {};
    return base->XiMatiere()->GetLibelle(a->Contenu().NumeroMatiere);
}

bool TCours::EstClotureSurDomaine(uint32_t ANumero, const TypeDomaine& ADomaine) {
    TBaseXiBrv* base = BaseDesCours();
    if (!base->XiCours()->Existe(ANumero)) return true;
    return base->RequetesCours()->DomaineEffectifDuCours(ANumero, ADomaine, true, false).EstVide();
}

TypeDomaine TCours::DomaineEffectifCours(uint32_t ANumero, const TypeDomaine& ADomaineMoteur) {
    TBaseXiBrv* base = BaseDesCours();
    base->XiCours()->GetArticleExistant(ANumero);
    return base->RequetesCours()->DomaineEffectifDuCours(ANumero, ADomaineMoteur, true, false);
}

void TCours::DeployerFils(uint32_t ANumeroPere, bool ADeployer) {
    TXiCours* table = TableDesCours();
    // The walk's index does not hold EstExtrait: the writes leave it in place.
    PourChaqueFilsNormal(table, ANumeroPere, [&](uint32_t AFils, const TypeCours& F) {
        if (F.EstExtrait == ADeployer) return false;
        TypeCours c = F;
        c.EstExtrait = ADeployer;
        table->ModifierArticleSansControle(AFils, c);
        return false;
    });
}

void TCours::DeployerFils(bool ADeployer) {
    TXiCours* table = TableDesCours();
    TypeCours cle{};
    cle.StatutCours = EnseignementNormal;
    cle.Parente = CoursPere;
    TParcoursIndex<TypeCours> p = table->IndexStatutParente->ParcoursDepuisCle(cle, 2);
    while (p.Suivant() && p.Article().StatutCours == EnseignementNormal && p.Article().Parente == CoursPere)
        DeployerFils(p.Article().NumeroCoursPere, p.Article().EstExtrait && ADeployer);
}

void TCours::DeployerFilsDesExceptions(const TypeEnsembleCardinal& AIdentsExceptionsDeploiement, bool ADeployer) {
    for (uint32_t ident : AIdentsExceptionsDeploiement) {
        uint32_t numero;
        TypeCours c;
        if (TryGetByIdent(ident, numero, c)) DeployerFils(numero, c.EstExtrait && ADeployer);
    }
}

bool TCours::FilsTousIdentiquesAuPere(uint32_t ANumero) {
    TXiCours* table = TableDesCours();
    const TypeCours pere = table->GetArticleExistant(ANumero)->Contenu();
    if (pere.Parente != CoursPere) return false;
    return !PourChaqueFilsNormal(table, ANumero, [&](uint32_t, const TypeCours& F) {
        return F.Duree != pere.Duree || GetPeriode(F) != pere.Periode;
    });
}

bool TCours::EstSubstitutMultiProfsCourant() {
    TBaseXiBrv* base = BaseDesCours();
    return base->XiCours()->Courant().Contenu.StatutCours == EnseignementRemplacement &&
           TRelationCoursRessource::MaxProfesseursParPeriode(base) > 1;
}

bool TCours::EstSubstitutMultiProfs(uint32_t ANumero) {
    TXiCours* table = TableDesCours();
    table->GetArticleExistant(ANumero);
    TSauvegardeCourant s(table);
    table->Courant().Acceder(ANumero);
    return EstSubstitutMultiProfsCourant();
}

bool TCours::GroupeUniqueContientClassesEtParties(const TypeDomaine& ADomaine) {
    TBaseXiBrv* base = BaseDesCours();
    const uint32_t cours = NumeroDuCoursCourant();
    uint32_t groupe = 0;
    int32_t groupes = 0;
    PourChaqueLienDuCours(base, cours, [&](uint32_t, const TypeRelationCoursRessource& L) {
        if (L.GenreRessource != Groupe || L.DomaineRelation.EstDisjoint(ADomaine)) return false;
        if (L.NumeroRessource != groupe) ++groupes;
        groupe = L.NumeroRessource;
        return groupes > 1;
    });
    if (groupes != 1) return false;
    TXiRelationGroupeComposante* composantes = base->XiRelationGroupeComposante();
    return !PourChaqueLienDuCours(base, cours, [&](uint32_t, const TypeRelationCoursRessource& L) {
        return (L.GenreRessource == Classe || L.GenreRessource == PartieDivision) &&
               !L.DomaineRelation.EstDisjoint(ADomaine) &&
               !composantes->ExisteRelation(groupe, L.GenreRessource, L.NumeroRessource);
    });
}

bool TCours::ExistePeriodeSansGroupeUnique() {
    TBaseXiBrv* base = BaseDesCours();
    auto periode = [&](TBaseXiBrv* B, void*) {
        return !GroupeUniqueContientClassesEtParties(B->XiPeriodeCalendrier()->Courant().Contenu.DomainePeriode);
    };
    return ParcourirPeriodesDuCours(base, periode, nullptr, true, nullptr, nullptr);
}

bool TCours::SupprimerCoursCourant() {
    try {
        TBaseXiBrv* base = BaseDesCours();
        const uint32_t cours = NumeroDuCoursCourant();
        TypeOptionsSuppressionCours options;
        options.Include(cAutoriserSuppressionVerrouilles);
        return ServicesPlacement().SupprimerCours(base, std::span<const uint32_t>(&cours, 1), options).empty();
    } catch (...) {
        return false;
    }
}

bool TCours::SupprimerCoursCourantSiNormal() {
    return TableDesCours()->Courant().Contenu.StatutCours == EnseignementNormal && SupprimerCoursCourant();
}

bool TCours::FractionnerCoursCourant(const TypeDomaine& ADomaine, TypeRefus& ARefus) {
    uint32_t cree = 0;
    ARefus = ServicesPlacement().Fractionner(BaseDesCours(), NumeroDuCoursCourant(), ADomaine, cree);
    return ARefus.Empty();
}

int32_t TCours::NombreCoursNormauxNonFils() { return TableDesCours()->NombreCoursHorsFils(EnseignementNormal); }

int32_t TCours::NombreCoursParStatut(TypeStatutCours AStatut) {
    TypeCours cle{};
    cle.StatutCours = AStatut;
    return TableDesCours()->IndexStatutParente->NombreCorrespondants(cle, 1);
}

int32_t TCours::NombreCoursSelonCriteres(TypeStatutCours AStatut, TypeEtatCours AEtat, bool ADansDomaine,
                                         bool AEstExtrait) {
    TXiCours* table = TableDesCours();
    TypeCours cle{};
    cle.StatutCours = AStatut;
    cle.DansDomaine = ADansDomaine;
    cle.EstExtrait = AEstExtrait;
    cle.Etat = AEtat;
    int32_t nombre = 0;
    for (TypeParenteCours parente : {CoursSimple, CoursPere}) {
        cle.Parente = parente;
        nombre += table->IndexStatutEchec->NombreCorrespondants(cle, 5);
    }
    return nombre;
}

uint16_t TCours::IndicateursCours() {
    TBaseXiBrv* base = BaseDesCours();
    const TypeCours c = base->XiCours()->Courant().Contenu;
    if (c.StatutCours != EnseignementNormal) return 0;
    uint16_t r = 0;
    const int32_t maxProfs = TRelationCoursRessource::MaxProfesseursParPeriode(base);
    const int32_t minProfs = TRelationCoursRessource::MinProfesseursParPeriode(base);
    const int32_t maxClasses = TRelationCoursRessource::MaxClassesEtPartiesParPeriode(base);
    const int32_t minClasses = TRelationCoursRessource::MinClassesEtPartiesParPeriode(base);
    const bool sansRepartition = c.ModeRepartition == TypeModeRepartition::Aucun;
    if (!c.CoEnseignement && sansRepartition && maxProfs > 1) r |= minProfs > 1 ? icPlusieursProfesseurs
                                                                             : icProfesseurSeulParfois;
    if (c.Parente == CoursPere && RessourceManquantAUnFils(base, false)) r |= icRessourceAbsenteDeFils;
    if (c.Etat == EnEchec || c.Etat == APoser)
        r |= c.StatusExportationVarenta == SVA_ExporterSeulementNotation ? icNonPlaceNotationSeule : icNonPlace;
    if (maxClasses == 0) r |= icSansClasse;
    else if (minClasses == 0) r |= icSansClasseParfois;
    if (maxProfs == 0) r |= icSansProfesseur;
    else if (minProfs == 0) r |= icSansProfesseurParfois;
    const uint32_t calendrier =
        base->ParametresAnnee()->DomaineAnnee() <= c.DomainePotentiel ? 0 : c.NumeroCalendrier;
    if (!base->RequetesCours()->CoursAlignesSurCalendrier(NumeroDuCoursCourant(), calendrier))
        r |= icNonAligneSurCalendrier;
    if (sansRepartition && (c.CoEnseignement || ProfsJamaisEnsemble(base)) &&
        (maxClasses > 1 || TRelationCoursRessource::MaxPartiesParPeriode(base) == 1) && ExistePeriodeSansGroupeUnique())
        r |= icSansGroupeUnique;
    if (c.Parente == CoursPere) r |= icCoursPere;
    if (c.CoEnseignement) r |= icCoEnseignement;
    return r;
}

uint16_t TCours::IndicateursCoursNumero(uint32_t ANumero) {
    TXiCours* table = TableDesCours();
    table->GetArticleExistant(ANumero);
    TSauvegardeCourant s(table);
    table->Courant().Acceder(ANumero);
    return IndicateursCours();
}

void TCours::FractionnerCoursSelonRessources(std::span<const uint32_t> ACours, bool ASalles,
                                             std::vector<uint32_t>& ANonFractionnes) {
    TBaseXiBrv* base = BaseDesCours();
    TXiCours* table = base->XiCours();
    TVerrousFractionnementCours verrous(base);
    std::vector<uint32_t> morceaux;
    for (uint32_t cours : ACours) {
        TArticle<TypeCours>* a;
        if (!table->TryGetArticle(cours, a)) continue;
        const TypeCours c = a->Contenu();
        const TypeDomaine coupures = SemainesDeCoupureDuCours(base, cours, c, ASalles);
        if (coupures.EstVide()) continue;
        if (!FractionnerEnMorceaux(base, cours, coupures, morceaux)) ANonFractionnes.push_back(cours);
    }
}

void TCours::CompacterCoursFils(std::span<const uint32_t> ACours) {
    TBaseXiBrv* base = BaseDesCours();
    TXiCours* table = base->XiCours();
    TVerrouCompactageFils verrou(base);
    TSauvegardeCourant s(table);
    for (uint32_t cours : ACours) {
        TArticle<TypeCours>* a;
        if (!table->TryGetArticle(cours, a) || a->Contenu().Parente != CoursPere) continue;
        table->Courant().Acceder(cours);
        CompacterFilsSurProfs();
    }
}

void TCours::CompacterFilsSurProfs() {
    TBaseXiBrv* base = BaseDesCours();
    TXiCours* table = base->XiCours();
    const uint32_t pere = NumeroDuCoursCourant();
    const TypeCours p = table->Courant().Contenu;
    // Kept between calls: the bulk operation allocates nothing per father once warm.
    static std::vector<uint32_t> professeurs, notes;
    static TOccupationFilsProf occupation;
    professeurs.clear();
    auto professeur = [&](TBaseXiBrv*, void* AParametre) {
        professeurs.push_back(static_cast<TypeRessourceParcourue*>(AParametre)->Numero);
        return false;
    };
    ParcourirRessourcesDuCoursParGenre(base, pere, Professeur, professeur, nullptr, {}, p.DomainePotentiel);
    for (uint32_t prof : professeurs) {
        occupation.Initialiser(p.Duree);
        notes.clear();
        auto fils = [&](TBaseXiBrv* B, void*) {
            TypeCours f = B->XiCours()->Courant().Contenu;
            const uint32_t numero = NumeroDuCoursCourant();
            const TypeGenrePeriode periode = GetPeriode(f);
            const uint32_t fin = f.Place + f.Duree;
            uint32_t debut = f.Place;
            while (debut < fin && !occupation.Libre(debut, periode)) ++debut;
            if (debut >= fin) {
                notes.push_back(numero);
                return false;
            }
            uint32_t bout = debut;
            while (bout < fin && occupation.Libre(bout, periode)) occupation.Prendre(bout++, periode);
            if (debut != f.Place || bout - debut != f.Duree) {
                f.Place = debut;
                f.Duree = bout - debut;
                ServicesPlacement().DoModifierCours(B, numero, f);
            }
            return false;
        };
        ParcourirCoursFilsAvecRessource(base, Professeur, prof, fils, nullptr, p.DomainePotentiel);
        TSauvegardeCourant s(table);
        for (uint32_t n : notes) {
            if (!table->Courant().Acceder(n)) continue;
            SupprimerCoursCourantSiNormal();
        }
    }
}

ComPtr<IServiceCoursBasNiveau> TCours::GetServiceCoursBasNiveau(TBaseXiBrv* ABase) {
    ComPtr<IServiceCoursBasNiveau> service;
    ::GetServiceCoursBasNiveau(ABase->ListeServices(), service);
    return service;
}

bool TCours::AjouterResponsableCourant(TBaseXiBrv* ABase, void* AEnsemble) {
    static_cast<TypeEnsembleCardinal*>(AEnsemble)->Add(ABase->XiResponsable()->GestionCourant()->NumeroArticleCourant());
    return false;
}
