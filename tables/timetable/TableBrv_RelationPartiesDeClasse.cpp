#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"

#include "tables/timetable/TableBrv_PartieDeClasse.h"

TLX_CLASS_IMPL(TXiRelationPartiesDeClasse_Base)
TLX_CLASS_IMPL(TXiRelationPartiesDeClasse)

TXiRelationPartiesDeClasse_Base::TXiRelationPartiesDeClasse_Base(TXiPartieDeClasse* AParties)
    : FParties(AParties) {
    IndexPartie1Partie2 = DeclarerIndex(true, {u"NumeroPartie1", u"NumeroPartie2"});
    IndexPartie2Partie1 = DeclarerIndex(false, {u"NumeroPartie2", u"NumeroPartie1"});
}

void TXiRelationPartiesDeClasse_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (!FParties) return;
    DeclarerReferencement(u"NumeroPartie1", FParties, false);
    DeclarerReferencement(u"NumeroPartie2", FParties, false);
}

void TXiRelationPartiesDeClasse_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    if (!FParties || FParties->NumeroPartieVide() == 0) return;
    DeclarerValeurInterdite(u"NumeroPartie1", FParties->NumeroPartieVide());
    DeclarerValeurInterdite(u"NumeroPartie2", FParties->NumeroPartieVide());
}

uint32_t TXiRelationPartiesDeClasse_Base::ChercherRelation(uint32_t APartieA, uint32_t APartieB) {
    TypeRelationPartiesDeClasse cle{0, APartieA, APartieB, false, false};
    return IndexPartie1Partie2->Chercher(cle);
}

std::vector<uint32_t> TXiRelationPartiesDeClasse_Base::RelationsEntreParties(uint32_t APartieA,
                                                                             uint32_t APartieB) {
    std::vector<uint32_t> relations;
    for (uint32_t relation : {ChercherRelation(APartieA, APartieB), ChercherRelation(APartieB, APartieA)})
        if (relation != 0) relations.push_back(relation);
    return relations;
}

std::vector<uint32_t> TXiRelationPartiesDeClasse_Base::NumerosRelationsDeLaPartie(uint32_t APartie) {
    std::vector<uint32_t> relations = NumerosRelationsDeLaPartie1(APartie);
    for (uint32_t relation : NumerosRelationsDeLaPartie2(APartie)) relations.push_back(relation);
    return relations;
}

std::vector<uint32_t> TXiRelationPartiesDeClasse_Base::NumerosPartiesLiees(uint32_t APartie) {
    std::vector<uint32_t> parties;
    for (uint32_t relation : NumerosRelationsDeLaPartie1(APartie))
        parties.push_back(GetArticleExistant(relation)->Contenu().NumeroPartie2);
    return parties;
}
