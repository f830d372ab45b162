#include "tables/web/TableBrv_DocJointEtablissement.h"

#include "tables/establishment/TableCP_FichierExterne.h"

TLX_CLASS_IMPL(TXiDocJointEtablissement_Base)
TLX_CLASS_IMPL(TXiDocJointEtablissement)

TXiDocJointEtablissement_Base::TXiDocJointEtablissement_Base(TXiFichierExterne* AFichiers)
    : FFichiers(AFichiers) {
    IndexLibelle = DeclarerIndex(true, {u"LienExterne.LibellePublie"});
    IndexFichierExterne = DeclarerIndex(false, {u"LienExterne.NumeroFichierExterne"});
}

void TXiDocJointEtablissement_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FFichiers) DeclarerReferencement(u"LienExterne.NumeroFichierExterne", FFichiers, true);
}

uint32_t TXiDocJointEtablissement::DocumentDeLibelle(const String& ALibelle) {
    TypeDocJointEtablissement cle{};
    cle.LienExterne.LibellePublie = ALibelle;
    return IndexLibelle->Chercher(cle);
}
