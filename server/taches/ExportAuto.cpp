#include "server/taches/ExportAuto.h"

#include "data/settings/ParametresBrv_TachesAuto.h"
#include "data/xi/BaseXi.h"
#include "data/xi/Publisher.h"
#include "foundation/files/Path.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/objects/InformationApplication.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/rtl/Format.h"
#include "host/InvocateurMultiple.h"
#include "server/parametres/ServicesParametresDeclares.h"
#include "server/taches/TachesAuto.h"
#include "storage/NotificationChgt.h"
#include "transport/Serveur.h"

#include <cmath>

TLX_CLASS_IMPL(TTacheExportAuto)
TLX_CLASS_IMPL(TTacheExportAutoVarenta)
TLX_CLASS_IMPL(TTacheExportAutoSocleENT)
TLX_CLASS_IMPL(TTacheExportAutoVarentaServeur)
TLX_CLASS_IMPL(TTacheExportAutoSocleENTServeur)
TLX_CLASS_IMPL(TExportAuto)
TLX_CLASS_IMPL(TExportAutoVarenta)
TLX_CLASS_IMPL(TExportAutoSocleENT)
TLX_CLASS_IMPL(TExportAutoVarentaServeur)
TLX_CLASS_IMPL(TExportAutoSocleENTServeur)

