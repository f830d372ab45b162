#include "exchange/exports/EnsembleTablesVarenta.h"

#include "engine/foundations/BaseMoteur.h"
#include "engine/occupation/WinEffectif.h"
#include "exchange/echangenational/NomsGroupesSTS.h"
#include "exchange/exports/GenerationGroupesCours.h"
#include "exchange/exports/TablesConseilsVarenta.h"
#include "exchange/exports/TablesElevesVarenta.h"
#include "exchange/exports/TablesEmploiDuTempsVarenta.h"
#include "exchange/exports/TablesPersonnelsVarenta.h"
#include "exchange/exports/TablesReferencesVarenta.h"
#include "exchange/exports/TablesStructuresVarenta.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "data/xi/Xi.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/common/ServicesBase.h"

#include <cmath>
#include <map>

namespace EnsembleTablesVarentaImpl {

using TRoutine = void (*)(const TContexteTablesVarenta&, IExportTable&);

struct TTableVarenta {
    const char16_t* Nom;
    TRoutine Routine;
    bool DonneesPersonnelles; // written only with the personal data
};

// The order the marks product reads them in.
constexpr TTableVarenta cTables[] = {
    {u"MATIERE", ExporterTableMatiere, false},
    {u"CIVILITE", ExporterTableCivilite, false},
    {u"DEPARTEMENT", ExporterTableDepartement, false},
    {u"VILLE", ExporterTableVille, false},
    {u"PROFESSION", ExporterTableProfession, false},
    {u"SITUATION", ExporterTableSituation, false},
    {u"RELATIONPROFESSIONSITUATION", ExporterTableRelationProfessionSituation, false},
    {u"MOTIFSORTIE", ExporterTableMotifSortie, false},
    {u"PROVENANCE", ExporterTableProvenance, false},
    {u"STATUTELEVE", ExporterTableStatutEleve, false},
    {u"LIENPARENTE", ExporterTableLienParente, false},
    {u"DISCIPLINE", ExporterTableDiscipline, false},
    {u"SITE", ExporterTableSite, false},
    {u"PONDERATION", ExporterTablePonderation, false},
    {u"ALTERNANCE", ExporterTableAlternance, false},
    {u"PERIODE", ExporterTablePeriode, false},
    {u"MODALITE", ExporterTableModalite, false},
    {u"NIVEAU", ExporterTableNiveau, false},
    {u"LIBELLECOURS", ExporterTableLibelleCours, false},
    {u"PROFESSEUR", ExporterTableProfesseur, false},
    {u"GROUPE", ExporterTableGroupe, false},
    {u"CLASSE", ExporterTableClasse, false},
    {u"PARTITION", ExporterTablePartition, false},
    {u"PARTIE", ExporterTablePartie, false},
    {u"SALLE", ExporterTableSalle, false},
    {u"COURS", ExporterTableCours, false},
    {u"RELATIONCOURS", ExporterTableRelationCours, false},
    {u"PERIODENOTATION", ExporterTablePeriodeNotation, false},
    {u"SESSIONCONSEIL", ExporterTableSessionConseil, false},
    {u"CONSEILDECLASSE", ExporterTableConseilDeClasse, false},
    {u"HORAIRESESSION", ExporterTableHoraireSession, false},
    {u"PERSONNEL", ExporterTablePersonnel, false},
    {u"CONVOCATION", ExporterTableConvocation, false},
    {u"JOURFERIE", ExporterTableJourFerie, false},
    {u"MOTIFDABSENCE", ExporterTableMotifDAbsence, false},
    {u"ABSENCE", ExporterTableAbsence, false},
    {u"ANNULATIONCOURS", ExporterTableAnnulationCours, false},
    {u"RELATIONCOURSSUBSTITUT", ExporterTableRelationCoursSubstitut, false},
    {u"MEF", ExporterTableMEF, false},
    {u"RELATIONCLASSEMEF", ExporterTableRelationClasseMEF, false},
    {u"PAYS", ExporterTablePays, false},
    {u"RELATIONELEVERESPONSABLE", ExporterTableRelationEleveResponsable, false},
    {u"RESPONSABLE", ExporterTableResponsable, false},
    {u"ELEVE", ExporterTableEleve, false},
    {u"MATIEREELEVE", ExporterTableMatiereEleve, false},
    {u"CONSTANTE", ExporterTableConstante, false},
    {u"GENREETABLISSEMENT", ExporterTableGenreEtablissement, false},
    {u"ETAB", ExporterTableEtab, false},
    {u"LIBELLEHEURE", ExporterTableLibelleHeure, false},
    {u"CALENDRIER", ExporterTableCalendrier, false},
    {u"REGIME", ExporterTableRegime, false},
    {u"REGIMESORTIE", ExporterTableRegimeSortie, false},
    {u"ETIQUETTECOURS", ExporterTableEtiquetteCours, false},
    {u"RELATIONCOURSETIQUETTE", ExporterTableRelationCoursEtiquette, false},
    {u"SESSIONSRENCONTRE", ExporterTableSessionsRencontre, false},
    {u"RENCONTRES", ExporterTableRencontres, false},
    {u"AUTHENTIFIANT", ExporterTableAuthentifiant, true},
    {u"MUTUELLE", ExporterTableMutuelle, true},
    {u"COMPAGNIEASSURANCE", ExporterTableCompagnieAssurance, true},
    {u"RAISONNONCOTISATIONMUTUELLE", ExporterTableRaisonNonCotisationMutuelle, true},
    {u"INSPECTEUR", ExporterTableInspecteur, false},
    {u"RELATIONGROUPEELEVE", ExporterTableRelationGroupeEleve, false},
    {u"RELATIONCLASSEELEVE", ExporterTableRelationClasseEleve, false},
    {u"MEMOCOURS", ExporterTableMemoCours, false},
    {u"RELATIONGROUPECOMPOSANTE", ExporterTableRelationGroupeComposante, false},
};
static_assert(std::size(cTables) == 65);

// The grid's places in minutes, its first hour label read once.
TypeMinutesGrilleVarenta MinutesGrille(const TBaseXiBrv& ABase) {
    const TParametresGrille& grille = *ABase.ParametresGrille();
    TypeMinutesGrilleVarenta minutes;
    minutes.PlacesParJour = int32_t(grille.PlacesParJour());
    minutes.NbPlaces = int32_t(grille.PlacesParSemaine());
    minutes.MinutesParPlace = int32_t(std::lround(double(grille.DureePlace()) * 1440.0));
    const double premiere = std::fmod(double(ABase.ParametresLibelle()->GetHeureLibelleHoraire(H_Debut, 0)), 1.0);
    minutes.MinutesPremiereHeure = int32_t(std::lround(premiere * 1440.0));
    return minutes;
}

// The engine's head counts exist for the run; a table the run made goes with it.
class TEffectifsDuTraitement {
public:
    TEffectifsDuTraitement() : FExistait(TableEffectifs() != nullptr) { CalculerEffectifs(false); }
    ~TEffectifsDuTraitement() {
        if (!FExistait) LibererTableEffectifs();
    }
    TEffectifsDuTraitement(const TEffectifsDuTraitement&) = delete;
    TEffectifsDuTraitement& operator=(const TEffectifsDuTraitement&) = delete;

private:
    bool FExistait;
};

} // namespace EnsembleTablesVarentaImpl

