#pragma once
// The relaxations: for a resource (designated by genre and number) and a subject, one kind of
// placement constraint (a diagnostic of the timetable engine) is relaxed. A relaxation is only
// created and deleted, never modified. One reserved article, the empty relaxation (the empty
// class and subject, no diagnostic), is never deleted; the base's initial articles find or make
// it (TrouverOuCreerRelationVide). Its number follows the base's transactions and is forgotten
// by Vider.

#include "data/settings/Type_Diagnostic.h"
#include "data/valuetypes/GenreRessource.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiClasse;
class TXiMatiere;

enum TypeOrigineCreationRelationAssouplissementMatiereRessource : uint8_t { OCRAMR_Utilisateur, OCRAMR_Vide };
TLX_ENUM(TypeOrigineCreationRelationAssouplissementMatiereRessource, OCRAMR_Utilisateur, OCRAMR_Vide)

struct TypeRelationAssouplissementMatiereRessource {
    uint32_t Ident;
    TypeOrigineCreationRelationAssouplissementMatiereRessource OrigineCreation;
    TypeDiagnostic Diagnostic; // the kind of constraint relaxed
    TypeGenreRessource GenreRessource;
    uint32_t NumeroRessource; // in the table of the genre
    uint32_t NumeroMatiere;
};
TLX_RECORD(TypeRelationAssouplissementMatiereRessource, Ident, OrigineCreation, Diagnostic, GenreRessource,
           NumeroRessource, NumeroMatiere)

class TXiRelationAssouplissementMatiereRessource_Base
    : public TXiClientServeur<TypeRelationAssouplissementMatiereRessource> {
    TLX_CLASS(TXiRelationAssouplissementMatiereRessource_Base,
              TXiClientServeur<TypeRelationAssouplissementMatiereRessource>)
public:
    TXiRelationAssouplissementMatiereRessource_Base(TXiClasse* AClasses, TXiMatiere* AMatieres);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationAssouplissementMatiereRessource>* IndexDiagnosticRessourceMatiere; // unique
    TIndexComparaison<TypeRelationAssouplissementMatiereRessource>* IndexOrigine; // the empty relaxation alone
    TIndexComparaison<TypeRelationAssouplissementMatiereRessource>* IndexRessource;
    TIndexComparaison<TypeRelationAssouplissementMatiereRessource>* IndexMatiere;

protected:
    TXiClasse* FClasses;
    TXiMatiere* FMatieres;
};

class TXiRelationAssouplissementMatiereRessource : public TXiRelationAssouplissementMatiereRessource_Base {
    TLX_CLASS(TXiRelationAssouplissementMatiereRessource, TXiRelationAssouplissementMatiereRessource_Base)
public:
    TXiRelationAssouplissementMatiereRessource(TXiClasse* AClasses, TXiMatiere* AMatieres);

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationAssouplissementMatiereRessource(FClasses, FMatieres);
    }
    TypeModeIndexation FiltreIndex(const TypeRelationAssouplissementMatiereRessource& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
    bool EstModifiable(uint32_t) override { return false; }
    bool EstSupprimable(uint32_t ANumero) override { return ANumero != FNumeroRelationVide || ANumero == 0; }
    // Also forgets the empty relaxation.
    void Vider() override;
    // What the table keeps when it takes over another: the empty relaxation.
    void ReprendreEtat(const TXiRelationAssouplissementMatiereRessource& AAutre) {
        FNumeroRelationVide = AAutre.FNumeroRelationVide;
    }

    // 0 until found or made.
    uint32_t NumeroRelationVide() const { return FNumeroRelationVide; }
    void SetNumeroRelationVide(uint32_t ANumero);
    // Finds the relaxation of origin OCRAMR_Vide or (unless only looking) creates it on the
    // empty class and subject; remembers it (0 when none).
    uint32_t TrouverOuCreerRelationVide(bool ARechercheSeule);

    // 0 when none.
    uint32_t ChercherRelaxation(TypeDiagnostic ADiagnostic, TypeGenreRessource AGenre, uint32_t ARessource,
                                uint32_t AMatiere);
    bool ExisteRelaxation(TypeDiagnostic ADiagnostic, TypeGenreRessource AGenre, uint32_t ARessource,
                          uint32_t AMatiere) {
        return ChercherRelaxation(ADiagnostic, AGenre, ARessource, AMatiere) != 0;
    }
    // The article of a predefined origin; 0 for OCRAMR_Utilisateur or none.
    uint32_t RelationDOrigine(TypeOrigineCreationRelationAssouplissementMatiereRessource AOrigine);
    // No diagnostic, on the empty class and the empty subject (as the tables hold them now).
    bool EstRelationVide(const TypeRelationAssouplissementMatiereRessource& ARecord) const;

    std::vector<uint32_t> RelaxationsDeClasse(uint32_t AClasse);
    std::vector<uint32_t> RelaxationsDeMatiere(uint32_t AMatiere) {
        return NumerosParChamp(IndexMatiere, &TypeRelationAssouplissementMatiereRessource::NumeroMatiere, AMatiere);
    }

private:
    uint32_t FNumeroRelationVide = 0;
};
