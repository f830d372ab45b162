#pragma once
// The course-resource links: one article attaches one teacher, group, class, class part or
// room to one course over a set of weeks, with its own subject, weighting and alternation for
// that resource, a group name, and whether the resource is mandatory.
//
// A link's weeks are its own: the table never combines them with the course's. A lookup over a
// domain keeps a link whose DomaineRelation shares a week 1 to 52 with the domain (weeks 0 and
// 53 to 63 never count); the unions are limited to weeks 1 to 52 the same way.

#include "data/valuetypes/EnumerationsCours.h"
#include "data/valuetypes/GenreRessource.h"
#include "data/valuetypes/ListeNumerosEtDomaines.h"
#include "tables/pattern/TablePattern.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <span>
#include <vector>

class TXiAlternance;
class TXiClasse;
class TXiGroupe;
class TXiMatiere;
class TXiPartieDeClasse;
class TXiPonderation;
class TXiProfesseur;
class TXiSalle;

struct TypeRelationCoursRessource {
    uint32_t Ident;
    uint32_t NumeroCours;
    uint32_t NumeroRessource; // in the table of its kind
    TypeGenreRessource GenreRessource;
    String NomGroupe;
    TypeDomaine DomaineRelation;
    uint32_t NumeroAlternance;
    uint32_t NumeroPonderation; // 0: the course's
    uint32_t NumeroMatiere;     // the empty subject: the course's
    bool RessourceObligatoire;
};
TLX_RECORD(TypeRelationCoursRessource, Ident, NumeroCours, NumeroRessource, GenreRessource, NomGroupe,
           DomaineRelation, NumeroAlternance, NumeroPonderation, NumeroMatiere, RessourceObligatoire)

// The numbers of the fields that differ between two links (ChampsModifies).
using TypeEnsembleChampsRelationCours = TSet<uint8_t, 0, 15>;

// One link of a resource as the courses-of-a-resource lookups read it: its course, the link
// itself and its weeks, side by side in one array per resource.
struct TypeCoursEtSemainesRelation {
    uint32_t Cours;
    uint32_t Lien;
    uint64_t Semaines; // DomaineRelation's bits
};
class TCoursParRessourceRelations;

// Where a resource's links lie in the resource-course index (IndexRessourceCours), as the link
// table keeps it between its changes.
struct TypeRangsLiensRessource {
    uint64_t Generation = 0; // of the table's changes when counted
    int32_t Rang = 0;        // the first of the resource's links, or where it would be
    int32_t Nombre = 0;      // how many
};

class TXiRelationCoursRessource_Base : public TXiClientServeur<TypeRelationCoursRessource> {
    TLX_CLASS(TXiRelationCoursRessource_Base, TXiClientServeur<TypeRelationCoursRessource>)
public:
    TXiRelationCoursRessource_Base(TXiAlternance* AAlternances, TXiClasse* AClasses, TXiCours* ACours,
                                   TXiGroupe* AGroupes, TXiMatiere* AMatieres, TXiPartieDeClasse* AParties,
                                   TXiPonderation* APonderations, TXiProfesseur* AProfesseurs, TXiSalle* ASalles);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationCoursRessource>* IndexRessourceCours; // GenreRessource, NumeroRessource, NumeroCours
    TIndexComparaison<TypeRelationCoursRessource>* IndexCoursRessource; // NumeroCours, GenreRessource, NumeroRessource
    TIndexComparaison<TypeRelationCoursRessource>* IndexGenreMatiere;
    TIndexComparaison<TypeRelationCoursRessource>* IndexNomGroupe;
    TIndexComparaison<TypeRelationCoursRessource>* IndexAlternance;
    TIndexComparaison<TypeRelationCoursRessource>* IndexMatiere;
    TIndexComparaison<TypeRelationCoursRessource>* IndexPonderation;

    // The link shares a week 1 to 52 with the domain.
    static bool RencontreDomaine(const TypeRelationCoursRessource& ARelation, const TypeDomaine& ADomaine) {
        return !ARelation.DomaineRelation.EstDisjoint(ADomaine);
    }

    // The walk of IndexCoursRessource that ParcoursDepuisCle(ACle, N) gives (N from 1 to 3:
    // course, genre, resource), started from where the course's links lie, kept per course
    // until the table next changes: the course's few links are compared in place instead of
    // a search of the index at each walk.
    TParcoursIndex<TypeRelationCoursRessource> ParcoursLiensDuCours(const TypeRelationCoursRessource& ACle,
                                                                    int32_t N);