namespace {

constexpr double MinuteExportAuto = 1.0 / 1440;
constexpr uint32_t HeureExportMaximum = 14400;

// The export's messages written to the journal, answered OK or yes, while the server listens.
class TGestionMessageJournalExport : public TObjetInterfacable, public virtual IGestionMessageSimple {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(IGestionMessageSimple)
public:
    TGestionMessageJournalExport() : TObjetInterfacable(true) {}
    int32_t MessageSimple(bool, const String& AMessage, const String& ATitre, TypeGenreMessageSimple AGenre,
                          TypeBoutonsMessageSimple, TControl*, bool, bool) override {
        Journaliser(AMessage, ATitre);
        return AGenre == GMS_Erreur || AGenre == GMS_Assistant ? 1 : cReponseMessageSimpleOui;
    }
    void MessageSimpleSansRetour(const String& AMessage, const String& ATitre, uint32_t, TypeGenreMessageSimple,
                                 TypeBoutonsMessageSimple, bool) override {
        Journaliser(AMessage, ATitre);
    }
    bool GetIndicateur() override { return false; }

private:
    static void Journaliser(const String& AMessage, const String& ATitre) {
        JournaliserEvenement(export_auto_messages::SCategorie, priorites_journal::Informations, ATitre, AMessage, 1);
    }
};

bool ServeurALEcouteExport() {
    ComPtr<IServeur> serveur = ExtensionDe<IServeur>();
    return serveur && (serveur->TcpActif() || serveur->EstActif());
}

bool EmpilerJournalExport() {
    if (!ServeurALEcouteExport()) return false;
    ComPtr<IPileGestionMessageSimple> pile = GetPileGestionMessageSimple();
    if (!pile) return false;
    ComPtr<IGestionMessageSimple> gestion(new TGestionMessageJournalExport);
    pile->Empiler(gestion.get());
    return true;
}

void DepilerJournalExport() {
    if (ComPtr<IPileGestionMessageSimple> pile = GetPileGestionMessageSimple()) pile->Depiler();
}

void MessageExport(const String& AMessage, const String& ATitre) {
    MessageSimple(true, AMessage, ATitre, GMS_Information, TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
}

std::vector<TypeEtablissementExport> EtablissementsExportDe(TBaseXi* ABase) {
    std::vector<TypeEtablissementExport> etablissements;
    if (!ABase) return etablissements;
    if (ComPtr<IEtablissementsExport> source = ABase->GetService<IEtablissementsExport>())
        source->GetEtablissements(etablissements);
    return etablissements;
}

const TypeEtablissementExport* EtablissementPrincipalExport(const std::vector<TypeEtablissementExport>& AEtablissements) {
    for (const auto& e : AEtablissements)
        if (e.Principal) return &e;
    return AEtablissements.empty() ? nullptr : &AEtablissements.front();
}

// The base's settings service; without it (a base with no services yet) the block is set directly.
ComPtr<IServiceParametresTachesAuto> ServiceParametresExport(TBaseXi* ABase) {
    return GetServiceParametresTachesAuto(ABase ? ABase->ListeServices() : nullptr);
}

bool EstProgrammeServeurExport() {
    ComPtr<IInformationApplication> info = GetInformationApplication();
    return info && info->GetGenreProgramme() == IBTA_Serveur;
}

} // namespace

// TExportation ------------------------------------------------------------------------------

bool TExportation::EstUneAdresseHttpDeServiceWeb(const String& AAdresse) {
    const String a = LowerCase(AAdresse);
    return a.starts_with(u"http://") || a.starts_with(u"https://");
}

void TExportation::Exporter(int32_t, int32_t) {
    ComPtr<IExportateur> exportateur = ExtensionDe<IExportateur>();
    if (!exportateur) throw Exception(export_auto_messages::SExportateurAbsent);
    exportateur->Exporter(this);
}

bool ParametresExportValides(const TypeExportAutoVarenta& AParametres) {
    return AParametres.HeureExport <= HeureExportMaximum && !std::isnan(AParametres.PeriodeExport.FValeur) &&
           AParametres.PeriodeExport.FValeur <= 1.0;
}

// Tasks -------------------------------------------------------------------------------------

TTacheExportAuto::TTacheExportAuto(TBaseXi* ABase, TGestionnaireInvocateursMultiples* AGestionnaire,
                                   bool ASurParametresClientServeur, bool AModeService, const char16_t* ACle)
    : TTacheSauvegarde(AGestionnaire, AModeService), FBase(ABase),
      FSurParametresClientServeur(ASurParametresClientServeur), FCle(ACle) {}

TTacheExportAuto::~TTacheExportAuto() {
    GererAbonnement(false);
}

void TTacheExportAuto::GererAbonnement(bool AAbonner) {
    if (AAbonner == FAbonne || !FBase || !FBase->Publisher()) return;
    TParametresTachesAuto* bloc = ParametresTachesAutoDe(FBase);
    if (!bloc) return;
    FBase->Publisher()->GestionAbonnementParametreBase(AAbonner, bloc, opApresModification, FCle,
                                                       TypeCallbackNotification{&SurParametres, this});
    FAbonne = AAbonner;
}

void TTacheExportAuto::SurParametres(void* AObjet, TPublisher*, std::span<const String>, void* AArg) {
    auto* tache = static_cast<TTacheExportAuto*>(AObjet);
    // The notified value is the copy that changed.
    if (AArg && *static_cast<const bool*>(AArg) != tache->FSurParametresClientServeur) return;
    tache->ChargerParametres(false);
}

void TTacheExportAuto::SetActive(bool AValeur) {
    const bool change = AValeur != GetActive();
    TTacheSauvegarde::SetActive(AValeur);
    if (change) NotifierChangement();
}

void TTacheExportAuto::EtatBlocageChange() {
    NotifierChangement();
}

bool TTacheExportAuto::PeutSauvegarder() {
    return !EstBloquee() && GetActive();
}

void TTacheExportAuto::TraiterErreurSauvegarde(IErreur* AErreur) {
    String texte;
    TexteErreur(AErreur, texte);
    MessageSimpleSansRetour(texte, TitreErreur(), 5000, GMS_Erreur, TypeBoutonsMessageSimple{BMS_OK}, false);
}

void TTacheExportAuto::ProgrammerExport(bool) {
    SetActive(false);
    const TypeExportAutoVarenta& p = ParametresCommuns();
    const TDateTime maintenant = Now();
    TDateTime debut = std::trunc(maintenant);
    TypeDuree periode;
    if (p.HeureFixe) {
        periode = TypeDuree(1.0);
        debut += p.HeureExport * MinuteExportAuto;
        if (maintenant > debut) debut += 1.0;
    } else {
        periode = p.PeriodeExport;
        debut = maintenant + periode.FValeur;
    }
    SetPeriode(periode);
    SetDateDebut(debut);
}

void TTacheExportAuto::ChargerParametres(bool AInitialisation) {
    TParametresTachesAuto* bloc = ParametresTachesAutoDe(FBase);
    if (bloc) LireParametres(*bloc);
    if (!bloc || !ParametresExportValides(ParametresCommuns())) ParametresParDefaut();
    ProgrammerExport(AInitialisation);
}

TTacheExportAutoVarenta::TTacheExportAutoVarenta(TBaseXi* ABase, TGestionnaireInvocateursMultiples* AGestionnaire,
                                                 bool ASurParametresClientServeur, bool AModeService)
    : TTacheExportAuto(ABase, AGestionnaire, ASurParametresClientServeur, AModeService, u"PEXPORTVA") {
    ParametresParDefaut();
    TTacheExportAutoVarenta::ProgrammerExport(false);
    SetActive(false);
}

void TTacheExportAutoVarenta::LireParametres(const TParametresTachesAuto& ABloc) {
    FParametres = ABloc.Valeurs().ExportVarenta[SurParametresClientServeur() ? 1 : 0];
}

void TTacheExportAutoVarenta::ParametresParDefaut() {
    FParametres = TParametresTachesAuto::InitialiserExportVarenta();
}

void TTacheExportAutoVarenta::NotifierChangement() {
    GestionnaireInvocateurs()->Creer<TNotifExportVarentaAutoChangeEvent>().Invoquer(this);
}

String TTacheExportAutoVarenta::TitreErreur() const {
    return export_auto_messages::SErreurVarenta;
}

void TTacheExportAutoVarenta::AppliquerParametres(const TypeExportAutoVarenta& AValeur) {
    if (AValeur == FParametres) return;
    if (ComPtr<IServiceParametresTachesAuto> service = ServiceParametresExport(Base())) {
        service->ModifierExportationVarenta(SurParametresClientServeur(), AValeur.Activer, AValeur.TypeModif,
                                            AValeur.ExportOnSave, AValeur.ExportPourTousEtabs, AValeur.HeureExport,
                                            AValeur.HeureFixe, AValeur.PeriodeExport.FValeur);
    } else if (TParametresTachesAuto* bloc = ParametresTachesAutoDe(Base())) {
        bloc->SetExportationVarenta(SurParametresClientServeur(), AValeur);
    }
}

bool TTacheExportAutoVarenta::ExportHeberge() {
    if (!FParametres.Activer) return false;
    const auto etablissements = EtablissementsExportDe(Base());
    if (FParametres.ExportPourTousEtabs) {
        const TypeEtablissementExport* principal = EtablissementPrincipalExport(etablissements);
        return principal && !principal->NumeroHebergement.empty();
    }
    for (const auto& e : etablissements)
        if (!e.NumeroHebergement.empty()) return true;
    return false;
}

TTacheExportAutoSocleENT::TTacheExportAutoSocleENT(TBaseXi* ABase, TGestionnaireInvocateursMultiples* AGestionnaire,
                                                   bool ASurParametresClientServeur, bool AModeService)
    : TTacheExportAuto(ABase, AGestionnaire, ASurParametresClientServeur, AModeService, u"PSEEXPORT") {
    ParametresParDefaut();
    TTacheExportAutoSocleENT::ProgrammerExport(false);
    SetActive(false);
}

void TTacheExportAutoSocleENT::LireParametres(const TParametresTachesAuto& ABloc) {
    FParametres = ABloc.Valeurs().ExportSocleEnt[SurParametresClientServeur() ? 1 : 0];
}

void TTacheExportAutoSocleENT::ParametresParDefaut() {
    FParametres = TParametresTachesAuto::InitialiserExportSocleEnt();
}

void TTacheExportAutoSocleENT::NotifierChangement() {
    GestionnaireInvocateurs()->Creer<TNotifExportSocleEntAutoChangeEvent>().Invoquer(this);
}

String TTacheExportAutoSocleENT::TitreErreur() const {
    return export_auto_messages::SErreurSocle;
}

void TTacheExportAutoSocleENT::AppliquerParametres(const TypeExportAutoSocleEnt& AValeur) {
    if (AValeur == FParametres) return;
    if (ComPtr<IServiceParametresTachesAuto> service = ServiceParametresExport(Base())) {
        service->ModifierExportationSocleEnt(SurParametresClientServeur(), AValeur.Activer, AValeur.TypeModif,
                                             AValeur.ExportOnSave, AValeur.ExportPourTousEtabs, AValeur.HeureExport,
                                             AValeur.HeureFixe, AValeur.PeriodeExport.FValeur, AValeur.SocleEntPartenaire);
    } else if (TParametresTachesAuto* bloc = ParametresTachesAutoDe(Base())) {
        bloc->SetExportationSocleEnt(SurParametresClientServeur(), AValeur);
    }
}

void TTacheExportAutoVarentaServeur::ProgrammerExport(bool AInitialisation) {
    TTacheExportAutoVarenta::ProgrammerExport(AInitialisation);
    SetActive(!AInitialisation && Parametres().Activer);
    NotifierChangement();
}

void TTacheExportAutoSocleENTServeur::ProgrammerExport(bool AInitialisation) {
    TTacheExportAutoSocleENT::ProgrammerExport(AInitialisation);
    SetActive(!AInitialisation && Parametres().Activer);
    NotifierChangement();
}

// Savables ----------------------------------------------------------------------------------

TExportAuto::TExportAuto(TTacheExportAuto* ATache, uint8_t AConsommateur)
    : TObjetInterfacable(false), FTache(ATache), FConsommateur(AConsommateur) {}

TExportAuto::~TExportAuto() = default;

void TExportAuto::ExporterALEnregistrement() {
    const TypeExportAutoVarenta& p = FTache->ParametresCommuns();
    if (p.Activer && !EstProgrammeServeurExport() && p.ExportOnSave) Exporter();
}

void TExportAuto::ExporterPeriodique() {
    const TypeExportAutoVarenta& p = FTache->ParametresCommuns();
    if (p.Activer && !EstProgrammeServeurExport() && !p.ExportOnSave) Exporter();
}

void TExportAuto::Exporter() {
    ComPtr<INotificationChgt> notification = GetExtensionNotificationChgt();
    bool change = false;
    for (uint8_t genre = MEAVA_TLX; genre <= MEAVA_RESS && !change; ++genre)
        change = FTache->ParametresCommuns().TypeModif.Contains(TypeModificationExportAutoVA(genre)) && notification &&
                 notification->ChangementEnAttente(genre, FConsommateur);
    if (change) ExporterEtablissements(EtablissementsExportDe(FTache->Base()));
    if (notification) notification->AcquitterChangements(FConsommateur);
}

void TExportAuto::Sauvegarder(ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    try {
        Exporter();
    } catch (const Exception& E) {
        JournaliserEvenement(export_auto_messages::SCategorie, priorites_journal::Anomalie, TitreException(), E.Message(), 1);
    }
}

TExportAutoVarenta::TExportAutoVarenta(TTacheExportAutoVarenta* ATache) : TExportAuto(ATache, 0) {}

String TExportAutoVarenta::TitreException() const {
    return export_auto_messages::SExceptionVarenta;
}

void TExportAutoVarenta::ExporterVersRepertoire(int32_t AEtablissement, const String& AAdresse) {
    Encadrer([&] {
        TExportation exportation(ExportDBase, 0);
        exportation.Base = FTache->Base();
        const bool web = TExportation::EstUneAdresseHttpDeServiceWeb(AAdresse);
        if (web || (!AAdresse.empty() && TPath::Exists(AAdresse))) {
            exportation.SetNumeroEtablissement(AEtablissement);
            exportation.FichierOuChemin = AAdresse;
            if (web) {
                exportation.Destination = DE_Distant;
                exportation.AdresseServiceWeb = AAdresse;
            }
            exportation.Exporter(0, 0);
        } else {
            MessageExport(Format(export_auto_messages::SRepertoireVarenta, AAdresse), export_auto_messages::STitreVarenta);
        }
    });
}

void TExportAutoVarenta::ExporterVersHebergement(int32_t AEtablissement, const String& ANumeroHebergement) {
    Encadrer([&] {
        TExportation exportation(ExportDBase, 0);
        exportation.Base = FTache->Base();
        exportation.SetNumeroEtablissement(AEtablissement);
        exportation.NumeroHebergement = ANumeroHebergement;
        exportation.Destination = DE_Distant;
        if (!ANumeroHebergement.empty())
            exportation.Exporter(0, 0);
        else
            MessageExport(export_auto_messages::SHebergement, export_auto_messages::STitreVarenta);
    });
}

void TExportAutoVarenta::ExporterEtablissements(const std::vector<TypeEtablissementExport>& AEtablissements) {
    auto* tache = static_cast<TTacheExportAutoVarenta*>(FTache);
    const bool heberge = tache->ExportHeberge();
    const TypeEtablissementExport* principal = EtablissementPrincipalExport(AEtablissements);
    if (tache->Parametres().ExportPourTousEtabs && AEtablissements.size() > 1) {
        if (heberge)
            ExporterVersHebergement(cTousEtablissements, principal->NumeroHebergement);
        else
            ExporterVersRepertoire(cTousEtablissements, principal->CheminExportationVarenta);
        return;
    }
    for (const auto& e : AEtablissements) {
        if (heberge) {
            if (!e.NumeroHebergement.empty()) ExporterVersHebergement(e.Numero, e.NumeroHebergement);
        } else {
            ExporterVersRepertoire(e.Numero, e.CheminExportationVarenta);
        }
    }
}

TExportAutoSocleENT::TExportAutoSocleENT(TTacheExportAutoSocleENT* ATache) : TExportAuto(ATache, 1) {}

String TExportAutoSocleENT::TitreException() const {
    return export_auto_messages::SExceptionSocle;
}

void TExportAutoSocleENT::ExporterVersSocle(int32_t AEtablissement, const String& ARepertoire,
                                            TypeSocleEntPartenaire APartenaire) {
    Encadrer([&] {
        if (APartenaire == TSEP_Aucun) {
            MessageExport(export_auto_messages::SSocleAbsent, export_auto_messages::STitreSocle);
        } else if (!ARepertoire.empty() && TPath::Exists(ARepertoire)) {
            TExportation exportation(ExportDBase, 0);
            exportation.Base = FTache->Base();
            exportation.SetNumeroEtablissement(AEtablissement);
            exportation.FichierOuChemin = ARepertoire;
            exportation.Partenaire = APartenaire;
            exportation.Destination = DE_SocleENT;
            exportation.Exporter(0, 0);
        } else {
            MessageExport(Format(export_auto_messages::SRepertoireSocle, ARepertoire), export_auto_messages::STitreSocle);
        }
    });
}

void TExportAutoSocleENT::ExporterEtablissements(const std::vector<TypeEtablissementExport>& AEtablissements) {
    // The marks product's hosting service carries the workspace export itself.
    if (TTachesAutoTlx* taches = GetTachesAutoTlx(FTache->Base()); taches && taches->ExportVarentaHeberge()) return;
    const auto& p = static_cast<TTacheExportAutoSocleENT*>(FTache)->Parametres();
    if (p.ExportPourTousEtabs && AEtablissements.size() > 1) {
        ExporterVersSocle(cTousEtablissements, EtablissementPrincipalExport(AEtablissements)->CheminExportationSocleEnt,
                          p.SocleEntPartenaire);
        return;
    }
    for (const auto& e : AEtablissements)
        if (!e.CheminExportationSocleEnt.empty()) ExporterVersSocle(e.Numero, e.CheminExportationSocleEnt, p.SocleEntPartenaire);
}

bool TExportAutoVarentaServeur::DebutExport() {
    return EmpilerJournalExport();
}

void TExportAutoVarentaServeur::FinExport() {
    DepilerJournalExport();
}

bool TExportAutoSocleENTServeur::DebutExport() {
    return EmpilerJournalExport();
}

void TExportAutoSocleENTServeur::FinExport() {
    DepilerJournalExport();
}
