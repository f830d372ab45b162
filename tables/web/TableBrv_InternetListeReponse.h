#pragma once
// The choices of a list of choices of the web polls, each with its text (unique within its
// list) and its display rank (shared ranks allowed).

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiInternetEnumere;

struct TypeInternetListeReponse {
    uint32_t Ident;
    uint32_t NumeroEnumere;
    uint32_t RangAffiche;
    String Texte; // unique within the list
};
TLX_RECORD(TypeInternetListeReponse, Ident, NumeroEnumere, RangAffiche, Texte)

class TXiInternetListeReponse_Base : public TXiClientServeur<TypeInternetListeReponse> {
    TLX_CLASS(TXiInternetListeReponse_Base, TXiClientServeur<TypeInternetListeReponse>)
public:
    explicit TXiInternetListeReponse_Base(TXiInternetEnumere* AEnumeres);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeInternetListeReponse>* IndexEnumereRang;
    TIndexComparaison<TypeInternetListeReponse>* IndexEnumereTexte; // unique

protected:
    TXiInternetEnumere* FEnumeres;
};

class TXiInternetListeReponse : public TXiInternetListeReponse_Base {
    TLX_CLASS(TXiInternetListeReponse, TXiInternetListeReponse_Base)
public:
    using TXiInternetListeReponse_Base::TXiInternetListeReponse_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiInternetListeReponse(FEnumeres); }

    // By text, not by display rank.
    std::vector<uint32_t> ReponsesDEnumere(uint32_t AEnumere) {
        return NumerosParChamp(IndexEnumereTexte, &TypeInternetListeReponse::NumeroEnumere, AEnumere);
    }
    // By display rank.
    std::vector<uint32_t> ReponsesDEnumereParRang(uint32_t AEnumere) {
        return NumerosParChamp(IndexEnumereRang, &TypeInternetListeReponse::NumeroEnumere, AEnumere);
    }
};
