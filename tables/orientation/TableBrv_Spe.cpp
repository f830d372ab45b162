#include "tables/orientation/TableBrv_Spe.h"

#include "tables/orientation/TableBrv_Orientation.h"
#include "tables/orientation/TableBrv_SecteurDActivite.h"

TLX_CLASS_IMPL(TXiSpecialite_Base)
TLX_CLASS_IMPL(TXiSpecialite)

TXiSpecialite_Base::TXiSpecialite_Base(TXiOrientation* AOrientations, TXiSecteurDActivite* ASecteurs)
    : FOrientations(AOrientations), FSecteurs(ASecteurs) {
    IndexOrientationLibelle = DeclarerIndex(true, {u"NumeroOrientation", u"Libelle"});
    IndexSecteur = DeclarerIndex(false, {u"NumeroSecteurDActivite"});
}

void TXiSpecialite_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FOrientations) DeclarerReferencement(u"NumeroOrientation", FOrientations, false);
    if (FSecteurs) DeclarerReferencement(u"NumeroSecteurDActivite", FSecteurs, true);
}

uint32_t TXiSpecialite::ChercherSpecialite(uint32_t AOrientation, const String& ALibelle) {
    TypeSpecialite cle{};
    cle.NumeroOrientation = AOrientation;
    cle.Libelle = ALibelle;
    return IndexOrientationLibelle->Chercher(cle);
}
