#pragma once
// The courses: one article per lesson of a given duration, at one place of the weekly grid, in
// given weeks, for a subject; its resources are attached by the course-resource links.
//
// Families have two levels: a simple course stands alone; a father course carries the common
// description of its child courses (its sessions), and a child's Place is its offset within its
// father. A course that is not a child holds its own number in NumeroCoursPere, so that the
// indexes ending in that field keep a father next to its children.
//
// The table keeps a counter of course identifiers outside the transactions: every course it
// takes in or rewrites raises it to that course's IdentifiantCours (the stored courses as they
// are read, too), and NouvelIdentifiantCours gives the next one. A rolled-back creation does not
// give its identifier back.

#include "data/valuetypes/BitSet.h"
#include "data/valuetypes/EnumerationsCours.h"
#include "data/valuetypes/PlaceEtDuree.h"
#include "foundation/collections/EnsembleDe.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiAlternance;
class TXiCalendrier;
class TXiLibelleCours;
class TXiMatiere;
class TXiModalite;
class TXiPonderation;
class TXiSite;

enum TypeParenteCours : uint8_t { CoursSimple, CoursPere, CoursFils };
TLX_ENUM(TypeParenteCours, CoursSimple, CoursPere, CoursFils)
using TypeEnsembleParenteCours = TSet<TypeParenteCours>;

enum TypeRaisonEchec : uint8_t {
    Indetermine,
    DomaineCloture,
    PasDePlace,
    PlageTropPetite,
    TropCoursMM,
    TropDureeCoursMM,
    PlageAvecInterclasse,
    PasDePlaceAvecPlagesLibres,
    PlageAvecDP,
    AucuneSolution,
    QuinzaineCoursFilsIncompatibleDomaine,
    PasEnEchec
};
TLX_ENUM(TypeRaisonEchec, Indetermine, DomaineCloture, PasDePlace, PlageTropPetite, TropCoursMM, TropDureeCoursMM,
         PlageAvecInterclasse, PasDePlaceAvecPlagesLibres, PlageAvecDP, AucuneSolution,
         QuinzaineCoursFilsIncompatibleDomaine, PasEnEchec)

enum TypeStatusExportationVarenta : uint8_t {
    SVA_ExporterNotation,
    SVA_ExporterTlx,
    SVA_NonExporte,
    SVA_ExporterSeulementNotation
};
TLX_ENUM(TypeStatusExportationVarenta, SVA_ExporterNotation, SVA_ExporterTlx, SVA_NonExporte,
         SVA_ExporterSeulementNotation)

enum TypeStatutExportationSTSWEB : uint8_t { SESTS_ManuelAutoriserExportAPriori, SESTS_ManuelNonExporter };
TLX_ENUM(TypeStatutExportationSTSWEB, SESTS_ManuelAutoriserExportAPriori, SESTS_ManuelNonExporter)

// The weeks of a fortnight a course chose.
enum TypeSemaineFrequence : uint8_t { S1, S2 };
TLX_ENUM(TypeSemaineFrequence, S1, S2)
using TypeChoixSemaine = TSet<TypeSemaineFrequence>;

enum TypeHomogeneite : uint8_t { hHomogeneOccupation, hHomogeneMatiere, hHomogeneSite, hHomogene };
TLX_ENUM(TypeHomogeneite, hHomogeneOccupation, hHomogeneMatiere, hHomogeneSite, hHomogene)
using TypeHomogeneiteCours = TSet<TypeHomogeneite>;

// What is printed as one block.
enum TypeImpMonoBloc : uint8_t { TISC_Regroupement, TISC_Groupes, TISC_Parties };
TLX_ENUM(TypeImpMonoBloc, TISC_Regroupement, TISC_Groupes, TISC_Parties)
using TypeImpsMonoBloc = TSet<TypeImpMonoBloc>;

// Which sessions are printed for the teachers.
enum TypeImpSeancesProfs : uint8_t { TISP_Aucun, TISP_Classes, TISP_Parties, TISP_Groupes };
TLX_ENUM(TypeImpSeancesProfs, TISP_Aucun, TISP_Classes, TISP_Parties, TISP_Groupes)

// Information numbers 0 to 15; member 0 marks a father course.
using TypeEnumereInfosCours = uint8_t;
using TypeInfosCours = TSet<TypeEnumereInfosCours, 0, 15>;

