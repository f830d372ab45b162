#include "tables/timetable/TableBrv_ClassePrev.h"

#include "tables/pattern/NumerosReserves.h"
#include "tables/references/TableBrv_Niveau.h"

TLX_CLASS_IMPL(TXiClassePrev_Base)
TLX_CLASS_IMPL(TXiClassePrev)

TXiClassePrev_Base::TXiClassePrev_Base(TXiNiveau* ANiveaux) : FNiveaux(ANiveaux) {
    IndexNom = DeclarerIndex(true, {u"Nom"});
    IndexNiveau = DeclarerIndex(false, {u"NumeroNiveau"});
}

void TXiClassePrev_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FNiveaux) DeclarerReferencement(u"NumeroNiveau", FNiveaux, true);
}

TXiClassePrev::TXiClassePrev(TXiNiveau* ANiveaux) : TXiClassePrev_Base(ANiveaux) {
    SuivreNumerosReserves(this, {&FNumeroClassePrevVide});
}

void TXiClassePrev::Vider() {
    TXiClassePrev_Base::Vider();
    FNumeroClassePrevVide = 0;
}

void TXiClassePrev::SetNumeroClassePrevVide(uint32_t ANumero) {
    OuvrirNiveauSiDemande();
    FNumeroClassePrevVide = ANumero;
}

uint32_t TXiClassePrev::TrouverOuCreerClassePrevVide(bool ARechercheSeule) {
    uint32_t numero = NumeroClassePrevDeNom(String());
    if (numero == 0 && !ARechercheSeule) {
        TypeClassePrev vide;
        RemplirArticleDefaut(vide);
        numero = CreerArticle(vide);
    }
    SetNumeroClassePrevVide(numero);
    return numero;
}

uint32_t TXiClassePrev::NumeroClassePrevDeNom(const String& ANom) {
    TypeClassePrev cle{};
    cle.Nom = ANom;
    return IndexNom->Chercher(cle);
}
