#pragma once
// A kind of record with a field of every standard and list type, its import (which keeps the
// accepted tuples) and its export (which writes given tuples). The class descriptors are
// defined in SourcesCiblesTexte_test.cpp.

#include "exchange/framework/ChampsListes.h"
#include "exchange/framework/ImportExport.h"

#include <vector>

struct TupleEssai {
    String Nom;
    int32_t Age = 0;
    double Taille = 0;
    TDateTime Naissance{0};
    TypeDuree Duree;
    bool Actif = false;
    bool Feminin = false;
    String Tel;
    String Couleur;
    std::vector<String> Matieres;
    std::vector<String> Familles;
    String Salle; // "<group> room"
    String Code;  // "abc/de"
    bool operator==(const TupleEssai&) const = default;
};

inline TupleEssai TupleNomAge(const String& ANom, int32_t AAge) {
    TupleEssai t;
    t.Nom = ANom;
    t.Age = AAge;
    return t;
}

// Families: the values kept in the order given, with the sub-field they came from.
class TChampImportFamilleEssai : public TChampImportFamille {
public:
    using TChampImportFamille::TChampImportFamille;
    void CreerEtAssocierFamille(const String& AValeur, uint32_t) override { Valeurs.push_back(AValeur); }
    std::vector<String> Valeurs;
};

class TImportEssai : public TImport {
    TLX_CLASS(TImportEssai, TImport)
public:
    void DeclarerChamps() override {
        AjouterChamp(Nom = new TChampImportString(u"Nom", true, 60));
        AjouterChamp(Age = new TChampImportInteger(u"Age", false, 0, 150));
        AjouterChamp(Taille = new TChampImportDouble(u"Taille", false));
        AjouterChamp(Naissance = new TChampImportDate(u"Naissance", false));
        AjouterChamp(Duree = new TChampImportDuree(u"Duree", false));
        AjouterChamp(Actif = new TChampImportBoolean(u"Actif", false));
        AjouterChamp(Sexe = new TChampImportSexe(u"Sexe", false));
        AjouterChamp(Tel = new TChampImportTelephone(u"Tel", false));
        AjouterChamp(Couleur = new TChampImportEnumere(u"Couleur", false));
        Couleur->FListeValeurs = {{u"Rouge", nullptr}, {u"Vert", nullptr}};
        AjouterChamp(Matieres = new TChampImportListe(u"Matieres", false));
        AjouterChamp(Familles = new TChampImportFamilleEssai(u"Familles", false));
        AjouterChamp(Salle = new TChampImportSalle(u"Salle", false));
        AjouterChamp(Code = new TChampImportMulti(u"Code", false));
        Code->InitSousChamps(u'/', {u"Début", u"Fin"}, {3, 5});
    }
    void InitialiserImport(TCorrespondanceImport* ACorresp) override {
        Journal.push_back(u"InitialiserImport");
        Familles->InitialiserImport(ACorresp);
    }
    void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport*) override {
        Journal.push_back(u"ValiderEtTransfererImport");
    }
    void FinaliserImport() override { Journal.push_back(u"FinaliserImport"); }
    bool ValiderTuple(int32_t, TCorrespondanceImport*, const TypeHandlerImportExport&) override {
        TupleEssai t;
        t.Nom = Nom->FVal;
        t.Age = Age->FVal;
        t.Taille = Taille->FVal;
        t.Naissance = Naissance->FVal;
        t.Duree = Duree->FVal;
        t.Actif = Actif->FVal;
        t.Feminin = Sexe->FVal;
        t.Tel = Tel->FVal;
        t.Couleur = Couleur->FVal;
        for (int32_t i = 0; i < Matieres->GetNbValeurs(); ++i) t.Matieres.push_back(Matieres->GetValeur(i));
        Familles->Valeurs.clear();
        Familles->CreerEtAssocierFamilles(1);
        t.Familles = Familles->Valeurs;
        if (!Salle->FGroupe.empty()) t.Salle = u"<" + Salle->FGroupe + u"> ";
        t.Salle += Salle->FSalle;
        t.Code = Code->GetValeur(0) + u"/" + Code->GetValeur(1);
        Tuples.push_back(t);
        return !RefuserTout;
    }

    TChampImportString* Nom;
    TChampImportInteger* Age;
    TChampImportDouble* Taille;
    TChampImportDate* Naissance;
    TChampImportDuree* Duree;
    TChampImportBoolean* Actif;
    TChampImportSexe* Sexe;
    TChampImportTelephone* Tel;
    TChampImportEnumere* Couleur;
    TChampImportListe* Matieres;
    TChampImportFamilleEssai* Familles;
    TChampImportSalle* Salle;
    TChampImportMulti* Code;
    std::vector<TupleEssai> Tuples;
    std::vector<String> Journal;
    bool RefuserTout = false;
};

