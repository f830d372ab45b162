#pragma once
// The subjects: what courses teach and what marks are given in. A subject belongs to at most
// one subject group and one discipline. One reserved article, the empty subject (empty label
// and code), stands where no particular subject is meant; it can be neither modified nor
// deleted.

#include "foundation/text/TypesAffichage.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TParametresPrevisionnel;
class TXiDiscipline;
class TXiMetaMatiere;

struct TypeMatiere {
    uint32_t Ident;
    String Code;
    String Libelle; // (Libelle, Code) unique
    String LibelleLong;
    TColor CouleurMatiere;
    uint32_t NumeroMetaMatiere; // subject group, 0 for none
    uint32_t NumeroDiscipline;  // 0 for none
    uint32_t EffectifParGroupe; // planned pupils per group
    bool EstExtraite;           // in the current extraction
    bool EstSpecialite;
    bool EstLVE; // a foreign language
};
TLX_RECORD(TypeMatiere, Ident, Code, Libelle, LibelleLong, CouleurMatiere, NumeroMetaMatiere, NumeroDiscipline,
           EffectifParGroupe, EstExtraite, EstSpecialite, EstLVE)

class TXiMatiere_Base : public TXiClientServeur<TypeMatiere> {
    TLX_CLASS(TXiMatiere_Base, TXiClientServeur<TypeMatiere>)
public:
    TXiMatiere_Base(TParametresPrevisionnel* APrevisionnel, TXiDiscipline* ADisciplines, TXiMetaMatiere* AMetaMatieres);

    void DeclarerReferencements() override;
    TParametresPrevisionnel* Previsionnel() const { return FPrevisionnel; }
    TXiDiscipline* Disciplines() const { return FDisciplines; }
    TXiMetaMatiere* MetaMatieres() const { return FMetaMatieres; }

    TIndexComparaison<TypeMatiere>* IndexLibelleCode; // unique
    TIndexComparaison<TypeMatiere>* IndexCode;
    TIndexComparaison<TypeMatiere>* IndexCouleur;
    TIndexComparaison<TypeMatiere>* IndexExtraite; // extracted subjects first
    TIndexComparaison<TypeMatiere>* IndexMetaMatiere;
    TIndexComparaison<TypeMatiere>* IndexDiscipline;

protected:
    TParametresPrevisionnel* FPrevisionnel;
    TXiDiscipline* FDisciplines;
    TXiMetaMatiere* FMetaMatieres;
};

class TXiMatiere : public TXiMatiere_Base {
    TLX_CLASS(TXiMatiere, TXiMatiere_Base)
public:
    static constexpr TColor CouleurParDefaut = 12632256; // light grey

    TXiMatiere(TParametresPrevisionnel* APrevisionnel, TXiDiscipline* ADisciplines, TXiMetaMatiere* AMetaMatieres);

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiMatiere(FPrevisionnel, FDisciplines, FMetaMatieres);
    }
    // Light grey; the forecast settings' pupils per group.
    void RemplirArticleDefaut(TypeMatiere& ARecord) override;
    // Never the empty subject.
    bool EstModifiable(uint32_t ANumero) override { return ANumero != FNumeroMatiereVide || ANumero == 0; }
    bool EstSupprimable(uint32_t ANumero) override { return ANumero != FNumeroMatiereVide || ANumero == 0; }
    // Also forgets the empty subject.
    void Vider() override;
    // What the table keeps when it takes over another: the empty subject.
    void ReprendreEtat(const TXiMatiere& AAutre) { FNumeroMatiereVide = AAutre.FNumeroMatiereVide; }

    // 0 until the empty subject is found or made; follows the base's transactions.
    uint32_t NumeroMatiereVide() const { return FNumeroMatiereVide; }
    // Finds the subject of empty label and code, or (unless only looking) creates it with the
    // default values; remembers its number (0 when none).
    uint32_t TrouverOuCreerMatiereVide(bool ARechercheSeule);

    // The subject of that label and code (ignoring case); 0 when none.
    uint32_t ChercherParLibelleEtCode(const String& ALibelle, const String& ACode);
    std::vector<uint32_t> NumerosMatieresDeLaDiscipline(uint32_t ADiscipline);
    std::vector<uint32_t> NumerosMatieresDeLaMetaMatiere(uint32_t AMetaMatiere);
    // Empty, 0 or False when the subject does not exist.
    String GetCode(uint32_t AMatiere) const;
    String GetLibelle(uint32_t AMatiere) const;
    uint32_t GetNumeroMetaMatiere(uint32_t AMatiere) const;
    bool GetEstLVE(uint32_t AMatiere) const;
    // The subject's group is the first foreign language's.
    bool EstMatiereLV1(uint32_t AMatiere);
    // Both label and code are empty.
    static bool EstMatiereVide(const TypeMatiere& ARecord) { return ARecord.Code.empty() && ARecord.Libelle.empty(); }

private:
    uint32_t FNumeroMatiereVide = 0;
};