std::vector<String> NomsTablesVarenta(bool AAvecDonneesPersonnelles) {
    std::vector<String> noms;
    for (const auto& table : EnsembleTablesVarentaImpl::cTables)
        if (AAvecDonneesPersonnelles || !table.DonneesPersonnelles) noms.emplace_back(table.Nom);
    return noms;
}

void ConstruireTablesVarenta(bool APlusieursEtablissement, uint8_t AGenre, TypeSocleEntPartenaire ASocleEntPartenaire,
                             ComPtr<ICollectionFluxImportExport>& ACollection,
                             const std::vector<TypeCauseNonExportationVarenta>* ACausesNonExportation, TDateTime ADate) {
    TContexteTablesVarenta contexte;
    contexte.Base = BaseXiMoteur();
    contexte.DateExport = ADate;
    contexte.PlusieursEtablissements = APlusieursEtablissement;
    contexte.EtablissementATraiter = GetEtablissementATraiter();
    std::map<uint32_t, TypeInfosComplementairesVarenta> infos;
    if (ACausesNonExportation) {
        for (const auto& [cours, causes] : *ACausesNonExportation) infos[cours] = causes;
        contexte.InfosComplementaires = &infos;
    }
    ComPtr<ICollectionFluxImportExport> collection(new TCollectionFluxImportExport());
    ACollection = ConstruireTablesVarenta(contexte, AGenre, ASocleEntPartenaire, *collection) ? collection : nullptr;
}

bool ConstruireTablesVarenta(const TContexteTablesVarenta& AContexte, uint8_t AGenre,
                             TypeSocleEntPartenaire ASocleEntPartenaire, ICollectionFluxImportExport& ACollection) {
    using namespace EnsembleTablesVarentaImpl;
    // The groups are generated on the engine's current base, which only this base's simulation
    // undoes: another base's tables are refused. Without a current base none is generated.
    if (const TBaseXiBrv* moteur = BaseXiMoteur(); moteur && moteur != AContexte.Base)
        throw Exception(u"Les tables ne s'exportent que de la base ouverte par le moteur.");
    TContexteTablesVarenta contexte = AContexte;
    contexte.DonneesPersonnelles = ASocleEntPartenaire == TSEP_Aucun || ASocleEntPartenaire == TSEP_VARENTA;
    // The staff-and-services export's controller names the groups it would send.
    const std::map<uint32_t, String> nomsSTS = echange_national::PreparerNomsGroupesSTS(
        contexte.Base, contexte.EtablissementATraiter, contexte.PlusieursEtablissements);
    contexte.NomsGroupesSTS = &nomsSTS;
    const TEffectifsDuTraitement effectifs;
    std::vector<ComPtr<IFluxImportExport>> flux;
    try {
        GenererGroupesDesCours(false, true, contexte.PlusieursEtablissements ? contexte.EtablissementATraiter : 0);
        contexte.Grille = MinutesGrille(*contexte.Base);
        for (const TTableVarenta& table : cTables) {
            if (table.DonneesPersonnelles && !contexte.DonneesPersonnelles) continue;
            ComPtr<IExportTable> ecriture = CreerExportTable(String(u"TLX_") + table.Nom, AGenre);
            table.Routine(contexte, *ecriture);
            flux.emplace_back();
            ecriture->Terminer(flux.back());
        }
    } catch (const EExceptionArticleInexistant&) {
        // A base that changed under the run: nothing is handed out, nothing is shown.
        return false;
    }
    for (const ComPtr<IFluxImportExport>& f : flux) ACollection.Ajouter(f.get());
    return true;
}
