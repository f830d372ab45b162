#pragma once
// Query objects that hold the tables and settings of their area for the base's lifetime and
// offer no operation of their own yet: they are made once per base by the schema, in their
// places, and answer what they were built with.

#include "data/xi/BaseXi.h"

class TParametresAnnee;
class TParametresKelvora;
class TXiDiscipline;
class TXiInspecteurPedagogique;
class TXiProfesseur;
class TXiRelationInspecteurDiscipline;
class TXiRelationSalles;
class TXiSalle;
class TXiSite;
class TXiStatsUtilisateurInternet;

class TRequetesInspecteur : public TRequetesXi {
    TLX_CLASS(TRequetesInspecteur, TRequetesXi)
public:
    TRequetesInspecteur(TXiDiscipline* ADisciplines, TXiInspecteurPedagogique* AInspecteurs,
                        TXiProfesseur* AProfesseurs, TXiRelationInspecteurDiscipline* ARelations)
        : FDisciplines(ADisciplines), FInspecteurs(AInspecteurs), FProfesseurs(AProfesseurs),
          FRelations(ARelations) {}
    TXiDiscipline* Disciplines() const { return FDisciplines; }
    TXiInspecteurPedagogique* Inspecteurs() const { return FInspecteurs; }
    TXiProfesseur* Professeurs() const { return FProfesseurs; }
    TXiRelationInspecteurDiscipline* Relations() const { return FRelations; }

private:
    TXiDiscipline* FDisciplines;
    TXiInspecteurPedagogique* FInspecteurs;
    TXiProfesseur* FProfesseurs;
    TXiRelationInspecteurDiscipline* FRelations;
};

class TRequetesSalle : public TRequetesXi {
    TLX_CLASS(TRequetesSalle, TRequetesXi)
public:
    TRequetesSalle(TXiSalle* ASalles, TXiRelationSalles* ARelationsSalles)
        : FSalles(ASalles), FRelationsSalles(ARelationsSalles) {}
    TXiSalle* Salles() const { return FSalles; }
    TXiRelationSalles* RelationsSalles() const { return FRelationsSalles; }

private:
    TXiSalle* FSalles;
    TXiRelationSalles* FRelationsSalles;
};

class TRequetesSite : public TRequetesXi {
    TLX_CLASS(TRequetesSite, TRequetesXi)
public:
    TRequetesSite(TXiSite* ASites, TXiSalle* ASalles) : FSites(ASites), FSalles(ASalles) {}
    TXiSite* Sites() const { return FSites; }
    TXiSalle* Salles() const { return FSalles; }

private:
    TXiSite* FSites;
    TXiSalle* FSalles;
};

class TRequetesStatsUtilisateurInternet : public TRequetesXi {
    TLX_CLASS(TRequetesStatsUtilisateurInternet, TRequetesXi)
public:
    TRequetesStatsUtilisateurInternet(TXiStatsUtilisateurInternet* AStats, TParametresAnnee* AAnnee)
        : FStats(AStats), FAnnee(AAnnee) {}
    TXiStatsUtilisateurInternet* Stats() const { return FStats; }
    TParametresAnnee* Annee() const { return FAnnee; }

private:
    TXiStatsUtilisateurInternet* FStats;
    TParametresAnnee* FAnnee;
};

// The base stands for its list of client-server tables.
class TRequetesSuppressionArticleKelvora : public TRequetesXi {
    TLX_CLASS(TRequetesSuppressionArticleKelvora, TRequetesXi)
public:
    TRequetesSuppressionArticleKelvora(TParametresKelvora* AKelvora, const TBaseXi* ATables)
        : FKelvora(AKelvora), FTables(ATables) {}
    TParametresKelvora* Kelvora() const { return FKelvora; }
    const TBaseXi* Tables() const { return FTables; }

private:
    TParametresKelvora* FKelvora;
    const TBaseXi* FTables;
};
