#pragma once
// The kinds of establishment ("COLLEGE", "LYCEE"...), one per label. The empty kind and the
// two kinds of the national structure are predefined and are then neither modified nor
// deleted; the table remembers the empty kind's number.

#include "tables/pattern/TablePattern.h"

enum TypeOrigineCreationGenreEtablissement : uint8_t {
    OCGE_Utilisateur,
    OCGE_Vide,
    OCGE_Pre_College,
    OCGE_Pre_Lycee
};
TLX_ENUM(TypeOrigineCreationGenreEtablissement, OCGE_Utilisateur, OCGE_Vide, OCGE_Pre_College, OCGE_Pre_Lycee)

struct TypeGenreEtablissement {
    uint32_t Ident;
    TypeOrigineCreationGenreEtablissement OrigineCreation;
    String Libelle;
};
TLX_RECORD(TypeGenreEtablissement, Ident, OrigineCreation, Libelle)

class TXiGenreEtablissement : public TXiClientServeur<TypeGenreEtablissement> {
    TLX_CLASS(TXiGenreEtablissement, TXiClientServeur<TypeGenreEtablissement>)
public:
    TXiGenreEtablissement();

    TypeModeIndexation FiltreIndex(const TypeGenreEtablissement& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
    bool EstModifiable(uint32_t ANumero) override { return !EstPredefini(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return !EstPredefini(ANumero); }
    // Also forgets the empty kind.
    void Vider() override;

    // The article exists and is predefined.
    bool EstPredefini(uint32_t ANumero) const;
    // 0 until found or made; follows the base's transactions.
    uint32_t NumeroGenreVide() const { return FNumeroGenreVide; }
    void SetNumeroGenreVide(uint32_t ANumero);
    // Finds or makes the empty kind, "COLLEGE" and "LYCEE": by origin, else by label (then
    // given the origin), else created; remembers the empty kind.
    void TrouverOuCreerPredefinis(bool ARechercheSeule);

    TIndexComparaison<TypeGenreEtablissement>* IndexLibelle; // unique
    TIndexComparaison<TypeGenreEtablissement>* IndexOrigine; // the predefined kinds alone

private:
    uint32_t FNumeroGenreVide = 0;
};
