#include "tables/timetable/TableBrv_Site.h"

#include "foundation/text/ChainesRessources.h"
#include "tables/pattern/NumerosReserves.h"

TLX_CLASS_IMPL(TXiSite_Base)
TLX_CLASS_IMPL(TXiSite)

namespace {
TLX_RESOURCESTRING(TableBrv_Site, RS_SitePrincipal, u"Principal")
} // namespace

TXiSite_Base::TXiSite_Base() {
    IndexNom = DeclarerIndex(true, {u"Nom"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}

TXiSite::TXiSite() {
    SuivreNumerosReserves(this, {&FNumeroSitePrincipal});
}

bool TXiSite::EstSupprimable(uint32_t ANumero) {
    return FNumeroSitePrincipal == 0 || ANumero != FNumeroSitePrincipal;
}

void TXiSite::Vider() {
    TXiSite_Base::Vider();
    FNumeroSitePrincipal = 0;
}

uint32_t TXiSite::TrouverOuCreerSitePrincipal(bool ARechercheSeule) {
    uint32_t numero = ChercherParOrigine(IndexOrigine, OCS_Pre_Principal);
    if (numero == 0 && !ARechercheSeule) {
        TypeSite site;
        RemplirArticleDefaut(site);
        site.OrigineCreation = OCS_Pre_Principal;
        site.Nom = RS_SitePrincipal;
        site.Couleur = CouleurSitePrincipal;
        numero = CreerArticle(site);
    }
    OuvrirNiveauSiDemande();
    FNumeroSitePrincipal = numero;
    return numero;
}
