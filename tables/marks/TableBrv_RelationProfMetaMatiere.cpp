#include "tables/marks/TableBrv_RelationProfMetaMatiere.h"

#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"

TLX_CLASS_IMPL(TXiRelationProfMetaMatiere_Base)
TLX_CLASS_IMPL(TXiRelationProfMetaMatiere)

TXiRelationProfMetaMatiere_Base::TXiRelationProfMetaMatiere_Base(TXiMetaMatiere* AMetaMatieres,
                                                                 TXiNiveau* ANiveaux,
                                                                 TXiProfesseur* AProfesseurs)
    : FMetaMatieres(AMetaMatieres), FNiveaux(ANiveaux), FProfesseurs(AProfesseurs) {
    IndexMetaMatiereNiveauProf =
        DeclarerIndex(true, {u"NumeroMetaMatiere", u"NumeroNiveau", u"NumeroProfesseur"});
    IndexMetaMatiereProfNiveau =
        DeclarerIndex(false, {u"NumeroMetaMatiere", u"NumeroProfesseur", u"NumeroNiveau"});
    IndexNiveauProfMetaMatiere =
        DeclarerIndex(false, {u"NumeroNiveau", u"NumeroProfesseur", u"NumeroMetaMatiere"});
    IndexProfMetaMatiere = DeclarerIndex(false, {u"NumeroProfesseur", u"NumeroMetaMatiere"});
}

void TXiRelationProfMetaMatiere_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FMetaMatieres) DeclarerReferencement(u"NumeroMetaMatiere", FMetaMatieres, false);
    if (FNiveaux) DeclarerReferencement(u"NumeroNiveau", FNiveaux, false);
    if (FProfesseurs) DeclarerReferencement(u"NumeroProfesseur", FProfesseurs, false);
}

uint32_t TXiRelationProfMetaMatiere::NumeroDeRelation(uint32_t AMetaMatiere, uint32_t ANiveau,
                                                      uint32_t AProfesseur) {
    TypeRelationProfMetaMatiere cle{};
    cle.NumeroMetaMatiere = AMetaMatiere;
    cle.NumeroNiveau = ANiveau;
    cle.NumeroProfesseur = AProfesseur;
    return IndexMetaMatiereNiveauProf->Chercher(cle);
}
