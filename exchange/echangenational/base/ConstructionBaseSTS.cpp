#include "exchange/echangenational/base/ConstructionBaseSTS.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_ModaliteGEP.h"
#include "tables/remaining/TableBrv_AHE.h"
#include "tables/timetable/TableBrv_Modalite.h"
#include "tables/timetable/TableBrv_Salle.h"

namespace echange_national::base_sts {

std::vector<TTypeAHEExporte> TypesAHEExportes(TBaseXiBrv* ABase) {
    std::vector<TTypeAHEExporte> types;
    for (auto p = ABase->XiAHE()->GetEnumerator(); p.Suivant();) {
        const TypeAHE& ahe = p.Article();
        if (ahe.DepuisGEP && !ahe.Code.empty()) types.push_back({p.Numero(), ahe.Code, ahe.Libelle, ahe.LibelleLong});
    }
    return types;
}

namespace {

String CodeModaliteGEP(TBaseXiBrv* ABase, uint32_t AModaliteGEP) {
    TypeModaliteGEP m;
    return AModaliteGEP != 0 && ABase->XiModaliteGEP()->TryLireArticle(AModaliteGEP, m) ? m.Code : String();
}

} // namespace

std::vector<TModaliteExportee> ModalitesExportees(TBaseXiBrv* ABase) {
    TXiModalite* modalites = ABase->XiModalite();
    String repli;
    TypeModalite cg;
    if (modalites->NumeroModaliteCG() != 0 && modalites->TryLireArticle(modalites->NumeroModaliteCG(), cg))
        repli = CodeModaliteGEP(ABase, cg.NumeroModaliteGEP);
    std::vector<TModaliteExportee> exportees;
    for (auto p = modalites->GetEnumerator(); p.Suivant();) {
        String code = CodeModaliteGEP(ABase, p.Article().NumeroModaliteGEP);
        if (code.empty()) code = repli;
        if (!code.empty()) exportees.push_back({p.Numero(), code});
    }
    return exportees;
}

String MatriculeMatiereGEP(TBaseXiBrv* ABase, uint32_t AMatiereGEP) {
    TypeMatiereGEP m;
    return AMatiereGEP != 0 && ABase->XiMatiereGEP()->TryLireArticle(AMatiereGEP, m) ? m.Matricule : String();
}

std::vector<TSalleExportee> SallesExportees(TBaseXiBrv* ABase) {
    std::vector<TSalleExportee> salles;
    TXiSalle* table = ABase->XiSalle();
    for (const uint32_t n : table->NumerosSallesNonReservees()) salles.push_back({n, table->GetArticleExistant(n)->Contenu().Nom});
    return salles;
}

} // namespace echange_national::base_sts
