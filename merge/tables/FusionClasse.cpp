#include "merge/tables/FusionClasse.h"

#include "merge/ParametreTlxFusion.h"
#include "merge/tables/FusionContraintesRessource.h"
#include "merge/tables/FusionMiroirGEP.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/marks/TableBrv_MaquetteReleve.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_ExamenScolaire.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_Filiere.h"

void TFusionClasse::FusionnerArticleType(uint32_t ANumeroSrc, const TypeClasse& AArticle,
                                         ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TFusionBases* f = FusionBases();
    TypeClasse k = AArticle;
    const auto* record = static_cast<const TypeParametreTlxFusion*>(ParametresFusion()->Parametres());
    if (record && record->ContextesFusion.Contains(cfDansPeriode))
        k.NumeroCalendrierPreferentiel = record->NumeroCalendrierFusion;
    else if (!f->TranslaterCle(ClassOf<TXiCalendrier>(), k.NumeroCalendrierPreferentiel, false))
        return;
    if (!f->TranslaterCle(ClassOf<TXiNiveau>(), k.NumeroNiveau, false) ||
        !f->TranslaterCle(ClassOf<TXiProfesseur>(), k.NumeroProfPrincipal, false) ||
        !f->TranslaterCle(ClassOf<TXiProfesseur>(), k.NumeroProfPrincipal2, false) ||
        !f->TranslaterCle(ClassOf<TXiEtablissementBase>(), k.NumeroEtablissementBase, true) ||
        !f->TranslaterCle(ClassOf<TXiContraintesClasse>(), k.NumeroContraintes, true) ||
        !f->TranslaterCle(ClassOf<TXiExamenScolaire>(), k.NumeroExamenScolaire, false) ||
        !f->TranslaterCle(ClassOf<TXiFiliere>(), k.NumeroFiliere, false) ||
        !f->TranslaterCle(ClassOf<TXiMaquetteReleve>(), k.NumeroMaquetteReleve, true) ||
        !fusion_miroir_gep::TranslaterMiroir(*this, ClassOf<TXiDivisionGEP>(), k.NumeroDivisionGEP))
        return;
    k.EstExtrait = true;
    const uint32_t dest =
        TrouverOuCreerPredefini(FTableDestT->IndexOrigine, FTableDestT->IndexNom, ANumeroSrc, k, AErreur);
    if (dest != 0)
        fusion_contraintes_ressource::SupprimerContraintesInutilisees(
            static_cast<TBaseXiBrv*>(f->BaseXiDest())->XiContraintesClasse(), k.NumeroContraintes,
            FTableDestT->GetArticleExistant(dest)->Contenu().NumeroContraintes);
}
