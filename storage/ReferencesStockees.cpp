#include "storage/ReferencesStockees.h"

#include "data/persistence/Rapport.h"
#include "data/xi/XiClientServeur.h"
#include "foundation/rtl/Format.h"

using namespace references_stockees_messages;

namespace {

// The missing reference: the default silently, else 0 and one detail under the caller's
// heading.
uint32_t ReferenceManquante(TXiClientServeur_* ATable, uint32_t AValeur, TXiClientServeur_* ATableAppelante,
                            ComPtr<IResultat>& AErreur, bool AAvecDefaut, uint32_t ADefaut,
                            const char16_t* ADetail, const char16_t* AEntete) {
    if (AAvecDefaut) return ADefaut;
    const String inexistant = Format(SArticleInexistant, ATable ? ATable->ClassName() : String());
    const String detail = Format(ADetail, inexistant, int32_t(AValeur));
    const String entete = Format(AEntete, ATableAppelante ? ATableAppelante->ClassName() : String(STableSupprimee));
    AjouterResultatSous(AErreur, NouvelleErreur(detail).get(), entete);
    return 0;
}

} // namespace

uint32_t ArticleDepuisIdentStocke(TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire,
                                  TXiClientServeur_* ATableAppelante, ComPtr<IResultat>& AErreur,
                                  bool AAvecDefaut, uint32_t ADefaut) {
    if (AIdent != 0) {
        if (const uint32_t numero = ATable ? ATable->NumeroDeIdent(AIdent) : 0) return numero;
    } else if (!AObligatoire) {
        return 0;
    }
    return ReferenceManquante(ATable, AIdent, ATableAppelante, AErreur, AAvecDefaut, ADefaut, SDetailIdent,
                              SErreurDeserialisation);
}

uint32_t IdentStockeDepuisArticle(TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire,
                                  TXiClientServeur_* ATableAppelante, ComPtr<IResultat>& AErreur,
                                  bool AAvecDefaut, uint32_t ADefaut) {
    if (ANumero != 0) {
        if (ATable && ATable->Existe(ANumero))
            if (const uint32_t ident = ATable->IdentDeNumero(ANumero)) return ident;
    } else if (!AObligatoire) {
        return 0;
    }
    return ReferenceManquante(ATable, ANumero, ATableAppelante, AErreur, AAvecDefaut, ADefaut, SDetailNumero,
                              SErreurSerialisation);
}
