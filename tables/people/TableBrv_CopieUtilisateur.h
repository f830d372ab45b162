#pragma once
// Copies, inside the school base, of the groups and users of the server's user base, so that
// rights precisions can name them even when the base is opened elsewhere. A copy linked to
// the user base holds the original's number there (0 when not linked); a linked original has
// at most one copy.

#include "tables/pattern/TablePattern.h"

#include <vector>

struct TypeCopieGroupeUtilisateur {
    uint32_t Ident;
    String Nom;
    uint32_t NumeroOriginal; // the group's number in the user base; 0 when not linked
};
TLX_RECORD(TypeCopieGroupeUtilisateur, Ident, Nom, NumeroOriginal)

struct TypeCopieUtilisateur {
    uint32_t Ident;
    String Nom;
    String Prenom;
    uint32_t NumeroOriginal;    // the user's number in the user base; 0 when not linked
    uint32_t NumeroCopieGroupe; // the copy of the user's group; 0 none
};
TLX_RECORD(TypeCopieUtilisateur, Ident, Nom, Prenom, NumeroOriginal, NumeroCopieGroupe)

// The filter of the indexes on NumeroOriginal: linked copies only, each once.
constexpr TypeModeIndexation ModeIndexNumeroOriginal(uint32_t ANumeroOriginal) {
    return ANumeroOriginal == 0 ? modeNonIndexe : modeUnique;
}

class TXiCopieGroupeUtilisateur : public TXiClientServeur<TypeCopieGroupeUtilisateur> {
    TLX_CLASS(TXiCopieGroupeUtilisateur, TXiClientServeur<TypeCopieGroupeUtilisateur>)
public:
    TXiCopieGroupeUtilisateur();

    TypeModeIndexation FiltreIndex(const TypeCopieGroupeUtilisateur& ARecord) override {
        return ModeIndexNumeroOriginal(ARecord.NumeroOriginal);
    }

    // The copy of a user-base group; 0 for 0 or when none.
    uint32_t ChercherParNumeroOriginal(uint32_t ANumeroOriginal);
    // The copies with that name (ignoring case): the only one, or among several the first
    // unlinked one in number order, else the first of all; 0 when none.
    uint32_t ChercherParNom(const String& ANom);

    TIndexComparaison<TypeCopieGroupeUtilisateur>* IndexNom;
    TIndexComparaison<TypeCopieGroupeUtilisateur>* IndexNumeroOriginal;
};

class TXiCopieUtilisateur_Base : public TXiClientServeur<TypeCopieUtilisateur> {
    TLX_CLASS(TXiCopieUtilisateur_Base, TXiClientServeur<TypeCopieUtilisateur>)
public:
    explicit TXiCopieUtilisateur_Base(TXiCopieGroupeUtilisateur* ACopiesGroupes);

    void DeclarerReferencements() override;
    TypeModeIndexation FiltreIndex(const TypeCopieUtilisateur& ARecord) override {
        return ModeIndexNumeroOriginal(ARecord.NumeroOriginal);
    }

    TIndexComparaison<TypeCopieUtilisateur>* IndexNomPrenom;
    TIndexComparaison<TypeCopieUtilisateur>* IndexNumeroOriginal;
    TIndexComparaison<TypeCopieUtilisateur>* IndexCopieGroupe;

protected:
    TXiCopieGroupeUtilisateur* FCopiesGroupes;
};

class TXiCopieUtilisateur : public TXiCopieUtilisateur_Base {
    TLX_CLASS(TXiCopieUtilisateur, TXiCopieUtilisateur_Base)
public:
    using TXiCopieUtilisateur_Base::TXiCopieUtilisateur_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiCopieUtilisateur(FCopiesGroupes); }

    // The copy of a user-base user; 0 for 0 or when none.
    uint32_t ChercherParNumeroOriginal(uint32_t ANumeroOriginal);
    // Chosen among several as TXiCopieGroupeUtilisateur::ChercherParNom.
    uint32_t ChercherParNomPrenom(const String& ANom, const String& APrenom);
    std::vector<uint32_t> NumerosParCopieGroupe(uint32_t ANumeroCopieGroupe);
};
