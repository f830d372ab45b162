#pragma once
// The companies that host internships: address, field, registration numbers, head office and
// insurance. A new company belongs to the extraction, which its extraction index lists first.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiCompagnieAssurance;
class TXiCoordonnees;
class TXiDomaineProfessionnel;
class TXiSiegeSocial;
struct TypeCoordonnees;

struct TypeEntreprise {
    uint32_t Ident;
    uint32_t NumeroCoordonnees; // 0 for none
    String RaisonSociale;
    uint32_t NumeroDomaineProfessionnel; // 0 for none
    String Commentaire;
    String NoSIRET;
    String NoURSSAF;
    String NoAPE;
    bool EstExtrait;
    uint32_t NumeroCompagnieAssurance; // 0 for none
    String PoliceAssurance;
    bool Hebergement;
    uint32_t NumeroSiegeSocial; // 0 for none
};
TLX_RECORD(TypeEntreprise, Ident, NumeroCoordonnees, RaisonSociale, NumeroDomaineProfessionnel, Commentaire,
           NoSIRET, NoURSSAF, NoAPE, EstExtrait, NumeroCompagnieAssurance, PoliceAssurance, Hebergement,
           NumeroSiegeSocial)

class TXiEntreprise_Base : public TXiClientServeur<TypeEntreprise> {
    TLX_CLASS(TXiEntreprise_Base, TXiClientServeur<TypeEntreprise>)
public:
    TXiEntreprise_Base(TXiCompagnieAssurance* ACompagnies, TXiCoordonnees* ACoordonnees,
                       TXiDomaineProfessionnel* ADomaines, TXiSiegeSocial* ASieges);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeEntreprise>* IndexRaisonSociale;
    TIndexComparaison<TypeEntreprise>* IndexExtrait; // the extraction first
    TIndexComparaison<TypeEntreprise>* IndexSiegeSocial;
    TIndexComparaison<TypeEntreprise>* IndexCompagnieAssurance;
    TIndexComparaison<TypeEntreprise>* IndexCoordonnees;
    TIndexComparaison<TypeEntreprise>* IndexDomaineProfessionnel;

protected:
    TXiCompagnieAssurance* FCompagnies;
    TXiCoordonnees* FCoordonnees;
    TXiDomaineProfessionnel* FDomaines;
    TXiSiegeSocial* FSieges;
};

class TXiEntreprise : public TXiEntreprise_Base {
    TLX_CLASS(TXiEntreprise, TXiEntreprise_Base)
public:
    using TXiEntreprise_Base::TXiEntreprise_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiEntreprise(FCompagnies, FCoordonnees, FDomaines, FSieges);
    }
    // In the extraction.
    void RemplirArticleDefaut(TypeEntreprise& ARecord) override;

    std::vector<uint32_t> EntreprisesDeLaCompagnieAssurance(uint32_t ACompagnie) {
        return NumerosParChamp(IndexCompagnieAssurance, &TypeEntreprise::NumeroCompagnieAssurance,
                               ACompagnie);
    }
    std::vector<uint32_t> EntreprisesDuDomaineProfessionnel(uint32_t ADomaine) {
        return NumerosParChamp(IndexDomaineProfessionnel, &TypeEntreprise::NumeroDomaineProfessionnel,
                               ADomaine);
    }
    std::vector<uint32_t> EntreprisesDuSiegeSocial(uint32_t ASiege) {
        return NumerosParChamp(IndexSiegeSocial, &TypeEntreprise::NumeroSiegeSocial, ASiege);
    }
    // The company's address; the address table's blank row for a missing company, a company
    // without address or a missing address.
    void LireCoordonneesEntreprise(uint32_t AEntreprise, TypeCoordonnees& ACoordonnees) const;
};
