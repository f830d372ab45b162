#include "declarations/IdentsErreurs.h"

#include "data/persistence/NetXi.h"
#include "data/xi/XiClientServeur.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/ContexteSerialisation.h"

namespace idents_erreurs {

String NomStockeTable(TXiClientServeur_* ATable) {
    ComPtr<IPersistanceXi> persistance;
    if (ATable) ATable->GetGestionnaireOperations(persistance);
    if (!persistance) throw EWriteError(rtl_messages::SWriteError);
    return persistance->GetNom();
}

TXiClientServeur_* TableStockee(IFormatter* AFormateur) {
    String nom;
    AFormateur->ReadString(nom);
    ComPtr<IContexteSerialisation> contexte = AFormateur->GetContexte();
    auto* netXi = contexte && !nom.empty() ? dynamic_cast<TNetXi*>(contexte->GetObjet(nom)) : nullptr;
    if (!netXi || !netXi->Table()) throw EReadError(rtl_messages::SReadError);
    return netXi->Table();
}

void EcrireIdent(IFormatter* AFormateur, TXiClientServeur_* ATable, uint32_t ANumero) {
    AFormateur->WriteCardinal(ATable->IdentDeNumeroVerifie(ANumero));
}

uint32_t LireNumero(IFormatter* AFormateur, TXiClientServeur_* ATable) {
    uint32_t ident = 0;
    AFormateur->ReadCardinal(ident);
    return ATable->NumeroDeIdentVerifie(ident);
}

void EcrireIdents(IFormatter* AFormateur, TXiClientServeur_* ATable, const std::vector<uint32_t>& ANumeros) {
    AFormateur->WriteInteger(int32_t(ANumeros.size()));
    for (uint32_t n : ANumeros) EcrireIdent(AFormateur, ATable, n);
}

void LireIdents(IFormatter* AFormateur, TXiClientServeur_* ATable, std::vector<uint32_t>& ANumeros) {
    int32_t nombre = 0;
    AFormateur->ReadInteger(nombre);
    // Each ident takes 4 bytes; without a stream to bound them, room is made as they come.
    TStream* flux = AFormateur->GetStream();
    if (nombre < 0 || (flux && int64_t(nombre) * 4 > flux->Size() - flux->Position()))
        throw EReadError(rtl_messages::SReadError);
    ANumeros.clear();
    if (flux) ANumeros.reserve(size_t(nombre));
    for (int32_t i = 0; i < nombre; ++i) ANumeros.push_back(LireNumero(AFormateur, ATable));
}

void EcrireNumeros(IFormatter* AFormateur, TXiClientServeur_* ATable, const std::vector<uint32_t>& ANumeros) {
    AFormateur->WriteString(NomStockeTable(ATable));
    EcrireIdents(AFormateur, ATable, ANumeros);
}

void LireNumeros(IFormatter* AFormateur, TXiClientServeur_*& ATable, std::vector<uint32_t>& ANumeros) {
    ATable = TableStockee(AFormateur);
    LireIdents(AFormateur, ATable, ANumeros);
}

} // namespace idents_erreurs