// The numbers of the fields that differ between two records (ChampsModifies); callers test
// the result against masks of these numbers.
using TypeEnsembleChampsCours = TSet<uint8_t, 0, 39>;
enum TypeChampCours : uint8_t {
    CC_Ident = 0,
    CC_StatutCours = 1,
    CC_ChoixSemaine = 2,
    CC_DomaineCours = 3,
    CC_DomainePotentiel = 4,
    CC_Place = 5,
    CC_Duree = 6,
    CC_NumeroLibelle = 7,
    CC_Etat = 8,
    CC_Periode = 9,
    CC_RaisonEchec = 10,
    CC_ModeRepartition = 11,
    CC_ModeRepartitionReel = 12,
    CC_Parente = 13,
    CC_IdentifiantCours = 14,
    CC_ModaliteDElection = 15,
    CC_AvecInterClasse = 16,
    CC_InfosCours = 17,
    CC_DerniereModif = 18,
    CC_Fractionnable = 19,
    CC_NumeroMatiere = 20,
    CC_NumeroSite = 22,
    CC_NumeroPonderation = 23,
    CC_NumeroAlternance = 24,
    CC_NumeroModalite = 25,
    CC_NumeroCalendrier = 26,
    CC_CoursFilsVolatiles = 27,
    CC_StatusExportationVarenta = 28,
    CC_CoEnseignement = 29,
    CC_PersonnaliseForce = 30,
    CC_ImpressionMonoBloc = 31,
    CC_ImpressionSeancesProfs = 32,
    CC_VerrouJaune = 33
};

struct TypeCours {
    uint32_t Ident;
    TypeStatutCours StatutCours;
    // Counted from 0 day after day; PlacesParSemaine when not placed; a child's offset in its father.
    uint32_t Place;
    uint32_t Duree; // in places
    TypeGenrePeriode Periode;
    TypeDomaine DomaineCours;
    TypeDomaine DomainePotentiel;
    TypeParenteCours Parente;
    uint32_t NumeroCoursPere; // the course's own number unless it is a child
    bool DansDomaine;
    TypeChoixSemaine ChoixSemaine;
    int32_t ValeurTri1;
    int32_t ValeurTri2;
    uint32_t AnciennePlace;
    uint32_t NumeroLibelle; // 0 for none
    bool EstExtrait;
    TypeEtatCours Etat;
    TypeSmallSet Familles;
    TypeRaisonEchec RaisonEchec;
    uint32_t NumeroServiceEVS; // not referenced
    TypeModeRepartition ModeRepartition;
    TypeModeRepartition ModeRepartitionReel;
    TypeHomogeneiteCours Homogeneite;
    uint32_t IdentifiantCours;
    TypeModaliteDElection ModaliteDElection;
    bool AvecInterClasse;
    TypeInfosCours InfosCours;
    TDateTime DerniereModif;
    bool Fractionnable;
    uint32_t NumeroMatiere;
    uint32_t NumeroSite; // 0 for none
    uint32_t NumeroPonderation;
    uint32_t NumeroAlternance;
    uint32_t NumeroModalite;
    uint32_t NumeroCalendrier; // 0 for none
    bool AlternanceAutomatique;
    bool CoursFilsVolatiles;
    TypeStatusExportationVarenta StatusExportationVarenta;
    TypeStatutExportationSTSWEB StatutExportationSTSWEB;
    bool CoEnseignement;
    bool PersonnaliseForce;
    TypeImpsMonoBloc ImpressionMonoBloc;
    TypeImpSeancesProfs ImpressionSeancesProfs;
    bool VerrouJaune;
    uint32_t IdentTlx; // 0 when not set
    TypeDomaine DomaineAppel;
    TypeDomaine DomaineAppelSaisieProf;

    // Every enumerated field holds a value of its enumeration.
    bool EstValide() const;
    // A normal-teaching simple course taught in co-teaching.
    bool EstUnCoursDeCoEnseignement() const {
        return StatutCours == EnseignementNormal && Parente == CoursSimple && CoEnseignement;
    }
    // A normal-teaching simple course not in co-teaching: its resources may be partial.
    bool AdmetRessourcesPartielles() const {
        return StatutCours == EnseignementNormal && Parente == CoursSimple && !CoEnseignement;
    }
    String StrDomaineCours() const { return DomaineCours.ToString(); }
    String StrDomainePotentielCours() const { return DomainePotentiel.ToString(); }
};
TLX_RECORD(TypeCours, Ident, StatutCours, Place, Duree, Periode, DomaineCours, DomainePotentiel, Parente,
           NumeroCoursPere, DansDomaine, ChoixSemaine, ValeurTri1, ValeurTri2, AnciennePlace, NumeroLibelle,
           EstExtrait, Etat, Familles, RaisonEchec, NumeroServiceEVS, ModeRepartition, ModeRepartitionReel,
           Homogeneite, IdentifiantCours, ModaliteDElection, AvecInterClasse, InfosCours, DerniereModif,
           Fractionnable, NumeroMatiere, NumeroSite, NumeroPonderation, NumeroAlternance, NumeroModalite,
           NumeroCalendrier, AlternanceAutomatique, CoursFilsVolatiles, StatusExportationVarenta,
           StatutExportationSTSWEB, CoEnseignement, PersonnaliseForce, ImpressionMonoBloc, ImpressionSeancesProfs,
           VerrouJaune, IdentTlx, DomaineAppel, DomaineAppelSaisieProf)

