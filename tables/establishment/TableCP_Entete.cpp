#include "tables/establishment/TableCP_Entete.h"

#include "foundation/text/ChainesRessources.h"
#include "tables/pattern/NumerosReserves.h"

TLX_CLASS_IMPL(TXiEnteteCP_Base)
TLX_CLASS_IMPL(TXiEnteteCP)

TXiEnteteCP_Base::TXiEnteteCP_Base() {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}

TXiEnteteCP::TXiEnteteCP() {
    SuivreNumerosReserves(this, {&FNumeroEntetePrincipal});
}

void TXiEnteteCP::RemplirArticleDefaut(TypeEnteteCP& ARecord) {
    TXiEnteteCP_Base::RemplirArticleDefaut(ARecord);
    ARecord.OrigineCreation = OCE_Utilisateur;
    ARecord.AfficherLeLogo = true;
    ARecord.AfficherLeTexte = true;
    ARecord.Proportions = true;
    ARecord.AffichageADroite = true;
    ARecord.AffichageCadre = true;
    ARecord.AlignementTexte = at_Gauche;
    for (bool& autorise : ARecord.AutorisationTexte) autorise = true;
    static constexpr uint16_t Tailles[5] = {9, 9, 8, 8, 8};
    static constexpr uint16_t Styles[5] = {2, 2, 0, 1, 0};
    for (size_t i = 0; i < 5; ++i) {
        ARecord.Height[i] = Tailles[i];
        ARecord.Style[i] = Styles[i];
    }
    ARecord.TailleR = 84;
    ARecord.TailleB = 84;
}

bool TXiEnteteCP::EstSupprimable(uint32_t ANumero) {
    return ANumero != FNumeroEntetePrincipal;
}

void TXiEnteteCP::Vider() {
    TXiEnteteCP_Base::Vider();
    FNumeroEntetePrincipal = 0;
}

uint32_t TXiEnteteCP::TrouverOuCreerEntetePrincipal(bool ARechercheSeule) {
    uint32_t numero = ChercherParOrigine(IndexOrigine, OCE_Pre_Principal);
    if (numero == 0 && !ARechercheSeule) {
        TypeEnteteCP entete;
        RemplirArticleDefaut(entete);
        entete.OrigineCreation = OCE_Pre_Principal;
        entete.Libelle = RS_EntetePrincipal;
        numero = CreerArticle(entete);
    }
    SetNumeroEntetePrincipal(numero);
    return numero;
}

void TXiEnteteCP::SetNumeroEntetePrincipal(uint32_t ANumero) {
    OuvrirNiveauSiDemande();
    FNumeroEntetePrincipal = ANumero;
}
