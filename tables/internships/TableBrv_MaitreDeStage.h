#pragma once
// The persons of companies: internship tutors, company heads or both, with the flags that say
// which documents they receive. Within a company no two persons have the same surname and
// first names. Their logins are rows of the logins table (held enciphered there); a person
// names them by number only.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiAuthentifiant;
class TXiCivilite;
class TXiCoordonnees;
class TXiEntreprise;
class TXiFonctionEntreprise;

struct TypeMaitreDeStage {
    uint32_t Ident;
    String Nom;
    String Prenoms;
    bool DestinataireBulletin;
    bool DestinataireLettre;
    bool EstResponsableEntreprise;
    bool EstMaitreDeStage;
    bool EstExtrait;
    uint32_t NumeroAuthentifiant;
    uint32_t NumeroAuthentifiantENT;
    uint32_t NumeroAuthentifiantCAS;   // 0 for none
    uint32_t NumeroCivilite;           // 0 for none
    uint32_t NumeroCoordonnees;        // 0 for none
    uint32_t NumeroFonctionEntreprise; // 0 for none
    uint32_t NumeroEntreprise;
};
TLX_RECORD(TypeMaitreDeStage, Ident, Nom, Prenoms, DestinataireBulletin, DestinataireLettre,
           EstResponsableEntreprise, EstMaitreDeStage, EstExtrait, NumeroAuthentifiant,
           NumeroAuthentifiantENT, NumeroAuthentifiantCAS, NumeroCivilite, NumeroCoordonnees,
           NumeroFonctionEntreprise, NumeroEntreprise)

// What the table receives, in the alphabetical order of the tables' names.
struct TypeTablesMaitreDeStage {
    TXiAuthentifiant* Authentifiants = nullptr;
    TXiCivilite* Civilites = nullptr;
    TXiCoordonnees* Coordonnees = nullptr;
    TXiEntreprise* Entreprises = nullptr;
    TXiFonctionEntreprise* Fonctions = nullptr;
};

class TXiMaitreDeStage_Base : public TXiClientServeur<TypeMaitreDeStage> {
    TLX_CLASS(TXiMaitreDeStage_Base, TXiClientServeur<TypeMaitreDeStage>)
public:
    explicit TXiMaitreDeStage_Base(const TypeTablesMaitreDeStage& ATables);

    void DeclarerReferencements() override;
    const TypeTablesMaitreDeStage& Tables() const { return FTables; }

    TIndexComparaison<TypeMaitreDeStage>* IndexEntrepriseNomPrenoms; // unique
    TIndexComparaison<TypeMaitreDeStage>* IndexNomPrenoms;
    TIndexComparaison<TypeMaitreDeStage>* IndexAuthentifiant;
    TIndexComparaison<TypeMaitreDeStage>* IndexAuthentifiantCAS;
    TIndexComparaison<TypeMaitreDeStage>* IndexAuthentifiantENT;
    TIndexComparaison<TypeMaitreDeStage>* IndexCivilite;
    TIndexComparaison<TypeMaitreDeStage>* IndexCoordonnees;
    TIndexComparaison<TypeMaitreDeStage>* IndexFonctionEntreprise;

protected:
    TypeTablesMaitreDeStage FTables;
};

class TXiMaitreDeStage : public TXiMaitreDeStage_Base {
    TLX_CLASS(TXiMaitreDeStage, TXiMaitreDeStage_Base)
public:
    using TXiMaitreDeStage_Base::TXiMaitreDeStage_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiMaitreDeStage(FTables); }
    // Receives report cards and letters, in the extraction, neither tutor nor head.
    void RemplirArticleDefaut(TypeMaitreDeStage& ARecord) override;

    // The names as given; 0 when none.
    uint32_t ChercherMaitreDeStage(uint32_t AEntreprise, const String& ANom, const String& APrenoms);
    // By name.
    std::vector<uint32_t> MaitresDeStageDeLEntreprise(uint32_t AEntreprise) {
        return NumerosParChamp(IndexEntrepriseNomPrenoms, &TypeMaitreDeStage::NumeroEntreprise, AEntreprise);
    }
    std::vector<uint32_t> MaitresDeStageDeLAuthentifiant(uint32_t AAuthentifiant) {
        return NumerosParChamp(IndexAuthentifiant, &TypeMaitreDeStage::NumeroAuthentifiant, AAuthentifiant);
    }
    std::vector<uint32_t> MaitresDeStageDeLAuthentifiantCAS(uint32_t AAuthentifiant) {
        return NumerosParChamp(IndexAuthentifiantCAS, &TypeMaitreDeStage::NumeroAuthentifiantCAS,
                               AAuthentifiant);
    }
    std::vector<uint32_t> MaitresDeStageDeLAuthentifiantENT(uint32_t AAuthentifiant) {
        return NumerosParChamp(IndexAuthentifiantENT, &TypeMaitreDeStage::NumeroAuthentifiantENT,
                               AAuthentifiant);
    }
    std::vector<uint32_t> MaitresDeStageDeLaCivilite(uint32_t ACivilite) {
        return NumerosParChamp(IndexCivilite, &TypeMaitreDeStage::NumeroCivilite, ACivilite);
    }
    // The first head of the company in name order; False when it has none.
    bool ResponsableDeLEntreprise(uint32_t AEntreprise, TypeMaitreDeStage& AResponsable);
    // Without tolerance: the trimmed names looked up exactly. With tolerance: the first person
    // of the company, in name order, whose surname and first names equal the given ones
    // ignoring case, accents and surrounding blanks, the given ones first brought to plain
    // ASCII (an accented letter losing its accent, any other character outside ASCII
    // becoming "?"). 0 when none.
    uint32_t TrouverMaitreDeStage(uint32_t AEntreprise, const String& ANom, const String& APrenoms,
                                  bool ATolerance);
};
