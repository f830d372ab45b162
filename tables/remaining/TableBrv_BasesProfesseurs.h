#pragma once
// The copies of the base prepared for a teacher's own marks application and brought back: one
// per teacher and generation, with how the copy travelled and what was counted at export and
// at import.

#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiProfesseur;

enum TypeVecteurBaseProfesseur : uint8_t { VBP_Aucun, VBP_Email, VBP_Disquette };
TLX_ENUM(TypeVecteurBaseProfesseur, VBP_Aucun, VBP_Email, VBP_Disquette)

enum TypeGenreImportExport : uint8_t { ImportBaseProfesseur, ExportBaseProfesseur };
TLX_ENUM(TypeGenreImportExport, ImportBaseProfesseur, ExportBaseProfesseur)

struct TypeNbInfosRecuperees {
    uint32_t NbDevoirs;
    uint32_t NbNotes;
    uint32_t NbAppreciations;
    uint32_t NbOrientationsEleve;
    TDateTime Date; // when the export or import was done
    String NomExecuteur;
};
TLX_RECORD(TypeNbInfosRecuperees, NbDevoirs, NbNotes, NbAppreciations, NbOrientationsEleve, Date, NomExecuteur)

using TypeTableauInfosRecuperees = TTableauIndexe<TypeGenreImportExport, TypeNbInfosRecuperees>;

struct TypeBasesProfesseurs {
    uint32_t Ident;
    uint32_t NumeroProfesseur;
    uint32_t NoGeneration;
    TypeVecteurBaseProfesseur Vecteur;
    TypeTableauInfosRecuperees InfosRecuperees;
};
TLX_RECORD(TypeBasesProfesseurs, Ident, NumeroProfesseur, NoGeneration, Vecteur, InfosRecuperees)

class TXiBasesProfesseurs_Base : public TXiClientServeur<TypeBasesProfesseurs> {
    TLX_CLASS(TXiBasesProfesseurs_Base, TXiClientServeur<TypeBasesProfesseurs>)
public:
    explicit TXiBasesProfesseurs_Base(TXiProfesseur* AProfesseurs);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeBasesProfesseurs>* IndexProfesseurGenerationExport; // unique
    TIndexComparaison<TypeBasesProfesseurs>* IndexProfesseurImportDecroissant;
    TIndexComparaison<TypeBasesProfesseurs>* IndexProfesseur;

protected:
    TXiProfesseur* FProfesseurs;
};

class TXiBasesProfesseurs : public TXiBasesProfesseurs_Base {
    TLX_CLASS(TXiBasesProfesseurs, TXiBasesProfesseurs_Base)
public:
    using TXiBasesProfesseurs_Base::TXiBasesProfesseurs_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiBasesProfesseurs(FProfesseurs); }

    std::vector<uint32_t> BasesDuProfesseur(uint32_t AProfesseur) {
        return NumerosParChamp(IndexProfesseur, &TypeBasesProfesseurs::NumeroProfesseur, AProfesseur);
    }
};
