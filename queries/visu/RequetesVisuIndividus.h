#pragma once
// The display queries of the people a message can be sent to: their name in a naming format,
// their civility and the lines of their postal address. The messaging code reaches each kind
// through IRequetesVisuIndividuMessage, by the person's number in the table of that kind. A
// number without an article (deleted, or 0) gives the empty text for every operation.

#include "foundation/objects/ObjetInterfacable.h"
#include "queries/frame/CadreRequetes.h"
#include "queries/visu/NomEtPrenom.h"

class TRequetesAuthentifiantProfesseur;
class TRequetesEquipePedagogique;
class TRequetesVisuAuthentifiant;
class TRequetesVisuCivilite;
class TRequetesVisuCoordonnees;
class TRequetesVisuProfils;
class TXiAutorisationPersonnel;
class TXiClasse;
class TXiFonctionPersonnel;
class TXiInspecteurPedagogique;
class TXiNiveau;
class TXiPersonnel;
class TXiRelationPersonnelRessource;
class TXiDiscipline;
class TXiEtablissement;
class TXiGrade;
class TXiMatiere;
class TXiModaliteAffectation;
class TXiModaliteService;
class TXiProfesseur;
class TXiRelationProfesseurEtablissementVS;
class TXiResponsable;
class TXiStatut;
class TXiVille;
struct TypeInfosAdresse;
struct TypeProfesseur;

struct IRequetesVisuIndividuMessage : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{9DEDFAE7-75A6-41E8-8CAD-9B07F67580FF}");
    virtual String CiviliteIndividuNumero(uint32_t ANumero) = 0;
    virtual String NomEtPrenomIndividuNumero(uint32_t ANumero, TypeModeNomEtPrenom AModeNomEtPrenom) = 0;
    virtual String Adresse1IndividuNumero(uint32_t ANumero) = 0;
    virtual String Adresse2IndividuNumero(uint32_t ANumero) = 0;
    virtual String Adresse3IndividuNumero(uint32_t ANumero) = 0;
    virtual String Adresse4IndividuNumero(uint32_t ANumero) = 0;
    virtual String CodePostalIndividuNumero(uint32_t ANumero) = 0;
    virtual String VilleIndividuNumero(uint32_t ANumero) = 0;
    // The department's code.
    virtual String DepartementIndividuNumero(uint32_t ANumero) = 0;
    virtual String PaysIndividuNumero(uint32_t ANumero) = 0;
};

// What the message view needs of one person: the names, the civility and the contact record.
struct TypeIndividuVisu {
    String Nom;
    String Prenom;
    uint32_t NumeroCivilite = 0;
    uint32_t NumeroCoordonnees = 0;
    String Prenom2{}; // a pupil's second and third first names
    String Prenom3{};
};

// The message view of the people: each kind says how it reads its person (names, civility,
// the contact record its address comes from) and which naming formats its names take.
class TIndividuMessageVisu : public virtual IRequetesVisuIndividuMessage {
public:
    TIndividuMessageVisu(TRequetesVisuCivilite* ACivilites, TRequetesVisuCoordonnees* ACoordonnees)
        : FCivilites(ACivilites), FCoordonnees(ACoordonnees) {}

    String CiviliteIndividuNumero(uint32_t ANumero) override;
    String NomEtPrenomIndividuNumero(uint32_t ANumero, TypeModeNomEtPrenom AModeNomEtPrenom) override;
    String Adresse1IndividuNumero(uint32_t ANumero) override;
    String Adresse2IndividuNumero(uint32_t ANumero) override;
    String Adresse3IndividuNumero(uint32_t ANumero) override;
    String Adresse4IndividuNumero(uint32_t ANumero) override;
    String CodePostalIndividuNumero(uint32_t ANumero) override;
    String VilleIndividuNumero(uint32_t ANumero) override;
    String DepartementIndividuNumero(uint32_t ANumero) override;
    String PaysIndividuNumero(uint32_t ANumero) override;

protected:
    // False, with AIndividu left blank, when the number has no article.
    virtual bool LireIndividu(uint32_t ANumero, TypeIndividuVisu& AIndividu) const = 0;
    virtual TypeFamilleNom FamilleNom() const { return FNOM_Standard; }
    String LibelleIndividu(uint32_t ANumero, TypeModeNomEtPrenom AMode) const;

