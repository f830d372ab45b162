#pragma once
// The discipline poles that group teachers, each with an optional coordinating teacher. One
// reserved pole, the empty one (empty label), is neither modified nor deleted; three example
// poles are free. The base's initial articles find or make them (TrouverOuCreerPolesPredefinis);
// the empty pole's number follows the base's transactions and is forgotten by Vider.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiProfesseur;

enum TypeOrigineCreationPoleDisciplinaire : uint8_t {
    OCPD_Utilisateur,
    OCPD_Vide,
    OCPD_Expl_Artistique,
    OCPD_Expl_Litteraire,
    OCPD_Expl_Scientifique
};
TLX_ENUM(TypeOrigineCreationPoleDisciplinaire, OCPD_Utilisateur, OCPD_Vide, OCPD_Expl_Artistique,
         OCPD_Expl_Litteraire, OCPD_Expl_Scientifique)

struct TypePoleDisciplinaire {
    uint32_t Ident;
    TypeOrigineCreationPoleDisciplinaire OrigineCreation;
    String Libelle;              // unique
    uint32_t NumeroCoordinateur; // a teacher, 0 for none
};
TLX_RECORD(TypePoleDisciplinaire, Ident, OrigineCreation, Libelle, NumeroCoordinateur)

class TXiPoleDisciplinaire_Base : public TXiClientServeur<TypePoleDisciplinaire> {
    TLX_CLASS(TXiPoleDisciplinaire_Base, TXiClientServeur<TypePoleDisciplinaire>)
public:
    explicit TXiPoleDisciplinaire_Base(TXiProfesseur* AProfesseurs);

    void DeclarerReferencements() override;

    TIndexComparaison<TypePoleDisciplinaire>* IndexLibelle; // unique
    TIndexComparaison<TypePoleDisciplinaire>* IndexCoordinateur;
    TIndexComparaison<TypePoleDisciplinaire>* IndexOrigine; // the empty pole and the examples, unique

protected:
    TXiProfesseur* FProfesseurs;
};

class TXiPoleDisciplinaire : public TXiPoleDisciplinaire_Base {
    TLX_CLASS(TXiPoleDisciplinaire, TXiPoleDisciplinaire_Base)
public:
    explicit TXiPoleDisciplinaire(TXiProfesseur* AProfesseurs);

    TXiClientServeur_* CreerTableVide() const override { return new TXiPoleDisciplinaire(FProfesseurs); }
    TypeModeIndexation FiltreIndex(const TypePoleDisciplinaire& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
    bool EstModifiable(uint32_t ANumero) override { return ANumero != FNumeroPoleVide || ANumero == 0; }
    bool EstSupprimable(uint32_t ANumero) override { return EstModifiable(ANumero); }
    // Also forgets the empty pole.
    void Vider() override;
    // What the table keeps when it takes over another: the empty pole.
    void ReprendreEtat(const TXiPoleDisciplinaire& AAutre) { FNumeroPoleVide = AAutre.FNumeroPoleVide; }

    // 0 until found or made.
    uint32_t NumeroPoleVide() const { return FNumeroPoleVide; }
    void SetNumeroPoleVide(uint32_t ANumero);
    // The empty pole and the three examples, each found by origin, else by label (which then
    // takes the origin), else (unless only looking) created; remembers the empty pole.
    void TrouverOuCreerPolesPredefinis(bool ARechercheSeule);

    // With 0, the poles without coordinator.
    std::vector<uint32_t> PolesDeCoordinateur(uint32_t AProfesseur) {
        return NumerosParChamp(IndexCoordinateur, &TypePoleDisciplinaire::NumeroCoordinateur, AProfesseur);
    }

private:
    uint32_t FNumeroPoleVide = 0;
};
