#include "transport/OrdresReseau.h"

#include "data/xi/XiClientServeur.h"
#include "data/xi/XiTypes.h"
#include "foundation/rtl/Format.h"

#include <algorithm>

TLX_CLASS_IMPL(TXiOrdreReseau)

namespace {

const TypeOrdreReseau& Ordre(const void* ARecord) {
    return *static_cast<const TypeOrdreReseau*>(ARecord);
}

int32_t ComparerOrdreID(void*, const void* A, const void* B, int32_t) {
    const uint32_t a = Ordre(A).OrdreID, b = Ordre(B).OrdreID;
    return a < b ? -1 : a > b ? 1 : 0;
}

} // namespace

TXiOrdreReseau::TXiOrdreReseau()
    : TXi(ClasseArticle<TypeOrdreReseau>()),
      FIndexOrdreID(new TIndexComparaison<TypeOrdreReseau>(this, nullptr, DeclIndex(true), &ComparerOrdreID,
                                                           nullptr, {})) {}

void TXiOrdreReseau::DefinirOrdreReseau(uint32_t aOrdreID, const String& aNom, uint32_t aTailleMin,
                                        uint32_t aTailleMax, TypeTraitementOrdre aTraitement) {
    const TypeOrdreReseau ordre{aOrdreID, aNom, std::min(aTailleMin, TailleMaxTrame),
                                std::min(aTailleMax, TailleMaxTrame), aTraitement};
    if (Inserer(&ordre) == 0) throw EExceptionCreationImpossible(u"Erreur : création de l'article impossible");
}

const TypeOrdreReseau* TXiOrdreReseau::Chercher(uint32_t aOrdreId) {
    // The row last found for this slot, when it is still there with the same identifier (a
    // row gone, or another in its place, sends the look-up to the index).
    TTrouve& trouve = FTrouves[aOrdreId % NombreTrouves];
    if (trouve.OrdreID == aOrdreId && Existe(trouve.Numero) && Ordre(RecordDe(trouve.Numero)).OrdreID == aOrdreId)
        return &Ordre(RecordDe(trouve.Numero));
    TypeOrdreReseau cle;
    cle.OrdreID = aOrdreId;
    const uint32_t numero = FIndexOrdreID->Chercher(cle);
    if (numero == 0) return nullptr;
    trouve = {aOrdreId, numero};
    return &Ordre(RecordDe(numero));
}

String TXiOrdreReseau::StrOrdreReseau(uint32_t aOrdreId) {
    const TypeOrdreReseau* ordre = Chercher(aOrdreId);
    return ordre ? ordre->Nom : Format(u"%x", aOrdreId);
}

bool TXiOrdreReseau::Invoquer(const TypeOrdreReseau& AOrdre, const sockaddr_in& aAdresseDistant,
                              const TypeInfosEchange& aInfosEchange, TBytes aParametre) {
    TBytes parametre = std::move(aParametre);
    return InvoquerSur(AOrdre, aAdresseDistant, aInfosEchange, parametre);
}

bool TXiOrdreReseau::InvoquerSur(const TypeOrdreReseau& AOrdre, const sockaddr_in& aAdresseDistant,
                                 const TypeInfosEchange& aInfosEchange, TBytes& parametre) {
    if (!AOrdre.TraitementOrdre) return false;
    try {
        return AOrdre.TraitementOrdre(aAdresseDistant, aInfosEchange, AOrdre.OrdreID,
                                      parametre.empty() ? nullptr : parametre.data(), uint32_t(parametre.size()));
    } catch (const Exception&) {
        return false;
    }
}
