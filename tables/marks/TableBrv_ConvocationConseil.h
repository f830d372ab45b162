#pragma once
// The people summoned to a class council: its chair (a staff member), pupils, guardians and
// other staff, each required or not. The person is named by genre and article number; a
// person is summoned once to a council, and a council has at most one chair.

#include "tables/pattern/TablePattern.h"

class TXiConseilDeClasse;
class TXiEleve;
class TXiPersonnel;
class TXiResponsable;

enum TypeGenreConvocationConseil : uint8_t { GCC_President, GCC_Eleve, GCC_Responsable, GCC_AutrePersonnel };
TLX_ENUM(TypeGenreConvocationConseil, GCC_President, GCC_Eleve, GCC_Responsable, GCC_AutrePersonnel)

struct TypeConvocationConseil {
    uint32_t Ident;
    uint32_t NumeroConseil;
    TypeGenreConvocationConseil GenreConvoque;
    uint32_t NumeroConvoque; // in the table of the genre
    bool EstObligatoire;
};
TLX_RECORD(TypeConvocationConseil, Ident, NumeroConseil, GenreConvoque, NumeroConvoque, EstObligatoire)

class TXiConvocationConseil_Base : public TXiClientServeur<TypeConvocationConseil> {
    TLX_CLASS(TXiConvocationConseil_Base, TXiClientServeur<TypeConvocationConseil>)
public:
    // The summoned people are reached through the genre association.
    TXiConvocationConseil_Base(TXiConseilDeClasse* AConseils, TXiEleve* AEleves, TXiPersonnel* APersonnels,
                               TXiResponsable* AResponsables);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeConvocationConseil>* IndexGenrePersonneConseil; // unique
    // Unique for the chairs, not for the others.
    TIndexComparaison<TypeConvocationConseil>* IndexConseilGenre;

protected:
    TXiConseilDeClasse* FConseils;
    TXiEleve* FEleves;
    TXiPersonnel* FPersonnels;
    TXiResponsable* FResponsables;
};

class TXiConvocationConseil : public TXiConvocationConseil_Base {
    TLX_CLASS(TXiConvocationConseil, TXiConvocationConseil_Base)
public:
    using TXiConvocationConseil_Base::TXiConvocationConseil_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiConvocationConseil(FConseils, FEleves, FPersonnels, FResponsables);
    }
    TypeModeIndexation FiltreIndex(const TypeConvocationConseil& ARecord) override {
        return ARecord.GenreConvoque == GCC_President ? modeUnique : modeNonUnique;
    }

    uint32_t NumeroDeConvocation(TypeGenreConvocationConseil AGenre, uint32_t APersonne, uint32_t AConseil);
    bool TrouverConvocation(TypeGenreConvocationConseil AGenre, uint32_t APersonne, uint32_t AConseil,
                            uint32_t& AConvocation) {
        AConvocation = NumeroDeConvocation(AGenre, APersonne, AConseil);
        return AConvocation != 0;
    }
    // By council.
    std::vector<uint32_t> ConvocationsDeLaPersonne(uint32_t APersonne, TypeGenreConvocationConseil AGenre);
    // By genre.
    std::vector<uint32_t> ConvocationsDuConseil(uint32_t AConseil) {
        return NumerosParChamp(IndexConseilGenre, &TypeConvocationConseil::NumeroConseil, AConseil);
    }
    std::vector<uint32_t> ConvocationsDuConseilParGenre(uint32_t AConseil,
                                                        TypeGenreConvocationConseil AGenre);
    // The person's summonses to existing councils of the session, by council.
    std::vector<uint32_t> ConvocationsDeLaPersonneDansLaSession(uint32_t ASession, uint32_t APersonne,
                                                                TypeGenreConvocationConseil AGenre);
};
