#include "tables/references/TableBrv_Contrat.h"

#include "tables/pattern/NumerosReserves.h"

TLX_CLASS_IMPL(TXiContrat)

TXiContrat::TXiContrat() {
    IndexCode = DeclarerIndex(true, {u"Code"});
    SuivreNumerosReserves(this, {&FNumeroContratParDefaut});
}

void TXiContrat::Vider() {
    TXiClientServeur::Vider();
    FNumeroContratParDefaut = 0;
}

uint32_t TXiContrat::ChercherParCode(const String& ACode) {
    TypeContrat cle{};
    cle.Code = ACode;
    return IndexCode->Chercher(cle);
}

uint32_t TXiContrat::TrouverOuCreerContratParDefaut(bool ARechercheSeule) {
    uint32_t numero = ChercherParCode(String());
    if (numero == 0 && !ARechercheSeule) {
        TypeContrat contrat;
        RemplirArticleDefaut(contrat);
        numero = CreerArticle(contrat);
    }
    OuvrirNiveauSiDemande();
    FNumeroContratParDefaut = numero;
    return numero;
}
