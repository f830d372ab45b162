#include "merge/tables/FusionEleveGEP.h"

#include "merge/CustomFusionBasesTlx.h"
#include "merge/tables/FusionMiroirGEP.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_MEFGEP.h"
#include "tables/references/TableBrv_MotifDeSortie.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Provenance.h"
#include "tables/references/TableBrv_RegimeEleve.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/references/TableBrv_StatutEleve.h"
#include "tables/references/TableBrv_Ville.h"

void TFusionEleveGEP::FusionnerArticleType(uint32_t ANumeroSrc, const TypeEleveGEP& AArticle,
                                           ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeEleveGEP e = AArticle;
    e.NumeroCoordonneesMemoire = 0;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiVille>(), e.InfoNaissance.NumeroVilleNaissance, false) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiPays>(), e.InfoNaissance.NumeroPaysNat, false) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiPays>(), e.InfoNaissance.NumeroPaysNaissance, false) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiProvenance>(), e.NumeroProvenance, false) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiMotifDeSortie>(), e.NumeroMotifDeSortie, false) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiEtablissementBase>(), e.NumeroEtablissementBase, false))
        return;
    if (!fusion_miroir_gep::TranslaterMiroir(*this, ClassOf<TXiDivisionGEP>(), e.NumeroDivision) ||
        !fusion_miroir_gep::TranslaterMiroir(*this, ClassOf<TXiMEFGEP>(), e.InfoAnneeEnCours.NumeroMEFGEP) ||
        !fusion_miroir_gep::TranslaterMiroir(*this, ClassOf<TXiRegimeEleve>(),
                                             e.InfoAnneeEnCours.NumeroRegimeEleve))
        return;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiRegimeSortie>(), e.InfoAnneeEnCours.NumeroRegimeSortie,
                                      true)) {
        if (ParametresFusion()->ModeEnCours() == MF_Conversion) return;
        e.InfoAnneeEnCours.NumeroRegimeSortie = fusion_tlx::BaseDest(FusionBases())
                                                    ->XiRegimeSortie()
                                                    ->NumeroRegimeSortieParDefaut();
    }
    if (!fusion_miroir_gep::TranslaterMiroir(*this, ClassOf<TXiStatutEleve>(),
                                             e.InfoAnneeEnCours.NumeroStatutEleve) ||
        !fusion_miroir_gep::TranslaterMiroir(*this, ClassOf<TXiMEFGEP>(),
                                             e.InfoAnneePrecedente.NumeroMEFGEP) ||
        !fusion_miroir_gep::TranslaterMiroir(*this, ClassOf<TXiEtablissement>(),
                                             e.InfoAnneePrecedente.NumeroEtablissement))
        return;
    TrouverOuCreer(FTableDestT->IndexIdentite, ANumeroSrc, e, 0, AErreur);
}