// Two families; the values of both come from the tuple being written.
class TChampExportFamilleEssai : public TChampExportFamille {
public:
    TChampExportFamilleEssai(const String& ANom, const String& AColonne) : TChampExportFamille(ANom, AColonne, true) {}
    std::vector<String> InitialiserSousChamps(TOptionsFormatImportExport*) override { return {u"Fam. 1", u"Fam. 2"}; }
    int32_t InitialiserNombreFamille() override { return 2; }
    std::vector<String> GetValeurParRang(uint32_t, int32_t ARang) override {
        return ARang == 1 ? Famille1 : Famille2;
    }
    std::vector<String> Famille1, Famille2;
};

class TExportEssai : public TExport {
    TLX_CLASS(TExportEssai, TExport)
public:
    void DeclarerChamps() override {
        AjouterChamp(Nom = new TChampExportString(u"Nom", u"Nom", true));
        AjouterChamp(Age = new TChampExportInteger(u"Age", u"Age", false));
        AjouterChamp(Taille = new TChampExportDouble(u"Taille", u"Taille", false));
        AjouterChamp(Naissance = new TChampExportDate(u"Naissance", u"Naissance", false));
        AjouterChamp(Duree = new TChampExportDuree(u"Duree", u"Durée", false));
        AjouterChamp(Actif = new TChampExportBoolean(u"Actif", u"Actif", false));
        AjouterChamp(Sexe = new TChampExportString(u"Sexe", u"Sexe", false));
        AjouterChamp(Tel = new TChampExportString(u"Tel", u"Tél.", false));
        AjouterChamp(Couleur = new TChampExportString(u"Couleur", u"Couleur", false));
        AjouterChamp(Matieres = new TChampExportListeSimple(u"Matieres", u"Matières", false));
        AjouterChamp(Familles = new TChampExportFamilleEssai(u"Familles", u"Familles"));
        AjouterChamp(Salle = new TChampExportString(u"Salle", u"Salle", false));
        AjouterChamp(Code = new TChampExportString(u"Code", u"Code", false));
    }
    void InitialiserExport(TCibleExport*) override { FPosition = 0; }
    bool ProchainTupleExport(TCibleExport* ACible, TCorrespondanceExport*) override {
        if (FPosition >= Donnees.size()) return false;
        const TupleEssai& t = Donnees[FPosition++];
        Nom->FVal = t.Nom;
        Age->FVal = t.Age;
        Taille->FVal = t.Taille;
        Naissance->FVal = t.Naissance;
        Duree->FVal = t.Duree;
        Actif->SetVal(t.Actif);
        Sexe->FVal = t.Feminin ? u"F" : u"M";
        Tel->FVal = t.Tel;
        Couleur->FVal = t.Couleur;
        Matieres->FVal = t.Matieres;
        Familles->Famille1.assign(t.Familles.begin(), t.Familles.begin() + std::min<size_t>(1, t.Familles.size()));
        Familles->Famille2.assign(t.Familles.begin() + std::min<size_t>(1, t.Familles.size()), t.Familles.end());
        Familles->SetValeur(ACible->GetOptionsFormat(), 1, 1);
        Salle->FVal = t.Salle;
        Code->FVal = t.Code;
        ++FCptData;
        return true;
    }

    TChampExportString* Nom;
    TChampExportInteger* Age;
    TChampExportDouble* Taille;
    TChampExportDate* Naissance;
    TChampExportDuree* Duree;
    TChampExportBoolean* Actif;
    TChampExportString* Sexe;
    TChampExportString* Tel;
    TChampExportString* Couleur;
    TChampExportListeSimple* Matieres;
    TChampExportFamilleEssai* Familles;
    TChampExportString* Salle;
    TChampExportString* Code;
    std::vector<TupleEssai> Donnees;

private:
    size_t FPosition = 0;
};
