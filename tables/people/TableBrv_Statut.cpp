#include "tables/people/TableBrv_Statut.h"

#include "foundation/text/ChainesRessources.h"

TLX_CLASS_IMPL(TXiStatut_Base)
TLX_CLASS_IMPL(TXiStatut)

namespace {
TLX_RESOURCESTRING(TableBrv_Statut, RS_StatutDefinitif, u"Définitif")
TLX_RESOURCESTRING(TableBrv_Statut, RS_StatutProvisoire, u"Provisoire")
} // namespace

TXiStatut_Base::TXiStatut_Base() {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
    IndexOrigineLibelle = DeclarerIndex(false, {u"!OrigineCreation", u"Libelle"});
    IndexOrigineStatut = DeclarerIndex(false, {u"!OrigineCreation", u"Statut"});
}

void TXiStatut::RemplirArticleDefaut(TypeStatut& ARecord) {
    TXiStatut_Base::RemplirArticleDefaut(ARecord);
    ARecord.OrigineCreation = OCST_Utilisateur;
    ARecord.Statut = STP_Definitif;
}

bool TXiStatut::EstModifiable(uint32_t ANumero) {
    TArticle<TypeStatut>* article;
    return !TryGetArticle(ANumero, article) || article->Contenu().OrigineCreation == OCST_Utilisateur;
}

uint32_t TXiStatut::ChercherStatutPredefini(TypeOrigineCreationStatutProfesseur AOrigine) {
    return AOrigine == OCST_Utilisateur ? 0 : ChercherParOrigine(IndexOrigine, AOrigine);
}

void TXiStatut::TrouverOuCreerPredefinis(bool ARechercheSeule) {
    const struct {
        TypeOrigineCreationStatutProfesseur Origine;
        String Libelle;
        TypeStatutProfesseur Statut;
    } predefinis[] = {{OCST_Pre_Definitif, RS_StatutDefinitif, STP_Definitif},
                      {OCST_Pre_Provisoire, RS_StatutProvisoire, STP_Provisoire}};
    for (const auto& p : predefinis) {
        TypeStatut modele;
        RemplirArticleDefaut(modele);
        modele.Libelle = p.Libelle;
        modele.Statut = p.Statut;
        TrouverOuCreerParOrigine(*this, IndexOrigine, IndexLibelle, modele, p.Origine, ARechercheSeule);
    }
}
