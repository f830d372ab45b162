#include "tables/mirrors/TableBrv_MatiereGEP.h"

#include "tables/establishment/TableBrv_EtablissementBase.h"

TLX_CLASS_IMPL(TXiMatiereGEP_Base)
TLX_CLASS_IMPL(TXiMatiereGEP)

TXiMatiereGEP_Base::TXiMatiereGEP_Base(TXiEtablissementBase* AEtablissementsBase)
    : FEtablissementsBase(AEtablissementsBase) {
    IndexEtablissementCode = DeclarerIndex(true, {u"NumeroEtablissementBase", u"Code"});
    IndexEtablissementMatricule = DeclarerIndex(true, {u"NumeroEtablissementBase", u"Matricule"});
    IndexLibelleLong = DeclarerIndex(false, {u"LibelleLong"});
    IndexLibelle = DeclarerIndex(false, {u"Libelle"});
}

void TXiMatiereGEP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FEtablissementsBase) DeclarerReferencement(u"NumeroEtablissementBase", FEtablissementsBase, false);
}

void TXiMatiereGEP::RemplirArticleDefaut(TypeMatiereGEP& ARecord) {
    TXiMatiereGEP_Base::RemplirArticleDefaut(ARecord);
    if (FEtablissementsBase)
        ARecord.NumeroEtablissementBase = FEtablissementsBase->NumeroEtablissementPrincipal();
}

uint32_t TXiMatiereGEP::ChercherParEtablissementEtCode(uint32_t AEtablissement, const String& ACode) {
    TypeMatiereGEP cle{};
    cle.NumeroEtablissementBase = AEtablissement;
    cle.Code = ACode;
    return IndexEtablissementCode->Chercher(cle);
}

uint32_t TXiMatiereGEP::ChercherParEtablissementEtMatricule(uint32_t AEtablissement,
                                                            const String& AMatricule) {
    TypeMatiereGEP cle{};
    cle.NumeroEtablissementBase = AEtablissement;
    cle.Matricule = AMatricule;
    return IndexEtablissementMatricule->Chercher(cle);
}

std::vector<uint32_t> TXiMatiereGEP::NumerosParEtablissement(uint32_t AEtablissement) {
    return NumerosParChamp(IndexEtablissementMatricule, &TypeMatiereGEP::NumeroEtablissementBase,
                           AEtablissement);
}

String TXiMatiereGEP::LibelleMatiere(uint32_t ANumero, bool AAvecRepli) const {
    const TypeMatiereGEP& matiere = GetArticle(ANumero, 2)->Contenu();
    return AAvecRepli && matiere.Libelle.empty() ? matiere.LibelleLong : matiere.Libelle;
}
