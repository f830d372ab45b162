#pragma once
// The availabilities of teachers, classes, rooms and courses: ranges of places of the week grid
// of one kind (wish, soft or hard unavailability, first or second priority) on a set of weeks.
// Plain edits write what they are given; the merging add and removal keep the availabilities of
// one article and one kind free of overlaps and join neighbours of equal weeks, the kinds that an
// addition replaces taken out first and the weeks its blocking kind holds left out. A copy of an
// article's availabilities onto the article itself writes nothing. Bulk updates
// carry every availability (those of courses excepted) over a change of the year's weeks.
// A change of year that drops the periods rebuilds the availabilities of every teacher, class
// and room from the grids computed over the representative weeks of the fortnights.
// A shift of the current year moves each availability's part on each old fortnight as the
// fortnights move (the query that shifts the fortnights deals the weeks the shift opens).

#include "data/valuetypes/GenreRessource.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "services/ServiceBrivel.h"

class TServiceDisponibilite : public TServiceBrivel, public virtual IServiceDisponibilite {
    TLX_CLASS(TServiceDisponibilite, TServiceBrivel)
    TLX_INTERFACES(IServiceDisponibilite)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeDisponibilite& ADisponibilite, uint32_t& ANumeroCree) override;
    void Creer(TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticle, TypeGenreDisponibilite AGenreDisponibilite,
               uint32_t APlaceDebut, uint32_t APlaceFin, const TypeDomaine& ADomaineDisponibilite,
               uint32_t& ANumeroCree) override;
    void ModifierPlaces(uint32_t ANumeroDisponibilite, uint32_t APlaceDebut, uint32_t APlaceFin) override;
    ComPtr<IResultat> ModifierPlacesTableau(std::span<const uint32_t> ATableauDisponibilites, uint32_t APlaceDebut,
                                            uint32_t APlaceFin, TypeOptionOperationTableau AOption) override;
    void ModifierDomaine(uint32_t ANumeroDisponibilite, const TypeDomaine& ADomaine) override;
    ComPtr<IResultat> CopierArticle(TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticleSrc,
                                    uint32_t ANumeroArticleDest, TypeOptionOperationTableau AOption) override;
    void AffecterStandardsATousLesArticles(TypeGenreArticleDispo AGenreArticle) override;
    void AffecterValeursStandards(TypeGenreArticleDispo AGenre, const TTypeDisponibiliteDynArray& ATableauArticles) override;
    void EnleverArticleNumero(TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticle,
                              TypeGenreDisponibilite AGenreDispo, uint32_t ADebut, uint32_t AFin,
                              const TypeDomaine& ADomaine) override;
    void AjouterArticleNumero(TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticle,
                              TypeGenreDisponibilite AGenreDispo, uint32_t ADebut, uint32_t AFin,
                              const TypeDomaine& ADomaine) override;
    void MAJDisposRessourcesSurChangementAnneeScolaire(bool AConserverPeriodes, const TypeDomaine& ADomaineReference1,
                                                       const TypeDomaine& ADomaineReference2, int32_t ADerniereSemaine,
                                                       int32_t AAncienneDerniereSemaine,
                                                       const TypeDomainesFrequences& ADomaineFrequences) override;
    void MAJDisposRessourcesSurModifAnneeScolaireEnCours(int32_t ADecalage, const TypeDomaine& ANouvellesSemainesFeriees,
                                                         const TypeDomainesFrequences& AAncienDomainesFrequences) override;
    void MAJDomainesDisposRessourcesSurModificationPeriode(uint32_t ANumeroCalendrier, bool AOnDeplaceVersLaDroite,
                                                           uint32_t ASemainedepart, uint32_t AOffset) override;
    void MettreAJourIndisponibilitesSurChangementDomainesFrequences(
        const TypeDomainesFrequences& AAncienDomainesFrequences,
        const TypeDomainesFrequences& ANouveauDomainesFrequences) override;
    void Supprimer(uint32_t ANumeroDisponibilite) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauDisponibilites,
                                       TypeOptionOperationTableau AOption) override;

private:
    // The availabilities of the article of that kind holding a week, in the table's order.
    std::vector<uint32_t> DuGenreNonVides(TypeGenreArticleDispo AGenre, uint32_t AArticle,
                                          TypeGenreDisponibilite AGenreDispo);
    // The kind AGenreDispo of the article joined with AD on the places ADebut to AFin, in normal
    // form: joins, splits and extensions only (no kind replaced, no blocking kind applied).
    void Fusionner(TypeGenreArticleDispo AGenre, uint32_t AArticle, TypeGenreDisponibilite AGenreDispo,
                   uint32_t ADebut, uint32_t AFin, const TypeDomaine& AD);
    // The availability ANumero, kept, takes over the neighbours of its kind whose ranges touch its
    // own and whose weeks are its weeks: the normal form after a removal narrowed it.
    void JoindreVoisinesEgales(TypeGenreArticleDispo AGenre, uint32_t AArticle, TypeGenreDisponibilite AGenreDispo,
                               uint32_t ANumero);
    // Every availability but those of courses gets the weeks ANouveau computes from its own;
    // none left deletes it. One transaction.
    void RecalculerDomaines(const std::function<TypeDomaine(const TypeDomaine&)>& ANouveau);
    // The resource's availabilities replaced by the runs of equal flags of its two grids
    // computed over AReference, each run on the whole of its fortnight in AFrequences. One
    // transaction; a resource whose availabilities another one carries is left alone.
    void ReconstruireDisponibilitesRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                             const TypeDomaine& AReference, const TypeDomainesFrequences& AFrequences);
    // The article whose availabilities stand for its kind; 0 for courses.
    uint32_t ArticleStandard(TypeGenreArticleDispo AGenre);
};
