#include "storedtables/conversion/OperationsConversionsAnciennes.h"

namespace operations_conversions_anciennes {
// Set once by a static initialiser of the layer above, read by the readers afterwards.
IOperationsConversionsAnciennes* g_operations = nullptr;
} // namespace operations_conversions_anciennes

void RecenserOperationsConversionsAnciennes(IOperationsConversionsAnciennes* AOperations) {
    operations_conversions_anciennes::g_operations = AOperations;
}

IOperationsConversionsAnciennes* OperationsConversionsAnciennes() {
    return operations_conversions_anciennes::g_operations;
}

uint32_t CreerCoordonneesConverties(TBaseXi* ABase, TXiCoordonnees& ATable, TypeCoordonnees& ACoordonnees) {
    uint32_t numero = 0;
    if (IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
        services && services->CreerCoordonnees(ABase, ACoordonnees, numero))
        return numero;
    return ATable.CreerArticle(ACoordonnees);
}
