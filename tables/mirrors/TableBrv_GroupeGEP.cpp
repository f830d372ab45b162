#include "tables/mirrors/TableBrv_GroupeGEP.h"

#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/references/TableBrv_Contrat.h"

TLX_CLASS_IMPL(TXiGroupeGEP_Base)
TLX_CLASS_IMPL(TXiGroupeGEP)

TXiGroupeGEP_Base::TXiGroupeGEP_Base(TXiContrat* AContrats, TXiEtablissementBase* AEtablissementsBase)
    : FContrats(AContrats), FEtablissementsBase(AEtablissementsBase) {
    IndexEtablissementNom = DeclarerIndex(true, {u"NumeroEtablissementBase", u"Nom"});
    IndexContrat = DeclarerIndex(false, {u"NumeroContrat"});
}

void TXiGroupeGEP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FContrats) DeclarerReferencement(u"NumeroContrat", FContrats, false);
    if (FEtablissementsBase) DeclarerReferencement(u"NumeroEtablissementBase", FEtablissementsBase, false);
}

void TXiGroupeGEP::RemplirArticleDefaut(TypeGroupeGEP& ARecord) {
    TXiGroupeGEP_Base::RemplirArticleDefaut(ARecord);
    if (FEtablissementsBase)
        ARecord.NumeroEtablissementBase = FEtablissementsBase->NumeroEtablissementPrincipal();
    if (FContrats) ARecord.NumeroContrat = FContrats->NumeroContratParDefaut();
}

uint32_t TXiGroupeGEP::ChercherParEtablissementEtNom(uint32_t AEtablissement, const String& ANom) {
    TypeGroupeGEP cle{};
    cle.NumeroEtablissementBase = AEtablissement;
    cle.Nom = ANom;
    return IndexEtablissementNom->Chercher(cle);
}
