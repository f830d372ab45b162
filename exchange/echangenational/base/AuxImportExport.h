#pragma once
// The judgement of courses, subjects, teachers and classes for an export to the national
// staff-and-services system (or the other school system that takes the same documents): which
// courses become teaching services, why a course is left out, whether a course is a co-teaching
// course and of which kind, whether a subject, teacher or class is used by an exported course.
// The base class of the exchange's controller; it holds no state: every operation reads the base
// it is given (the course judged is the one named, rather than a table's current article; the
// operations that walk other courses leave nothing changed).
//
// A course exported is a course of normal teaching status, not marked by hand as not to be
// exported, whose weighting coefficient is above 0 (1 for the base's default weighting).

#include "foundation/rtl/String.h"
#include "tables/common/ImportExport.h"

#include <cstdint>
#include <vector>

class TBaseXiBrv;

namespace echange_national {

// A set of diagnostics: bit n for the diagnostic of ordinal n (all twelve: 4095).
using TypeDiagnosticsExportCours = uint16_t;
inline constexpr TypeDiagnosticsExportCours TousDiagnosticsExportCours = 4095;
inline constexpr TypeDiagnosticsExportCours Diagnostic(TypeDiagnostiqueExportCours ADiagnostic) {
    return TypeDiagnosticsExportCours(1u << ADiagnostic);
}

class TImportExport_Base {
public:
    // The wanted diagnostics that apply to the course. AEtablissement: the establishment being
    // processed for the establishment filter (0: no filter).
    static TypeDiagnosticsExportCours DiagnostiquesExportCoursCourant(TBaseXiBrv* ABase, uint32_t ACours,
                                                                      uint32_t AEtablissement,
                                                                      TypeDiagnosticsExportCours AVoulus,
                                                                      bool AAvecStructures);
    // The diagnostic's message; AMode names the administration's application.
    static void MessageDiagnostiqueExportCours(TypeDiagnostiqueExportCours ADiagnostic, TypeImportExport AMode,
                                               String& ATexte);
    static EnumStatutExportCours StatutGeneralExportCoursCourant(TBaseXiBrv* ABase, uint32_t ACours,
                                                                 TypeDiagnosticsExportCours& ADiagnostics);
    // A father course shows its children's diagnostics and the gravest of their statuses.
    static EnumStatutExportCours StatutExportCoursCourantPourAffichage(TBaseXiBrv* ABase, uint32_t ACours,
                                                                       TypeDiagnosticsExportCours& ADiagnostics);
    static bool LeCoursCourantUtiliseAuMoinsUnTauxDePonderationNonIssuDeSTSWEB(TBaseXiBrv* ABase, uint32_t ACours,
                                                                              EnumTypeMauvaisePonderation& ACause);
    static bool LeCoursCourantEstComposeDUnSeulGroupe(TBaseXiBrv* ABase, uint32_t ACours);
    static bool CodeModaliteGEPCorrespondanteIdentique(TBaseXiBrv* ABase, uint32_t AModalite, String& ACode);
    static bool ModaliteGEPCorrespondanteAutoriseLeCoEnseignement(TBaseXiBrv* ABase, uint32_t AModalite);
    static bool LeCoursCourantEstUnCoursDeCoEnseignement(TBaseXiBrv* ABase, uint32_t ACours, bool AAvecStructures,
                                                         TypeCoursCoEnseignement& AGenre);
    static bool LaMatiereNumeroEstUtiliseeDansUnCoursExportePourSTS(TBaseXiBrv* ABase, uint32_t AMatiere,
                                                                   uint32_t AEtablissement);
    static bool LeProfesseurNumeroEstUtiliseDansUnCoursExportePourSTS(TBaseXiBrv* ABase, uint32_t AProfesseur,
                                                                     uint32_t AEtablissement);
    static bool LaClasseNumeroEstUtiliseeDansUnCoursExportePourSTS(TBaseXiBrv* ABase, uint32_t AClasse);
    static void ListeCoursFilsAExporter(TBaseXiBrv* ABase, uint32_t AEtablissement, std::vector<uint32_t>& AListe);
    // The course is of normal status, not marked, weighted above 0.
    static bool CoursExportePourSTS(TBaseXiBrv* ABase, uint32_t ACours);
};

} // namespace echange_national
