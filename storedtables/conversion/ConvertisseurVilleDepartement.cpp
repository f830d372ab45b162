#include "storedtables/conversion/ConvertisseurVilleDepartement.h"

#include "data/persistence/NetXi.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_Ville.h"

TLX_CLASS_IMPL(TConvertisseurVilleDepartement)

void TConvertisseurVilleDepartement::ConvertirDepuisLibelles(const String& ACodeDepartement,
                                                             const String& ALibelleVille, uint32_t& ANumeroVille,
                                                             uint32_t& ANumeroDepartement) {
    ANumeroVille = 0;
    ANumeroDepartement = 0;
    if (!ACodeDepartement.empty()) ANumeroDepartement = Departement(ACodeDepartement);
    // Older records padded their labels: " Gand " is the town Gand, a label of blanks none.
    const String libelle = Trim(ALibelleVille);
    if (!libelle.empty()) ANumeroVille = Ville(libelle, ANumeroDepartement);
}

uint32_t TConvertisseurVilleDepartement::Departement(const String& ACodeDepartement) {
    auto* base = dynamic_cast<TBaseXiBrv*>(FBaseXiBrv);
    TXiDepartement* departements = base ? base->XiDepartement() : nullptr;
    if (!departements) return 0;
    const String code = TXiDepartement::NormaliserCode(ACodeDepartement);
    if (code.empty()) return 0;
    if (const uint32_t numero = departements->ChercherParCode(code)) return numero;
    try {
        TypeDepartement departement;
        departements->RemplirArticleDefaut(departement);
        departement.Code = code;
        departement.Libelle.clear();
        return departements->CreerArticle(departement);
    } catch (const Exception&) {
        return 0;
    }
}

uint32_t TConvertisseurVilleDepartement::Ville(const String& ALibelleVille, uint32_t ANumeroDepartement) {
    auto* base = dynamic_cast<TBaseXiBrv*>(FBaseXiBrv);
    TXiVille* villes = base ? base->XiVille() : nullptr;
    if (!villes) return 0;
    try {
        if (const uint32_t numero = villes->ChercherParLibelleEtDepartement(ALibelleVille, ANumeroDepartement))
            return numero;
        if (const uint32_t numero = villes->ChercherParLibelleEtDepartement(ALibelleVille, 0)) {
            // A town known without department is the same town: it gains the department.
            if (ANumeroDepartement != 0) try {
                    TypeVille ville;
                    villes->LireArticle(numero, ville);
                    ville.NumeroDepartement = ANumeroDepartement;
                    villes->ModifierArticle(numero, ville);
                } catch (const Exception&) {
                }
            return numero;
        }
        TypeVille ville;
        villes->RemplirArticleDefaut(ville);
        ville.Libelle = ALibelleVille;
        ville.NumeroDepartement = ANumeroDepartement;
        return villes->CreerArticle(ville);
    } catch (const Exception&) {
        return 0;
    }
}

void VilleDepartementDepuisLibelle(TNetXi* ANetTable, const String& ALibelleVille, uint32_t& ANumeroVille,
                                   uint32_t& ANumeroDepartement) {
    ANumeroVille = 0;
    ANumeroDepartement = 0;
    TDictionnaireConvertisseurs* dictionnaire = ANetTable ? ANetTable->DictionnaireConvertisseurs() : nullptr;
    if (auto* convertisseur = dictionnaire ? dynamic_cast<TConvertisseurVilleDepartement*>(dictionnaire->Get(
                                                 convertisseurs_ville::SVilleDepartementAvantBrivel))
                                           : nullptr)
        convertisseur->ConvertirDepuisLibelles(String(), ALibelleVille, ANumeroVille, ANumeroDepartement);
}
