#include "tables/marks/TableBrv_RelationMetaMatiereEleve.h"

#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"

TLX_CLASS_IMPL(TXiRelationMetaMatiereEleve_Base)
TLX_CLASS_IMPL(TXiRelationMetaMatiereEleve)

TXiRelationMetaMatiereEleve_Base::TXiRelationMetaMatiereEleve_Base(TXiEleve* AEleves, TXiMatiere* AMatieres,
                                                                   TXiMetaMatiere* AMetaMatieres)
    : FEleves(AEleves), FMatieres(AMatieres), FMetaMatieres(AMetaMatieres) {
    IndexMetaMatiereMatiereEleve =
        DeclarerIndex(true, {u"NumeroMetaMatiere", u"NumeroMatiere", u"NumeroEleve"});
    IndexEleve = DeclarerIndex(false, {u"NumeroEleve"});
    IndexMatiere = DeclarerIndex(false, {u"NumeroMatiere"});
}

void TXiRelationMetaMatiereEleve_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FEleves) DeclarerReferencement(u"NumeroEleve", FEleves, false);
    if (FMatieres) DeclarerReferencement(u"NumeroMatiere", FMatieres, true);
    if (FMetaMatieres) DeclarerReferencement(u"NumeroMetaMatiere", FMetaMatieres, false);
}

std::vector<uint32_t> TXiRelationMetaMatiereEleve::RelationsDeLEleveDansLaMetaMatiere(uint32_t AMetaMatiere,
                                                                                      uint32_t AEleve) {
    std::vector<uint32_t> relations;
    for (uint32_t numero : RelationsDeLaMetaMatiere(AMetaMatiere))
        if (GetArticle(numero, 2)->Contenu().NumeroEleve == AEleve) relations.push_back(numero);
    return relations;
}
