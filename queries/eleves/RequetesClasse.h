#pragma once
// A class's default dates for entering orientation wishes, opinions and decisions: taken from
// the ends of the official marking periods of its kind of notation and, for opinions and
// decisions, from the first open day after the class council of the period when one is entered.

#include "data/settings/ParametresBrv_Annee.h"
#include "foundation/rtl/DateTime.h"
#include "queries/frame/CadreRequetes.h"
#include "tables/timetable/TableBrv_Classe.h"

class TParametresAnnee;
class TRequetesPlaces;
class TXiPeriodeNotation;
class TXiRelationNiveauPeriodeNotation;
class TXiRelationPeriodeNotationClasse;

class TRequetesClasse : public TRequetesXi {
    TLX_CLASS(TRequetesClasse, TRequetesXi)
public:
    TRequetesClasse(TParametresAnnee* AAnnee, TXiClasse* AClasses, TXiPeriodeNotation* APeriodes,
                    TXiRelationNiveauPeriodeNotation* ARelationsNiveau,
                    TXiRelationPeriodeNotationClasse* ARelationsClasse, TRequetesPlaces* APlaces)
        : FAnnee(AAnnee), FClasses(AClasses), FPeriodes(APeriodes), FRelationsNiveau(ARelationsNiveau),
          FRelationsClasse(ARelationsClasse), FPlaces(APlaces) {}

    TDateTime DateSaisieOrientationParDefaut(uint32_t AClasse, TypeDateSaisieOrientation AGenre);

private:
    // The day after the class council of the official period, brought to an open day; AParDefaut
    // when no council date is entered.
    TDateTime DateApresConseil(uint32_t AClasse, TypePeriodeNotationOfficielle APeriode, TDateTime AParDefaut);

    TParametresAnnee* FAnnee;
    TXiClasse* FClasses;
    TXiPeriodeNotation* FPeriodes;
    TXiRelationNiveauPeriodeNotation* FRelationsNiveau;
    TXiRelationPeriodeNotationClasse* FRelationsClasse;
    TRequetesPlaces* FPlaces;
};
