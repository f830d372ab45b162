#pragma once
// The families of a bank of predefined comments, by kind, of one teacher or of none.

#include "tables/pattern/TablePattern.h"

class TXiProfesseur;

// Scoped: its values are common words.
enum class TypeGenreFamilleGenerique : uint8_t {
    Comportement,
    Progression,
    Conseil,
    Assiduite,
    Autonomie,
    Globale,
    Demande,
    Avis,
    Decision,
    CPE,
    FG_Annuelle
};
TLX_ENUM(TypeGenreFamilleGenerique, TypeGenreFamilleGenerique::Comportement,
         TypeGenreFamilleGenerique::Progression, TypeGenreFamilleGenerique::Conseil,
         TypeGenreFamilleGenerique::Assiduite, TypeGenreFamilleGenerique::Autonomie,
         TypeGenreFamilleGenerique::Globale, TypeGenreFamilleGenerique::Demande,
         TypeGenreFamilleGenerique::Avis, TypeGenreFamilleGenerique::Decision, TypeGenreFamilleGenerique::CPE,
         TypeGenreFamilleGenerique::FG_Annuelle)

struct TypeFamilleGenerique {
    uint32_t Ident;
    TypeGenreFamilleGenerique Genre;
    uint32_t NumeroProfesseur; // 0 for none
    String Libelle;
};
TLX_RECORD(TypeFamilleGenerique, Ident, Genre, NumeroProfesseur, Libelle)

class TXiFamilleGenerique_Base : public TXiClientServeur<TypeFamilleGenerique> {
    TLX_CLASS(TXiFamilleGenerique_Base, TXiClientServeur<TypeFamilleGenerique>)
public:
    explicit TXiFamilleGenerique_Base(TXiProfesseur* AProfesseurs);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeFamilleGenerique>* IndexGenreLibelleProfesseur; // unique
    TIndexComparaison<TypeFamilleGenerique>* IndexProfesseur;

protected:
    TXiProfesseur* FProfesseurs;
};

class TXiFamilleGenerique : public TXiFamilleGenerique_Base {
    TLX_CLASS(TXiFamilleGenerique, TXiFamilleGenerique_Base)
public:
    using TXiFamilleGenerique_Base::TXiFamilleGenerique_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiFamilleGenerique(FProfesseurs); }

    std::vector<uint32_t> FamillesGeneriquesDuProfesseur(uint32_t AProfesseur) {
        return NumerosParChamp(IndexProfesseur, &TypeFamilleGenerique::NumeroProfesseur, AProfesseur);
    }
};
