#include "verification/tables/VerificateurRelationMetaMatiereEleve.h"

#include "queries/schema/BaseXiBrv.h"
#include "queries/visu/RequetesVisuEleve.h"
#include "tables/marks/TableBrv_RelationMetaMatiereEleve.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationMetaMatiereEleve_Base)
TLX_CLASS_IMPL(TVerificateurRelationMetaMatiereEleve)
TLX_CLASS_IMPL(TVerificateurCoherenceDesRelations)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationMetaMatiereEleve, TXiRelationMetaMatiereEleve)

void TVerificateurRelationMetaMatiereEleve_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroMetaMatiere", u"NumeroEleve", u"NumeroMatiere"});
}

void TVerificateurRelationMetaMatiereEleve::AjouterVerificateurs() {
    TVerificateurRelationMetaMatiereEleve_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurCoherenceDesRelations);
}

void TVerificateurCoherenceDesRelations::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                ComPtr<IErreur>& AResultat) {
    TBaseXiBrv* base = BaseXiBrv();
    const auto lien = Article<TypeRelationMetaMatiereEleve>(ANumeroArticle);
    if (lien.NumeroMatiere == 0) return;
    for (uint32_t autre : base->XiRelationMetaMatiereEleve()->RelationsDeLaMatiere(lien.NumeroMatiere)) {
        if (autre == ANumeroArticle || Article<TypeRelationMetaMatiereEleve>(autre).NumeroEleve != lien.NumeroEleve)
            continue;
        GenerationErreurStandard(u"Erreur de doublon RelationMetaMatiereEleve : " +
                                     base->RequetesVisuEleve()->LibelleEleve(lien.NumeroEleve, MNP_Nom_PremierPrenomFormatte) +
                                     u" " + base->XiMatiere()->GetLibelle(lien.NumeroMatiere),
                                 ANumeroArticle, AResultat);
        return;
    }
}
