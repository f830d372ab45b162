#include "tables/messaging/TableCP_Signature.h"

#include "foundation/text/ChainesRessources.h"

TLX_CLASS_IMPL(TXiSignatureCP_Base)
TLX_CLASS_IMPL(TXiSignatureCP)

namespace {
TLX_RESOURCESTRING(TableCP_Signature, RS_LibelleSign1, u"Signature 1")
TLX_RESOURCESTRING(TableCP_Signature, RS_LibelleSign2, u"Signature 2")
} // namespace

TXiSignatureCP_Base::TXiSignatureCP_Base() {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}

uint32_t TXiSignatureCP::SignatureDeLibelle(const String& ALibelle) {
    TypeSignatureCP cle{};
    cle.Libelle = ALibelle;
    return IndexLibelle->Chercher(cle, 1);
}

uint32_t TXiSignatureCP::SignaturePrincipale() {
    return ChercherParOrigine(IndexOrigine, OCE_Pre_Principal);
}

std::vector<uint32_t> TXiSignatureCP::CreerSignaturesInitiales(bool AProduitNotes, bool ARechercheSeule) {
    std::vector<String> libelles;
    if (AProduitNotes) {
        libelles = {LoadResString(RS_LibelleSign1), LoadResString(RS_LibelleSign2)};
    } else if (NombreArticles() == 0) {
        libelles = {LoadResString(RS_LibelleSign1), LoadResString(RS_LibelleSign2)};
    } else if (NombreArticles() == 1) {
        libelles = {LoadResString(RS_LibelleSign2)};
    }
    std::vector<uint32_t> numeros;
    if (ARechercheSeule) return numeros;
    for (const String& libelle : libelles) {
        // The single signature of a base may already be "Signature 2": it is not made again.
        if (SignatureDeLibelle(libelle) != 0) continue;
        TypeSignatureCP signature;
        RemplirArticleDefaut(signature);
        signature.OrigineCreation = OCE_Utilisateur;
        signature.Libelle = libelle;
        numeros.push_back(CreerArticle(signature));
    }
    return numeros;
}
