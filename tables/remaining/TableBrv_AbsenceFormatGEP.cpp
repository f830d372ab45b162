#include "tables/remaining/TableBrv_AbsenceFormatGEP.h"

#include "tables/people/TableBrv_Eleve.h"

TLX_CLASS_IMPL(TXiAbsenceFormatGEP_Base)
TLX_CLASS_IMPL(TXiAbsenceFormatGEP)

TXiAbsenceFormatGEP_Base::TXiAbsenceFormatGEP_Base(TXiEleve* AEleves, TXiMotifAbsenceEleve* AMotifsAbsence,
                                                   TXiMotifRetard* AMotifsRetard)
    : FEleves(AEleves), FMotifsAbsence(AMotifsAbsence), FMotifsRetard(AMotifsRetard) {
    IndexGenreEleveDebut = DeclarerIndex(false, {u"Genre", u"NumeroEleve", u"DateHeureDebut"});
    IndexGenreEleveFin = DeclarerIndex(false, {u"Genre", u"NumeroEleve", u"DateHeureFin"});
    IndexMotif = DeclarerIndex(false, {u"NumeroMotif"});
    IndexEleve = DeclarerIndex(false, {u"NumeroEleve"});
    IndexGenreMotif = DeclarerIndex(false, {u"Genre", u"NumeroMotif"});
}

void TXiAbsenceFormatGEP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FEleves) DeclarerReferencement(u"NumeroEleve", FEleves, false);
    // The reason's table is the one the base associates with the kind.
    DeclarerReferencementParGenre<TypeGenreAbsence>(u"NumeroMotif", u"Genre", true);
}

std::vector<uint32_t> TXiAbsenceFormatGEP::AbsencesFormatGEPDuMotif(uint32_t AMotif, TypeGenreAbsence AGenre) {
    TypeAbsenceFormatGEP cle{};
    cle.NumeroMotif = AMotif;
    std::vector<uint32_t> numeros;
    auto parcours = IndexMotif->ParcoursDepuisCle(cle, 1);
    while (parcours.Suivant() && parcours.Article().NumeroMotif == AMotif)
        if (parcours.Article().Genre == AGenre) numeros.push_back(parcours.Numero());
    return numeros;
}

uint32_t TXiAbsenceFormatGEP::NombreAbsencesFormatGEP() {
    TypeAbsenceFormatGEP cle{};
    cle.Genre = T_Absence;
    return uint32_t(IndexGenreEleveDebut->NombreCorrespondants(cle, 1));
}
