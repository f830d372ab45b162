#include "tables/marks/TableBrv_RelationNiveauMetaMatiere.h"

#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"

TLX_CLASS_IMPL(TXiRelationNiveauMetaMatiere_Base)
TLX_CLASS_IMPL(TXiRelationNiveauMetaMatiere)

TXiRelationNiveauMetaMatiere_Base::TXiRelationNiveauMetaMatiere_Base(TXiMetaMatiere* AMetaMatieres,
                                                                     TXiNiveau* ANiveaux)
    : FMetaMatieres(AMetaMatieres), FNiveaux(ANiveaux) {
    IndexMetaMatiereNiveau = DeclarerIndex(true, {u"NumeroMetaMatiere", u"NumeroNiveau"});
    IndexNiveauAfficheOrdre = DeclarerIndex(false, {u"NumeroNiveau", u"!EstAffiche", u"Ordre"});
    IndexNiveauOrdreIdent = DeclarerIndex(false, {u"NumeroNiveau", u"Ordre", u"Ident"});
}

void TXiRelationNiveauMetaMatiere_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FMetaMatieres) DeclarerReferencement(u"NumeroMetaMatiere", FMetaMatieres, false);
    if (FNiveaux) DeclarerReferencement(u"NumeroNiveau", FNiveaux, false);
}

void TXiRelationNiveauMetaMatiere::RemplirArticleDefaut(TypeRelationNiveauMetaMatiere& ARecord) {
    TXiRelationNiveauMetaMatiere_Base::RemplirArticleDefaut(ARecord);
    ARecord.EstAffiche = true;
}

uint32_t TXiRelationNiveauMetaMatiere::NumeroDeRelation(uint32_t AMetaMatiere, uint32_t ANiveau) {
    TypeRelationNiveauMetaMatiere cle{};
    cle.NumeroMetaMatiere = AMetaMatiere;
    cle.NumeroNiveau = ANiveau;
    return IndexMetaMatiereNiveau->Chercher(cle);
}
