#pragma once
// References between rows across the base file. In memory a row names another row by its
// article number, which changes from one loading to the next; in the file it names it by the
// row's persistent ident, which never changes. Every stored-table conversion goes through
// these two functions, which also decide what a missing reference becomes: 0 (or the default
// asked for), with the damage listed in the caller's error result, never an exception.
//
//   missing reference, reading:  "Erreur conversion déserialisation <calling table class>"
//                                  "Article inexistant <referenced table class> - IDENT = 127"
//   missing reference, writing:  "Erreur conversion sérialisation <calling table class>"
//                                  "Article inexistant <referenced table class> - Numero = 12"

#include "foundation/serialisation/Resultat.h"

#include <cstdint>

class TXiClientServeur_;

// The article number of the referenced table's row of that ident. Ident 0 is no reference
// unless AObligatoire; an ident no row has (or a table without ident index) is missing.
// ATableAppelante may be nil (a table no longer in the base).
uint32_t ArticleDepuisIdentStocke(TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire,
                                  TXiClientServeur_* ATableAppelante, ComPtr<IResultat>& AErreur,
                                  bool AAvecDefaut = false, uint32_t ADefaut = 0);

// The persistent ident of the referenced table's article. Number 0 is no reference unless
// AObligatoire; a number beyond the table, of a freed slot, or of a row whose ident is 0 is
// missing.
uint32_t IdentStockeDepuisArticle(TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire,
                                  TXiClientServeur_* ATableAppelante, ComPtr<IResultat>& AErreur,
                                  bool AAvecDefaut = false, uint32_t ADefaut = 0);

namespace references_stockees_messages {
inline constexpr const char16_t* SArticleInexistant = u"Article inexistant %s";
inline constexpr const char16_t* SDetailIdent = u"%s - IDENT = %d";
inline constexpr const char16_t* SDetailNumero = u"%s - Numero = %d";
inline constexpr const char16_t* SErreurDeserialisation = u"Erreur conversion déserialisation %s";
inline constexpr const char16_t* SErreurSerialisation = u"Erreur conversion sérialisation %s";
inline constexpr const char16_t* STableSupprimee = u"Table obsolète et supprimée";
} // namespace references_stockees_messages
