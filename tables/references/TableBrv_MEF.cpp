#include "tables/references/TableBrv_MEF.h"

#include "data/settings/ParametresBrv_Previsionnel.h"
#include "tables/mirrors/TableBrv_MEFGEP.h"
#include "tables/references/TableBrv_Niveau.h"

TLX_CLASS_IMPL(TXiMEF_Base)
TLX_CLASS_IMPL(TXiMEF)

TXiMEF_Base::TXiMEF_Base(TParametresPrevisionnel* APrevisionnel, TXiMEFGEP* AMEFGEP, TXiNiveau* ANiveaux)
    : FPrevisionnel(APrevisionnel), FMEFGEP(AMEFGEP), FNiveaux(ANiveaux) {
    IndexCodes = DeclarerIndex(true, {u"Code", u"Code2"});
    IndexMEFGEP = DeclarerIndex(false, {u"NumeroMEFGEP"});
    IndexLibelleLong = DeclarerIndex(false, {u"LibelleLong"});
    IndexNiveauCode = DeclarerIndex(false, {u"NumeroNiveau", u"Code"});
}

void TXiMEF_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FMEFGEP) DeclarerReferencement(u"NumeroMEFGEP", FMEFGEP, true);
    if (FNiveaux) DeclarerReferencement(u"NumeroNiveau", FNiveaux, true);
}

void TXiMEF::RemplirArticleDefaut(TypeMEF& ARecord) {
    TXiMEF_Base::RemplirArticleDefaut(ARecord);
    if (FPrevisionnel) ARecord.EffectifParClasse = FPrevisionnel->Valeurs().NombreElevesParClasseParDefaut;
}

uint32_t TXiMEF::ChercherParCodes(const String& ACode, const String& ACode2) {
    TypeMEF cle{};
    cle.Code = ACode;
    cle.Code2 = ACode2;
    return IndexCodes->Chercher(cle);
}

uint32_t TXiMEF::ChercherParMEFGEP(uint32_t AMEFGEP) {
    TypeMEF cle{};
    cle.NumeroMEFGEP = AMEFGEP;
    return IndexMEFGEP->ChercherPremier(cle);
}
