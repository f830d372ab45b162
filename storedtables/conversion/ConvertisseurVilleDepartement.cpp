#include "storedtables/conversion/ConvertisseurVilleDepartement.h"

#include "data/persistence/NetXi.h"
#include "queries/schema/BaseXiBrv.h"
#include "storedtables/conversion/OperationsConversionsAnciennes.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_Ville.h"

TLX_CLASS_IMPL(TConvertisseurVilleDepartement)

// The writes of towns and departments: through the base's services when it has them, else in the
// tables. A refusal raises, as the service or the table raises it.
namespace convertisseur_ville_departement {

TXiDepartement* Departements(TBaseXi* ABase) {
    auto* base = dynamic_cast<TBaseXiBrv*>(ABase);
    return base ? base->XiDepartement() : nullptr;
}

TXiVille* Villes(TBaseXi* ABase) {
    auto* base = dynamic_cast<TBaseXiBrv*>(ABase);
    return base ? base->XiVille() : nullptr;
}

uint32_t CreerDepartement(TBaseXi* ABase, TXiDepartement& ADepartements, const String& ACode) {
    uint32_t numero = 0;
    if (IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
        services && services->CreerDepartement(ABase, ACode, String(), numero))
        return numero;
    TypeDepartement departement;
    ADepartements.RemplirArticleDefaut(departement);
    departement.Code = ACode;
    departement.Libelle.clear();
    return ADepartements.CreerArticle(departement);
}

uint32_t CreerVille(TBaseXi* ABase, TXiVille& AVilles, const String& ALibelle, uint32_t ADepartement) {
    uint32_t numero = 0;
    if (IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
        services && services->CreerVille(ABase, ALibelle, ADepartement, numero))
        return numero;
    TypeVille ville;
    AVilles.RemplirArticleDefaut(ville);
    ville.Libelle = ALibelle;
    ville.NumeroDepartement = ADepartement;
    return AVilles.CreerArticle(ville);
}

void ModifierDepartement(TBaseXi* ABase, TXiVille& AVilles, uint32_t AVille, uint32_t ADepartement) {
    if (IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
        services && services->ModifierDepartementVille(ABase, AVille, ADepartement))
        return;
    TypeVille ville;
    AVilles.LireArticle(AVille, ville);
    ville.NumeroDepartement = ADepartement;
    AVilles.ModifierArticle(AVille, ville);
}

void ModifierCodeInsee(TBaseXi* ABase, TXiVille& AVilles, uint32_t AVille, const String& ACode) {
    if (IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
        services && services->ModifierCodeInseeVille(ABase, AVille, ACode))
        return;
    TypeVille ville;
    AVilles.LireArticle(AVille, ville);
    ville.CodeCommuneInsee = ACode;
    AVilles.ModifierArticle(AVille, ville);
}

void RendreCourante(TBaseXi* ABase, uint32_t AVille) {
    if (TXiVille* villes = Villes(ABase)) villes->Courant().Charger(AVille);
}

bool TrouverVille(TBaseXi* ABase, const String& ALibelleVille, const String& ACodeDepartement,
                  uint32_t& ANumeroVille);

// The department a text names (normalised as the departments hold it), 0 when none.
uint32_t DepartementDeTexte(TBaseXi* ABase, const String& ATexte) {
    TXiDepartement* departements = Departements(ABase);
    return departements && !ATexte.empty() ? departements->ChercherParCodeDepuisTexte(ATexte) : 0;
}

} // namespace convertisseur_ville_departement

void TConvertisseurVilleDepartement::ConvertirDepuisLibelles(const String& ACodeDepartement,
                                                             const String& ALibelleVille,
                                                             uint32_t& ANumeroVille,
                                                             uint32_t& ANumeroDepartement) {
    ANumeroVille = 0;
    ANumeroDepartement = 0;
    if (!ACodeDepartement.empty()) ANumeroDepartement = Departement(ACodeDepartement);
    // Older records padded their labels: " Gand " is the town Gand, a label of blanks none.
    const String libelle = Trim(ALibelleVille);
    if (!libelle.empty()) ANumeroVille = Ville(libelle, ANumeroDepartement);
}

