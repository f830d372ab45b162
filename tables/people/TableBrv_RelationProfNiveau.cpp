#include "tables/people/TableBrv_RelationProfNiveau.h"

#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Niveau.h"

TLX_CLASS_IMPL(TXiRelationProfNiveau_Base)
TLX_CLASS_IMPL(TXiRelationProfNiveau)

TXiRelationProfNiveau_Base::TXiRelationProfNiveau_Base(TXiNiveau* ANiveaux, TXiProfesseur* AProfesseurs)
    : FNiveaux(ANiveaux), FProfesseurs(AProfesseurs) {
    IndexProfNiveau = DeclarerIndex(true, {u"NumeroProf", u"NumeroNiveau"});
    IndexNiveauOrdreProf = DeclarerIndex(false, {u"NumeroNiveau", u"Ordre", u"NumeroProf"});
    IndexProfOrdreNiveau = DeclarerIndex(false, {u"NumeroProf", u"Ordre", u"NumeroNiveau"});
}

void TXiRelationProfNiveau_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FNiveaux) DeclarerReferencement(u"NumeroNiveau", FNiveaux, false);
    if (FProfesseurs) DeclarerReferencement(u"NumeroProf", FProfesseurs, false);
}

void TXiRelationProfNiveau_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    if (const uint32_t reserve = FProfesseurs ? FProfesseurs->NumeroProfesseurReserve() : 0)
        DeclarerValeurInterdite(u"NumeroProf", reserve);
}

uint32_t TXiRelationProfNiveau::RelationPourProfEtNiveau(uint32_t AProfesseur, uint32_t ANiveau) {
    TypeRelationProfNiveau cle{};
    cle.NumeroProf = AProfesseur;
    cle.NumeroNiveau = ANiveau;
    return IndexProfNiveau->Chercher(cle);
}
