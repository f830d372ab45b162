#include "verification/RegistreOperationsVerificateurs.h"

#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Listes.h"

#include <map>

namespace registre_operations_verificateurs {

// Filled from static initialisers, so built on first use.
std::map<String, TRegistreOperationsVerificateurs::TOperation>& Operations() {
    static std::map<String, TRegistreOperationsVerificateurs::TOperation> operations;
    return operations;
}

} // namespace registre_operations_verificateurs

bool TRegistreOperationsVerificateurs::Enregistrer(const String& ANom, TOperation AOperation) {
    if (!registre_operations_verificateurs::Operations().emplace(ANom, std::move(AOperation)).second)
        throw EListError(rtl_messages::SGenericDuplicateItem);
    return true;
}

const TRegistreOperationsVerificateurs::TOperation* TRegistreOperationsVerificateurs::Trouver(const String& ANom) {
    auto& operations = registre_operations_verificateurs::Operations();
    auto it = operations.find(ANom);
    return it == operations.end() ? nullptr : &it->second;
}
