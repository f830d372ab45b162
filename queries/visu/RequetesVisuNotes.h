#pragma once
// The display queries of marks: the text of a mark (special marks by their short or long
// abbreviation), the name and label of a marking service, and the description of an
// assignment. A number without an article gives the empty text.

#include "queries/frame/CadreRequetes.h"

#include <cstdint>

class TParametresGrille;
class TRequetesCalculMoyenne;
class TRequetesVisuClasse;
class TRequetesVisuGroupe;
class TRequetesVisuProfesseur;
class TXiDevoir;
class TXiMatiere;
class TXiService;
class TXiSousMatiere;

class TRequetesVisuCalculMoyenne : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuCalculMoyenne, TRequetesVisu)
public:
    explicit TRequetesVisuCalculMoyenne(TRequetesCalculMoyenne* ACalculs);

    // A mark's text: the abbreviation of a special mark (short with ACourt), nothing for "no
    // mark", else its value with two decimals ("00.00" with ADeuxChiffres) or, from 100 up,
    // one decimal ("000.0").
    String TexteNote(uint16_t ANote, bool ADeuxChiffres, bool ACourt) const;

private:
    TRequetesCalculMoyenne* FCalculs;
    String FAbsentLong, FAbsentCourt;
    String FDispenseLong, FDispenseCourt;
    String FNonNoteLong, FNonNoteCourt;
    String FInapte;
    String FNonRendu;
};

class TRequetesVisuServiceNotation : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuServiceNotation, TRequetesVisu)
public:
    TRequetesVisuServiceNotation(TParametresGrille* AGrille, TXiService* AServices, TXiMatiere* AMatieres,
                                 TXiSousMatiere* ASousMatieres, TRequetesVisuProfesseur* AProfesseurs,
                                 TRequetesVisuClasse* AClasses, TRequetesVisuGroupe* AGroupes)
        : FGrille(AGrille), FServices(AServices), FMatieres(AMatieres), FSousMatieres(ASousMatieres),
          FProfesseurs(AProfesseurs), FClasses(AClasses), FGroupes(AGroupes) {}

    // The subject's name for a subject service, else the sub-subject's.
    String NomMatiereService(uint32_t ANumero) const;
    // "name (Matière)" or "name (Sous-Matière)", then " > class" and " > group" when set.
    String LibelleService(uint32_t ANumero) const;

private:
    TParametresGrille* FGrille;
    TXiService* FServices;
    TXiMatiere* FMatieres;
    TXiSousMatiere* FSousMatieres;
    TRequetesVisuProfesseur* FProfesseurs;
    TRequetesVisuClasse* FClasses;
    TRequetesVisuGroupe* FGroupes;
};

class TRequetesVisuDevoir : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuDevoir, TRequetesVisu)
public:
    TRequetesVisuDevoir(TXiDevoir* ADevoirs, TRequetesVisuServiceNotation* AServices)
        : FDevoirs(ADevoirs), FServices(AServices) {}

    // Its ident, service and creation date; for a missing assignment, a text that says so.
    String DescriptionDevoir(uint32_t ANumero) const;
    // "dd/mm/yy à hh:nn"; empty when the date is not positive.
    String DateCreationDevoir(uint32_t ANumero) const;

private:
    TXiDevoir* FDevoirs;
    TRequetesVisuServiceNotation* FServices;
};
