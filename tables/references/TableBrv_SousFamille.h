#pragma once
// The sub-families of the families, names unique within their family.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiFamille;

struct TypeSousFamille {
    uint32_t Ident;
    String Nom; // unique within its family
    uint32_t NumeroFamille;
};
TLX_RECORD(TypeSousFamille, Ident, Nom, NumeroFamille)

class TXiSousFamille_Base : public TXiClientServeur<TypeSousFamille> {
    TLX_CLASS(TXiSousFamille_Base, TXiClientServeur<TypeSousFamille>)
public:
    explicit TXiSousFamille_Base(TXiFamille* AFamilles);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeSousFamille>* IndexFamilleNom; // unique

protected:
    TXiFamille* FFamilles;
};

class TXiSousFamille : public TXiSousFamille_Base {
    TLX_CLASS(TXiSousFamille, TXiSousFamille_Base)
public:
    using TXiSousFamille_Base::TXiSousFamille_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiSousFamille(FFamilles); }

    // In name order.
    std::vector<uint32_t> SousFamillesDeLaFamille(uint32_t AFamille) {
        return NumerosParChamp(IndexFamilleNom, &TypeSousFamille::NumeroFamille, AFamille);
    }
    // 0 when the sub-family does not exist.
    uint32_t FamilleDeLaSousFamille(uint32_t ASousFamille) const;
    // 0 when none.
    uint32_t ChercherSousFamille(uint32_t AFamille, const String& ANom);
};
