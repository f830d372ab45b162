#include "tables/schoollife/TableBrv_AbsenceEleve.h"

#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/schoollife/TableBrv_MotifAbsenceEleve.h"

TLX_CLASS_IMPL(TXiAbsenceEleve_Base)
TLX_CLASS_IMPL(TXiAbsenceEleve)

TXiAbsenceEleve_Base::TXiAbsenceEleve_Base(TXiEleve* AEleves, TXiClientServeur_* ALettresTypes,
                                           TXiMotifAbsenceEleve* AMotifs, TXiProfesseur* AProfesseurs,
                                           TXiClientServeur_* ASMSTypes)
    : FEleves(AEleves), FLettresTypes(ALettresTypes), FMotifs(AMotifs), FProfesseurs(AProfesseurs),
      FSMSTypes(ASMSTypes) {
    IndexElevePlaceDebut = DeclarerIndex(true, {u"NumeroEleve", u"PlaceDebut"});
    IndexReglee = DeclarerIndex(false, {u"Reglee"});
    IndexStatutSignalement = DeclarerIndex(false, {u"StatutSignalement"});
    IndexVuVieScolaire = DeclarerIndex(false, {u"VuVieScolaire"});
    IndexPlaceFin = DeclarerIndex(false, {u"PlaceFin"});
    IndexLettreType = DeclarerIndex(false, {u"NumeroLettreType"});
    IndexLettreTypeEntreprise = DeclarerIndex(false, {u"NumeroLettreTypeEntreprise"});
    IndexMotif = DeclarerIndex(false, {u"NumeroMotif"});
    IndexProfesseur = DeclarerIndex(false, {u"NumeroProfesseur"});
    IndexSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiAbsenceEleve_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FEleves) DeclarerReferencement(u"NumeroEleve", FEleves, false);
    if (FLettresTypes) {
        DeclarerReferencement(u"NumeroLettreType", FLettresTypes, true);
        DeclarerReferencement(u"NumeroLettreTypeEntreprise", FLettresTypes, true);
    }
    if (FMotifs) DeclarerReferencement(u"NumeroMotif", FMotifs, true);
    if (FProfesseurs) DeclarerReferencement(u"NumeroProfesseur", FProfesseurs, true);
    if (FSMSTypes) DeclarerReferencement(u"NumeroSMSType", FSMSTypes, true);
}

void TXiAbsenceEleve::RemplirArticleDefaut(TypeAbsenceEleve& ARecord) {
    TXiAbsenceEleve_Base::RemplirArticleDefaut(ARecord);
    ARecord.HorsEtablissement = true;
}

bool TXiAbsenceEleve::EstAbsenceOuverte(uint32_t ANumero) const {
    TArticle<TypeAbsenceEleve>* article;
    return TryGetArticle(ANumero, article) && article->Contenu().PlaceFin == PlaceFinOuverte;
}

bool TXiAbsenceEleve::MotifDAbsenceEstDispense(uint32_t ANumero) const {
    return FMotifs && FMotifs->EstMotifDispense(MotifDAbsence(ANumero));
}

std::vector<uint32_t> TXiAbsenceEleve::AbsencesDEleveSurIntervalle(uint32_t ANumeroEleve, uint32_t APlaceDe,
                                                                   uint32_t APlaceA) {
    std::vector<uint32_t> resultat;
    TypeAbsenceEleve cle{};
    cle.NumeroEleve = ANumeroEleve;
    for (auto p = IndexElevePlaceDebut->ParcoursDepuisCle(cle, 2); p.Suivant();) {
        const TypeAbsenceEleve& a = p.Article();
        if (a.NumeroEleve != ANumeroEleve || a.PlaceDebut > APlaceA) break;
        if (a.PlaceFin >= APlaceDe) resultat.push_back(p.Numero());
    }
    return resultat;
}

uint32_t TXiAbsenceEleve::DerniereAbsenceDEleve(uint32_t ANumeroEleve) {
    const std::vector<uint32_t> absences = AbsencesDEleve(ANumeroEleve);
    return absences.empty() ? 0 : absences.back();
}

uint32_t TXiAbsenceEleve::AbsenceOuverteDEleve(uint32_t ANumeroEleve) {
    for (uint32_t n : AbsencesDEleve(ANumeroEleve))
        if (GetArticleExistant(n)->Contenu().PlaceFin == PlaceFinOuverte) return n;
    return 0;
}
