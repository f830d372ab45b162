#include "verification/tables/VerificateurRencontre.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRencontre_Base)
TLX_CLASS_IMPL(TVerificateurRencontre)
TLX_CLASS_IMPL(TVerificateurPlaceDeRencontreSiPlace)
TLX_CLASS_IMPL(TVerificateurPlaceDeRencontreSiNonPlace)
TLX_VERIFICATEUR_TABLE(TVerificateurRencontre, TXiRencontre)

namespace verificateur_rencontre {

// The minute that stands for no place.
constexpr uint32_t PlaceNonPlacee = 1440;

} // namespace verificateur_rencontre

void TVerificateurRencontre_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroSessionRencontre", u"NumeroEleve", u"NumeroProfesseur"});
}

void TVerificateurRencontre::AjouterVerificateurs() {
    TVerificateurRencontre_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurPlaceDeRencontreSiPlace);
    AjouterVerificationArticle(new TVerificateurPlaceDeRencontreSiNonPlace);
}

void TVerificateurPlaceDeRencontreSiPlace::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                  ComPtr<IErreur>& AResultat) {
    using verificateur_rencontre::PlaceNonPlacee;
    const auto r = Article<TypeRencontre>(ANumeroArticle);
    if (r.Etat != Impose && r.Etat != Pose) return;
    const bool deborde = (r.Place / 60) * 60 + 60 < r.Place + r.Duree &&
                         BaseXiBrv()->XiSessionRencontre()->Existe(r.NumeroSessionRencontre);
    if (r.Place >= PlaceNonPlacee || r.Place + r.Duree > PlaceNonPlacee || deborde)
        AResultat = new TErreur(u"Place incorrecte pour la rencontre placée numéro " + IntToStr(int32_t(ANumeroArticle)));
}

void TVerificateurPlaceDeRencontreSiPlace::CorrigerArticle(void* ARecord) {
    auto& r = *static_cast<TypeRencontre*>(ARecord);
    r.Etat = APoser;
    r.Place = verificateur_rencontre::PlaceNonPlacee;
}

void TVerificateurPlaceDeRencontreSiNonPlace::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                     ComPtr<IErreur>& AResultat) {
    const auto r = Article<TypeRencontre>(ANumeroArticle);
    if ((r.Etat == EnEchec || r.Etat == APoser) && r.Place != verificateur_rencontre::PlaceNonPlacee)
        AResultat =
            new TErreur(u"Place incorrecte pour la rencontre non placée numéro " + IntToStr(int32_t(ANumeroArticle)));
}

void TVerificateurPlaceDeRencontreSiNonPlace::CorrigerArticle(void* ARecord) {
    static_cast<TypeRencontre*>(ARecord)->Place = verificateur_rencontre::PlaceNonPlacee;
}
