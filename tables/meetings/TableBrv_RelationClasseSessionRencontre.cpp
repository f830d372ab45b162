#include "tables/meetings/TableBrv_RelationClasseSessionRencontre.h"

#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/timetable/TableBrv_Classe.h"

TLX_CLASS_IMPL(TXiRelationClasseSessionRencontre_Base)
TLX_CLASS_IMPL(TXiRelationClasseSessionRencontre)

TXiRelationClasseSessionRencontre_Base::TXiRelationClasseSessionRencontre_Base(TXiClasse* AClasses,
                                                                               TXiSessionRencontre* ASessions)
    : FClasses(AClasses), FSessions(ASessions) {
    IndexSessionClasse = DeclarerIndex(true, {u"NumeroSession", u"NumeroClasse"});
    IndexClasseSession = DeclarerIndex(false, {u"NumeroClasse", u"NumeroSession"});
}

void TXiRelationClasseSessionRencontre_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FClasses) DeclarerReferencement(u"NumeroClasse", FClasses, false);
    if (FSessions) DeclarerReferencement(u"NumeroSession", FSessions, false);
}

std::vector<uint32_t> TXiRelationClasseSessionRencontre::ClassesDeLaSession(uint32_t ASession) {
    std::vector<uint32_t> classes;
    for (uint32_t relation : NumerosRelationsDeLaSession(ASession))
        classes.push_back(GetArticle(relation, 2)->Contenu().NumeroClasse);
    return classes;
}

bool TXiRelationClasseSessionRencontre::ExisteRelation(uint32_t AClasse, uint32_t ASession) {
    TypeRelationClasseSessionRencontre cle{};
    cle.NumeroSession = ASession;
    cle.NumeroClasse = AClasse;
    return IndexSessionClasse->Chercher(cle) != 0;
}
