#pragma once
// The display queries of pupils and of their guardians' links: a pupil's name in the pupil
// naming formats (three first names), birth date, national number, the subject at a rank of
// the pupil's options, and the message view of a pupil. A number without an article gives the
// empty text.

#include "data/valuetypes/EnumerationsCours.h"
#include "queries/visu/RequetesVisuIndividus.h"

class TParametresAnnee;
class TRequetesCoordonnees;
class TRequetesEleve;
class TRequetesVisuEtablissement;
class TRequetesVisuRegimes;
class TRequetesVisuResponsable;
class TRequetesVisuVille;
class TXiCompagnieAssurance;
class TXiEleve;
class TXiExamenScolaire;
class TXiGroupe;
class TXiJeuCoefficient;
class TXiMEF;
class TXiMotifDeSortie;
class TXiMutuelle;
class TXiPays;
class TXiProvenance;
class TXiRaisonNonCotisationMutuelle;
class TXiRelationEleveResponsable;
class TXiRelationMatiereEleve;
class TXiStatutEleve;

// The objects a pupil's display query reads, in its constructor's order.
struct TypeRecusVisuEleve {
    TParametresAnnee* Annee;
    TXiEleve* Eleves;
    TXiCompagnieAssurance* CompagniesAssurance;
    TXiMutuelle* Mutuelles;
    TXiRaisonNonCotisationMutuelle* RaisonsNonCotisation;
    TXiExamenScolaire* Examens;
    TXiGroupe* Groupes;
    TXiJeuCoefficient* JeuxCoefficients;
    TXiMatiere* Matieres;
    TXiMEF* MEF;
    TXiPays* Pays;
    TXiProvenance* Provenances;
    TXiRelationMatiereEleve* RelationsMatiereEleve;
    TXiStatutEleve* StatutsEleve;
    TXiMotifDeSortie* MotifsDeSortie;
    TRequetesCoordonnees* RequetesCoordonnees;
    TRequetesEleve* RequetesEleve;
    TRequetesVisuCoordonnees* VisuCoordonnees;
    TRequetesVisuEtablissement* VisuEtablissement;
    TRequetesVisuRegimes* VisuRegimes;
    TRequetesVisuVille* VisuVille;
    TRequetesVisuCivilite* VisuCivilite;
};

class TRequetesVisuEleve : public TRequetesVisu, public TIndividuMessageVisu {
    TLX_CLASS(TRequetesVisuEleve, TRequetesVisu)
    TLX_INTERFACES(IRequetesVisuIndividuMessage)
public:
    explicit TRequetesVisuEleve(const TypeRecusVisuEleve& ARecus)
        : TIndividuMessageVisu(ARecus.VisuCivilite, ARecus.VisuCoordonnees), FRecus(ARecus) {}

    String LibelleEleve(uint32_t ANumero, TypeModeNomEtPrenom AMode) const {
        return LibelleIndividu(ANumero, AMode);
    }
    // In the short date format of the settings; empty for a date of 0.
    String DateNaissanceEleve(uint32_t ANumero) const;
    String NumeroNationalEleve(uint32_t ANumero) const;
    // The subject at that rank among the pupil's subjects of that year.
    String NomMatiereEleve(uint32_t ANumero, TypeGenreAnnee AGenreAnnee, uint32_t AOrdre) const;

    const TypeRecusVisuEleve& Recus() const { return FRecus; }

protected:
    bool LireIndividu(uint32_t ANumero, TypeIndividuVisu& AIndividu) const override;
    TypeFamilleNom FamilleNom() const override { return FNOM_Eleve; }

private:
    TypeRecusVisuEleve FRecus;
};

class TRequetesVisuRelationEleveResponsable : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuRelationEleveResponsable, TRequetesVisu)
public:
    TRequetesVisuRelationEleveResponsable(TXiRelationEleveResponsable* ARelations,
                                          TRequetesVisuResponsable* AResponsables)
        : FRelations(ARelations), FResponsables(AResponsables) {}

private:
    TXiRelationEleveResponsable* FRelations;
    TRequetesVisuResponsable* FResponsables;
};