class TXiCours_Base : public TXiClientServeur<TypeCours> {
    TLX_CLASS(TXiCours_Base, TXiClientServeur<TypeCours>)
public:
    TXiCours_Base(TXiAlternance* AAlternances, TXiCalendrier* ACalendriers, TXiLibelleCours* ALibelles,
                  TXiMatiere* AMatieres, TXiModalite* AModalites, TXiPonderation* APonderations, TXiSite* ASites);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeCours>* IndexMatierePlace;
    TIndexComparaison<TypeCours>* IndexPlaceMatiere;
    TIndexComparaison<TypeCours>* IndexIdentTlx;
    TIndexComparaison<TypeCours>* IndexMatierePlaceDecroissante;
    TIndexComparaison<TypeCours>* IndexStatutPlace;
    TIndexComparaison<TypeCours>* IndexStatutEtat;
    TIndexComparaison<TypeCours>* IndexStatutTri;
    TIndexComparaison<TypeCours>* IndexServiceEVS;
    TIndexComparaison<TypeCours>* IndexStatutParente;   // StatutCours, Parente, NumeroCoursPere
    TIndexComparaison<TypeCours>* IndexStatutEchec;
    TIndexComparaison<TypeCours>* IndexStatutTriPere;
    TIndexComparaison<TypeCours>* IndexIdentifiant;     // IdentifiantCours, NumeroCalendrier
    TIndexComparaison<TypeCours>* IndexAlternance;
    TIndexComparaison<TypeCours>* IndexCalendrier;
    TIndexComparaison<TypeCours>* IndexCoursPere;
    TIndexComparaison<TypeCours>* IndexLibelle;
    TIndexComparaison<TypeCours>* IndexModalite;
    TIndexComparaison<TypeCours>* IndexPonderation;
    TIndexComparaison<TypeCours>* IndexSite;

    std::vector<uint32_t> NumerosCoursDeLAlternance(uint32_t N) {
        return NumerosParChamp(IndexAlternance, &TypeCours::NumeroAlternance, N);
    }
    std::vector<uint32_t> NumerosCoursDuCalendrier(uint32_t N) {
        return NumerosParChamp(IndexCalendrier, &TypeCours::NumeroCalendrier, N);
    }
    std::vector<uint32_t> NumerosCoursDuLibelle(uint32_t N) {
        return NumerosParChamp(IndexLibelle, &TypeCours::NumeroLibelle, N);
    }
    // Later places first.
    std::vector<uint32_t> NumerosCoursDeLaMatiere(uint32_t N) {
        return NumerosParChamp(IndexMatierePlaceDecroissante, &TypeCours::NumeroMatiere, N);
    }
    std::vector<uint32_t> NumerosCoursDeLaModalite(uint32_t N) {
        return NumerosParChamp(IndexModalite, &TypeCours::NumeroModalite, N);
    }
    std::vector<uint32_t> NumerosCoursDeLaPonderation(uint32_t N) {
        return NumerosParChamp(IndexPonderation, &TypeCours::NumeroPonderation, N);
    }
    std::vector<uint32_t> NumerosCoursDuSite(uint32_t N) { return NumerosParChamp(IndexSite, &TypeCours::NumeroSite, N); }
    // The normal-teaching children of the father.
    std::vector<uint32_t> NumerosCoursFils(uint32_t APere);
    // The children, or the course alone when it has none.
    std::vector<uint32_t> NumerosCoursFilsOuCours(uint32_t ACours);
    // A child's father's other normal-teaching children; empty for any other course.
    TypeEnsembleCardinal NumerosCoursFreres(uint32_t ACours);
    // Courses with DansDomaine, then extracted ones, first.
    std::vector<uint32_t> NumerosCoursEnseignementNormal();
    std::vector<uint32_t> NumerosCoursDuStatut(TypeStatutCours AStatut);
    // Status after status, ascending.
    std::vector<uint32_t> NumerosCoursDesStatuts(TypeEnsembleStatut AStatuts);
    std::vector<uint32_t> NumerosCoursParIdentifiantEtCalendrier(uint32_t AIdentifiant, uint32_t ACalendrier);
    // The courses of the status that are not children.
    int32_t NombreCoursHorsFils(TypeStatutCours AStatut);

