#pragma once
// The national divisions a pupil run found without a class, and what the user says of each: the
// class of the base it corresponds to (keeping its own name or taking the division's), a class to
// create from it, or nothing. The rows are held in memory only (nothing of them is stored) and
// applied to the base through the class service when the user validates.
//
// The window shows the rows and edits them through this table; it implements
// IFenetreCorrespondanceClasses. Without a window, a division found without class has one made
// from it.
//
//     TTableAff_CorrespondanceClasse table(base);
//     table.Choisir(table.LigneDeDivision(division), classe, NomGEP, CORR_Correspondance);
//     table.Valider();

#include "foundation/rtl/String.h"

#include <cstdint>
#include <map>
#include <vector>

class TBaseXiBrv;

// Its own namespace: the stored correspondences with the marks product's resources have a row
// type of the same name (tables/remaining/TableBrv_Correspondance.h), and two global types of
// one name in one program break the one-definition rule. Its values stay global names.
namespace correspondance_classes {
enum TypeCorrespondance : uint8_t { CORR_Ignorer, CORR_Correspondance, CORR_Creation };
} // namespace correspondance_classes
using enum correspondance_classes::TypeCorrespondance;
enum TypeNomUtilise : uint8_t { NomTlx, NomGEP };

struct TypeCorrespondanceClasse {
    String NomClasseGEP;
    uint32_t NumeroClasseGEP = 0; // the mirror division
    uint32_t EffectifClasseGEP = 0;
    uint32_t NiveauClasseGEP = 0;
    String NomClasseTlx;
    uint32_t NumeroClasseTlx = 0; // 0 for none
    uint32_t EffectifClasseTlx = 0;
    uint32_t NiveauClasseTlx = 0;
    correspondance_classes::TypeCorrespondance Correspondance = CORR_Ignorer;
    TypeNomUtilise NomUtilise = NomTlx;
};

inline constexpr const char16_t* STitreCorrespondanceClasses = u"Mise en correspondance des classes";

class TTableAff_CorrespondanceClasse {
public:
    // The rows of the mirror divisions that are neither parts nor processed, each with the class
    // of its name when there is one; a class found that is linked to another division brings that
    // division in too.
    explicit TTableAff_CorrespondanceClasse(TBaseXiBrv* ABase);

    // In the order of the division names (the lines of the list).
    int32_t NombreLignes() const { return int32_t(FOrdre.size()); }
    const TypeCorrespondanceClasse& Ligne(int32_t ALigne) const { return FLignes.at(FOrdre.at(size_t(ALigne))); }
    // The line of the division's row; -1 when none.
    int32_t LigneDeDivision(uint32_t ADivision) const;

    // The row of the line takes the class (none: 0), the name choice and the kind; a class chosen
    // by another row leaves it (no class, ignored), and a class linked to a division without row
    // brings that division in.
    void Choisir(int32_t ALigne, uint32_t AClasse, TypeNomUtilise ANom,
                 correspondance_classes::TypeCorrespondance AGenre);
    // The name choice of a corresponding row toggled.
    void BasculerNom(int32_t ALigne);
    // The texts of the line's cells: the class column and the name used.
    String TexteClasse(int32_t ALigne, const String& ASource) const;
    String NomChoisi(int32_t ALigne) const;
    // Whether a corresponding row holds the class (the selection leaves it out of the classes
    // without correspondence).
    bool ClasseTenue(uint32_t AClasse) const;

    // Applies every row in division order through the class service, then has the class sizes
    // counted again from their pupils.
    void Valider();

private:
    void AjouterDivision(uint32_t ADivision, uint32_t AClasse);
    void RemplirClasse(TypeCorrespondanceClasse& ARow, uint32_t AClasse) const;
    void Ordonner();

    TBaseXiBrv* FBase;
    std::map<uint32_t, uint32_t> FEffectifs;                // mirror division -> its mirror pupils
    std::map<uint32_t, TypeCorrespondanceClasse> FLignes;   // by division, the unique key
    std::vector<uint32_t> FOrdre;                           // divisions by name
};

// What shows the rows to the user: true when he validated (the table is then applied).
class IFenetreCorrespondanceClasses {
public:
    virtual ~IFenetreCorrespondanceClasses() = default;
    virtual bool Montrer(TTableAff_CorrespondanceClasse& ATable) = 0;
};
// The window the pupil run shows; none headless (a class is made for each division left).
IFenetreCorrespondanceClasses*& FenetreCorrespondanceClasses();

// Step 2 of a pupil run, once the correspondences found divisions without class: the rows made,
// shown, applied when validated (headless: every row without class set to be created, applied).
void MettreEnCorrespondanceClasses(TBaseXiBrv* ABase);
