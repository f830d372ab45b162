#include "tables/schoollife/TableBrv_AbsenceInternat.h"

#include "tables/people/TableBrv_Eleve.h"
#include "tables/schoollife/JoursVieScolaire.h"
#include "tables/schoollife/TableBrv_LettreType.h"
#include "tables/schoollife/TableBrv_SMSType.h"

TLX_CLASS_IMPL(TXiAbsenceInternat_Base)
TLX_CLASS_IMPL(TXiAbsenceInternat)

TXiAbsenceInternat_Base::TXiAbsenceInternat_Base(TXiEleve* AEleves, TXiLettreType* ALettresTypes,
                                                 TXiClientServeur_* AMotifs, TXiSMSType* ASMSTypes)
    : FEleves(AEleves), FLettresTypes(ALettresTypes), FMotifs(AMotifs), FSMSTypes(ASMSTypes) {
    IndexEleveDebut = DeclarerIndex(true, {u"NumeroEleve", u"DateDebut"});
    IndexEleveFin = DeclarerIndex(false, {u"NumeroEleve", u"DateFin"});
    IndexDebut = DeclarerIndex(false, {u"DateDebut"});
    IndexLettreType = DeclarerIndex(false, {u"NumeroLettreType"});
    IndexMotif = DeclarerIndex(false, {u"NumeroMotif"});
    IndexSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiAbsenceInternat_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement(u"NumeroEleve", FEleves, false);
    DeclarerReferencement(u"NumeroLettreType", FLettresTypes, true);
    if (FMotifs) DeclarerReferencement(u"NumeroMotif", FMotifs, true);
    DeclarerReferencement(u"NumeroSMSType", FSMSTypes, true);
}

std::vector<uint32_t> TXiAbsenceInternat::AbsencesInternatDEleve(uint32_t AEleve) {
    return NumerosParChamp(IndexEleveFin, &TypeAbsenceInternat::NumeroEleve, AEleve);
}

std::vector<uint32_t> TXiAbsenceInternat::AbsencesInternatDeLettreType(uint32_t ALettreType) {
    return NumerosParChamp(IndexLettreType, &TypeAbsenceInternat::NumeroLettreType, ALettreType);
}

std::vector<uint32_t> TXiAbsenceInternat::AbsencesInternatDeMotif(uint32_t AMotif) {
    return NumerosParChamp(IndexMotif, &TypeAbsenceInternat::NumeroMotif, AMotif);
}

std::vector<uint32_t> TXiAbsenceInternat::AbsencesInternatDeSMSType(uint32_t ASMSType) {
    return NumerosParChamp(IndexSMSType, &TypeAbsenceInternat::NumeroSMSType, ASMSType);
}

std::vector<uint32_t> TXiAbsenceInternat::AbsencesInternatDEleveEntre(uint32_t AEleve, TDateTime ADebut,
                                                                      TDateTime AFin) {
    std::vector<uint32_t> numeros;
    TypeAbsenceInternat cle{};
    cle.NumeroEleve = AEleve;
    for (auto p = IndexEleveDebut->ParcoursDepuisCle(cle, 1); p.Suivant();) {
        const TypeAbsenceInternat& absence = p.Article();
        if (absence.NumeroEleve != AEleve || absence.DateDebut > AFin) break;
        if (absence.DateFin >= ADebut) numeros.push_back(p.Numero());
    }
    return numeros;
}

uint32_t TXiAbsenceInternat::AbsenceInternatDEleveALaDate(uint32_t AEleve, TDateTime ADate) {
    const std::vector<uint32_t> numeros = AbsencesInternatDEleveEntre(AEleve, ADate, ADate);
    return numeros.empty() ? 0 : numeros.front();
}

std::vector<uint32_t> TXiAbsenceInternat::AbsencesInternatJusquAu(TDateTime ADate, bool AInclus) {
    return NumerosJusquAuJour(*IndexDebut, &TypeAbsenceInternat::DateDebut, ADate, AInclus);
}
