#pragma once
// The display queries of resources, reference lists and meetings that read a table alone: the
// names of groups and of the administration's groups, and the holders that other display
// queries receive (days, levels, options, forecast courses, pupil files, questionnaires,
// meetings, web publishing). As everywhere among display queries, a number without an article
// gives the empty text.

#include "queries/frame/CadreRequetes.h"

class TParametresGrille;
class TRequetesNiveau;
class TXiClasse;
class TXiCoursPrevisionnel;
class TXiDossier;
class TXiGroupe;
class TXiGroupeGEP;
class TXiObjetDossier;
class TXiOption;
class TXiQuestionnaire;
class TXiRencontre;
class TXiSessionRencontre;

class TRequetesVisuCoursPrevisionnel : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuCoursPrevisionnel, TRequetesVisu)
public:
    explicit TRequetesVisuCoursPrevisionnel(TXiCoursPrevisionnel* ACours) : FCours(ACours) {}

private:
    TXiCoursPrevisionnel* FCours;
};

class TRequetesVisuDossier : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuDossier, TRequetesVisu)
public:
    TRequetesVisuDossier(TXiDossier* ADossiers, TXiObjetDossier* AObjets) : FDossiers(ADossiers), FObjets(AObjets) {}

private:
    TXiDossier* FDossiers;
    TXiObjetDossier* FObjets;
};

class TRequetesVisuGroupe : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuGroupe, TRequetesVisu)
public:
    explicit TRequetesVisuGroupe(TXiGroupe* AGroupes) : FGroupes(AGroupes) {}

    // The group's name as the marks side shows it.
    String NomGroupe(uint32_t ANumero) const;

private:
    TXiGroupe* FGroupes;
};

class TRequetesVisuGroupeGEP : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuGroupeGEP, TRequetesVisu)
public:
    explicit TRequetesVisuGroupeGEP(TXiGroupeGEP* AGroupes) : FGroupes(AGroupes) {}

    String NomGroupeGEP(uint32_t ANumero) const;

private:
    TXiGroupeGEP* FGroupes;
};

class TRequetesVisuJour : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuJour, TRequetesVisu)
public:
    explicit TRequetesVisuJour(TParametresGrille* AGrille) : FGrille(AGrille) {}

private:
    TParametresGrille* FGrille;
};

class TRequetesVisuNiveau : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuNiveau, TRequetesVisu)
public:
    TRequetesVisuNiveau(TXiClasse* AClasses, TRequetesNiveau* ANiveaux) : FClasses(AClasses), FNiveaux(ANiveaux) {}

private:
    TXiClasse* FClasses;
    TRequetesNiveau* FNiveaux;
};

class TRequetesVisuOption : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuOption, TRequetesVisu)
public:
    explicit TRequetesVisuOption(TXiOption* AOptions) : FOptions(AOptions) {}

private:
    TXiOption* FOptions;
};

class TRequetesVisuPublicationSurInternet : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuPublicationSurInternet, TRequetesVisu)
};

class TRequetesVisuQuestionnaire : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuQuestionnaire, TRequetesVisu)
public:
    explicit TRequetesVisuQuestionnaire(TXiQuestionnaire* AQuestionnaires) : FQuestionnaires(AQuestionnaires) {}

private:
    TXiQuestionnaire* FQuestionnaires;
};

class TRequetesVisuRencontre : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuRencontre, TRequetesVisu)
public:
    TRequetesVisuRencontre(TXiRencontre* ARencontres, TXiSessionRencontre* ASessions)
        : FRencontres(ARencontres), FSessions(ASessions) {}

private:
    TXiRencontre* FRencontres;
    TXiSessionRencontre* FSessions;
};
