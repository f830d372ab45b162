#include "tables/marks/TableBrv_ConvocationConseil.h"

#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Responsable.h"

TLX_CLASS_IMPL(TXiConvocationConseil_Base)
TLX_CLASS_IMPL(TXiConvocationConseil)

TXiConvocationConseil_Base::TXiConvocationConseil_Base(TXiConseilDeClasse* AConseils, TXiEleve* AEleves,
                                                       TXiPersonnel* APersonnels,
                                                       TXiResponsable* AResponsables)
    : FConseils(AConseils), FEleves(AEleves), FPersonnels(APersonnels), FResponsables(AResponsables) {
    IndexGenrePersonneConseil = DeclarerIndex(true, {u"GenreConvoque", u"NumeroConvoque", u"NumeroConseil"});
    IndexConseilGenre = DeclarerIndexFiltre({u"NumeroConseil", u"GenreConvoque"});
}

void TXiConvocationConseil_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FConseils) DeclarerReferencement(u"NumeroConseil", FConseils, false);
    DeclarerReferencementParGenre<TypeGenreConvocationConseil>(u"NumeroConvoque", u"GenreConvoque", false);
}

uint32_t TXiConvocationConseil::NumeroDeConvocation(TypeGenreConvocationConseil AGenre, uint32_t APersonne,
                                                    uint32_t AConseil) {
    TypeConvocationConseil cle{};
    cle.GenreConvoque = AGenre;
    cle.NumeroConvoque = APersonne;
    cle.NumeroConseil = AConseil;
    return IndexGenrePersonneConseil->Chercher(cle);
}

std::vector<uint32_t> TXiConvocationConseil::ConvocationsDeLaPersonne(uint32_t APersonne,
                                                                      TypeGenreConvocationConseil AGenre) {
    TypeConvocationConseil cle{};
    cle.GenreConvoque = AGenre;
    cle.NumeroConvoque = APersonne;
    return IndexGenrePersonneConseil->NumerosCorrespondants(cle, 2);
}

std::vector<uint32_t>
TXiConvocationConseil::ConvocationsDuConseilParGenre(uint32_t AConseil, TypeGenreConvocationConseil AGenre) {
    TypeConvocationConseil cle{};
    cle.NumeroConseil = AConseil;
    cle.GenreConvoque = AGenre;
    return IndexConseilGenre->NumerosCorrespondants(cle, 2);
}

std::vector<uint32_t>
TXiConvocationConseil::ConvocationsDeLaPersonneDansLaSession(uint32_t ASession, uint32_t APersonne,
                                                             TypeGenreConvocationConseil AGenre) {
    std::vector<uint32_t> convocations;
    TArticle<TypeConseilDeClasse>* conseil;
    for (uint32_t numero : ConvocationsDeLaPersonne(APersonne, AGenre))
        if (FConseils && FConseils->TryGetArticle(GetArticle(numero, 2)->Contenu().NumeroConseil, conseil) &&
            conseil->Contenu().NumeroSession == ASession)
            convocations.push_back(numero);
    return convocations;
}
