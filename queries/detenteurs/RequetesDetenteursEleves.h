#pragma once
// Query objects over pupils' results, observations and course labels that hold their tables,
// settings and query objects for the base's lifetime and offer no operation of their own yet.

#include "data/xi/BaseXi.h"

class TParametresAnnee;
class TRequetesCoursDEleve;
class TRequetesPlaces;
class TRequetesServiceNotation;
class TRequetesSubstituts;
class TXiCompetence;
class TXiCours;
class TXiElementPilierDeCompetence;
class TXiEtiquetteCours;
class TXiMatiere;
class TXiObservationProfesseurEleve;
class TXiRelationEleveCompetence;
class TXiRelationEleveElementPilier;
class TXiRelationElevePilierDeCompetence;
class TXiRelationEleveSousItem;
class TXiRelationEvaluationSousItem;
class TXiRelationMetaMatiereEleve;
class TXiRelationPalierPilierDeCompetence;
class TXiService;
class TXiSousItem;

class TRequetesBrevet : public TRequetesXi {
    TLX_CLASS(TRequetesBrevet, TRequetesXi)
public:
    TRequetesBrevet(TXiRelationMetaMatiereEleve* AMetaMatieresEleves, TXiService* AServices, TXiMatiere* AMatieres,
                    TParametresAnnee* AAnnee, TRequetesServiceNotation* AServicesNotation)
        : FMetaMatieresEleves(AMetaMatieresEleves), FServices(AServices), FMatieres(AMatieres), FAnnee(AAnnee),
          FServicesNotation(AServicesNotation) {}
    TXiRelationMetaMatiereEleve* MetaMatieresEleves() const { return FMetaMatieresEleves; }
    TXiService* Services() const { return FServices; }
    TXiMatiere* Matieres() const { return FMatieres; }
    TParametresAnnee* Annee() const { return FAnnee; }
    TRequetesServiceNotation* ServicesNotation() const { return FServicesNotation; }

private:
    TXiRelationMetaMatiereEleve* FMetaMatieresEleves;
    TXiService* FServices;
    TXiMatiere* FMatieres;
    TParametresAnnee* FAnnee;
    TRequetesServiceNotation* FServicesNotation;
};

class TRequetesObservationProfesseurEleve : public TRequetesXi {
    TLX_CLASS(TRequetesObservationProfesseurEleve, TRequetesXi)
public:
    TRequetesObservationProfesseurEleve(TParametresAnnee* AAnnee, TRequetesPlaces* APlaces,
                                        TRequetesCoursDEleve* ACoursDEleve,
                                        TXiObservationProfesseurEleve* AObservations, TXiMatiere* AMatieres)
        : FAnnee(AAnnee), FPlaces(APlaces), FCoursDEleve(ACoursDEleve), FObservations(AObservations),
          FMatieres(AMatieres) {}
    TParametresAnnee* Annee() const { return FAnnee; }
    TRequetesPlaces* Places() const { return FPlaces; }
    TRequetesCoursDEleve* CoursDEleve() const { return FCoursDEleve; }
    TXiObservationProfesseurEleve* Observations() const { return FObservations; }
    TXiMatiere* Matieres() const { return FMatieres; }

private:
    TParametresAnnee* FAnnee;
    TRequetesPlaces* FPlaces;
    TRequetesCoursDEleve* FCoursDEleve;
    TXiObservationProfesseurEleve* FObservations;
    TXiMatiere* FMatieres;
};

class TRequetesEtiquetteCours : public TRequetesXi {
    TLX_CLASS(TRequetesEtiquetteCours, TRequetesXi)
public:
    TRequetesEtiquetteCours(TXiEtiquetteCours* AEtiquettes, TXiCours* ACours, TRequetesSubstituts* ASubstituts)
        : FEtiquettes(AEtiquettes), FCours(ACours), FSubstituts(ASubstituts) {}
    TXiEtiquetteCours* Etiquettes() const { return FEtiquettes; }
    TXiCours* Cours() const { return FCours; }
    TRequetesSubstituts* Substituts() const { return FSubstituts; }

private:
    TXiEtiquetteCours* FEtiquettes;
    TXiCours* FCours;
    TRequetesSubstituts* FSubstituts;
};

class TRequetesSousItemEleve : public TRequetesXi {
    TLX_CLASS(TRequetesSousItemEleve, TRequetesXi)
public:
    TRequetesSousItemEleve(TXiRelationEleveSousItem* AElevesSousItems, TXiSousItem* ASousItems,
                           TXiCompetence* ACompetences, TXiElementPilierDeCompetence* AElements)
        : FElevesSousItems(AElevesSousItems), FSousItems(ASousItems), FCompetences(ACompetences),
          FElements(AElements) {}
    TXiRelationEleveSousItem* ElevesSousItems() const { return FElevesSousItems; }
    TXiSousItem* SousItems() const { return FSousItems; }
    TXiCompetence* Competences() const { return FCompetences; }
    TXiElementPilierDeCompetence* Elements() const { return FElements; }

private:
    TXiRelationEleveSousItem* FElevesSousItems;
    TXiSousItem* FSousItems;
    TXiCompetence* FCompetences;
    TXiElementPilierDeCompetence* FElements;
};

class TRequetesRelationElevePilierDeCompetence : public TRequetesXi {
    TLX_CLASS(TRequetesRelationElevePilierDeCompetence, TRequetesXi)
public:
    TRequetesRelationElevePilierDeCompetence(
        TXiRelationElevePilierDeCompetence* AElevesPiliers, TXiElementPilierDeCompetence* AElements,
        TXiRelationEleveElementPilier* AElevesElements, TXiCompetence* ACompetences, TXiSousItem* ASousItems,
        TXiRelationEvaluationSousItem* AEvaluationsSousItems, TXiRelationEleveCompetence* AElevesCompetences,
        TXiRelationEleveSousItem* AElevesSousItems, TXiRelationPalierPilierDeCompetence* APaliersPiliers)
        : FElevesPiliers(AElevesPiliers), FElements(AElements), FElevesElements(AElevesElements),
          FCompetences(ACompetences), FSousItems(ASousItems), FEvaluationsSousItems(AEvaluationsSousItems),
          FElevesCompetences(AElevesCompetences), FElevesSousItems(AElevesSousItems),
          FPaliersPiliers(APaliersPiliers) {}
    TXiRelationElevePilierDeCompetence* ElevesPiliers() const { return FElevesPiliers; }
    TXiRelationPalierPilierDeCompetence* PaliersPiliers() const { return FPaliersPiliers; }

private:
    TXiRelationElevePilierDeCompetence* FElevesPiliers;
    TXiElementPilierDeCompetence* FElements;
    TXiRelationEleveElementPilier* FElevesElements;
    TXiCompetence* FCompetences;
    TXiSousItem* FSousItems;
    TXiRelationEvaluationSousItem* FEvaluationsSousItems;
    TXiRelationEleveCompetence* FElevesCompetences;
    TXiRelationEleveSousItem* FElevesSousItems;
    TXiRelationPalierPilierDeCompetence* FPaliersPiliers;
};
