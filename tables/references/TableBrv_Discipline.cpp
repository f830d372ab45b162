#include "tables/references/TableBrv_Discipline.h"

#include "foundation/rtl/Format.h"

TLX_CLASS_IMPL(TXiDiscipline_Base)
TLX_CLASS_IMPL(TXiDiscipline)

TXiDiscipline_Base::TXiDiscipline_Base(TXiClientServeur_* ADisciplinesGEP) : FDisciplinesGEP(ADisciplinesGEP) {
    IndexNom = DeclarerIndex(true, {u"Nom"});
    IndexDisciplineGEP = DeclarerIndex(false, {u"NumeroDisciplineGEP"});
    IndexLibelle = DeclarerIndex(false, {u"Libelle"});
    IndexLibelleNom = DeclarerIndex(false, {u"Libelle", u"Nom"});
}

void TXiDiscipline_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FDisciplinesGEP) DeclarerReferencement(u"NumeroDisciplineGEP", FDisciplinesGEP, true);
}

uint32_t TXiDiscipline::ChercherParNom(const String& ANom) {
    TypeDiscipline cle{};
    cle.Nom = ANom;
    return IndexNom->Chercher(cle);
}

uint32_t TXiDiscipline::ChercherParDisciplineGEP(uint32_t ANumeroDisciplineGEP) {
    if (ANumeroDisciplineGEP == 0) return 0;
    TypeDiscipline cle{};
    cle.NumeroDisciplineGEP = ANumeroDisciplineGEP;
    return IndexDisciplineGEP->ChercherPremier(cle);
}

std::vector<uint32_t> TXiDiscipline::NumerosParDisciplineGEP(uint32_t ANumeroDisciplineGEP) {
    TypeDiscipline cle{};
    cle.NumeroDisciplineGEP = ANumeroDisciplineGEP;
    return IndexDisciplineGEP->NumerosCorrespondants(cle);
}

String TXiDiscipline::TexteDeDiscipline(uint32_t ANumero) const {
    TArticle<TypeDiscipline>* article;
    if (!TryGetArticle(ANumero, article)) return String();
    return Format(u"%s   %s", article->Contenu().Nom, article->Contenu().Libelle);
}
