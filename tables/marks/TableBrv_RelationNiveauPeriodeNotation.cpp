#include "tables/marks/TableBrv_RelationNiveauPeriodeNotation.h"

#include "tables/marks/TableBrv_PeriodeNotation.h"

TLX_CLASS_IMPL(TXiRelationNiveauPeriodeNotation_Base)
TLX_CLASS_IMPL(TXiRelationNiveauPeriodeNotation)

TXiRelationNiveauPeriodeNotation_Base::TXiRelationNiveauPeriodeNotation_Base(TXiNiveau* ANiveaux,
                                                                             TXiPeriodeNotation* APeriodes)
    : FNiveaux(ANiveaux), FPeriodes(APeriodes) {
    IndexPeriodeNiveau = DeclarerIndex(true, {u"NumeroPeriodeNotation", u"NumeroNiveau"});
    IndexNiveauPeriode = DeclarerIndex(false, {u"NumeroNiveau", u"NumeroPeriodeNotation"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}

void TXiRelationNiveauPeriodeNotation_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FNiveaux) DeclarerReferencement(u"NumeroNiveau", FNiveaux, false);
    if (FPeriodes) DeclarerReferencement(u"NumeroPeriodeNotation", FPeriodes, false);
}

bool TXiRelationNiveauPeriodeNotation::EstLienExistant(uint32_t ANumero) const {
    TArticle<TypeRelationNiveauPeriodeNotation>* article;
    return TryGetArticle(ANumero, article) && article->Contenu().OrigineCreation < 3;
}

uint32_t TXiRelationNiveauPeriodeNotation::NumeroDeRelation(uint32_t APeriode, uint32_t ANiveau) {
    TypeRelationNiveauPeriodeNotation cle{};
    cle.NumeroPeriodeNotation = APeriode;
    cle.NumeroNiveau = ANiveau;
    return IndexPeriodeNiveau->Chercher(cle);
}

TypeOrigineCreationRelationNiveauperiodeNotation TXiRelationNiveauPeriodeNotation::OrigineCreationRelation(
    TypeOrigineCreationNiveau AOrigineNiveau, TypeOrigineCreationPeriodeNotation AOriginePeriode) {
    if (AOrigineNiveau == OCN_Pre_3EME && AOriginePeriode == OCPN_Expl_BrevetBlanc)
        return OCRNPN_Expl_3iemeBrevetBlanc;
    if (AOrigineNiveau == OCN_Pre_TERMINALE && AOriginePeriode == OCPN_Expl_BacBlanc)
        return OCRNPN_Expl_TerminaleBacBlanc;
    return OCRNPN_Utilisateur;
}
