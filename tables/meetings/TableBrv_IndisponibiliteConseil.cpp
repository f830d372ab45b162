#include "tables/meetings/TableBrv_IndisponibiliteConseil.h"

#include "tables/marks/TableBrv_ConseilDeClasse.h"

TLX_CLASS_IMPL(TXiIndisponibiliteConseil_Base)
TLX_CLASS_IMPL(TXiIndisponibiliteConseil)

TXiIndisponibiliteConseil_Base::TXiIndisponibiliteConseil_Base(TXiConseilDeClasse* AConseils)
    : FConseils(AConseils) {
    IndexConseilFin = DeclarerIndex(false, {u"NumeroConseil", u"PlaceFin"});
}

void TXiIndisponibiliteConseil_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FConseils) DeclarerReferencement(u"NumeroConseil", FConseils, false);
}

std::vector<uint32_t> TXiIndisponibiliteConseil::IndisponibilitesDeLaSession(uint32_t ASession) const {
    std::vector<uint32_t> resultat;
    if (!FConseils) return resultat;
    for (auto p = GetEnumerator(); p.Suivant();) {
        TArticle<TypeConseilDeClasse>* conseil;
        if (FConseils->TryGetArticle(p.Article().NumeroConseil, conseil) &&
            conseil->Contenu().NumeroSession == ASession)
            resultat.push_back(p.Numero());
    }
    return resultat;
}
