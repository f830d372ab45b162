#include "verification/tables/VerificateurPrioriteRessourceGroupeDeSalles.h"

#include "tables/timetable/TableBrv_PrioriteRessourceGroupeDeSalles.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "queries/schema/BaseXiBrv.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurPrioriteRessourceGroupeDeSalles_Base)
TLX_CLASS_IMPL(TVerificateurPrioriteRessourceGroupeDeSalles)
TLX_CLASS_IMPL(TVerificateurValiditeGroupeDeSallesDePrioriteRessourceGroupeDeSalles)
TLX_VERIFICATEUR_TABLE(TVerificateurPrioriteRessourceGroupeDeSalles, TXiPrioriteRessourceGroupeDeSalles)

void TVerificateurPrioriteRessourceGroupeDeSalles_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroGroupeDeSalles", u"NumeroRessource"});
}

void TVerificateurPrioriteRessourceGroupeDeSalles::AjouterVerificateurs() {
    TVerificateurPrioriteRessourceGroupeDeSalles_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurValiditeGroupeDeSallesDePrioriteRessourceGroupeDeSalles);
}

void TVerificateurValiditeGroupeDeSallesDePrioriteRessourceGroupeDeSalles::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) {
    const uint32_t groupe = Article<TypePrioriteRessourceGroupeDeSalles>(ANumeroArticle).NumeroGroupeDeSalles;
    if (ArticleDe<TypeSalle>(BaseXiBrv()->XiSalle(), groupe).NombreDOccurences > 1) return;
    AResultat = new TErreur(u"NumeroGroupeDeSalles incorrect pour le PrioriteRessourceGroupeDeSalles numéro " + IntToStr(int32_t(ANumeroArticle)));
}
