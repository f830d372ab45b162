#include "verification/tables/VerificateurSaisiePrecision.h"

#include "foundation/rtl/Format.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_SaisiePrecision.h"
#include "queries/schema/BaseXiBrv.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurSaisiePrecision_Base)
TLX_CLASS_IMPL(TVerificateurSaisiePrecision)
TLX_CLASS_IMPL(TVerificateurPrecisionsSansProf)
TLX_VERIFICATEUR_TABLE(TVerificateurSaisiePrecision, TXiSaisiePrecision)

void TVerificateurSaisiePrecision_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroRelationCoursRessource"});
    auto* base = static_cast<TBaseXiBrv*>(FBaseXi);
    DeclarerModifications({u"NumeroPartitionImposee"});
    DeclarerModifications({u"NumeroMatierePrecisee"},
                          [base] { return base->XiMatiere()->NumeroMatiereVide(); });
    DeclarerModifications({u"NumeroAlternancePrecisee"},
                          [base] { return base->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide); });
    DeclarerModifications({u"NumeroPonderationPrecisee"},
                          [base] { return base->XiPonderation()->NumeroPonderationStandard(); });
}

void TVerificateurSaisiePrecision::AjouterVerificateurs() {
    TVerificateurSaisiePrecision_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurPrecisionsSansProf);
}

void TVerificateurPrecisionsSansProf::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) {
    TBaseXiBrv* base = BaseXiBrv();
    const auto precision = Article<TypeSaisiePrecision>(ANumeroArticle);
    const auto lien = ArticleDe<TypeRelationCoursRessource>(base->XiRelationCoursRessource(), precision.NumeroRelationCoursRessource);
    if (lien.GenreRessource == TypeGenreRessource::Professeur && precision.FormePrecision == fpRessourcePrimaire) return;
    TXiSaisiePrecision* precisions = base->XiSaisiePrecision();
    for (uint32_t prof :
         base->XiRelationCoursRessource()->NumerosRelationsDuCoursParGenre(lien.NumeroCours, TypeGenreRessource::Professeur)) {
        const uint32_t autre = precisions->ChercherPrecision(prof, precision.IndiceGroupePrecision);
        if (autre != 0 && Article<TypeSaisiePrecision>(autre).FormePrecision == fpRessourcePrimaire) return;
    }
    GenerationErreurStandard(Format(u"Précision d'indice %d pour lequel aucun prof primaire", precision.IndiceGroupePrecision),
                             ANumeroArticle, AResultat);
}