void TConvertisseurVilleDepartement::ConvertirDepuisLieu(const String& ALieu, uint32_t& ANumeroVille,
                                                         uint32_t& ANumeroDepartement) {
    ANumeroVille = 0;
    ANumeroDepartement = 0;
    String libelle, code;
    DecouperLieu(ALieu, libelle, code);
    if (!libelle.empty()) ConvertirDepuisLibelles(code, libelle, ANumeroVille, ANumeroDepartement);
}

uint32_t TConvertisseurVilleDepartement::Departement(const String& ACodeDepartement) {
    namespace ecritures = convertisseur_ville_departement;
    TXiDepartement* departements = ecritures::Departements(FBaseXiBrv);
    if (!departements) return 0;
    const String code = TXiDepartement::NormaliserCode(ACodeDepartement);
    if (code.empty()) return 0;
    if (const uint32_t numero = departements->ChercherParCode(code)) return numero;
    try {
        return ecritures::CreerDepartement(FBaseXiBrv, *departements, code);
    } catch (const Exception&) {
        return 0;
    }
}

uint32_t TConvertisseurVilleDepartement::Ville(const String& ALibelleVille, uint32_t ANumeroDepartement) {
    namespace ecritures = convertisseur_ville_departement;
    TXiVille* villes = ecritures::Villes(FBaseXiBrv);
    if (!villes) return 0;
    try {
        // The town may be held with the other apostrophe ("L'Haÿ-les-Roses" typed, "L’Haÿ-les-Roses"
        // pasted): the same town, never a second one.
        if (const uint32_t numero =
                villes->ChercherParLibelleEtDepartementToutesApostrophes(ALibelleVille, ANumeroDepartement))
            return numero;
        if (const uint32_t numero = villes->ChercherParLibelleEtDepartementToutesApostrophes(ALibelleVille, 0)) {
            // A town known without department is the same town: it gains the department.
            if (ANumeroDepartement != 0) try {
                    ecritures::ModifierDepartement(FBaseXiBrv, *villes, numero, ANumeroDepartement);
                } catch (const Exception&) {
                }
            return numero;
        }
        return ecritures::CreerVille(FBaseXiBrv, *villes, ALibelleVille, ANumeroDepartement);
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

void DecouperLieu(const String& ALieu, String& ALibelleVille, String& ACodeDepartement) {
    const String::size_type ouvrante = ALieu.find(u'(');
    if (ouvrante == String::npos) {
        ALibelleVille = Trim(ALieu);
        ACodeDepartement.clear();
        return;
    }
    ALibelleVille = Trim(ALieu.substr(0, ouvrante));
    const String::size_type fermante = ALieu.find(u')', ouvrante + 1);
    ACodeDepartement =
        fermante == String::npos ? String() : Trim(ALieu.substr(ouvrante + 1, fermante - ouvrante - 1));
}

bool AccederVilleDepuisLibelles(TBaseXi* ABase, const String& ALibelleVille, const String& ACodeDepartement,
                                uint32_t& ANumeroVille) {
    const bool trouvee =
        convertisseur_ville_departement::TrouverVille(ABase, ALibelleVille, ACodeDepartement, ANumeroVille);
    convertisseur_ville_departement::RendreCourante(ABase, ANumeroVille);
    return trouvee;
}

bool convertisseur_ville_departement::TrouverVille(TBaseXi* ABase, const String& ALibelleVille,
                                                   const String& ACodeDepartement, uint32_t& ANumeroVille) {
    namespace ecritures = convertisseur_ville_departement;
    ANumeroVille = 0;
    TXiVille* villes = ecritures::Villes(ABase);
    TXiDepartement* departements = ecritures::Departements(ABase);
    if (!villes || !departements) return false;
    const String libelle = Trim(ALibelleVille);
    const String texteDepartement = Trim(ACodeDepartement);
    uint32_t departement = ecritures::DepartementDeTexte(ABase, texteDepartement);
    // Made under the code the lookup normalises to, so the next text naming it finds it.
    if (departement == 0 && !libelle.empty() && !texteDepartement.empty()) try {
            departement =
                ecritures::CreerDepartement(ABase, *departements, TXiDepartement::NormaliserCode(texteDepartement));
        } catch (const Exception&) {
        }
    if (libelle.empty()) return false;
    if ((ANumeroVille = villes->ChercherParLibelleEtDepartementToutesApostrophes(libelle, departement)) != 0)
        return true;
    // The only town of that name, spelled with other accents or case, when the person names no
    // department: a second one makes the name ambiguous.
    if (texteDepartement.empty() && (ANumeroVille = villes->ChercherParLibelle(libelle, false)) != 0)
        return true;
    if (departement != 0) {
        if (const uint32_t sansDepartement = villes->ChercherParLibelleEtDepartementToutesApostrophes(libelle, 0))
            try {
                ecritures::ModifierDepartement(ABase, *villes, sansDepartement, departement);
                ANumeroVille = sansDepartement;
                return true;
            } catch (const Exception&) {
            }
    }
    try {
        ANumeroVille = ecritures::CreerVille(ABase, *villes, libelle, departement);
    } catch (const Exception&) {
        ANumeroVille = 0;
    }
    return ANumeroVille != 0;
}

bool CreerVilleDepuisLibelles(TBaseXi* ABase, const String& ALibelleVille, const String& ACodeDepartement,
                              uint32_t& ANumeroVille) {
    namespace ecritures = convertisseur_ville_departement;
    ANumeroVille = 0;
    TXiVille* villes = ecritures::Villes(ABase);
    if (!villes) return false;
    try {
        ANumeroVille = ecritures::CreerVille(ABase, *villes, ALibelleVille,
                                             ecritures::DepartementDeTexte(ABase, Trim(ACodeDepartement)));
    } catch (const Exception&) {
        ANumeroVille = 0;
    }
    ecritures::RendreCourante(ABase, ANumeroVille);
    return ANumeroVille != 0;
}

bool AccederVilleDepuisLieu(TBaseXi* ABase, const String& ALieu, uint32_t& ANumeroVille) {
    TConvertisseurVilleDepartement convertisseur(ABase);
    uint32_t departement = 0;
    convertisseur.ConvertirDepuisLieu(ALieu, ANumeroVille, departement);
    if (ANumeroVille != 0) convertisseur_ville_departement::RendreCourante(ABase, ANumeroVille);
    return ANumeroVille != 0;
}

bool ModifierDepartementVille(TBaseXi* ABase, uint32_t AVille, uint32_t ADepartement) {
    namespace ecritures = convertisseur_ville_departement;
    TXiVille* villes = ecritures::Villes(ABase);
    if (!villes || !villes->Existe(AVille)) return false;
    try {
        ecritures::ModifierDepartement(ABase, *villes, AVille, ADepartement);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

bool ModifierCodeInseeVille(TBaseXi* ABase, uint32_t AVille, const String& ACode) {
    namespace ecritures = convertisseur_ville_departement;
    TXiVille* villes = ecritures::Villes(ABase);
    if (!villes || !villes->Existe(AVille)) return false;
    try {
        ecritures::ModifierCodeInsee(ABase, *villes, AVille, ACode);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

bool ModifierCodeInseeVilleCourante(TBaseXi* ABase, const String& ACode) {
    TXiVille* villes = convertisseur_ville_departement::Villes(ABase);
    return villes && ModifierCodeInseeVille(ABase, villes->Courant().NumeroArticleCourant(), ACode);
}
