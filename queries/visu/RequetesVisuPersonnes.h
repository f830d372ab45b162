#pragma once
// The display queries of people and their reference lists: a civility, a country, a department,
// a regime, a former pupil's name. Each turns an article number into the text that letters,
// messages and exports print. A number without an article (deleted, or 0) gives the empty text,
// never an exception; an answer is built from nothing, so no earlier answer shows through.
//
// The holders among them (the login views, the professional fields, the kinship links, the
// trades, the professions, the profiles, the situations, the towns and the former staff and
// teachers) answer nothing themselves: other display queries receive them and the base keeps
// them.

#include "queries/frame/CadreRequetes.h"
#include "queries/visu/NomEtPrenom.h"

class TRequetesAuthentifiantMaitreDeStage;
class TRequetesCoordonnees;
class TRequetesEtablissement;
class TRequetesEtablissementBase;
class TRequetesAuthentifiantResponsable;
class TXiAutorisationProfesseur;
class TXiCivilite;
class TXiDepartement;
class TXiDomaineProfessionnel;
class TXiEleve;
class TXiEleveHistorique;
class TXiEtablissement;
class TXiEtablissementBase;
class TXiFonctionPersonnel;
class TXiLienParente;
class TXiMetier;
class TXiPays;
class TXiPersonnelHistorique;
class TXiProfesseurHistorique;
class TXiProfession;
class TXiRegimeEleve;
class TXiRegimeSortie;
class TXiResponsable;
class TXiSituation;
class TXiVille;
struct TypeEleveHistorique;
struct TypeInfosAdresse;

class TRequetesVisuAuthentifiant : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuAuthentifiant, TRequetesVisu)
};

class TRequetesVisuAuthentifiantMaitreDeStage : public TRequetesVisuAuthentifiant {
    TLX_CLASS(TRequetesVisuAuthentifiantMaitreDeStage, TRequetesVisuAuthentifiant)
public:
    explicit TRequetesVisuAuthentifiantMaitreDeStage(TRequetesAuthentifiantMaitreDeStage* AAuthentifiants)
        : FAuthentifiants(AAuthentifiants) {}

private:
    TRequetesAuthentifiantMaitreDeStage* FAuthentifiants;
};

class TRequetesVisuAuthentifiantResponsable : public TRequetesVisuAuthentifiant {
    TLX_CLASS(TRequetesVisuAuthentifiantResponsable, TRequetesVisuAuthentifiant)
public:
    explicit TRequetesVisuAuthentifiantResponsable(TRequetesAuthentifiantResponsable* AAuthentifiants)
        : FAuthentifiants(AAuthentifiants) {}

private:
    TRequetesAuthentifiantResponsable* FAuthentifiants;
};

class TRequetesVisuCivilite : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuCivilite, TRequetesVisu)
public:
    explicit TRequetesVisuCivilite(TXiCivilite* ACivilites) : FCivilites(ACivilites) {}

    // The civility's name without the blanks and control characters around it.
    String NomCivilite(uint32_t ANumero) const;

private:
    TXiCivilite* FCivilites;
};

class TRequetesVisuDepartement : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuDepartement, TRequetesVisu)
public:
    explicit TRequetesVisuDepartement(TXiDepartement* ADepartements) : FDepartements(ADepartements) {}

    String LibelleDepartement(uint32_t ANumero) const;

private:
    TXiDepartement* FDepartements;
};

class TRequetesVisuDomaineProfessionnel : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuDomaineProfessionnel, TRequetesVisu)
public:
    explicit TRequetesVisuDomaineProfessionnel(TXiDomaineProfessionnel* ADomaines) : FDomaines(ADomaines) {}

private:
    TXiDomaineProfessionnel* FDomaines;
};

class TRequetesVisuEleveHistorique : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuEleveHistorique, TRequetesVisu)
public:
    explicit TRequetesVisuEleveHistorique(TXiEleveHistorique* AEleves) : FEleves(AEleves) {}

    // The former pupil's name in that format (no civility).
    String LibelleEleveHistorique(const TypeEleveHistorique& AEleve, TypeModeNomEtPrenom AMode) const;

private:
    TXiEleveHistorique* FEleves;
};

class TRequetesVisuEtablissement : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuEtablissement, TRequetesVisu)
public:
    TRequetesVisuEtablissement(TXiEtablissement* AEtablissements,
                               TRequetesEtablissement* ARequetesEtablissement)
        : FEtablissements(AEtablissements), FRequetesEtablissement(ARequetesEtablissement) {}

private:
    TXiEtablissement* FEtablissements;
    TRequetesEtablissement* FRequetesEtablissement;
};

class TRequetesVisuEtablissementBase : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuEtablissementBase, TRequetesVisu)
public:
    TRequetesVisuEtablissementBase(TXiEtablissementBase* AEtablissementsBase,
                                   TXiEtablissement* AEtablissements,
                                   TRequetesEtablissement* ARequetesEtablissement,
                                   TRequetesEtablissementBase* ARequetesEtablissementBase,
                                   TRequetesVisuEtablissement* AVisuEtablissement)
        : FEtablissementsBase(AEtablissementsBase), FEtablissements(AEtablissements),
          FRequetesEtablissement(ARequetesEtablissement),
          FRequetesEtablissementBase(ARequetesEtablissementBase), FVisuEtablissement(AVisuEtablissement) {}

    // The name of the establishment that the base's establishment stands for.
    String NomEtablissement(uint32_t ANumero) const;
    String NumeroHebergement(uint32_t ANumero) const;
    String CheminExportationSocleEnt(uint32_t ANumero) const;

