#include "tables/mirrors/TableBrv_ProfesseurGEP.h"

#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_DisciplineGEP.h"

TLX_CLASS_IMPL(TXiProfesseurGEP_Base)
TLX_CLASS_IMPL(TXiProfesseurGEP)

TXiProfesseurGEP_Base::TXiProfesseurGEP_Base(TXiDisciplineGEP* ADisciplines,
                                             TXiEtablissementBase* AEtablissementsBase)
    : FDisciplines(ADisciplines), FEtablissementsBase(AEtablissementsBase) {
    IndexEtablissementNomPrenom = DeclarerIndex(false, {u"NumeroEtablissementBase", u"Nom", u"Prenom"});
    IndexEtablissementIndividu = DeclarerIndex(true, {u"NumeroEtablissementBase", u"NumeroIndividu"});
    IndexDiscipline = DeclarerIndex(false, {u"NumeroDiscipline"});
}

void TXiProfesseurGEP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FDisciplines) DeclarerReferencement(u"NumeroDiscipline", FDisciplines, true);
    if (FEtablissementsBase) DeclarerReferencement(u"NumeroEtablissementBase", FEtablissementsBase, false);
}

void TXiProfesseurGEP::RemplirArticleDefaut(TypeProfesseurGEP& ARecord) {
    TXiProfesseurGEP_Base::RemplirArticleDefaut(ARecord);
    if (FEtablissementsBase)
        ARecord.NumeroEtablissementBase = FEtablissementsBase->NumeroEtablissementPrincipal();
    ARecord.TypeRessourceProf = RP_Epp;
}

uint32_t TXiProfesseurGEP::ChercherParEtablissementEtNumeroIndividu(uint32_t AEtablissement,
                                                                    const String& ANumeroIndividu) {
    TypeProfesseurGEP cle{};
    cle.NumeroEtablissementBase = AEtablissement;
    cle.NumeroIndividu = ANumeroIndividu;
    return IndexEtablissementIndividu->Chercher(cle);
}

uint32_t TXiProfesseurGEP::ChercherParEtablissementNomEtPrenom(uint32_t AEtablissement, const String& ANom,
                                                               const String& APrenom) {
    TypeProfesseurGEP cle{};
    cle.NumeroEtablissementBase = AEtablissement;
    cle.Nom = ANom;
    cle.Prenom = APrenom;
    return IndexEtablissementNomPrenom->ChercherPremier(cle);
}
