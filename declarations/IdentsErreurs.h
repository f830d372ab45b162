#pragma once
// What the refusals that name articles share to cross the connection: an article travels as its
// ident, beside the stored name of its table, and comes back as the number of the article of
// that ident in the receiving base's table of that name (found through the formatter's
// context). A name the base does not hold, an ident its table does not know and a count beyond
// the bytes left fail the read.

#include "foundation/rtl/String.h"
#include "foundation/serialisation/Formatter.h"

#include <cstdint>
#include <vector>

class TXiClientServeur_;

namespace idents_erreurs {

// The stored name of a table (its net table's); a table without one cannot be written.
String NomStockeTable(TXiClientServeur_* ATable);
// Reads a stored name and answers the table of that name in the formatter's context.
TXiClientServeur_* TableStockee(IFormatter* AFormateur);

void EcrireIdent(IFormatter* AFormateur, TXiClientServeur_* ATable, uint32_t ANumero);
uint32_t LireNumero(IFormatter* AFormateur, TXiClientServeur_* ATable);

// Integer n, then n idents.
void EcrireIdents(IFormatter* AFormateur, TXiClientServeur_* ATable, const std::vector<uint32_t>& ANumeros);
void LireIdents(IFormatter* AFormateur, TXiClientServeur_* ATable, std::vector<uint32_t>& ANumeros);

// The table's stored name, then the idents as above.
void EcrireNumeros(IFormatter* AFormateur, TXiClientServeur_* ATable, const std::vector<uint32_t>& ANumeros);
void LireNumeros(IFormatter* AFormateur, TXiClientServeur_*& ATable, std::vector<uint32_t>& ANumeros);

} // namespace idents_erreurs
