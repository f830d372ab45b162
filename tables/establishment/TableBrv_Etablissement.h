#pragma once
// The directory of establishments: the base's own and the others (previous schools of pupils,
// host establishments, other establishments of teachers), with their address, kind and
// holiday zone. A non-empty establishment number (RNE) belongs to one entry.

#include "tables/establishment/Type_Etablissement.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiCoordonnees;
class TXiGenreEtablissement;
class TXiZone;

enum TypeStatutEtablissement : uint8_t { SE_Public, SE_Prive };
TLX_ENUM(TypeStatutEtablissement, SE_Public, SE_Prive)

struct TypeEtablissement {
    uint32_t Ident;
    String Nom;
    String Abreviation;
    String Sigle;
    TypeUtilisationsEtablissement Utilisation; // what the base uses it for
    uint32_t NumeroCoordonnees;                // 0 for none
    uint32_t NumeroGenreEtablissement;         // 0 for none
    String NumeroRNE;                          // empty when unknown
    String Academie;
    uint32_t NumeroZone; // holiday zone, 0 for none
    TypeStatutEtablissement Statut;
};
TLX_RECORD(TypeEtablissement, Ident, Nom, Abreviation, Sigle, Utilisation, NumeroCoordonnees,
           NumeroGenreEtablissement, NumeroRNE, Academie, NumeroZone, Statut)

// The address and contact of an establishment as its services exchange them.
struct TypeCoordonneesEtablissement {
    String Adresse1;
    String Adresse2;
    String Adresse3;
    String Adresse4;
    String CodePostal;
    uint32_t NumeroVille;
    uint32_t NumeroDepartement;
    uint32_t NumeroPays;
    String TelSecretariat;
    String TelScolarite;
    String Fax;
    String SiteInternet;
    String EMail;
};
TLX_RECORD(TypeCoordonneesEtablissement, Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, NumeroVille,
           NumeroDepartement, NumeroPays, TelSecretariat, TelScolarite, Fax, SiteInternet, EMail)

class TXiEtablissement_Base : public TXiClientServeur<TypeEtablissement> {
    TLX_CLASS(TXiEtablissement_Base, TXiClientServeur<TypeEtablissement>)
public:
    TXiEtablissement_Base(TXiCoordonnees* ACoordonnees, TXiGenreEtablissement* AGenres, TXiZone* AZones);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeEtablissement>* IndexRNE; // unique among non-empty numbers
    TIndexComparaison<TypeEtablissement>* IndexNom;
    TIndexComparaison<TypeEtablissement>* IndexCoordonnees;
    TIndexComparaison<TypeEtablissement>* IndexGenreEtablissement;
    TIndexComparaison<TypeEtablissement>* IndexZone;

protected:
    TXiCoordonnees* FCoordonnees;
    TXiGenreEtablissement* FGenres;
    TXiZone* FZones;
};

class TXiEtablissement : public TXiEtablissement_Base {
    TLX_CLASS(TXiEtablissement, TXiEtablissement_Base)
public:
    using TXiEtablissement_Base::TXiEtablissement_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiEtablissement(FCoordonnees, FGenres, FZones);
    }
    TypeModeIndexation FiltreIndex(const TypeEtablissement& ARecord) override {
        return ARecord.NumeroRNE.empty() ? modeNonUnique : modeUnique;
    }

    // 0 for an empty number or when none.
    uint32_t ChercherParRNE(const String& ANumeroRNE);
    // Ignoring case, in ascending number.
    std::vector<uint32_t> NumerosParNom(const String& ANom);
    std::vector<uint32_t> NumerosParCoordonnees(uint32_t ANumero);
    std::vector<uint32_t> NumerosParGenreEtablissement(uint32_t ANumero);
    std::vector<uint32_t> NumerosParZone(uint32_t ANumero);
    // Empty when the establishment does not exist.
    String GetNumeroRNE(uint32_t ANumero) const;
};
