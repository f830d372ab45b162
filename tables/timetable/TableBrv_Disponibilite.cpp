#include "tables/timetable/TableBrv_Disponibilite.h"

TLX_CLASS_IMPL(TXiDisponibilite_Base)
TLX_CLASS_IMPL(TXiDisponibilite)

TXiDisponibilite_Base::TXiDisponibilite_Base(TXiClasse* AClasses, TXiCours* ACours, TXiProfesseur* AProfesseurs,
                                             TXiSalle* ASalles)
    : FClasses(AClasses), FCours(ACours), FProfesseurs(AProfesseurs), FSalles(ASalles) {
    IndexArticleGenre = DeclarerIndex(false, {u"GenreArticle", u"NumeroArticle", u"GenreDisponibilite"});
}

void TXiDisponibilite_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencementParGenre<TypeGenreArticleDispo>(u"NumeroArticle", u"GenreArticle", false);
}

std::vector<uint32_t> TXiDisponibilite_Base::NumerosDisponibilitesDeLArticle(uint32_t AArticle,
                                                                            TypeGenreArticleDispo AGenre) {
    TypeDisponibilite cle{};
    cle.GenreArticle = AGenre;
    cle.NumeroArticle = AArticle;
    return IndexArticleGenre->NumerosCorrespondants(cle, 2);
}

namespace {

std::vector<uint32_t> DisponibilitesSurDomaine(TIndexComparaison<TypeDisponibilite>* AIndex,
                                               const TypeDisponibilite& ACle, int32_t N, const TypeDomaine& ADomaine) {
    std::vector<uint32_t> disponibilites;
    auto parcours = AIndex->ParcoursDepuisCle(ACle, N);
    while (parcours.Suivant()) {
        const TypeDisponibilite& d = parcours.Article();
        if (d.GenreArticle != ACle.GenreArticle || d.NumeroArticle != ACle.NumeroArticle ||
            (N == 3 && d.GenreDisponibilite != ACle.GenreDisponibilite))
            break;
        if (!d.DomaineDisponibilite.EstDisjoint(ADomaine)) disponibilites.push_back(parcours.Numero());
    }
    return disponibilites;
}

} // namespace

std::vector<uint32_t> TXiDisponibilite_Base::NumerosDisponibilitesDeLArticleSurDomaine(uint32_t AArticle,
                                                                                      TypeGenreArticleDispo AGenre,
                                                                                      const TypeDomaine& ADomaine) {
    TypeDisponibilite cle{};
    cle.GenreArticle = AGenre;
    cle.NumeroArticle = AArticle;
    return DisponibilitesSurDomaine(IndexArticleGenre, cle, 2, ADomaine);
}

std::vector<uint32_t> TXiDisponibilite_Base::NumerosDisponibilitesDeGenreSurDomaine(
    uint32_t AArticle, TypeGenreArticleDispo AGenre, TypeGenreDisponibilite AGenreDisponibilite,
    const TypeDomaine& ADomaine) {
    TypeDisponibilite cle{};
    cle.GenreArticle = AGenre;
    cle.NumeroArticle = AArticle;
    cle.GenreDisponibilite = AGenreDisponibilite;
    return DisponibilitesSurDomaine(IndexArticleGenre, cle, 3, ADomaine);
}