    // Neutral values for a missing course.
    TypeStatutCours GetStatutCours(uint32_t N) const { return GetArticle(N, 2)->Contenu().StatutCours; }
    uint32_t GetDuree(uint32_t N) const { return GetArticle(N, 2)->Contenu().Duree; }
    TypeDomaine GetDomaineCours(uint32_t N) const { return GetArticle(N, 2)->Contenu().DomaineCours; }
    uint32_t GetNumeroCalendrier(uint32_t N) const { return GetArticle(N, 2)->Contenu().NumeroCalendrier; }
    // 0 for a missing course.
    uint32_t GetNumeroCoursPere(uint32_t N) const { return GetArticle(N, 2)->Contenu().NumeroCoursPere; }
    // Raises EExceptionArticleInexistant when the father does not exist.
    void LireCoursPere(uint32_t N, TypeCours& APere) const;
    bool EstCoursPere(uint32_t N) const { return GetArticle(N, 2)->Contenu().Parente == CoursPere; }
    bool EstCoursFils(uint32_t N) const { return GetArticle(N, 2)->Contenu().Parente == CoursFils; }
    bool EstCoEnseignementSimple(uint32_t N) const;
    static bool EstCoursImpose(const TypeCours& ACours) { return ACours.Etat == Impose; }
    // A child's place counted from its father's when the father is placed, else the father's
    // place; any other course's own place. Raises when a child's father does not exist.
    uint32_t PlaceEffective(const TypeCours& ACours) const;
    // Raises for a missing course.
    uint32_t PlaceEffectiveDuCours(uint32_t N) const { return PlaceEffective(GetArticleExistant(N)->Contenu()); }
    // The empty value for a missing course.
    void GetPlaceEtDuree(uint32_t N, TypePlaceEtDuree& APlaceEtDuree) const;
    // A child's is its topmost father's; EnEchec for a missing course.
    TypeEtatCours EtatEffectif(uint32_t N) const;
    // A placed normal-teaching course, not a father, whose weeks hold every week 1 to 52 of
    // the domain.
    bool EstAnnulableSurDomaine(uint32_t N, const TypeDomaine& ADomaine) const;
    // The siblings of a child course that share places and week kind with it, in the order of
    // NumerosCoursFils.
    std::vector<uint32_t> NumerosCoursFilsChevauchants(uint32_t N);
    // Whether the course's (IdentifiantCours, NumeroCalendrier) is the first of index 12 it
    // positions on. Raises for a missing course.
    bool IdentifiantEtCalendrierIndexes(uint32_t N);
    // The numbers of the fields that differ (weeks over 1 to 52).
    static TypeEnsembleChampsCours ChampsModifies(const TypeCours& AAncien, const TypeCours& ANouveau);

protected:
    TXiAlternance* FAlternances;
    TXiCalendrier* FCalendriers;
    TXiLibelleCours* FLibelles;
    TXiMatiere* FMatieres;
    TXiModalite* FModalites;
    TXiPonderation* FPonderations;
    TXiSite* FSites;
};

class TXiCours : public TXiCours_Base {
    TLX_CLASS(TXiCours, TXiCours_Base)
public:
    using TXiCours_Base::TXiCours_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiCours(FAlternances, FCalendriers, FLibelles, FMatieres, FModalites, FPonderations, FSites);
    }
    // A normal-teaching simple course, EnEchec, on the empty subject, the standard weighting,
    // the empty alternation and the "CG" modality.
    void RemplirArticleDefaut(TypeCours& ARecord) override;
    // Both raise the identifier counter to the course's identifier.
    uint32_t Inserer(const void* ARecord) override;
    // Its rows one at a time, through Inserer.
    uint32_t InsererLotDeplace(void* const*, uint32_t, uint32_t&) override { return 0; }
    bool Remplacer(uint32_t ANumero, const void* ARecord) override;

    uint32_t IdentifiantCoursMax() const { return FIdentifiantCoursMax; }
    uint32_t NouvelIdentifiantCours() { return ++FIdentifiantCoursMax; }
    void NoterIdentifiantCours(uint32_t AIdentifiant) {
        if (AIdentifiant > FIdentifiantCoursMax) FIdentifiantCoursMax = AIdentifiant;
    }

private:
    uint32_t FIdentifiantCoursMax = 0;
};
