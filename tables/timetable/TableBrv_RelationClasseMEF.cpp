#include "tables/timetable/TableBrv_RelationClasseMEF.h"

#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_Classe.h"

TLX_CLASS_IMPL(TXiRelationClasseMEF_Base)
TLX_CLASS_IMPL(TXiRelationClasseMEF)

TXiRelationClasseMEF_Base::TXiRelationClasseMEF_Base(TXiClasse* AClasses, TXiMEF* AMEF)
    : FClasses(AClasses), FMEF(AMEF) {
    IndexClasseMEF = DeclarerIndex(true, {u"NumeroClasse", u"NumeroMEF"});
    IndexMEFClasse = DeclarerIndex(false, {u"NumeroMEF", u"NumeroClasse"});
}

void TXiRelationClasseMEF_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FClasses) DeclarerReferencement(u"NumeroClasse", FClasses, false);
    if (FMEF) DeclarerReferencement(u"NumeroMEF", FMEF, false);
}

void TXiRelationClasseMEF_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    if (FClasses && FClasses->NumeroClasseVide() != 0)
        DeclarerValeurInterdite(u"NumeroClasse", FClasses->NumeroClasseVide());
}

uint32_t TXiRelationClasseMEF::LienClasseMEF(uint32_t AClasse, uint32_t AMEF) {
    TypeRelationClasseMEF cle{};
    cle.NumeroClasse = AClasse;
    cle.NumeroMEF = AMEF;
    return IndexClasseMEF->Chercher(cle);
}

std::vector<uint32_t> TXiRelationClasseMEF::ClassesDeMEF(uint32_t AMEF) {
    std::vector<uint32_t> classes;
    for (uint32_t lien : LiensDeMEF(AMEF))
        classes.push_back(GetArticleExistant(lien)->Contenu().NumeroClasse);
    return classes;
}