    TRequetesVisuCivilite* FCivilites;
    TRequetesVisuCoordonnees* FCoordonnees;

private:
    uint32_t CoordonneesIndividu(uint32_t ANumero) const;
    String ChampAdresse(uint32_t ANumero, String TypeInfosAdresse::*AChamp) const;
};

class TRequetesVisuInspecteurPedagogique : public TRequetesVisu, public TIndividuMessageVisu {
    TLX_CLASS(TRequetesVisuInspecteurPedagogique, TRequetesVisu)
    TLX_INTERFACES(IRequetesVisuIndividuMessage)
public:
    TRequetesVisuInspecteurPedagogique(TXiInspecteurPedagogique* AInspecteurs,
                                       TRequetesVisuCivilite* ACivilites,
                                       TRequetesVisuCoordonnees* ACoordonnees)
        : TIndividuMessageVisu(ACivilites, ACoordonnees), FInspecteurs(AInspecteurs) {}

protected:
    bool LireIndividu(uint32_t ANumero, TypeIndividuVisu& AIndividu) const override;

private:
    TXiInspecteurPedagogique* FInspecteurs;
};

class TRequetesVisuPersonnel : public TRequetesVisu, public TIndividuMessageVisu {
    TLX_CLASS(TRequetesVisuPersonnel, TRequetesVisu)
    TLX_INTERFACES(IRequetesVisuIndividuMessage)
public:
    TRequetesVisuPersonnel(TXiAutorisationPersonnel* AAutorisations, TXiClasse* AClasses,
                           TXiFonctionPersonnel* AFonctions, TXiNiveau* ANiveaux, TXiPersonnel* APersonnels,
                           TXiRelationPersonnelRessource* ARelations, TRequetesVisuCivilite* ACivilites,
                           TRequetesVisuCoordonnees* ACoordonnees)
        : TIndividuMessageVisu(ACivilites, ACoordonnees), FAutorisations(AAutorisations), FClasses(AClasses),
          FFonctions(AFonctions), FNiveaux(ANiveaux), FPersonnels(APersonnels), FRelations(ARelations) {}

    String LibellePersonnel(uint32_t ANumero, TypeModeNomEtPrenom AMode) const {
        return LibelleIndividu(ANumero, AMode);
    }

protected:
    bool LireIndividu(uint32_t ANumero, TypeIndividuVisu& AIndividu) const override;

private:
    TXiAutorisationPersonnel* FAutorisations;
    TXiClasse* FClasses;
    TXiFonctionPersonnel* FFonctions;
    TXiNiveau* FNiveaux;
    TXiPersonnel* FPersonnels;
    TXiRelationPersonnelRessource* FRelations;
};