    // The links of a course.
    std::vector<uint32_t> NumerosRelationsDuCours(uint32_t ACours);
    std::vector<uint32_t> NumerosRelationsDuCoursParGenre(uint32_t ACours, TypeGenreRessource AGenre);
    std::vector<uint32_t> NumerosRelationsDuCoursEtDeLaRessource(uint32_t ACours, TypeGenreRessource AGenre,
                                                                 uint32_t ARessource);
    // 0 when none.
    uint32_t ChercherRelation(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource);
    std::vector<uint32_t> NumerosRelationsDuCoursSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine);
    std::vector<uint32_t> NumerosRelationsDuCoursParGenreSurDomaine(uint32_t ACours, TypeGenreRessource AGenre,
                                                                    const TypeDomaine& ADomaine);
    std::vector<uint32_t> NumerosRelationsDuCoursEtDeLaRessourceSurDomaine(uint32_t ACours, TypeGenreRessource AGenre,
                                                                           uint32_t ARessource,
                                                                           const TypeDomaine& ADomaine);
    // The links meeting the domain, each in the list of its kind.
    TypeListesParGenreRessource RelationsDuCoursParGenre(uint32_t ACours, const TypeDomaine& ADomaine);
    // Their resources, repetitions kept; then as sets.
    TypeListesParGenreRessource RessourcesDuCoursParGenreEnListe(uint32_t ACours, const TypeDomaine& ADomaine);
    TypeTableauDeRessources RessourcesDuCoursParGenre(uint32_t ACours, const TypeDomaine& ADomaine);
    TypeEnsembleCardinal NumerosRessourcesDuCoursParGenreSurDomaine(uint32_t ACours, TypeGenreRessource AGenre,
                                                                    const TypeDomaine& ADomaine);
    uint32_t NombreRessourcesDuCoursParGenreSurDomaine(uint32_t ACours, TypeGenreRessource AGenre,
                                                       const TypeDomaine& ADomaine) {
        return uint32_t(NumerosRessourcesDuCoursParGenreSurDomaine(ACours, AGenre, ADomaine).Count());
    }
    // Whatever the links' weeks.
    TypeEnsembleCardinal EnsembleRessourcesDuCoursParGenre(uint32_t ACours, TypeGenreRessource AGenre);
    TypeEnsembleCardinal EnsembleProfesseursDuCours(uint32_t ACours) {
        return EnsembleRessourcesDuCoursParGenre(ACours, Professeur);
    }
    uint32_t NombreProfesseursDuCours(uint32_t ACours) { return uint32_t(EnsembleProfesseursDuCours(ACours).Count()); }
    // The lowest class number; 0 when none.
    uint32_t PremiereClasseDuCours(uint32_t ACours);
    // A link passes when AToutesSemaines is set or it meets the domain, or, with
    // AAvecDomainesVides, when its weeks 1 to 52 are empty.
    TypeTableauDeRessources RessourcesDuCours(uint32_t ACours, const TypeDomaine& ADomaine, bool AToutesSemaines,
                                              bool AAvecDomainesVides);
    // The same test; without ADoublons a pair already in the list is not appended again.
    TypeListeGenreRessourceEtNumero RessourcesGenreEtNumeroDuCours(uint32_t ACours, bool AToutesSemaines,
                                                                   bool AAvecDomainesVides, bool ADoublons,
                                                                   const TypeDomaine& ADomaine);
    // The weeks of the domain (1 to 52) over which the resource is linked to the course.
    TypeDomaine DomaineDeLaRessourceDansLeCours(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ACours,
                                                const TypeDomaine& ADomaine);
    // The group name of the course's only teacher link meeting the domain; empty otherwise.
    String NomGroupeDuProfesseurDuCours(uint32_t ACours, const TypeDomaine& ADomaine);
    // The links of the course that share a non-empty group name with another; True when some do.
    bool RelationsDeMemeNomGroupe(uint32_t ACours, TypeEnsembleCardinal& ARelations);

    // The links of a resource, in ascending course order.
    std::vector<uint32_t> NumerosRelationsDeLaRessource(uint32_t ARessource, TypeGenreRessource AGenre);
    std::vector<uint32_t> NumerosRelationsDeLaRessourceSurDomaine(TypeGenreRessource AGenre, uint32_t ARessource,
                                                                  const TypeDomaine& ADomaine);
    // Those meeting the domain (unless AToutesSemaines) whose course has one of the statuses.
    // Raises EExceptionArticleInexistant for a link whose course does not exist.
    std::vector<uint32_t> NumerosRelationsDeLaRessourceParStatut(TypeGenreRessource AGenre, uint32_t ARessource,
                                                                 TypeEnsembleStatut AStatuts,
                                                                 const TypeDomaine& ADomaine, bool AToutesSemaines);
    // The courses of those links whose family role is not excluded; a link whose course is
    // missing is skipped.
    TypeEnsembleCardinal NumerosCoursDeLaRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                                   TypeEnsembleStatut AStatuts, const TypeDomaine& ADomaine,
                                                   TypeEnsembleParenteCours AParentesExclues, bool AToutesSemaines);
    // (course, weeks of the link) for each link of NumerosRelationsDeLaRessourceParStatut.
    TypeListeNumerosEtDomaines DomainesDesCoursDeLaRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                                             TypeEnsembleStatut AStatuts, const TypeDomaine& ADomaine);

    std::vector<uint32_t> NumerosRelationsDeLAlternance(uint32_t N) {
        return NumerosParChamp(IndexAlternance, &TypeRelationCoursRessource::NumeroAlternance, N);
    }
    std::vector<uint32_t> NumerosRelationsDeLaMatiere(uint32_t N) {
        return NumerosParChamp(IndexMatiere, &TypeRelationCoursRessource::NumeroMatiere, N);
    }
    std::vector<uint32_t> NumerosRelationsDeLaPonderation(uint32_t N) {
        return NumerosParChamp(IndexPonderation, &TypeRelationCoursRessource::NumeroPonderation, N);
    }

    // False and number 0 for a missing link.
    bool GenreEtNumeroDeLaRelation(uint32_t ARelation, TypeGenreRessource& AGenre, uint32_t& ARessource) const;
    // A teacher link's own subject (weighting) when it has one, else the course's. Raise for a
    // missing link or course.
    uint32_t MatiereDeLaRelation(uint32_t ARelation) const;
    uint32_t PonderationDeLaRelation(uint32_t ARelation) const;
    TypeEnsembleCardinal NumerosMatieresDuProfesseur(uint32_t AProfesseur, TypeEnsembleStatut AStatuts,
                                                     const TypeDomaine& ADomaine, bool AToutesSemaines) {
        return NumerosMatieresDuProfesseurDansClasse(AProfesseur, 0, AStatuts, ADomaine, AToutesSemaines);
    }
    // With a class, only the links whose course's first class it is.
    TypeEnsembleCardinal NumerosMatieresDuProfesseurDansClasse(uint32_t AProfesseur, uint32_t AClasse,
                                                               TypeEnsembleStatut AStatuts, const TypeDomaine& ADomaine,
                                                               bool AToutesSemaines);
    // The link of the other course at the same place among the links to the same resource; 0
    // when none.
    uint32_t RelationHomologue(uint32_t ARelation, uint32_t AAutreCours);
    static TypeEnsembleChampsRelationCours ChampsModifies(const TypeRelationCoursRessource& AAncien,
                                                          const TypeRelationCoursRessource& ANouveau);

    TXiCours* Cours() const { return FCours; }

    // The (course, weeks) of the resource's links in ascending course order, kept by the
    // table through its changes and transactions: valid until the table next changes.
    std::span<const TypeCoursEtSemainesRelation> CoursEtSemainesDeLaRessource(TypeGenreRessource AGenre,
                                                                            uint32_t ARessource);
    // The rank in IndexRessourceCours where the resource's links start (its search on genre and
    // resource), kept per resource until the table next changes: a walk of the links of a
    // resource starts there without searching the index again.
    int32_t RangDesLiensDeLaRessource(TypeGenreRessource AGenre, uint32_t ARessource);

