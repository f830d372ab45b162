#include "verification/RegistreVerificateursTables.h"

#include "data/verification/VerificationUnitaire.h"

#include <map>

TLX_CLASS_IMPL(TRegistreVerificateursTables)

namespace registre_verificateurs_tables {

// Filled from static initialisers, so built on first use.
std::map<String, TEnregistrementVerificateurTable>& Enregistrements() {
    static std::map<String, TEnregistrementVerificateurTable> enregistrements;
    return enregistrements;
}

std::map<String, TRegistreVerificateursTables::TCreerRegle>& Regles() {
    static std::map<String, TRegistreVerificateursTables::TCreerRegle> regles;
    return regles;
}

} // namespace registre_verificateurs_tables

bool TRegistreVerificateursTables::Enregistrer(TClasseVerificateurTable AVerificateur, TClass ATable) {
    if (!registre_verificateurs_tables::Enregistrements()
             .emplace(AVerificateur->ClassName(), TEnregistrementVerificateurTable{AVerificateur, ATable})
             .second)
        throw EListError(rtl_messages::SGenericDuplicateItem);
    return true;
}

const TEnregistrementVerificateurTable* TRegistreVerificateursTables::Trouver(const String& ANom) {
    auto& enregistrements = registre_verificateurs_tables::Enregistrements();
    auto it = enregistrements.find(ANom);
    return it == enregistrements.end() ? nullptr : &it->second;
}

std::vector<String> TRegistreVerificateursTables::Noms() {
    std::vector<String> noms;
    for (const auto& [nom, enregistrement] : registre_verificateurs_tables::Enregistrements()) noms.push_back(nom);
    return noms;
}

bool TRegistreVerificateursTables::EnregistrerRegle(const String& ANom, TCreerRegle ACreer) {
    if (!registre_verificateurs_tables::Regles().emplace(ANom, std::move(ACreer)).second)
        throw EListError(rtl_messages::SGenericDuplicateItem);
    return true;
}

std::unique_ptr<TVerificationUnitaire> TRegistreVerificateursTables::CreerRegle(const String& ANom) {
    auto& regles = registre_verificateurs_tables::Regles();
    auto it = regles.find(ANom);
    return std::unique_ptr<TVerificationUnitaire>(it == regles.end() ? nullptr : it->second());
}
