#pragma once
// The correspondences between this product's labels of subjects, teachers, classes and groups
// and the resources of the marks product: the resource is named by its persistent identifier
// in the table of its kind.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiClasse;
class TXiGroupe;
class TXiMatiere;
class TXiProfesseur;

enum TypeCorrespondanceRessourceTlx : uint8_t { MatiereTlx, ProfTlx, ClasseTlx, GroupeTlx };
TLX_ENUM(TypeCorrespondanceRessourceTlx, MatiereTlx, ProfTlx, ClasseTlx, GroupeTlx)

struct TypeCorrespondance {
    uint32_t Ident;
    uint32_t IdentVRT; // persistent identifier in the table of Genre
    String Libelle1Tlx;
    String Libelle2Tlx;
    TypeCorrespondanceRessourceTlx Genre;
};
TLX_RECORD(TypeCorrespondance, Ident, IdentVRT, Libelle1Tlx, Libelle2Tlx, Genre)

class TXiCorrespondance_Base : public TXiClientServeur<TypeCorrespondance> {
    TLX_CLASS(TXiCorrespondance_Base, TXiClientServeur<TypeCorrespondance>)
public:
    TXiCorrespondance_Base(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiMatiere* AMatieres,
                           TXiProfesseur* AProfesseurs);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeCorrespondance>* IndexLibellesGenre; // unique
    TIndexComparaison<TypeCorrespondance>* IndexGenreIdent;

protected:
    TXiClasse* FClasses;
    TXiGroupe* FGroupes;
    TXiMatiere* FMatieres;
    TXiProfesseur* FProfesseurs;
};

class TXiCorrespondance : public TXiCorrespondance_Base {
    TLX_CLASS(TXiCorrespondance, TXiCorrespondance_Base)
public:
    using TXiCorrespondance_Base::TXiCorrespondance_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiCorrespondance(FClasses, FGroupes, FMatieres, FProfesseurs);
    }

    // The correspondences of a resource, given by kind and persistent identifier.
    std::vector<uint32_t> CorrespondancesDeLaRessource(TypeCorrespondanceRessourceTlx AGenre, uint32_t AIdent);
};
