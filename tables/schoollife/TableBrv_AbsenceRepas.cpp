#include "tables/schoollife/TableBrv_AbsenceRepas.h"

#include "tables/people/TableBrv_Eleve.h"
#include "tables/schoollife/JoursVieScolaire.h"
#include "tables/schoollife/TableBrv_LettreType.h"
#include "tables/schoollife/TableBrv_SMSType.h"

TLX_CLASS_IMPL(TXiAbsenceRepas_Base)
TLX_CLASS_IMPL(TXiAbsenceRepas)

TXiAbsenceRepas_Base::TXiAbsenceRepas_Base(TXiEleve* AEleves, TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes)
    : FEleves(AEleves), FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes) {
    IndexEleveDate = DeclarerIndex(true, {u"NumeroEleve", u"DateRepas"});
    IndexDate = DeclarerIndex(false, {u"DateRepas"});
    IndexLettreType = DeclarerIndex(false, {u"NumeroLettreType"});
    IndexSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiAbsenceRepas_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement(u"NumeroEleve", FEleves, false);
    DeclarerReferencement(u"NumeroLettreType", FLettresTypes, true);
    DeclarerReferencement(u"NumeroSMSType", FSMSTypes, true);
}

uint32_t TXiAbsenceRepas::AbsenceRepasDEleveALaDate(uint32_t AEleve, TDateTime ADate) {
    TypeAbsenceRepas cle{};
    cle.NumeroEleve = AEleve;
    cle.DateRepas = ADate;
    return IndexEleveDate->Chercher(cle);
}

std::vector<uint32_t> TXiAbsenceRepas::AbsencesRepasDEleve(uint32_t AEleve) {
    return NumerosParChamp(IndexEleveDate, &TypeAbsenceRepas::NumeroEleve, AEleve);
}

std::vector<uint32_t> TXiAbsenceRepas::AbsencesRepasDeLettreType(uint32_t ALettreType) {
    return NumerosParChamp(IndexLettreType, &TypeAbsenceRepas::NumeroLettreType, ALettreType);
}

std::vector<uint32_t> TXiAbsenceRepas::AbsencesRepasDeSMSType(uint32_t ASMSType) {
    return NumerosParChamp(IndexSMSType, &TypeAbsenceRepas::NumeroSMSType, ASMSType);
}

bool TXiAbsenceRepas::EstRepasPrevuAbsent(uint32_t AEleve, TypeGenreRepasEleve ARepas, TDateTime ADate) {
    const uint32_t numero = AbsenceRepasDEleveALaDate(AEleve, ADate);
    return numero != 0 && GetArticleExistant(numero)->Contenu().GenreAbsenceRepas[ARepas].Contains(EAR_Prevue);
}

bool TXiAbsenceRepas::EstAbsenceRepasValidee(uint32_t ANumero) const {
    TArticle<TypeAbsenceRepas>* article;
    if (!TryGetArticle(ANumero, article)) return false;
    const TypeGenreAbsenceRepas& genre = article->Contenu().GenreAbsenceRepas;
    return genre[RepasMidi].Contains(EAR_Validee) || genre[RepasSoir].Contains(EAR_Validee);
}

std::vector<uint32_t> TXiAbsenceRepas::AbsencesRepasPrevuesDEleveDepuis(uint32_t AEleve, TDateTime ADate) {
    std::vector<uint32_t> numeros;
    TypeAbsenceRepas cle{};
    cle.NumeroEleve = AEleve;
    cle.DateRepas = ADate;
    for (auto p = IndexEleveDate->ParcoursDepuisCle(cle, 2); p.Suivant();) {
        const TypeAbsenceRepas& absence = p.Article();
        if (absence.NumeroEleve != AEleve) break;
        if (absence.GenreAbsenceRepas[RepasMidi].Contains(EAR_Prevue) ||
            absence.GenreAbsenceRepas[RepasSoir].Contains(EAR_Prevue))
            numeros.push_back(p.Numero());
    }
    return numeros;
}

std::vector<uint32_t> TXiAbsenceRepas::AbsencesRepasPrevuesDEleveDepuisPourRepas(uint32_t AEleve,
                                                                                 TypeGenreRepasEleve ARepas,
                                                                                 TDateTime ADate) {
    std::vector<uint32_t> numeros;
    for (uint32_t numero : AbsencesRepasPrevuesDEleveDepuis(AEleve, ADate))
        if (GetArticleExistant(numero)->Contenu().GenreAbsenceRepas[ARepas].Contains(EAR_Prevue))
            numeros.push_back(numero);
    return numeros;
}

std::vector<uint32_t> TXiAbsenceRepas::AbsencesRepasJusquAu(TDateTime ADate, bool AInclus) {
    return NumerosJusquAuJour(*IndexDate, &TypeAbsenceRepas::DateRepas, ADate, AInclus);
}
