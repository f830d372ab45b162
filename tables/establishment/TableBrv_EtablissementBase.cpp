#include "tables/establishment/TableBrv_EtablissementBase.h"

#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableCP_Entete.h"

TLX_CLASS_IMPL(TXiEtablissementBase_Base)
TLX_CLASS_IMPL(TXiEtablissementBase)

TXiEtablissementBase_Base::TXiEtablissementBase_Base(TXiEnteteCP* AEntetes, TXiEtablissement* AEtablissements)
    : FEntetes(AEntetes), FEtablissements(AEtablissements) {
    IndexRang = DeclarerIndexFiltre({u"Rang"});
    IndexEnteteParDefaut = DeclarerIndex(false, {u"NumeroEnteteParDefaut"});
    IndexEtablissement = DeclarerIndex(false, {u"NumeroEtablissement"});
}

void TXiEtablissementBase_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FEntetes) DeclarerReferencement(u"NumeroEnteteParDefaut", FEntetes, false);
    if (FEtablissements) DeclarerReferencement(u"NumeroEtablissement", FEtablissements, false);
}

void TXiEtablissementBase::RemplirArticleDefaut(TypeEtablissementBase& ARecord) {
    TXiEtablissementBase_Base::RemplirArticleDefaut(ARecord);
    ARecord.Sensible = false;
    ARecord.OrigineConstruction = OC_NouvelleBase;
    if (FEntetes) ARecord.NumeroEnteteParDefaut = FEntetes->NumeroEntetePrincipal();
}

uint32_t TXiEtablissementBase::ChercherParRang(TypeRangEtablissement ARang) {
    if (ARang != Et_Principal) return 0;
    TypeEtablissementBase cle{};
    cle.Rang = Et_Principal;
    return IndexRang->Chercher(cle);
}

std::vector<uint32_t> TXiEtablissementBase::NumerosParEnteteParDefaut(uint32_t ANumeroEntete) {
    return NumerosParChamp(IndexEnteteParDefaut, &TypeEtablissementBase::NumeroEnteteParDefaut,
                           ANumeroEntete);
}

String TXiEtablissementBase::NumeroRNEPrincipal() {
    TArticle<TypeEtablissementBase>* principal;
    if (!FEtablissements || !TryGetArticle(NumeroEtablissementPrincipal(), principal)) return String();
    return FEtablissements->GetNumeroRNE(principal->Contenu().NumeroEtablissement);
}

uint32_t TXiEtablissementBase::TrouverOuCreerEtablissementPrincipal(bool ARechercheSeule) {
    uint32_t numero = NumeroEtablissementPrincipal();
    if (numero != 0 || ARechercheSeule || NombreArticles() > 0 || !FEtablissements) return numero;
    TypeEtablissement entree;
    FEtablissements->InitialiserArticle(&entree);
    entree.Nom = NomEtablissementPrincipal;
    TypeEtablissementBase principal;
    RemplirArticleDefaut(principal);
    principal.Rang = Et_Principal;
    principal.NumeroEtablissement = FEtablissements->CreerArticle(entree);
    return CreerArticle(principal);
}
