#include "verification/RegistreVerificateursTables.h"

#include <map>

TLX_CLASS_IMPL(TRegistreVerificateursTables)

namespace registre_verificateurs_tables {

// Filled from static initialisers, so built on first use.
std::map<String, TEnregistrementVerificateurTable>& Enregistrements() {
    static std::map<String, TEnregistrementVerificateurTable> enregistrements;
    return enregistrements;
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
