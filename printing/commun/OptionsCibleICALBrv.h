#pragma once
// The options of an iCal export: the common iCal target options (folder, dated names, time
// zones, empty calendars...) with the two course renderings (the event's label, its details),
// the course filter and, for the automatic export, whether the components of classes and groups
// get calendars of their own. Keys, after those of TOptionsCibleICAL: the sub-tree RenduCours,
// FiltreCours (a 2-byte set), the sub-tree RenduEvenement; AvecGenerationComposantes for the
// automatic export. The filter is reset to its default before reading: stored options without
// it mean the class's own courses.

#include "printing/commun/OptionsImpression.h"
#include "printing/commun/RenduCoursBRV.h"

class TOptionsCibleICALBrv : public TOptionsCibleICAL {
public:
    static constexpr TypeOptionsFiltreCours cFiltreParDefaut{impAvecClassePourClasse};

    void LireProps(const TProprietes& AProprietes) override;
    void EcrireProps(TProprietes& AProprietes) const override;
    void Assign(const TOptionsCible& ASource) override;

    // The event's details (DESCRIPTION).
    TRenduCoursBRV RenduCours;
    // The event's label (SUMMARY, LOCATION).
    TRenduCoursBRV RenduEvenement;
    TypeOptionsFiltreCours FiltreCours = cFiltreParDefaut;
};

class TOptionsCibleICALAutoBrv : public TOptionsCibleICALBrv {
public:
    void LireProps(const TProprietes& AProprietes) override;
    void EcrireProps(TProprietes& AProprietes) const override;
    void Assign(const TOptionsCible& ASource) override;

    // Classes also get the calendars of their parts, groups those of their components.
    bool AvecGenerationComposantes = false;
};
