#pragma once
// Precisions of rights: a weekly room booking or the deletion of courses allowed to given
// people or groups (for whom) on given courses or rooms (on what). Each side names its article
// by number in the table the base associates with its kind.
//
// The tables are given to the constructor and kept; the references themselves go through the
// base's genre associations.

#include "data/valuetypes/OutilRemplacement.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiAutorisationProfesseur;
class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiSalle;

// The kinds of a precision (the right narrowed, for whom, on what) are those the rights service
// reads (OutilRemplacement.h): one definition, so that both can be seen together.

struct TypePrecisionDroitPour {
    TypeGenrePrecisionDroitPour Genre;
    uint32_t NumeroPour;
};
TLX_RECORD(TypePrecisionDroitPour, Genre, NumeroPour)

struct TypePrecisionDroitSur {
    TypeGenrePrecisionDroitSur Genre;
    uint32_t NumeroSur;
};
TLX_RECORD(TypePrecisionDroitSur, Genre, NumeroSur)

struct TypePrecisionDroit {
    uint32_t Ident;
    TypeGenrePrecisionDroit Genre;
    TypePrecisionDroitPour Pour; // for whom
    TypePrecisionDroitSur Sur;   // on what
};
TLX_RECORD(TypePrecisionDroit, Ident, Genre, Pour, Sur)

// The tables a precision may name (courses and teachers as plain tables while they are not
// built).
struct TypeTablesPrecisionDroit {
    TXiAutorisationProfesseur* ProfilsProfesseurs = nullptr;
    TXiCopieGroupeUtilisateur* CopiesGroupes = nullptr;
    TXiCopieUtilisateur* CopiesUtilisateurs = nullptr;
    TXiClientServeur_* Cours = nullptr;
    TXiClientServeur_* Professeurs = nullptr;
    TXiSalle* Salles = nullptr;
};

// The base schema's association of the kinds of both sides with their tables (null tables left
// out).
void DeclarerTablesPrecisionDroit(TAssocParGenreValeurEtTable& AAssoc, const TypeTablesPrecisionDroit& ATables);

class TXiPrecisionDroit_Base : public TXiClientServeur<TypePrecisionDroit> {
    TLX_CLASS(TXiPrecisionDroit_Base, TXiClientServeur<TypePrecisionDroit>)
public:
    explicit TXiPrecisionDroit_Base(const TypeTablesPrecisionDroit& ATables);

    void DeclarerReferencements() override;
    const TypeTablesPrecisionDroit& Tables() const { return FTables; }

    TIndexComparaison<TypePrecisionDroit>* IndexSurPourGenre; // unique
    TIndexComparaison<TypePrecisionDroit>* IndexPourGenreSur;
    TIndexComparaison<TypePrecisionDroit>* IndexGenrePourSur;

protected:
    TypeTablesPrecisionDroit FTables;
};

class TXiPrecisionDroit : public TXiPrecisionDroit_Base {
    TLX_CLASS(TXiPrecisionDroit, TXiPrecisionDroit_Base)
public:
    using TXiPrecisionDroit_Base::TXiPrecisionDroit_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiPrecisionDroit(FTables); }

    // The precision of exactly that right, on that article, for them; 0 when none.
    uint32_t ChercherPrecision(TypeGenrePrecisionDroitSur AGenreSur, uint32_t ANumeroSur,
                               TypeGenrePrecisionDroitPour AGenrePour, uint32_t ANumeroPour,
                               TypeGenrePrecisionDroit AGenre);
    // The lists below come in index order: for equal keys, the remaining key fields, then the
    // article number.
    // The precisions of every right for them.
    std::vector<uint32_t> NumerosParPour(uint32_t ANumeroPour, TypeGenrePrecisionDroitPour AGenrePour);
    // The precisions of that right for them.
    std::vector<uint32_t> NumerosParPourEtGenre(const TypePrecisionDroitPour& APour, TypeGenrePrecisionDroit AGenre);
    // The precisions on that article.
    std::vector<uint32_t> NumerosParSur(uint32_t ANumeroSur, TypeGenrePrecisionDroitSur AGenreSur);
    std::vector<uint32_t> NumerosParCours(uint32_t ANumeroCours) { return NumerosParSur(ANumeroCours, GPDS_Cours); }
};
