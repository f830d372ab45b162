#pragma once
// Query objects of school life that hold their tables for the base's lifetime and offer no
// operation of their own: lateness, medical records, the elements of pupil files, summonses and
// the follow-up of absences and lateness.

#include "data/xi/BaseXi.h"

class TParametresAnnee;
class TParametresGrille;
class TRequetesAbsenceEleve;
class TRequetesCoursDEleve;
class TRequetesDispense;
class TRequetesEleve;
class TRequetesPlaces;
class TXiAbsenceEleve;
class TXiAbsenceInternat;
class TXiAbsenceRepas;
class TXiCommunication;
class TXiConvocationVieScolaire;
class TXiConvocationVieScolaireEvenement;
class TXiDispense;
class TXiDossierMedical;
class TXiElementDossier;
class TXiEleve;
class TXiInfoMedicale;
class TXiMotifRetard;
class TXiPunition;
class TXiRelationDossierInfoMedical;
class TXiRetard;
class TXiSanction;
class TXiSuiviAbsenceRetard;

class TRequetesRetard : public TRequetesXi {
    TLX_CLASS(TRequetesRetard, TRequetesXi)
public:
    TRequetesRetard(TXiRetard* ARetards, TXiMotifRetard* AMotifs, TRequetesPlaces* APlaces,
                    TRequetesCoursDEleve* ACoursDEleve, TRequetesEleve* AEleves, TParametresGrille* AGrille,
                    TParametresAnnee* AAnnee)
        : FRetards(ARetards), FMotifs(AMotifs), FPlaces(APlaces), FCoursDEleve(ACoursDEleve), FEleves(AEleves),
          FGrille(AGrille), FAnnee(AAnnee) {}
    TXiRetard* Retards() const { return FRetards; }

private:
    TXiRetard* FRetards;
    TXiMotifRetard* FMotifs;
    TRequetesPlaces* FPlaces;
    TRequetesCoursDEleve* FCoursDEleve;
    TRequetesEleve* FEleves;
    TParametresGrille* FGrille;
    TParametresAnnee* FAnnee;
};

class TRequetesDossierMedicalEleve : public TRequetesXi {
    TLX_CLASS(TRequetesDossierMedicalEleve, TRequetesXi)
public:
    TRequetesDossierMedicalEleve(TXiEleve* AEleves, TXiDossierMedical* ADossiers, TXiInfoMedicale* AInfos,
                                 TXiRelationDossierInfoMedical* ARelations)
        : FEleves(AEleves), FDossiers(ADossiers), FInfos(AInfos), FRelations(ARelations) {}
    TXiDossierMedical* Dossiers() const { return FDossiers; }

private:
    TXiEleve* FEleves;
    TXiDossierMedical* FDossiers;
    TXiInfoMedicale* FInfos;
    TXiRelationDossierInfoMedical* FRelations;
};

class TRequetesElementDossier : public TRequetesXi {
    TLX_CLASS(TRequetesElementDossier, TRequetesXi)
public:
    struct TTables {
        TParametresAnnee* Annee;
        TRequetesAbsenceEleve* RequetesAbsenceEleve;
        TRequetesRetard* RequetesRetard;
        TRequetesDispense* RequetesDispense;
        TXiElementDossier* Elements;
        TXiAbsenceEleve* Absences;
        TXiCommunication* Communications;
        TXiConvocationVieScolaire* Convocations;
        TXiDispense* Dispenses;
        TXiPunition* Punitions;
        TXiRetard* Retards;
        TXiSanction* Sanctions;
        TRequetesPlaces* Places;
    };
    explicit TRequetesElementDossier(const TTables& ATables) : F(ATables) {}
    TXiElementDossier* Elements() const { return F.Elements; }

private:
    TTables F;
};

class TRequetesConvocationVieScolaire : public TRequetesXi {
    TLX_CLASS(TRequetesConvocationVieScolaire, TRequetesXi)
public:
    TRequetesConvocationVieScolaire(TXiConvocationVieScolaire* AConvocations,
                                    TXiConvocationVieScolaireEvenement* AEvenements)
        : FConvocations(AConvocations), FEvenements(AEvenements) {}
    TXiConvocationVieScolaire* Convocations() const { return FConvocations; }

private:
    TXiConvocationVieScolaire* FConvocations;
    TXiConvocationVieScolaireEvenement* FEvenements;
};

class TRequetesSuiviAbsenceRetard : public TRequetesXi {
    TLX_CLASS(TRequetesSuiviAbsenceRetard, TRequetesXi)
public:
    TRequetesSuiviAbsenceRetard(TXiSuiviAbsenceRetard* ASuivis, TXiAbsenceEleve* AAbsences,
                                TXiAbsenceRepas* AAbsencesRepas, TXiAbsenceInternat* AAbsencesInternat,
                                TXiRetard* ARetards, TRequetesEleve* AEleves)
        : FSuivis(ASuivis), FAbsences(AAbsences), FAbsencesRepas(AAbsencesRepas),
          FAbsencesInternat(AAbsencesInternat), FRetards(ARetards), FEleves(AEleves) {}
    TXiSuiviAbsenceRetard* Suivis() const { return FSuivis; }

private:
    TXiSuiviAbsenceRetard* FSuivis;
    TXiAbsenceEleve* FAbsences;
    TXiAbsenceRepas* FAbsencesRepas;
    TXiAbsenceInternat* FAbsencesInternat;
    TXiRetard* FRetards;
    TRequetesEleve* FEleves;
};
