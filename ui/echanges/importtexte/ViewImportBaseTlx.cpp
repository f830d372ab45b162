#include "ui/echanges/importtexte/ViewImportBaseTlx.h"

#include "data/settings/ParametresBrv_Configuration.h"
#include "data/valuetypes/EnumerationsCours.h"
#include "data/valuetypes/PlaceEtDuree.h"
#include "exchange/framework/ChampsListes.h"
#include "exchange/timetable/ImportClasse.h"
#include "exchange/timetable/ImportCours.h"
#include "exchange/timetable/ImportEleve.h"
#include "exchange/timetable/ImportMEF.h"
#include "exchange/timetable/ImportMatiere.h"
#include "exchange/timetable/ImportPlanning.h"
#include "exchange/timetable/ImportProfesseur.h"
#include "exchange/timetable/ImportSalle.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/common/ServicesBase.h"
#include "users/DroitDeTlx.h"

TLX_CLASS_IMPL(TViewImportBaseTlx)
TLX_CLASS_IMPL(TViewImportSimulationTlx)

TViewImportBaseTlx::TViewImportBaseTlx(TypeSourceImport ATypeSource, TBaseXiBrv* ABase,
                                       std::function<bool(uint8_t)> ADroit)
    : FTypeSource(ATypeSource), FBase(ABase), FDroit(std::move(ADroit)) {}

bool TViewImportBaseTlx::Droit(uint8_t ADroit) const {
    if (FDroit) return FDroit(ADroit);
    ComPtr<IDroitDeTlx> droits = GetDroitDeTlx();
    return droits && droits->Option(ADroit);
}

void TViewImportBaseTlx::DeclarerTables() {
    // The pupils to the holder of their right, whether the base manages them yet or not: their
    // import's first run switches it to pupil management (after the head-count question), and
    // without it a base that never had the national pupil files could take none.
    const bool eleves = FBase && FBase->ParametresConfiguration() && Droit(DroitImportEleves);
    const bool salles = Droit(DroitImportSalles);
    const bool cours = Droit(DroitImportCours);
    const bool planning = FTypeSource == tsiTexteAvecSeparateur;
    AjouterTable(u"Matieres", u"Matières", ClassOf<TImportMatiere>(), TImportMatiere::Colonnes(), {});
    // The teachers' columns are the export's; only those the import declares for the user (the
    // administrative ones, the login and the password each with its right) take a value.
    AjouterTable(u"Enseignants", u"Professeurs", ClassOf<TImportProfesseur>(), TImportProfesseur::Colonnes(), {},
                 TImportProfesseur::Categories());
    AjouterTable(u"Classes", u"Classes", ClassOf<TImportClasse>(), TImportClasse::Colonnes(), {});
    if (salles) AjouterTable(u"Salles", u"Salles", ClassOf<TImportSalle>(), TImportSalle::Colonnes(), {});
    if (cours) AjouterTable(u"Cours", u"Cours", ClassOf<TImportCours>(), TImportCours::Colonnes(), {});
    AjouterTable(u"MEF", u"MEF", ClassOf<TImportMEF>(), TImportMEF::Colonnes(), {});
    if (eleves)
        AjouterTable(u"Etudiants", u"Elèves", ClassOf<TImportEleve>(), TImportEleve::Colonnes(), {},
                     TImportEleve::Categories());
    if (planning) AjouterTable(u"Planning", u"Planning", ClassOf<TImportPlanning>(), TImportPlanning::Colonnes(), {});

    FViewOptions[u"Matieres"] = {toiAvecListe};
    FViewOptions[u"Classes"] = {toiAvecListe, toiDureeEnDecimal};
    FViewOptions[u"Enseignants"] = {toiAvecListe, toiDureeEnDecimal};
    if (eleves) FViewOptions[u"Etudiants"] = {toiAvecListe, toiDureeEnDecimal};
    if (salles) FViewOptions[u"Salles"] = {};
    if (cours) FViewOptions[u"Cours"] = {toiAvecListe, toiDureeEnSequence};
    FViewOptions[u"MEF"] = {toiDureeEnDecimal};
    if (planning) FViewOptions[u"Planning"] = {toiAvecListe, toiPlanning};
}

int32_t TViewImportBaseTlx::ChoisirTableSelonContexte(int32_t AListeParDefaut) const {
    const char16_t* nom = u"Matieres";
    switch (AListeParDefaut) {
    case 2: nom = u"Enseignants"; break;
    case 3: nom = u"Classes"; break;
    case 4: nom = u"Etudiants"; break;
    case 6: nom = u"Salles"; break;
    case 7: nom = u"Cours"; break;
    case 8: nom = u"MEF"; break;
    default: break;
    }
    return GetPositionParNomRefTable(nom);
}

TSetOptionsImport TViewImportBaseTlx::GetOptionsActivesTableCourante() const {
    if (FPositionCourante < 0 || FPositionCourante >= GetNombreTables()) return {};
    const auto it = FViewOptions.find(FListeDescTable[size_t(FPositionCourante)].NomRef);
    return it == FViewOptions.end() ? TSetOptionsImport{} : it->second;
}

void TViewImportBaseTlx::AjouterInformationBase(bool AOk) {
    if (!FBase) return;
    ComPtr<IServiceInformationBase> service = FBase->GetService<IServiceInformationBase>();
    if (!service) return;
    TypeInformationBase information{};
    information.Operation = TypeInfoBaseOperation(OperationImport);
    if (FPositionCourante >= 0 && FPositionCourante < GetNombreTables())
        information.ComplementInfo = FListeDescTable[size_t(FPositionCourante)].Libelle;
    information.ResultatOperation = AOk ? IBR_Ok : IBR_Echec;
    uint32_t numero = 0;
    service->CreerSurModele(information, false, numero);
}

std::vector<String> TViewImportBaseTlx::NomsRef() const {
    std::vector<String> noms;
    for (const TypeDescriptionTable& d : FListeDescTable) noms.push_back(d.NomRef);
    return noms;
}

TViewImportSimulationTlx::TViewImportSimulationTlx(TypeSourceImport ATypeSource) : TViewImportSimulation(ATypeSource) {
    FOptionsFormat = std::make_unique<TOptionsFormatImportTlx>();
}

TOptionsFormatImportTlx* TViewImportSimulationTlx::GetOptionsFormatTlx() const {
    return static_cast<TOptionsFormatImportTlx*>(FOptionsFormat.get());
}

void TViewImportSimulationTlx::LireOptions(TProprietes* AProprietes) {
    TViewImportSimulation::LireOptions(AProprietes);
    GetOptionsFormatTlx()->LireOptions(AProprietes);
}

void TViewImportSimulationTlx::EcrireOptions(TProprietes* AProprietes) {
    TViewImportSimulation::EcrireOptions(AProprietes);
    GetOptionsFormatTlx()->EcrireOptions(AProprietes);
}
