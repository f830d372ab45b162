#include "exchange/echangenational/base/ConstructionBaseSTS.h"

#include "exchange/echangenational/base/AuxImportExport.h"
#include "exchange/echangenational/base/ExportBaseSTS.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_ModaliteGEP.h"
#include "tables/remaining/TableBrv_AHE.h"
#include "tables/timetable/TableBrv_Modalite.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <set>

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

std::vector<uint32_t> ProfesseursExportes(TBaseXiBrv* ABase, uint32_t AEtablissementBase, bool APlusieurs) {
    std::vector<uint32_t> professeurs;
    for (const uint32_t p : ProfesseursNonReserves(ABase))
        if (TImportExport_Base::LeProfesseurNumeroEstUtiliseDansUnCoursExportePourSTS(
                ABase, p, APlusieurs ? AEtablissementBase : 0))
            professeurs.push_back(p);
    return professeurs;
}

void NomPrenomProfesseur(TBaseXiBrv* ABase, uint32_t AProfesseur, String& ANom, String& APrenom) {
    TypeProfesseur p;
    ANom.clear();
    APrenom.clear();
    if (!ABase->XiProfesseur()->TryLireArticle(AProfesseur, p)) return;
    ANom = p.Nom;
    APrenom = p.Prenom;
}

std::vector<String> FonctionsProfesseursGEP(TBaseXiBrv* ABase, uint32_t AEtablissementBase) {
    std::vector<String> fonctions;
    std::set<String> vues;
    for (auto p = ABase->XiProfesseurGEP()->GetEnumerator(); p.Suivant();) {
        const TypeProfesseurGEP& gep = p.Article();
        if (gep.NumeroEtablissementBase == AEtablissementBase && !gep.Fonction.empty() && vues.insert(gep.Fonction).second)
            fonctions.push_back(gep.Fonction);
    }
    return fonctions;
}

std::vector<uint32_t> ClassesExportees(TBaseXiBrv* ABase, uint32_t AEtablissementBase) {
    std::vector<uint32_t> classes;
    for (const uint32_t c : ClassesNonReservees(ABase))
        if (ABase->XiClasse()->GetArticleExistant(c)->Contenu().NumeroEtablissementBase == AEtablissementBase &&
            TImportExport_Base::LaClasseNumeroEstUtiliseeDansUnCoursExportePourSTS(ABase, c))
            classes.push_back(c);
    return classes;
}

String NomClasse(TBaseXiBrv* ABase, uint32_t AClasse) {
    TypeClasse c;
    return ABase->XiClasse()->TryLireArticle(AClasse, c) ? c.Nom : String();
}

String NomDivisionGEP(TBaseXiBrv* ABase, uint32_t ADivisionGEP) {
    TypeDivisionGEP d;
    return ADivisionGEP != 0 && ABase->XiDivisionGEP()->TryLireArticle(ADivisionGEP, d) ? d.Nom : String();
}

} // namespace echange_national::base_sts
