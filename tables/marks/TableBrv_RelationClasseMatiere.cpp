#include "tables/marks/TableBrv_RelationClasseMatiere.h"

#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Matiere.h"

TLX_CLASS_IMPL(TXiRelationClasseMatiere_Base)
TLX_CLASS_IMPL(TXiRelationClasseMatiere)

TXiRelationClasseMatiere_Base::TXiRelationClasseMatiere_Base(TXiClasse* AClasses, TXiMatiere* AMatieres)
    : FClasses(AClasses), FMatieres(AMatieres) {
    IndexClasseMatiere = DeclarerIndex(true, {u"NumeroClasse", u"NumeroMatiere"});
    IndexMatiereClasse = DeclarerIndex(false, {u"NumeroMatiere", u"NumeroClasse"});
}

void TXiRelationClasseMatiere_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FClasses) DeclarerReferencement(u"NumeroClasse", FClasses, false);
    if (FMatieres) DeclarerReferencement(u"NumeroMatiere", FMatieres, false);
}

void TXiRelationClasseMatiere_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    if (FClasses && FClasses->NumeroClasseVide() != 0)
        DeclarerValeurInterdite(u"NumeroClasse", FClasses->NumeroClasseVide());
    if (FMatieres && FMatieres->NumeroMatiereVide() != 0)
        DeclarerValeurInterdite(u"NumeroMatiere", FMatieres->NumeroMatiereVide());
}

void TXiRelationClasseMatiere::RemplirArticleDefaut(TypeRelationClasseMatiere& ARecord) {
    TXiRelationClasseMatiere_Base::RemplirArticleDefaut(ARecord);
    ARecord.Poids = 1;
}

uint32_t TXiRelationClasseMatiere::LienClasseMatiere(uint32_t AClasse, uint32_t AMatiere) {
    TypeRelationClasseMatiere cle{};
    cle.NumeroClasse = AClasse;
    cle.NumeroMatiere = AMatiere;
    return IndexClasseMatiere->Chercher(cle);
}
