#include "services/courses/ServiceCoursDirect.h"
#include "services/people/ServicesPersonnes.h"

TypeRefusMultiple TServiceCoursDirect::Supprimer(std::span<const uint32_t>,
                                                 const TypeOptionsSuppressionCours&) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.Supprimer");
}

void TServiceCoursDirect::ModifierSurModele(uint32_t, const TypeCours&) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.ModifierSurModele");
}

TypeRefusMultiple TServiceCoursDirect::ModifierCoEnseignement(std::span<const uint32_t>,
                                                              const TypeDomaineHebdomadaire&, bool) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.ModifierCoEnseignement");
}

TypeRefusMultiple TServiceCoursDirect::ModifierAvecInterClasse(std::span<const uint32_t>,
                                                               const TypeDomaineHebdomadaire&, bool) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.ModifierAvecInterClasse");
}

TypeRefusMultiple TServiceCoursDirect::ModifierSite(std::span<const uint32_t>, const TypeDomaineHebdomadaire&,
                                                    uint32_t) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.ModifierSite");
}

TypeRefusMultiple TServiceCoursDirect::ModifierPonderation(std::span<const uint32_t>,
                                                           const TypeDomaineHebdomadaire&, uint32_t) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.ModifierPonderation");
}

TypeRefusMultiple TServiceCoursDirect::ModifierAlternance(std::span<const uint32_t>,
                                                          const TypeDomaineHebdomadaire&, uint32_t) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.ModifierAlternance");
}

TypeRefusMultiple TServiceCoursDirect::ModifierModalite(std::span<const uint32_t>,
                                                        const TypeDomaineHebdomadaire&, uint32_t) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.ModifierModalite");
}

TypeRefusMultiple TServiceCoursDirect::ModifierLibelle(std::span<const uint32_t>,
                                                       const TypeDomaineHebdomadaire&, uint32_t) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.ModifierLibelle");
}

TypeRefusMultiple TServiceCoursDirect::ModifierStatutExportationSTS(std::span<const uint32_t>,
                                                                    TypeStatutExportationSTSWEB,
                                                                    const TypeDomaineHebdomadaire&) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.ModifierStatutExportationSTS");
}

TypeRefusMultiple TServiceCoursDirect::ModifierChoixSemaine(std::span<const uint32_t>,
                                                            const TypeChoixSemaine&,
                                                            const TypeDomaineHebdomadaire&) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.ModifierChoixSemaine");
}

TypeRefusMultiple TServiceCoursDirect::ModifierModeRepartitionReel(std::span<const uint32_t>,
                                                                   TypeModeRepartition) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.ModifierModeRepartitionReel");
}

TypeRefusMultiple TServiceCoursDirect::ModifierStatutExportationVarenta(std::span<const uint32_t>,
                                                                        TypeStatusExportationVarenta) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.ModifierStatutExportationVarenta");
}

TypeRefusMultiple TServiceCoursDirect::ModifierImpressionMonoBloc(std::span<const uint32_t>,
                                                                  const TypeImpsMonoBloc&) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.ModifierImpressionMonoBloc");
}

TypeRefusMultiple TServiceCoursDirect::ModifierImpressionSeancesProfs(std::span<const uint32_t>,
                                                                      TypeImpSeancesProfs) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.ModifierImpressionSeancesProfs");
}

TypeRefusMultiple TServiceCoursDirect::ModifierCalendrier(std::span<const uint32_t>, uint32_t) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.ModifierCalendrier");
}

TypeRefusMultiple TServiceCoursDirect::ModifierMatiere(std::span<const uint32_t>, uint32_t,
                                                       TypeModaliteDElection) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.ModifierMatiere");
}

void TServiceCoursDirect::ModifierSemaineDansDomaineAppel(uint32_t, int32_t, bool) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.ModifierSemaineDansDomaineAppel");
}

TypeRefusMultiple TServiceCoursDirect::ModifierVerrou(std::span<const uint32_t>, TypeVerrou) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.ModifierVerrou");
}

TypeRefusMultiple TServiceCoursDirect::ModifierVerrouSurDomaine(std::span<const uint32_t>,
                                                                const TypeDomaineHebdomadaire&, TypeVerrou) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.ModifierVerrouSurDomaine");
}

TypeRefusMultiple TServiceCoursDirect::SetVerrouJaune(std::span<const uint32_t>, bool) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.SetVerrouJaune");
}

TypeRefusMultiple TServiceCoursDirect::ModifierRaisonEchec(std::span<const uint32_t>, TypeRaisonEchec) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.ModifierRaisonEchec");
}

TypeRefusMultiple TServiceCoursDirect::ModifierFractionnabilite(std::span<const uint32_t>, bool) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.ModifierFractionnabilite");
}

TypeRefusMultiple TServiceCoursDirect::RemplacerCalendrier(uint32_t, uint32_t) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.RemplacerCalendrier");
}
