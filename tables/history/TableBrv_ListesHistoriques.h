#pragma once
// The history lists: the pupils, teachers, staff members and classes of past years that the
// history entries still name after they left the base. They keep only names and a few
// identifying fields.

#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"

class TXiCivilite;
class TXiFonctionPersonnel;
class TXiNiveau;

struct TypeEleveHistorique {
    uint32_t Ident;
    String Nom;
    String Prenom;
    TDateTime DateDeNaissance;
    String NumeroNational; // the national pupil identifier
};
TLX_RECORD(TypeEleveHistorique, Ident, Nom, Prenom, DateDeNaissance, NumeroNational)

struct TypeProfesseurHistorique {
    uint32_t Ident;
    String Nom;
    String Prenom;
    uint32_t NumeroCivilite;
};
TLX_RECORD(TypeProfesseurHistorique, Ident, Nom, Prenom, NumeroCivilite)

struct TypePersonnelHistorique {
    uint32_t Ident;
    String Nom;
    String Prenom;
    uint32_t NumeroCivilite;
    uint32_t NumeroFonction;
};
TLX_RECORD(TypePersonnelHistorique, Ident, Nom, Prenom, NumeroCivilite, NumeroFonction)

struct TypeClasseHistorique {
    uint32_t Ident;
    String Nom;
    uint32_t NumeroNiveau;
};
TLX_RECORD(TypeClasseHistorique, Ident, Nom, NumeroNiveau)

// Past pupils: surname, first name and birth date are unique together.
class TXiEleveHistorique : public TXiClientServeur<TypeEleveHistorique> {
    TLX_CLASS(TXiEleveHistorique, TXiClientServeur<TypeEleveHistorique>)
public:
    TXiEleveHistorique();
    TXiClientServeur_* CreerTableVide() const override { return new TXiEleveHistorique; }

    // 0 when none.
    uint32_t ChercherParIdentite(const String& ANom, const String& APrenom, TDateTime ADateDeNaissance);

    TIndexComparaison<TypeEleveHistorique>* IndexIdentite; // unique
};

// Past teachers: surname and first name are unique together.
class TXiProfesseurHistorique : public TXiClientServeur<TypeProfesseurHistorique> {
    TLX_CLASS(TXiProfesseurHistorique, TXiClientServeur<TypeProfesseurHistorique>)
public:
    explicit TXiProfesseurHistorique(TXiCivilite* ACivilites);
    TXiClientServeur_* CreerTableVide() const override { return new TXiProfesseurHistorique(FCivilites); }
    void DeclarerReferencements() override;

    uint32_t ChercherParNomEtPrenom(const String& ANom, const String& APrenom);
    // Tolerant: the first row of the name index at or after the names folded to ASCII, when
    // both its names equal the given ones ignoring case and accents; else 0.
    uint32_t ChercherParNom(const String& ANom, const String& APrenom, bool ATolerant);

    TIndexComparaison<TypeProfesseurHistorique>* IndexNomPrenom; // unique
    TIndexComparaison<TypeProfesseurHistorique>* IndexCivilite;

private:
    TXiCivilite* FCivilites;
};

// Past staff members: surname and first name are unique together.
class TXiPersonnelHistorique : public TXiClientServeur<TypePersonnelHistorique> {
    TLX_CLASS(TXiPersonnelHistorique, TXiClientServeur<TypePersonnelHistorique>)
public:
    TXiPersonnelHistorique(TXiCivilite* ACivilites, TXiFonctionPersonnel* AFonctions);
    TXiClientServeur_* CreerTableVide() const override {
        return new TXiPersonnelHistorique(FCivilites, FFonctions);
    }
    void DeclarerReferencements() override;

    uint32_t ChercherParNomEtPrenom(const String& ANom, const String& APrenom);

    TIndexComparaison<TypePersonnelHistorique>* IndexNomPrenom; // unique
    TIndexComparaison<TypePersonnelHistorique>* IndexCivilite;
    TIndexComparaison<TypePersonnelHistorique>* IndexFonction;

private:
    TXiCivilite* FCivilites;
    TXiFonctionPersonnel* FFonctions;
};

// Past classes: the name is unique; every past class has a level.
class TXiClasseHistorique : public TXiClientServeur<TypeClasseHistorique> {
    TLX_CLASS(TXiClasseHistorique, TXiClientServeur<TypeClasseHistorique>)
public:
    explicit TXiClasseHistorique(TXiNiveau* ANiveaux);
    TXiClientServeur_* CreerTableVide() const override { return new TXiClasseHistorique(FNiveaux); }
    void DeclarerReferencements() override;

    uint32_t ChercherParNom(const String& ANom);
    // Tolerant: the first row of the name index at or after the name folded to ASCII, when its
    // name equals the given one ignoring case and accents; else 0.
    uint32_t ChercherParNomAvecTolerance(const String& ANom, bool ATolerant);

    TIndexComparaison<TypeClasseHistorique>* IndexNom; // unique
    TIndexComparaison<TypeClasseHistorique>* IndexNiveau;

private:
    TXiNiveau* FNiveaux;
};
