#include "tables/schoollife/TableBrv_ConvocationVieScolaireEvenement.h"

#include "tables/schoollife/TableBrv_ConvocationVieScolaire.h"

TLX_CLASS_IMPL(TXiConvocationVieScolaireEvenement_Base)
TLX_CLASS_IMPL(TXiConvocationVieScolaireEvenement)

TXiConvocationVieScolaireEvenement_Base::TXiConvocationVieScolaireEvenement_Base(
    TXiAbsenceEleve* AAbsences, TXiConvocationVieScolaire* AConvocations,
    TXiObservationProfesseurEleve* AObservations, TXiPunition* APunitions, TXiRetard* ARetards)
    : FAbsences(AAbsences), FConvocations(AConvocations), FObservations(AObservations),
      FPunitions(APunitions), FRetards(ARetards) {
    IndexConvocationGenre = DeclarerIndex(false, {u"NumeroConvocationVS", u"GenreConvocationVS"});
    IndexGenreEnregistrement = DeclarerIndex(false, {u"GenreConvocationVS", u"NumeroGenreVS"});
}

void TXiConvocationVieScolaireEvenement_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FConvocations) DeclarerReferencement(u"NumeroConvocationVS", FConvocations, false);
    DeclarerReferencementParGenre<TypeGenreConvocationVieScolaire>(u"NumeroGenreVS", u"GenreConvocationVS",
                                                                   true);
}

std::vector<uint32_t>
TXiConvocationVieScolaireEvenement::EvenementsDEnregistrement(uint32_t ANumeroGenreVS,
                                                              TypeGenreConvocationVieScolaire AGenre) {
    TypeConvocationVieScolaireEvenement cle{};
    cle.GenreConvocationVS = AGenre;
    cle.NumeroGenreVS = ANumeroGenreVS;
    return IndexGenreEnregistrement->NumerosCorrespondants(cle, 2);
}