protected:
    // The numbers of the links of the resource, in index order, as they stand in the index:
    // valid until the table next changes.
    std::span<const uint32_t> LiensDeLaRessource(TypeGenreRessource AGenre, uint32_t ARessource);

    TXiAlternance* FAlternances;
    TXiClasse* FClasses;
    TXiCours* FCours;
    TXiGroupe* FGroupes;
    TXiMatiere* FMatieres;
    TXiPartieDeClasse* FParties;
    TXiPonderation* FPonderations;
    TXiProfesseur* FProfesseurs;
    TXiSalle* FSalles;

private:
    // The resource's kept ranks, brought up to date.
    const TypeRangsLiensRessource& RangsDeLaRessource(TypeGenreRessource AGenre, uint32_t ARessource);
    // The course's kept ranks in IndexCoursRessource, brought up to date.
    TypeRangsLiensRessource RangsDuCours(uint32_t ACours);

    TCoursParRessourceRelations* FCoursParRessource; // a hook of the table, which owns it
};

class TXiRelationCoursRessource : public TXiRelationCoursRessource_Base {
    TLX_CLASS(TXiRelationCoursRessource, TXiRelationCoursRessource_Base)
public:
    using TXiRelationCoursRessource_Base::TXiRelationCoursRessource_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationCoursRessource(FAlternances, FClasses, FCours, FGroupes, FMatieres, FParties,
                                             FPonderations, FProfesseurs, FSalles);
    }
    // A mandatory teacher over weeks 1 to 52, the empty alternation, the course's subject and
    // weighting.
    void RemplirArticleDefaut(TypeRelationCoursRessource& ARecord) override;
};
