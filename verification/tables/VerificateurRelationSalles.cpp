#include "verification/tables/VerificateurRelationSalles.h"

#include "tables/timetable/TableBrv_RelationSalles.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "queries/schema/BaseXiBrv.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationSalles_Base)
TLX_CLASS_IMPL(TVerificateurRelationSalles)
TLX_CLASS_IMPL(TVerificateurNombreOccurencesGroupeDeRelationSalles)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationSalles, TXiRelationSalles)

void TVerificateurRelationSalles_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroGroupe", u"NumeroSalle"});
}

void TVerificateurRelationSalles::AjouterVerificateurs() {
    TVerificateurRelationSalles_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurNombreOccurencesGroupeDeRelationSalles);
}

void TVerificateurNombreOccurencesGroupeDeRelationSalles::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) {
    const uint32_t groupe = Article<TypeRelationSalles>(ANumeroArticle).NumeroGroupe;
    if (ArticleDe<TypeSalle>(BaseXiBrv()->XiSalle(), groupe).NombreDOccurences > 1) return;
    AResultat = new TErreur(u"NombreDOccurences incorrect pour le RelationSalles numéro " + IntToStr(int32_t(ANumeroArticle)));
}
