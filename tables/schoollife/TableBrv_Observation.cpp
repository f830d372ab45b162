#include "tables/schoollife/TableBrv_Observation.h"

TLX_CLASS_IMPL(TXiObservation_Base)
TLX_CLASS_IMPL(TXiObservation)

TXiObservation_Base::TXiObservation_Base() {
    IndexGenreLibelle = DeclarerIndex(true, {u"GenreObservation", u"Libelle"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}

void TXiObservation::RemplirArticleDefaut(TypeObservation& ARecord) {
    TXiObservation_Base::RemplirArticleDefaut(ARecord);
    ARecord.GenreObservation = OVS_Autres;
}

void TXiObservation::Vider() {
    TXiObservation_Base::Vider();
    FProtegees = TypeEnsembleCardinal();
}

uint32_t TXiObservation::ObservationDOrigine(TypeOrigineCreationObservation AOrigine) {
    return AOrigine == OCO_Utilisateur ? 0 : ChercherParOrigine(IndexOrigine, AOrigine);
}
