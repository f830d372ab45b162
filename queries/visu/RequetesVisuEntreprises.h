#pragma once
// The display queries of companies: their head offices, their address lines, their managers and
// their internship tutors. A tutor and a company manager are written at the company's address,
// which carries no department. A number without an article gives the empty text.

#include "queries/visu/RequetesVisuIndividus.h"

class TRequetesVisuAuthentifiantMaitreDeStage;
class TRequetesVisuDomaineProfessionnel;
class TRequetesVisuMetier;
class TXiCompagnieAssurance;
class TXiEntreprise;
class TXiFonctionEntreprise;
class TXiMaitreDeStage;
class TXiRelationEntrepriseMetier;
class TXiSiegeSocial;

class TRequetesVisuSiegeSocial : public TRequetesXi {
    TLX_CLASS(TRequetesVisuSiegeSocial, TRequetesXi)
public:
    TRequetesVisuSiegeSocial(TXiSiegeSocial* ASieges, TRequetesVisuCoordonnees* ACoordonnees,
                             TXiCompagnieAssurance* ACompagnies)
        : FSieges(ASieges), FCoordonnees(ACoordonnees), FCompagnies(ACompagnies) {}

private:
    TXiSiegeSocial* FSieges;
    TRequetesVisuCoordonnees* FCoordonnees;
    TXiCompagnieAssurance* FCompagnies;
};

// A company's address lines, by the company's number.
class TRequetesVisuEntreprise : public TRequetesXi {
    TLX_CLASS(TRequetesVisuEntreprise, TRequetesXi)
public:
    TRequetesVisuEntreprise(TXiEntreprise* AEntreprises, TRequetesVisuCoordonnees* ACoordonnees,
                            TRequetesVisuDomaineProfessionnel* ADomaines,
                            TXiRelationEntrepriseMetier* AMetiers, TRequetesVisuMetier* AVisuMetiers,
                            TXiCompagnieAssurance* ACompagnies, TRequetesVisuSiegeSocial* ASieges)
        : FEntreprises(AEntreprises), FCoordonnees(ACoordonnees), FDomaines(ADomaines), FMetiers(AMetiers),
          FVisuMetiers(AVisuMetiers), FCompagnies(ACompagnies), FSieges(ASieges) {}

    String Adresse1Entreprise(uint32_t ANumero) const;
    String Adresse2Entreprise(uint32_t ANumero) const;
    String Adresse3Entreprise(uint32_t ANumero) const;
    String Adresse4Entreprise(uint32_t ANumero) const;
    String CodePostalEntreprise(uint32_t ANumero) const;
    String VilleEntreprise(uint32_t ANumero) const;
    String PaysEntreprise(uint32_t ANumero) const;
    // The company's contact record; 0 for a missing company or one without address.
    uint32_t NumeroCoordonneesEntreprise(uint32_t ANumero) const;

private:
    String ChampCoordonnees(uint32_t ANumero, String TypeCoordonnees::*AChamp) const;

    TXiEntreprise* FEntreprises;
    TRequetesVisuCoordonnees* FCoordonnees;
    TRequetesVisuDomaineProfessionnel* FDomaines;
    TXiRelationEntrepriseMetier* FMetiers;
    TRequetesVisuMetier* FVisuMetiers;
    TXiCompagnieAssurance* FCompagnies;
    TRequetesVisuSiegeSocial* FSieges;
};

// The message view of a company's manager, by the company's number: the manager is the first of
// the company's persons (by name) marked as its manager.
class TRequetesVisuResponsableEntreprise : public TRequetesXi, public TIndividuMessageVisu {
    TLX_CLASS(TRequetesVisuResponsableEntreprise, TRequetesXi)
    TLX_INTERFACES(IRequetesVisuIndividuMessage)
public:
    TRequetesVisuResponsableEntreprise(TXiEntreprise* AEntreprises, TXiMaitreDeStage* AMaitres,
                                       TXiFonctionEntreprise* AFonctions, TRequetesVisuCivilite* ACivilites,
                                       TRequetesVisuCoordonnees* ACoordonnees)
        : TIndividuMessageVisu(ACivilites, ACoordonnees), FEntreprises(AEntreprises), FMaitres(AMaitres),
          FFonctions(AFonctions) {}

    String DepartementIndividuNumero(uint32_t) override { return String(); }

protected:
    // A company without manager reads as a person without names at the company's address.
    bool LireIndividu(uint32_t ANumero, TypeIndividuVisu& AIndividu) const override;

private:
    TXiEntreprise* FEntreprises;
    TXiMaitreDeStage* FMaitres;
    TXiFonctionEntreprise* FFonctions;
};

class TRequetesVisuMaitreDeStage : public TRequetesVisu, public TIndividuMessageVisu {
    TLX_CLASS(TRequetesVisuMaitreDeStage, TRequetesVisu)
    TLX_INTERFACES(IRequetesVisuIndividuMessage)
public:
    TRequetesVisuMaitreDeStage(TXiMaitreDeStage* AMaitres, TXiFonctionEntreprise* AFonctions,
                               TRequetesVisuAuthentifiantMaitreDeStage* AAuthentifiants,
                               TRequetesVisuCivilite* ACivilites, TRequetesVisuCoordonnees* ACoordonnees,
                               TRequetesVisuEntreprise* AEntreprises)
        : TIndividuMessageVisu(ACivilites, ACoordonnees), FMaitres(AMaitres), FFonctions(AFonctions),
          FAuthentifiants(AAuthentifiants), FEntreprises(AEntreprises) {}

    String LibelleMaitreDeStage(uint32_t ANumero, TypeModeNomEtPrenom AMode) const {
        return LibelleIndividu(ANumero, AMode);
    }
    String DepartementIndividuNumero(uint32_t) override { return String(); }

protected:
    // At the address of the tutor's company.
    bool LireIndividu(uint32_t ANumero, TypeIndividuVisu& AIndividu) const override;

private:
    TXiMaitreDeStage* FMaitres;
    TXiFonctionEntreprise* FFonctions;
    TRequetesVisuAuthentifiantMaitreDeStage* FAuthentifiants;
    TRequetesVisuEntreprise* FEntreprises;
};
