#include "tables/schoollife/TableBrv_RelationObservationProfesseur.h"

TLX_CLASS_IMPL(TXiRelationObservationProfesseur_Base)
TLX_CLASS_IMPL(TXiRelationObservationProfesseur)

TXiRelationObservationProfesseur_Base::TXiRelationObservationProfesseur_Base(TXiClientServeur_* AObservations,
                                                                             TXiClientServeur_* AProfesseurs)
    : FObservations(AObservations), FProfesseurs(AProfesseurs) {
    IndexIndividuGenreObservation =
        DeclarerIndex(true, {u"NumeroIndividu", u"GenreIndividu", u"NumeroObservation"});
    IndexObservation = DeclarerIndex(false, {u"NumeroObservation"});
}

void TXiRelationObservationProfesseur_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FObservations) DeclarerReferencement(u"NumeroObservation", FObservations, false);
    // The person's table is the one the base associates with the kind.
    DeclarerReferencementParGenre<TypeGenreIndividu>(u"NumeroIndividu", u"GenreIndividu", true);
}

std::vector<uint32_t> TXiRelationObservationProfesseur::NumerosObservationsDeProfesseur(uint32_t AProfesseur) {
    TypeRelationObservationProfesseur cle{};
    cle.NumeroIndividu = AProfesseur;
    cle.GenreIndividu = tGI_Professeur;
    return IndexIndividuGenreObservation->NumerosCorrespondants(cle, 2);
}
