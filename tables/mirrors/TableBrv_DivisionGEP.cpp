#include "tables/mirrors/TableBrv_DivisionGEP.h"

#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/references/TableBrv_Contrat.h"

TLX_CLASS_IMPL(TXiDivisionGEP_Base)
TLX_CLASS_IMPL(TXiDivisionGEP)

TXiDivisionGEP_Base::TXiDivisionGEP_Base(TXiContrat* AContrats, TXiEtablissementBase* AEtablissementsBase,
                                         TXiProfesseurGEP* AProfesseursGEP)
    : FContrats(AContrats), FEtablissementsBase(AEtablissementsBase), FProfesseursGEP(AProfesseursGEP) {
    IndexEtablissementPartieNom = DeclarerIndex(true, {u"NumeroEtablissementBase", u"Partie", u"Nom"});
    IndexPartieNom = DeclarerIndex(false, {u"Partie", u"Nom"});
    IndexContrat = DeclarerIndex(false, {u"NumeroContrat"});
    IndexProfPrincipal = DeclarerIndex(false, {u"NumeroProfPrincipal"});
}

void TXiDivisionGEP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FContrats) DeclarerReferencement(u"NumeroContrat", FContrats, false);
    if (FEtablissementsBase) DeclarerReferencement(u"NumeroEtablissementBase", FEtablissementsBase, false);
    if (FProfesseursGEP) DeclarerReferencement(u"NumeroProfPrincipal", FProfesseursGEP, true);
}

void TXiDivisionGEP::RemplirArticleDefaut(TypeDivisionGEP& ARecord) {
    TXiDivisionGEP_Base::RemplirArticleDefaut(ARecord);
    if (FEtablissementsBase)
        ARecord.NumeroEtablissementBase = FEtablissementsBase->NumeroEtablissementPrincipal();
    if (FContrats) ARecord.NumeroContrat = FContrats->NumeroContratParDefaut();
}

uint32_t TXiDivisionGEP::ChercherParEtablissementPartieEtNom(uint32_t AEtablissement, bool APartie,
                                                             const String& ANom) {
    TypeDivisionGEP cle{};
    cle.NumeroEtablissementBase = AEtablissement;
    cle.Partie = APartie;
    cle.Nom = ANom;
    return IndexEtablissementPartieNom->Chercher(cle);
}

uint32_t TXiDivisionGEP::PremiereDivisionParNomEtPartie(const String& ANom, bool APartie) {
    TypeDivisionGEP cle{};
    cle.Partie = APartie;
    cle.Nom = ANom;
    return IndexPartieNom->ChercherPremier(cle);
}
