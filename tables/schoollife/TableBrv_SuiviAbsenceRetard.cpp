#include "tables/schoollife/TableBrv_SuiviAbsenceRetard.h"

#include "tables/people/TableBrv_Personnel.h"
#include "tables/schoollife/TableBrv_AbsenceEleve.h"
#include "tables/schoollife/TableBrv_Retard.h"

TLX_CLASS_IMPL(TXiSuiviAbsenceRetard_Base)
TLX_CLASS_IMPL(TXiSuiviAbsenceRetard)

TXiSuiviAbsenceRetard_Base::TXiSuiviAbsenceRetard_Base(TXiAbsenceEleve* AAbsences,
                                                       TXiClientServeur_* AAbsencesInternat,
                                                       TXiClientServeur_* AAbsencesRepas,
                                                       TXiClientServeur_* ALettresTypes,
                                                       TXiClientServeur_* AMedias, TXiPersonnel* APersonnels,
                                                       TXiRetard* ARetards, TXiClientServeur_* ASMSTypes)
    : FAbsences(AAbsences), FAbsencesInternat(AAbsencesInternat), FAbsencesRepas(AAbsencesRepas),
      FLettresTypes(ALettresTypes), FMedias(AMedias), FPersonnels(APersonnels), FRetards(ARetards),
      FSMSTypes(ASMSTypes) {
    IndexEchange =
        DeclarerIndex(true, {u"GenreAbsenceRetard", u"NumeroElement", u"Envoi.NumeroMedia",
                             u"Reponse.NumeroMedia", u"NumeroLettreType", u"NumeroSMSType",
                             u"Envoi.NumeroPersonnel", u"Envoi.Date", u"Envoi.Interlocuteur", u"Commentaire",
                             u"Reponse.NumeroPersonnel", u"Reponse.Date", u"Reponse.Interlocuteur"});
    IndexDateEnvoi = DeclarerIndex(false, {u"Envoi.Date"});
    IndexLettreType = DeclarerIndex(false, {u"NumeroLettreType"});
    IndexMediaEnvoi = DeclarerIndex(false, {u"Envoi.NumeroMedia"});
    IndexMediaReponse = DeclarerIndex(false, {u"Reponse.NumeroMedia"});
    IndexPersonnelEnvoi = DeclarerIndex(false, {u"Envoi.NumeroPersonnel"});
    IndexPersonnelReponse = DeclarerIndex(false, {u"Reponse.NumeroPersonnel"});
    IndexSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiSuiviAbsenceRetard_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FLettresTypes) DeclarerReferencement(u"NumeroLettreType", FLettresTypes, true);
    if (FMedias) {
        DeclarerReferencement(u"Envoi.NumeroMedia", FMedias, true);
        DeclarerReferencement(u"Reponse.NumeroMedia", FMedias, true);
    }
    if (FPersonnels) {
        DeclarerReferencement(u"Envoi.NumeroPersonnel", FPersonnels, true);
        DeclarerReferencement(u"Reponse.NumeroPersonnel", FPersonnels, true);
    }
    if (FSMSTypes) DeclarerReferencement(u"NumeroSMSType", FSMSTypes, true);
    DeclarerReferencementParGenre<TypeGenreAbsenceRetard>(u"NumeroElement", u"GenreAbsenceRetard", false);
}

std::vector<uint32_t> TXiSuiviAbsenceRetard::SuivisDEnregistrement(uint32_t ANumeroElement,
                                                                   TypeGenreAbsenceRetard AGenre) {
    TypeSuiviAbsenceRetard cle{};
    cle.GenreAbsenceRetard = AGenre;
    cle.NumeroElement = ANumeroElement;
    return IndexEchange->NumerosCorrespondants(cle, 2);
}

std::vector<uint32_t> TXiSuiviAbsenceRetard::SuivisDePersonnelEnvoi(uint32_t ANumeroPersonnel) {
    TypeSuiviAbsenceRetard cle{};
    cle.Envoi.NumeroPersonnel = ANumeroPersonnel;
    return IndexPersonnelEnvoi->NumerosCorrespondants(cle, 1);
}

std::vector<uint32_t> TXiSuiviAbsenceRetard::SuivisDePersonnelReponse(uint32_t ANumeroPersonnel) {
    TypeSuiviAbsenceRetard cle{};
    cle.Reponse.NumeroPersonnel = ANumeroPersonnel;
    return IndexPersonnelReponse->NumerosCorrespondants(cle, 1);
}

std::vector<uint32_t> TXiSuiviAbsenceRetard::SuivisDeMedia(uint32_t ANumeroMedia,
                                                           TypeEchange TypeSuiviAbsenceRetard::*ACote) {
    std::vector<uint32_t> resultat;
    for (auto p = GetEnumerator(); p.Suivant();)
        if ((p.Article().*ACote).NumeroMedia == ANumeroMedia) resultat.push_back(p.Numero());
    return resultat;
}

bool TXiSuiviAbsenceRetard::ASuiviSansMediaEnvoi(uint32_t ANumeroElement, TypeGenreAbsenceRetard AGenre) {
    // The key is the default article of the record: the entries without sending medium come
    // first among the record's, the medium being the third field of the index.
    TypeSuiviAbsenceRetard cle;
    RemplirArticleDefaut(cle);
    cle.GenreAbsenceRetard = AGenre;
    cle.NumeroElement = ANumeroElement;
    auto p = IndexEchange->ParcoursDepuisCle(cle);
    if (!p.Suivant()) return false;
    const TypeSuiviAbsenceRetard& s = p.Article();
    return s.GenreAbsenceRetard == AGenre && s.NumeroElement == ANumeroElement && s.Envoi.NumeroMedia == 0;
}
