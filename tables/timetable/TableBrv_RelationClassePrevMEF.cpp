#include "tables/timetable/TableBrv_RelationClassePrevMEF.h"

#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_ClassePrev.h"

TLX_CLASS_IMPL(TXiRelationClassePrevMEF_Base)
TLX_CLASS_IMPL(TXiRelationClassePrevMEF)

TXiRelationClassePrevMEF_Base::TXiRelationClassePrevMEF_Base(TXiClassePrev* AClassesPrev, TXiMEF* AMEFs)
    : FClassesPrev(AClassesPrev), FMEFs(AMEFs) {
    IndexClasseMEF = DeclarerIndex(true, {u"NumeroClassePrev", u"NumeroMEF"});
    IndexMEFClasse = DeclarerIndex(false, {u"NumeroMEF", u"NumeroClassePrev"});
}

void TXiRelationClassePrevMEF_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FClassesPrev) DeclarerReferencement(u"NumeroClassePrev", FClassesPrev, false);
    if (FMEFs) DeclarerReferencement(u"NumeroMEF", FMEFs, false);
}

uint32_t TXiRelationClassePrevMEF::ChercherRelationClassePrevMEF(uint32_t AClassePrev, uint32_t AMEF) {
    TypeRelationClassePrevMEF cle{0, AClassePrev, AMEF, 0};
    return IndexClasseMEF->Chercher(cle);
}

std::vector<uint32_t> TXiRelationClassePrevMEF::MEFsDeLaClassePrev(uint32_t AClassePrev) {
    std::vector<uint32_t> mefs;
    for (uint32_t relation : NumerosRelationsClassePrevDeLaClasse(AClassePrev))
        mefs.push_back(GetArticleExistant(relation)->Contenu().NumeroMEF);
    return mefs;
}

std::vector<uint32_t> TXiRelationClassePrevMEF::ClassesPrevDuMEF(uint32_t AMEF) {
    std::vector<uint32_t> classes;
    for (uint32_t relation : NumerosRelationsClassePrevDuMEF(AMEF))
        classes.push_back(GetArticleExistant(relation)->Contenu().NumeroClassePrev);
    return classes;
}

uint32_t TXiRelationClassePrevMEF::EffectifDeLaClassePrevPourMEF(uint32_t AClassePrev, uint32_t AMEF) {
    TArticle<TypeRelationClassePrevMEF>* article;
    return TryGetArticle(ChercherRelationClassePrevMEF(AClassePrev, AMEF), article)
               ? article->Contenu().Effectif
               : 0;
}

uint32_t TXiRelationClassePrevMEF::EffectifTotalDeLaClassePrev(uint32_t AClassePrev) {
    uint32_t total = 0;
    for (uint32_t relation : NumerosRelationsClassePrevDeLaClasse(AClassePrev))
        total += GetArticleExistant(relation)->Contenu().Effectif;
    return total;
}
