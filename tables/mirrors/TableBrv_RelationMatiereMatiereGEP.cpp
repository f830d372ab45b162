#include "tables/mirrors/TableBrv_RelationMatiereMatiereGEP.h"

#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/timetable/TableBrv_Matiere.h"

TLX_CLASS_IMPL(TXiRelationMatiereMatiereGEP_Base)
TLX_CLASS_IMPL(TXiRelationMatiereMatiereGEP)

TXiRelationMatiereMatiereGEP_Base::TXiRelationMatiereMatiereGEP_Base(TXiMatiere* AMatieres,
                                                                     TXiMatiereGEP* AMatieresGEP)
    : FMatieres(AMatieres), FMatieresGEP(AMatieresGEP) {
    IndexMatiereMatiereGEP = DeclarerIndex(true, {u"NumeroMatiere", u"NumeroMatiereGEP"});
    IndexMatiereGEPMatiere = DeclarerIndex(true, {u"NumeroMatiereGEP", u"NumeroMatiere"});
}

void TXiRelationMatiereMatiereGEP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FMatieres) DeclarerReferencement(u"NumeroMatiere", FMatieres, false);
    if (FMatieresGEP) DeclarerReferencement(u"NumeroMatiereGEP", FMatieresGEP, true);
}

uint32_t TXiRelationMatiereMatiereGEP::LienMatiereMatiereGEP(uint32_t AMatiere, uint32_t AMatiereGEP) {
    TypeRelationMatiereMatiereGEP cle{};
    cle.NumeroMatiere = AMatiere;
    cle.NumeroMatiereGEP = AMatiereGEP;
    return IndexMatiereMatiereGEP->Chercher(cle);
}

std::vector<uint32_t> TXiRelationMatiereMatiereGEP::MatieresGEPDeMatiere(uint32_t AMatiere) {
    std::vector<uint32_t> matieres;
    for (uint32_t lien : LiensDeMatiereBase(AMatiere))
        matieres.push_back(GetArticleExistant(lien)->Contenu().NumeroMatiereGEP);
    return matieres;
}

uint32_t TXiRelationMatiereMatiereGEP::MatiereGEPDEtablissement(uint32_t AMatiere, uint32_t AEtablissement) {
    if (!FMatieresGEP) return 0;
    for (uint32_t matiereGEP : MatieresGEPDeMatiere(AMatiere)) {
        if (matiereGEP == 0) continue;
        TArticle<TypeMatiereGEP>* m = nullptr;
        if (FMatieresGEP->TryGetArticle(matiereGEP, m) &&
            m->Contenu().NumeroEtablissementBase == AEtablissement)
            return matiereGEP;
    }
    return 0;
}

uint32_t TXiRelationMatiereMatiereGEP::LienMatiereDEtablissement(uint32_t AMatiere, uint32_t AEtablissement) {
    const uint32_t matiereGEP = MatiereGEPDEtablissement(AMatiere, AEtablissement);
    return matiereGEP ? LienMatiereMatiereGEP(AMatiere, matiereGEP) : 0;
}

uint32_t TXiRelationMatiereMatiereGEP::MatiereDeMatiereGEP(uint32_t AMatiereGEP) {
    uint32_t premiere = 0, egale = 0;
    String codeImporte;
    TArticle<TypeMatiereGEP>* importee = nullptr;
    if (FMatieresGEP && FMatieresGEP->TryGetArticle(AMatiereGEP, importee))
        codeImporte = Trim(importee->Contenu().Code);
    for (uint32_t lien : LiensDeMatiereImportee(AMatiereGEP)) {
        const uint32_t matiere = GetArticleExistant(lien)->Contenu().NumeroMatiere;
        if (premiere == 0) premiere = matiere;
        TArticle<TypeMatiere>* m = nullptr;
        if (FMatieres && FMatieres->TryGetArticle(matiere, m) && Trim(m->Contenu().Code) == codeImporte)
            egale = matiere;
    }
    return egale ? egale : premiere;
}
