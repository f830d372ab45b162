#include "exchange/exports/DiagnosticCoursVarenta.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

namespace diagnostic_cours_varenta {

uint32_t NombreRessources(TBaseXiBrv& ABase, uint32_t ACours, TypeGenreRessource AGenre) {
    return ABase.XiRelationCoursRessource()->NombreRessourcesDuCoursParGenreSurDomaine(
        ACours, AGenre, ABase.ParametresAnnee()->DomaineAnnee());
}

// Over the course and, for a father, its sessions.
uint32_t NombreRessourcesFamille(TBaseXiBrv& ABase, uint32_t ACours, const std::vector<uint32_t>& AFils,
                                 TypeGenreRessource AGenre) {
    uint32_t n = NombreRessources(ABase, ACours, AGenre);
    for (uint32_t fils : AFils) n += NombreRessources(ABase, fils, AGenre);
    return n;
}

// A teacher of the father that none of its sessions carries.
bool ProfesseurPereSansSeance(TBaseXiBrv& ABase, uint32_t APere, const std::vector<uint32_t>& AFils) {
    TXiRelationCoursRessource& relations = *ABase.XiRelationCoursRessource();
    const TypeDomaine& annee = ABase.ParametresAnnee()->DomaineAnnee();
    TypeEnsembleCardinal profsSeances;
    for (uint32_t fils : AFils)
        for (uint32_t n : relations.NumerosRelationsDuCoursParGenreSurDomaine(fils, Professeur, annee)) {
            TypeRelationCoursRessource relation{};
            if (relations.TryLireArticle(n, relation)) profsSeances.Add({relation.NumeroRessource});
        }
    for (uint32_t n : relations.NumerosRelationsDuCoursParGenreSurDomaine(APere, Professeur, annee)) {
        TypeRelationCoursRessource relation{};
        if (relations.TryLireArticle(n, relation) && !profsSeances.Contains(relation.NumeroRessource))
            return true;
    }
    return false;
}

} // namespace diagnostic_cours_varenta

TypeInfosComplementairesVarenta DiagnosticCoursVarenta(TBaseXiBrv& ABase, uint32_t ACours) {
    using namespace diagnostic_cours_varenta;
    TXiCours& tableCours = *ABase.XiCours();
    TypeInfosComplementairesVarenta infos;
    TypeCours c{};
    if (!tableCours.TryLireArticle(ACours, c) || c.StatutCours == EnseignementAnnule) return infos;
    const TypeEtatCours etat = tableCours.EtatEffectif(ACours);
    if (etat != Impose && etat != Pose)
        infos.Include(c.StatusExportationVarenta == SVA_ExporterNotation ||
                              c.StatusExportationVarenta == SVA_ExporterSeulementNotation
                          ? TICP_NonExportable_NonPlaceExportService
                          : TICP_NonExportable_NonPlaceNonExporte);
    const std::vector<uint32_t> fils =
        c.Parente == CoursPere ? tableCours.NumerosCoursFils(ACours) : std::vector<uint32_t>{};
    if (c.Parente == CoursPere) {
        if (fils.empty())
            infos.Include(TICP_NonExportable_ModeRepartition);
        else if (ProfesseurPereSansSeance(ABase, ACours, fils))
            infos.Include(TICP_NonExportable_RessourceMalPreciseePere);
    } else if (c.Parente == CoursSimple && !c.CoEnseignement &&
               NombreRessources(ABase, ACours, Professeur) > 1) {
        infos.Include(TICP_NonExportable_RessourceMalPreciseeSimple);
    }
    if (NombreRessourcesFamille(ABase, ACours, fils, Classe) +
            NombreRessourcesFamille(ABase, ACours, fils, PartieDivision) +
            NombreRessourcesFamille(ABase, ACours, fils, Groupe) ==
        0)
        infos.Include(TICP_NonExportable_SansEleves);
    if (NombreRessourcesFamille(ABase, ACours, fils, Professeur) == 0)
        infos.Include(TICP_NonExportable_SansProfesseur);
    return infos;
}

const TypeInfosComplementairesVarenta& DiagnosticCoursVarenta(TBaseXiBrv& ABase, uint32_t ACours,
                                                             TDiagnosticsCoursVarenta& ADiagnostics) {
    auto [position, nouveau] = ADiagnostics.try_emplace(ACours);
    if (nouveau) position->second = DiagnosticCoursVarenta(ABase, ACours);
    return position->second;
}

std::vector<uint32_t> CoursNonExportablesVarenta(TBaseXiBrv& ABase, std::span<const uint32_t> ACours,
                                                 bool AAvecNonPlacesService, TDiagnosticsCoursVarenta* ADiagnostics) {
    TypeInfosComplementairesVarenta bloquants = CInfosNonExportableVarenta;
    if (AAvecNonPlacesService) bloquants.Include(TICP_NonExportable_NonPlaceExportService);
    std::vector<uint32_t> cours;
    for (uint32_t n : ACours) {
        const TypeInfosComplementairesVarenta causes =
            ADiagnostics ? DiagnosticCoursVarenta(ABase, n, *ADiagnostics) : DiagnosticCoursVarenta(ABase, n);
        if (!(causes * bloquants).Empty()) cours.push_back(n);
    }
    return cours;
}