private:
    TXiEtablissementBase* FEtablissementsBase;
    TXiEtablissement* FEtablissements;
    TRequetesEtablissement* FRequetesEtablissement;
    TRequetesEtablissementBase* FRequetesEtablissementBase;
    TRequetesVisuEtablissement* FVisuEtablissement;
};

class TRequetesVisuLienParente : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuLienParente, TRequetesVisu)
public:
    explicit TRequetesVisuLienParente(TXiLienParente* ALiens) : FLiens(ALiens) {}

private:
    TXiLienParente* FLiens;
};

class TRequetesVisuMetier : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuMetier, TRequetesVisu)
public:
    explicit TRequetesVisuMetier(TXiMetier* AMetiers) : FMetiers(AMetiers) {}

private:
    TXiMetier* FMetiers;
};

class TRequetesVisuPays : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuPays, TRequetesVisu)
public:
    explicit TRequetesVisuPays(TXiPays* APays) : FPays(APays) {}

    String NomPays(uint32_t ANumero) const;

private:
    TXiPays* FPays;
};

// The texts of a postal address kept in the contact records, by the record's number.
class TRequetesVisuCoordonnees : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuCoordonnees, TRequetesVisu)
public:
    TRequetesVisuCoordonnees(TRequetesCoordonnees* ACoordonnees, TRequetesVisuPays* APays, TXiVille* AVilles)
        : FCoordonnees(ACoordonnees), FPays(APays), FVilles(AVilles) {}

    String NomPaysAdresse(uint32_t ANumero) const;
    String NomVilleAdresse(uint32_t ANumero) const;
    // The code of the address's own department, else of its town's.
    String CodeDepartementAdresse(uint32_t ANumero) const;
    // The lines, postcode, names and numbers of the address; all empty without a record.
    void InfosAdresse(uint32_t ANumero, TypeInfosAdresse& AInfos) const;

private:
    TRequetesCoordonnees* FCoordonnees;
    TRequetesVisuPays* FPays;
    TXiVille* FVilles;
};

class TRequetesVisuPersonnelHistorique : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuPersonnelHistorique, TRequetesVisu)
public:
    TRequetesVisuPersonnelHistorique(TXiPersonnelHistorique* APersonnels, TXiFonctionPersonnel* AFonctions,
                                     TRequetesVisuCivilite* ACivilites)
        : FPersonnels(APersonnels), FFonctions(AFonctions), FCivilites(ACivilites) {}

private:
    TXiPersonnelHistorique* FPersonnels;
    TXiFonctionPersonnel* FFonctions;
    TRequetesVisuCivilite* FCivilites;
};

class TRequetesVisuProfesseurHistorique : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuProfesseurHistorique, TRequetesVisu)
public:
    TRequetesVisuProfesseurHistorique(TXiProfesseurHistorique* AProfesseurs,
                                      TRequetesVisuCivilite* ACivilites)
        : FProfesseurs(AProfesseurs), FCivilites(ACivilites) {}

private:
    TXiProfesseurHistorique* FProfesseurs;
    TRequetesVisuCivilite* FCivilites;
};

class TRequetesVisuProfession : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuProfession, TRequetesVisu)
public:
    TRequetesVisuProfession(TXiProfession* AProfessions, TXiResponsable* AResponsables)
        : FProfessions(AProfessions), FResponsables(AResponsables) {}

private:
    TXiProfession* FProfessions;
    TXiResponsable* FResponsables;
};

class TRequetesVisuProfils : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuProfils, TRequetesVisu)
public:
    explicit TRequetesVisuProfils(TXiAutorisationProfesseur* AAutorisations)
        : FAutorisations(AAutorisations) {}

private:
    TXiAutorisationProfesseur* FAutorisations;
};

class TRequetesVisuRegimes : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuRegimes, TRequetesVisu)
public:
    TRequetesVisuRegimes(TXiRegimeEleve* ARegimes, TXiRegimeSortie* ARegimesSortie, TXiEleve* AEleves)
        : FRegimes(ARegimes), FRegimesSortie(ARegimesSortie), FEleves(AEleves) {}

    // The pupil regime's long label with ALong, else its short one.
    String LibelleRegime(uint32_t ANumero, bool ALong) const;
    String CodeRegimeSortie(uint32_t ANumero) const;
    String DescriptionRegimeSortie(uint32_t ANumero) const;

private:
    TXiRegimeEleve* FRegimes;
    TXiRegimeSortie* FRegimesSortie;
    TXiEleve* FEleves;
};

class TRequetesVisuSituation : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuSituation, TRequetesVisu)
public:
    explicit TRequetesVisuSituation(TXiSituation* ASituations) : FSituations(ASituations) {}

private:
    TXiSituation* FSituations;
};

class TRequetesVisuVille : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuVille, TRequetesVisu)
public:
    TRequetesVisuVille(TXiVille* AVilles, TXiDepartement* ADepartements)
        : FVilles(AVilles), FDepartements(ADepartements) {}

private:
    TXiVille* FVilles;
    TXiDepartement* FDepartements;
};
