#pragma once
// Next year's forecast classes, one per name (ignoring case), each on a level or none.
//
// One reserved forecast class, the one of empty name, stands where no forecast class is meant;
// it is neither modified nor deleted. The base's initial articles find or make it
// (TrouverOuCreerClassePrevVide); Vider forgets its number, which follows the base's
// transactions.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiNiveau;

struct TypeClassePrev {
    uint32_t Ident;
    String Nom;            // unique, ignoring case
    uint32_t NumeroNiveau; // 0 for none
};
TLX_RECORD(TypeClassePrev, Ident, Nom, NumeroNiveau)

class TXiClassePrev_Base : public TXiClientServeur<TypeClassePrev> {
    TLX_CLASS(TXiClassePrev_Base, TXiClientServeur<TypeClassePrev>)
public:
    explicit TXiClassePrev_Base(TXiNiveau* ANiveaux);

    void DeclarerReferencements() override;
    TXiNiveau* Niveaux() const { return FNiveaux; }

    TIndexComparaison<TypeClassePrev>* IndexNom; // unique
    TIndexComparaison<TypeClassePrev>* IndexNiveau;

protected:
    TXiNiveau* FNiveaux;
};

class TXiClassePrev : public TXiClassePrev_Base {
    TLX_CLASS(TXiClassePrev, TXiClassePrev_Base)
public:
    explicit TXiClassePrev(TXiNiveau* ANiveaux);

    TXiClientServeur_* CreerTableVide() const override { return new TXiClassePrev(FNiveaux); }
    bool EstModifiable(uint32_t ANumero) override { return ANumero != FNumeroClassePrevVide || ANumero == 0; }
    bool EstSupprimable(uint32_t ANumero) override { return EstModifiable(ANumero); }
    // Also forgets the empty forecast class.
    void Vider() override;
    // What the table keeps when it takes over another: the empty forecast class.
    void ReprendreEtat(const TXiClassePrev& AAutre) { FNumeroClassePrevVide = AAutre.FNumeroClassePrevVide; }

    // 0 until found or made.
    uint32_t NumeroClassePrevVide() const { return FNumeroClassePrevVide; }
    void SetNumeroClassePrevVide(uint32_t ANumero);
    // Finds the forecast class of empty name or (unless only looking) creates it with the
    // default values; remembers it (0 when none).
    uint32_t TrouverOuCreerClassePrevVide(bool ARechercheSeule);

    // Ignoring case; 0 when none.
    uint32_t NumeroClassePrevDeNom(const String& ANom);
    std::vector<uint32_t> NumerosClassesPrevDuNiveau(uint32_t ANiveau) {
        return NumerosParChamp(IndexNiveau, &TypeClassePrev::NumeroNiveau, ANiveau);
    }
    // Raises EExceptionArticleInexistant for a missing forecast class.
    uint32_t NumeroNiveauDeLaClassePrev(uint32_t AClassePrev) const {
        return GetArticleExistant(AClassePrev)->Contenu().NumeroNiveau;
    }

private:
    uint32_t FNumeroClassePrevVide = 0;
};