class TRequetesVisuProfesseur : public TRequetesVisu, public TIndividuMessageVisu {
    TLX_CLASS(TRequetesVisuProfesseur, TRequetesVisu)
    TLX_INTERFACES(IRequetesVisuIndividuMessage)
public:
    TRequetesVisuProfesseur(TXiProfesseur* AProfesseurs, TXiDiscipline* ADisciplines,
                            TXiEtablissement* AEtablissements, TXiGrade* AGrades, TXiMatiere* AMatieres,
                            TXiModaliteService* AModalitesService,
                            TXiModaliteAffectation* AModalitesAffectation,
                            TXiRelationProfesseurEtablissementVS* ARelationsEtablissements, TXiVille* AVilles,
                            TXiStatut* AStatuts, TRequetesAuthentifiantProfesseur* AAuthentifiants,
                            TRequetesEquipePedagogique* AEquipes, TRequetesVisuCoordonnees* ACoordonnees,
                            TRequetesVisuCivilite* ACivilites,
                            TRequetesVisuInspecteurPedagogique* AInspecteurs,
                            TRequetesVisuAuthentifiant* AVisuAuthentifiants, TRequetesVisuProfils* AProfils)
        : TIndividuMessageVisu(ACivilites, ACoordonnees), FProfesseurs(AProfesseurs),
          FDisciplines(ADisciplines), FEtablissements(AEtablissements), FGrades(AGrades),
          FMatieres(AMatieres), FModalitesService(AModalitesService),
          FModalitesAffectation(AModalitesAffectation), FRelationsEtablissements(ARelationsEtablissements),
          FVilles(AVilles), FStatuts(AStatuts), FAuthentifiants(AAuthentifiants), FEquipes(AEquipes),
          FInspecteurs(AInspecteurs), FVisuAuthentifiants(AVisuAuthentifiants), FProfils(AProfils) {}

    String LibelleProfesseur(uint32_t ANumero, TypeModeNomEtPrenom AMode) const {
        return LibelleIndividu(ANumero, AMode);
    }
    String NomProfesseur(uint32_t ANumero) const { return LibelleIndividu(ANumero, MNP_Nom); }
    String PrenomProfesseur(uint32_t ANumero) const { return LibelleIndividu(ANumero, MNP_Prenom); }
    String AbreviationProfesseur(uint32_t ANumero) const;
    // The Libelle of what the teacher's record refers to; empty when it refers to nothing.
    String LibelleGrade(const TypeProfesseur& AProfesseur) const;
    String LibelleModaliteService(const TypeProfesseur& AProfesseur) const;
    String LibelleModaliteAffectation(const TypeProfesseur& AProfesseur) const;
    String LibelleStatut(uint32_t ANumeroStatut) const;
    // The recruitment discipline's short name, three spaces, its full name.
    String LibelleDisciplineRecrutement(const TypeProfesseur& AProfesseur) const;
    // The short name of the teacher's discipline.
    String NomDiscipline(const TypeProfesseur& AProfesseur) const;
    String NomDiscipline(uint32_t ANumero) const;

protected:
    bool LireIndividu(uint32_t ANumero, TypeIndividuVisu& AIndividu) const override;

private:
    TXiProfesseur* FProfesseurs;
    TXiDiscipline* FDisciplines;
    TXiEtablissement* FEtablissements;
    TXiGrade* FGrades;
    TXiMatiere* FMatieres;
    TXiModaliteService* FModalitesService;
    TXiModaliteAffectation* FModalitesAffectation;
    TXiRelationProfesseurEtablissementVS* FRelationsEtablissements;
    TXiVille* FVilles;
    TXiStatut* FStatuts;
    TRequetesAuthentifiantProfesseur* FAuthentifiants;
    TRequetesEquipePedagogique* FEquipes;
    TRequetesVisuInspecteurPedagogique* FInspecteurs;
    TRequetesVisuAuthentifiant* FVisuAuthentifiants;
    TRequetesVisuProfils* FProfils;
};

class TRequetesVisuResponsable : public TRequetesVisu, public TIndividuMessageVisu {
    TLX_CLASS(TRequetesVisuResponsable, TRequetesVisu)
    TLX_INTERFACES(IRequetesVisuIndividuMessage)
public:
    TRequetesVisuResponsable(TXiResponsable* AResponsables, TRequetesVisuCivilite* ACivilites,
                             TRequetesVisuCoordonnees* ACoordonnees)
        : TIndividuMessageVisu(ACivilites, ACoordonnees), FResponsables(AResponsables) {}

    String LibelleResponsable(uint32_t ANumero, TypeModeNomEtPrenom AMode) const {
        return LibelleIndividu(ANumero, AMode);
    }

protected:
    bool LireIndividu(uint32_t ANumero, TypeIndividuVisu& AIndividu) const override;

private:
    TXiResponsable* FResponsables;
};
