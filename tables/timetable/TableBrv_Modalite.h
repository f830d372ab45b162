#pragma once
// The teaching modalities of courses, one per code, each linked or not to the national
// administration's modality. The empty modality and the "CG" one are predefined: the table
// remembers them (numbers that follow the base's transactions, forgotten by Vider), and they
// are neither modified nor deleted.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiModaliteGEP;

enum TypeOrigineCreationModalite : uint8_t { OCMod_Utilisateur, OCMod_Vide, OCMod_Pre_CG };
TLX_ENUM(TypeOrigineCreationModalite, OCMod_Utilisateur, OCMod_Vide, OCMod_Pre_CG)

struct TypeModalite {
    uint32_t Ident;
    TypeOrigineCreationModalite OrigineCreation;
    uint32_t NumeroModaliteGEP; // 0 for none
    String Code;
    String Libelle;
};
TLX_RECORD(TypeModalite, Ident, OrigineCreation, NumeroModaliteGEP, Code, Libelle)

class TXiModalite_Base : public TXiClientServeur<TypeModalite> {
    TLX_CLASS(TXiModalite_Base, TXiClientServeur<TypeModalite>)
public:
    explicit TXiModalite_Base(TXiModaliteGEP* AModalitesGEP);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeModalite>* IndexCode; // unique
    TIndexComparaison<TypeModalite>* IndexModaliteGEP;
    TIndexComparaison<TypeModalite>* IndexOrigine; // the predefined modalities alone

protected:
    TXiModaliteGEP* FModalitesGEP;
};

class TXiModalite : public TXiModalite_Base {
    TLX_CLASS(TXiModalite, TXiModalite_Base)
public:
    explicit TXiModalite(TXiModaliteGEP* AModalitesGEP);

    TXiClientServeur_* CreerTableVide() const override { return new TXiModalite(FModalitesGEP); }
    TypeModeIndexation FiltreIndex(const TypeModalite& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
    bool EstModifiable(uint32_t ANumero) override { return ANumero == 0 || !EstModalitePredefinie(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return EstModifiable(ANumero); }
    // Also forgets the predefined modalities.
    void Vider() override;

    // 0 until found or made.
    uint32_t NumeroModaliteVide() const { return FNumeroModaliteVide; }
    uint32_t NumeroModaliteCG() const { return FNumeroModaliteCG; }
    // As the manager of initial articles finds or makes them.
    void SetNumeroModaliteVide(uint32_t ANumero) {
        OuvrirNiveauSiDemande();
        FNumeroModaliteVide = ANumero;
    }
    void SetNumeroModaliteCG(uint32_t ANumero) {
        OuvrirNiveauSiDemande();
        FNumeroModaliteCG = ANumero;
    }
    // The code of the co-teaching modality a new base holds.
    static String CodeCoEnseignement();
    bool EstModalitePredefinie(uint32_t ANumero) const {
        return ANumero == FNumeroModaliteVide || ANumero == FNumeroModaliteCG;
    }
    // Finds or makes the empty modality and "CG": by origin, else by code (then given the
    // origin), else created; remembers them.
    void TrouverOuCreerPredefinies(bool ARechercheSeule);

    // 0 when none.
    uint32_t ChercherModaliteParCode(const String& ACode);
    // Empty for a missing modality.
    String GetCodeModalite(uint32_t ANumero) const { return GetArticle(ANumero, 2)->Contenu().Code; }
    std::vector<uint32_t> NumerosModalitesDuGEP(uint32_t AModaliteGEP) {
        return NumerosParChamp(IndexModaliteGEP, &TypeModalite::NumeroModaliteGEP, AModaliteGEP);
    }
    uint32_t ChercherModaliteDuGEP(uint32_t AModaliteGEP);
    // 0 for OCMod_Utilisateur or when none.
    uint32_t NumeroModaliteDeLOrigine(TypeOrigineCreationModalite AOrigine);

private:
    uint32_t FNumeroModaliteVide = 0;
    uint32_t FNumeroModaliteCG = 0;
};
