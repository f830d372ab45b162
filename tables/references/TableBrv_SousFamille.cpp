#include "tables/references/TableBrv_SousFamille.h"

#include "tables/references/TableBrv_Famille.h"

TLX_CLASS_IMPL(TXiSousFamille_Base)
TLX_CLASS_IMPL(TXiSousFamille)

TXiSousFamille_Base::TXiSousFamille_Base(TXiFamille* AFamilles) : FFamilles(AFamilles) {
    IndexFamilleNom = DeclarerIndex(true, {u"NumeroFamille", u"Nom"});
}

void TXiSousFamille_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FFamilles) DeclarerReferencement(u"NumeroFamille", FFamilles, false);
}

uint32_t TXiSousFamille::FamilleDeLaSousFamille(uint32_t ASousFamille) const {
    TArticle<TypeSousFamille>* sousFamille;
    return TryGetArticle(ASousFamille, sousFamille) ? sousFamille->Contenu().NumeroFamille : 0;
}

uint32_t TXiSousFamille::ChercherSousFamille(uint32_t AFamille, const String& ANom) {
    TypeSousFamille cle{};
    cle.NumeroFamille = AFamille;
    cle.Nom = ANom;
    return IndexFamilleNom->Chercher(cle);
}
