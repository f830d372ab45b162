#pragma once
// The pedagogical inspectors of the academy who follow the establishment's teachers (a teacher
// names its inspector): identity, logins, address and the extraction flag.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiAuthentifiant;
class TXiCivilite;
class TXiCoordonnees;
struct TypeCoordonnees;

struct TypeInspecteurPedagogique {
    uint32_t Ident;
    uint32_t NumeroCivilite; // 0 for none
    String Nom;
    String Prenom;
    uint32_t NumeroAuthentifiant;
    uint32_t NumeroAuthentifiantENT; // the login on the digital workspace
    uint32_t NumeroAuthentifiantCAS; // the single-sign-on login; 0 for none
    uint32_t NumeroCoordonnees;      // 0 for none
    bool EstExtrait;                 // belongs to the current extraction
};
TLX_RECORD(TypeInspecteurPedagogique, Ident, NumeroCivilite, Nom, Prenom, NumeroAuthentifiant,
           NumeroAuthentifiantENT, NumeroAuthentifiantCAS, NumeroCoordonnees, EstExtrait)

class TXiInspecteurPedagogique_Base : public TXiClientServeur<TypeInspecteurPedagogique> {
    TLX_CLASS(TXiInspecteurPedagogique_Base, TXiClientServeur<TypeInspecteurPedagogique>)
public:
    TXiInspecteurPedagogique_Base(TXiAuthentifiant* AAuthentifiants, TXiCivilite* ACivilites,
                                  TXiCoordonnees* ACoordonnees);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeInspecteurPedagogique>* IndexNomPrenom; // unique
    TIndexComparaison<TypeInspecteurPedagogique>* IndexExtraitNomPrenom;
    TIndexComparaison<TypeInspecteurPedagogique>* IndexAuthentifiant;
    TIndexComparaison<TypeInspecteurPedagogique>* IndexAuthentifiantCAS;
    TIndexComparaison<TypeInspecteurPedagogique>* IndexAuthentifiantENT;
    TIndexComparaison<TypeInspecteurPedagogique>* IndexCivilite;
    TIndexComparaison<TypeInspecteurPedagogique>* IndexCoordonnees;

protected:
    TXiAuthentifiant* FAuthentifiants;
    TXiCivilite* FCivilites;
    TXiCoordonnees* FCoordonnees;
};

class TXiInspecteurPedagogique : public TXiInspecteurPedagogique_Base {
    TLX_CLASS(TXiInspecteurPedagogique, TXiInspecteurPedagogique_Base)
public:
    using TXiInspecteurPedagogique_Base::TXiInspecteurPedagogique_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiInspecteurPedagogique(FAuthentifiants, FCivilites, FCoordonnees);
    }
    // Extracted; no login, civility or address.
    void RemplirArticleDefaut(TypeInspecteurPedagogique& ARecord) override;
    // How many inspectors live in that town.
    virtual uint32_t NombreInspecteursDeLaVille(uint32_t ANumeroVille);

    // The inspector of that surname and first name (ignoring case); 0 when none.
    uint32_t ChercherParNomEtPrenom(const String& ANom, const String& APrenom);
    // With tolerance, also ignoring accents and surrounding blanks, the first candidate of the
    // name index alone: an accented homonym stored after another inspector is not found.
    uint32_t ChercherParNom(const String& ANom, const String& APrenom, bool ATolerant);

    // The inspector's address; the address table's defaults when it has none. Raises
    // EExceptionArticleInexistant for a missing inspector.
    void GetCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees) const;
    uint32_t NumeroVilleDeLInspecteur(uint32_t ANumero) const;
    // In ascending number.
    std::vector<uint32_t> NumerosInspecteursDeLaVille(uint32_t ANumeroVille) const;

    // The inspectors naming that article, in index order.
    std::vector<uint32_t> NumerosInspecteursDeLAuthentifiant(uint32_t ANumero);
    std::vector<uint32_t> NumerosInspecteursDeLAuthentifiantCAS(uint32_t ANumero);
    std::vector<uint32_t> NumerosInspecteursDeLAuthentifiantENT(uint32_t ANumero);
    std::vector<uint32_t> NumerosInspecteursDeLaCivilite(uint32_t ANumero);
};
