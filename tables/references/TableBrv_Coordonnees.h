#pragma once
// The postal and electronic addresses of people and establishments, pointing into the place
// lists. A new address allows paper mail and nothing else until it is told.

#include "data/valuetypes/UtilitaireDate.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TParametresContact;
class TXiDepartement;
class TXiPays;
class TXiVille;

struct TypeCoordonnees {
    uint32_t Ident;
    String Adresse1;
    String Adresse2;
    String Adresse3;
    String Adresse4;
    String CodePostal;
    uint32_t NumeroVille;        // 0 for none
    uint32_t NumeroDepartement;  // 0 for none
    uint32_t NumeroPays;         // 0 for none
    bool AdressePrivee;          // not to be shown
    String TelephoneFixe;
    TypeTelephonePortable TelephonePortable;
    bool SMSAutorise;            // text messages to the mobile number
    String AutreTelephone;
    String Email;
    bool EmailAutorise;
    bool CourrierPapierAutorise;
    String SiteInternet;
};
TLX_RECORD(TypeCoordonnees, Ident, Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, NumeroVille,
           NumeroDepartement, NumeroPays, AdressePrivee, TelephoneFixe, TelephonePortable, SMSAutorise,
           AutreTelephone, Email, EmailAutorise, CourrierPapierAutorise, SiteInternet)

// The place lists an address table points into.
struct TypeTablesLieux {
    TXiDepartement* Departements = nullptr;
    TXiPays* Pays = nullptr;
    TXiVille* Villes = nullptr;
};

// The references of both address tables to the place lists (null tables left out).
void DeclarerReferencementsLieux(TXiClientServeur_& ATable, const TypeTablesLieux& ALieux);
// The addresses whose place number (AChamp) is ANumero in that index on it, in ascending number.
std::vector<uint32_t> NumerosCoordonneesPar(TIndexComparaison<TypeCoordonnees>* AIndex,
                                            uint32_t TypeCoordonnees::*AChamp, uint32_t ANumero);

class TXiCoordonnees_Base : public TXiClientServeur<TypeCoordonnees> {
    TLX_CLASS(TXiCoordonnees_Base, TXiClientServeur<TypeCoordonnees>)
public:
    TXiCoordonnees_Base(TParametresContact* AParametresContact, TXiDepartement* ADepartements, TXiPays* APays,
                        TXiVille* AVilles);

    void DeclarerReferencements() override { DeclarerReferencementsLieux(*this, FLieux); }
    const TypeTablesLieux& Lieux() const { return FLieux; }
    TParametresContact* ParametresContact() const { return FParametresContact; }

    TIndexComparaison<TypeCoordonnees>* IndexCodePostal;
    TIndexComparaison<TypeCoordonnees>* IndexDepartement;
    TIndexComparaison<TypeCoordonnees>* IndexPays;
    TIndexComparaison<TypeCoordonnees>* IndexVille;

private:
    TParametresContact* FParametresContact;
    TypeTablesLieux FLieux;
};

class TXiCoordonnees : public TXiCoordonnees_Base {
    TLX_CLASS(TXiCoordonnees, TXiCoordonnees_Base)
public:
    using TXiCoordonnees_Base::TXiCoordonnees_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiCoordonnees(ParametresContact(), Lieux().Departements, Lieux().Pays, Lieux().Villes);
    }
    // Cleared; paper mail allowed, text messages and mail not, not private.
    void RemplirArticleDefaut(TypeCoordonnees& ARecord) override;

    // The addresses pointing at the place, in ascending number.
    std::vector<uint32_t> NumerosParDepartement(uint32_t ANumeroDepartement) {
        return NumerosCoordonneesPar(IndexDepartement, &TypeCoordonnees::NumeroDepartement, ANumeroDepartement);
    }
    std::vector<uint32_t> NumerosParPays(uint32_t ANumeroPays) {
        return NumerosCoordonneesPar(IndexPays, &TypeCoordonnees::NumeroPays, ANumeroPays);
    }
    std::vector<uint32_t> NumerosParVille(uint32_t ANumeroVille) {
        return NumerosCoordonneesPar(IndexVille, &TypeCoordonnees::NumeroVille, ANumeroVille);
    }
    // The address's department, else its town's (when the town exists), else 0; raises
    // EExceptionArticleInexistant when the address does not exist.
    uint32_t NumeroDepartementDeCoordonnees(uint32_t ANumero) const;
    // 0 when the address does not exist.
    uint32_t NumeroVilleDeCoordonnees(uint32_t ANumero) const;
};
