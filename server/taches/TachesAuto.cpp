#include "server/taches/TachesAuto.h"

#include "data/persistence/ListeNetBases.h"
#include "data/settings/ParametresBrv_TachesAuto.h"
#include "data/xi/BaseXi.h"
#include "data/xi/Publisher.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "host/InvocateurMultiple.h"
#include "server/etat/ControleurEtatApplication.h"
#include "server/taches/ExportAuto.h"
#include "server/taches/TacheCompactage.h"
#include "storage/NotificationChgt.h"

TLX_CLASS_IMPL(TCustomTachesAutoBrivel)
TLX_CLASS_IMPL(TTachesAutoTlx)
TLX_CLASS_IMPL(TImplTachesAutoTlx)
TLX_CLASS_IMPL(TTachesAutoServeurTlx)

TFabriqueTachesAutoTlx& TFabriqueTachesAutoTlx::Instance() {
    static TFabriqueTachesAutoTlx fabrique;
    return fabrique;
}

TTachesAutoTlx* GetTachesAutoTlx(TBaseXi* ABase) {
    return ABase ? dynamic_cast<TTachesAutoTlx*>(ABase->GetCompagnon(ClassOf<TTachesAutoTlx>())) : nullptr;
}

namespace {

void AcquitterChangementsTachesAuto(uint8_t AConsommateur) {
    if (ComPtr<INotificationChgt> notification = GetExtensionNotificationChgt())
        notification->AcquitterChangements(AConsommateur);
}

// The server's containers follow the client-server copy of the settings.
bool CopieServeurNotifiee(const void* AArg) {
    return !AArg || *static_cast<const bool*>(AArg);
}

} // namespace

TImplTachesAutoTlx::TImplTachesAutoTlx(TNetBase* ANetBase, TGestionnaireInvocateursMultiples* AGestionnaire,
                                       TBaseXi* ABase)
    : FNetBase(ANetBase), FBase(ABase), FGestionnaire(AGestionnaire) {}

void TImplTachesAutoTlx::Initialiser() {
    CreerTaches();
    if (FNetBase)
        FNetBase->GestionnaireEvenements()->Creer<TEvenementNetBase>().Ajouter(
            Methode<&TImplTachesAutoTlx::SurEvenementBase>(this));
    GererAbonnements(true);
    FBase->AjouterCompagnon(ClassOf<TTachesAutoTlx>(), this, true);
}

TImplTachesAutoTlx::~TImplTachesAutoTlx() {
    if (FNetBase)
        FNetBase->GestionnaireEvenements()->Creer<TEvenementNetBase>().Enlever(
            Methode<&TImplTachesAutoTlx::SurEvenementBase>(this));
    GererAbonnements(false);
    // A savable leaves its task before it goes.
    if (FSauvegarde) FSauvegarde.reset();
    if (FArchivage) FArchivage.reset();
    FTacheCopie.reset();
    if (FExportVarenta) FTacheExportVarenta->EnleverSauvegardable(FExportVarenta.get());
    FExportVarenta.reset();
    FTacheExportVarenta.reset();
    if (FExportSocleEnt) FTacheExportSocleEnt->EnleverSauvegardable(FExportSocleEnt.get());
    FExportSocleEnt.reset();
    FTacheExportSocleEnt.reset();
    for (auto& ical : FExportsICal) ical.reset();
}

void TImplTachesAutoTlx::SurEvenementBase(TNetBase*, TypeEvenementNetBase AEvenement) {
    switch (AEvenement) {
    case evt_FinLectureBase: ChargerTaches(false); break;
    case evt_AvantFermetureBase: DesactiverTaches(); break;
    case evt_DestructionBase: FNetBase = nullptr; break;
    default: break;
    }
}

void TImplTachesAutoTlx::ChargerTaches(bool AInitialisation) {
    if (FSauvegarde) FSauvegarde->ChargerParametres(AInitialisation);
    if (FArchivage) {
        FArchivage->ChargerParametres(AInitialisation);
        if (!AInitialisation) FArchivage->ArchiverALOuverture();
    }
    if (FTacheCopie) FTacheCopie->SetActive(!AInitialisation);
    AcquitterChangementsTachesAuto(0);
    if (FTacheExportVarenta) FTacheExportVarenta->ChargerParametres(AInitialisation);
    AcquitterChangementsTachesAuto(1);
    if (FTacheExportSocleEnt) FTacheExportSocleEnt->ChargerParametres(AInitialisation);
    for (auto& ical : FExportsICal)
        if (ical) ical->ChargerParametres(AInitialisation);
}

void TImplTachesAutoTlx::GererAbonnements(bool AAbonner) {
    if (AAbonner == FAbonne || !FBase->Publisher()) return;
    TParametresTachesAuto* bloc = ParametresTachesAutoDe(FBase);
    if (!bloc) return;
    auto gerer = [&](const char16_t* ACle, decltype(TypeCallbackNotification::Code) AProc) {
        FBase->Publisher()->GestionAbonnementParametreBase(AAbonner, bloc, opApresModification, ACle,
                                                           TypeCallbackNotification{AProc, this});
    };
    if (FSauvegarde && !FSauvegarde->SuitSesParametres()) {
        gerer(u"PSAUVEGARDETLX", &SurParametresSauvegarde);
        gerer(u"PCPTRSAUVEGARDETLX", &SurCompteurSauvegarde);
    }
    if (FArchivage && !FArchivage->SuitSesParametres()) gerer(u"PARCHIVAGETLX", &SurParametresArchivage);
    if (FTacheExportVarenta) FTacheExportVarenta->GererAbonnement(AAbonner);
    if (FTacheExportSocleEnt) FTacheExportSocleEnt->GererAbonnement(AAbonner);
    gerer(u"PEXPICAL", &SurParametresICal);
    FAbonne = AAbonner;
}

void TImplTachesAutoTlx::SurParametresSauvegarde(void* AObjet, TPublisher*, std::span<const String>, void* AArg) {
    auto* taches = static_cast<TImplTachesAutoTlx*>(AObjet);
    if (taches->FSauvegarde && CopieServeurNotifiee(AArg)) taches->FSauvegarde->ChargerParametres(false);
}

void TImplTachesAutoTlx::SurCompteurSauvegarde(void* AObjet, TPublisher*, std::span<const String>, void* AArg) {
    auto* taches = static_cast<TImplTachesAutoTlx*>(AObjet);
    if (taches->FSauvegarde && CopieServeurNotifiee(AArg)) taches->FSauvegarde->ActualiserCompteur();
}

void TImplTachesAutoTlx::SurParametresArchivage(void* AObjet, TPublisher*, std::span<const String>, void* AArg) {
    auto* taches = static_cast<TImplTachesAutoTlx*>(AObjet);
    if (taches->FArchivage && CopieServeurNotifiee(AArg)) taches->FArchivage->ChargerParametres(false);
}

void TImplTachesAutoTlx::SurParametresICal(void* AObjet, TPublisher*, std::span<const String>, void*) {
    for (auto& ical : static_cast<TImplTachesAutoTlx*>(AObjet)->FExportsICal)
        if (ical) ical->ChargerParametres(false);
}

void TImplTachesAutoTlx::Bloquer(bool ABloquer) {
    if (FSauvegarde && FSauvegarde->AvecSauvegardable()) FSauvegarde->Tache()->Bloquer(ABloquer);
    if (FArchivage && FArchivage->AvecSauvegardable()) FArchivage->Tache()->Bloquer(ABloquer);
    if (FTacheCopie) FTacheCopie->Bloquer(ABloquer);
}

void TImplTachesAutoTlx::SauvegarderSiEnAttente() {
    if (FSauvegarde && FSauvegarde->AvecSauvegardable()) FSauvegarde->Tache()->SauvegarderSiEnAttente();
    if (FArchivage && FArchivage->AvecSauvegardable()) FArchivage->Tache()->SauvegarderSiEnAttente();
    if (FTacheCopie) FTacheCopie->SauvegarderSiEnAttente();
}

void TImplTachesAutoTlx::DesactiverTaches() {
    if (FSauvegarde) FSauvegarde->Tache()->SetActive(false);
    if (FArchivage) FArchivage->Tache()->SetActive(false);
    if (FTacheCopie) FTacheCopie->SetActive(false);
    if (FTacheExportVarenta) FTacheExportVarenta->SetActive(false);
    if (FTacheExportSocleEnt) FTacheExportSocleEnt->SetActive(false);
    for (auto& ical : FExportsICal)
        if (ical) ical->Tache()->SetActive(false);
}

ITachePlanifieeSauvegarde* TImplTachesAutoTlx::GetTacheSauvegarde() {
    return FSauvegarde ? FSauvegarde->Tache() : nullptr;
}

ITachePlanifieeSauvegarde* TImplTachesAutoTlx::GetTacheArchivage() {
    return FArchivage ? FArchivage->Tache() : nullptr;
}

void TImplTachesAutoTlx::GetParametresExportVarenta(TypeExportAutoVarenta& AParametres) {
    AParametres = FTacheExportVarenta ? FTacheExportVarenta->Parametres() : TypeExportAutoVarenta{};
}

void TImplTachesAutoTlx::ModifierParametresExportVarenta(const TypeExportAutoVarenta& AParametres) {
    if (FTacheExportVarenta) FTacheExportVarenta->AppliquerParametres(AParametres);
}

void TImplTachesAutoTlx::GetParametresExportSocleEnt(TypeExportAutoSocleEnt& AParametres) {
    AParametres = FTacheExportSocleEnt ? FTacheExportSocleEnt->Parametres() : TypeExportAutoSocleEnt{};
}

void TImplTachesAutoTlx::ModifierParametresExportSocleEnt(const TypeExportAutoSocleEnt& AParametres) {
    if (FTacheExportSocleEnt) FTacheExportSocleEnt->AppliquerParametres(AParametres);
}

void TImplTachesAutoTlx::GetParametresSauvegarde(TypeParametresSauvegarde& AParametres) {
    AParametres = TypeParametresSauvegarde{};
    if (FSauvegarde) FSauvegarde->GetParametres(AParametres);
}

void TImplTachesAutoTlx::ModifierParametresSauvegarde(const TypeParametresSauvegarde& AParametres) {
    if (FSauvegarde) FSauvegarde->AppliquerParametres(AParametres);
}

void TImplTachesAutoTlx::GetParametresArchivage(TypeArchivageAutomatiqueTlx& AParametres) {
    AParametres = TypeArchivageAutomatiqueTlx{};
    if (FArchivage) FArchivage->GetParametres(AParametres);
}

void TImplTachesAutoTlx::ModifierParametresArchivage(const TypeArchivageAutomatiqueTlx& AParametres) {
    if (FArchivage) FArchivage->AppliquerParametres(AParametres);
}

bool TImplTachesAutoTlx::ExportVarentaHeberge() {
    return FTacheExportVarenta && FTacheExportVarenta->ExportHeberge();
}

void TImplTachesAutoTlx::SauvegarderALaMiseEnService(uint8_t AGenres) {
    if ((AGenres & 1) && FSauvegarde) FSauvegarde->SauvegarderALaMiseEnService();
    if ((AGenres & 2) && FArchivage) FArchivage->ArchiverALaMiseEnService();
}

bool TImplTachesAutoTlx::SauvegarderMaintenant(uint8_t AGenres) {
    bool faites = true;
    if ((AGenres & 1) && FSauvegarde) faites = FSauvegarde->SauvegarderMaintenant() && faites;
    if ((AGenres & 2) && FArchivage) faites = FArchivage->ArchiverMaintenant() && faites;
    return faites;
}

void TImplTachesAutoTlx::ExporterALEnregistrement() {
    ComPtr<IListeNetBases> liste = ExtensionDe<IListeNetBases>();
    if (FNetBase && liste && liste->NetBaseModifiee(FNetBase->NumeroBase())) return;
    if (FExportVarenta) FExportVarenta->ExporterALEnregistrement();
    if (FExportSocleEnt) FExportSocleEnt->ExporterALEnregistrement();
    for (auto& ical : FExportsICal)
        if (ical) ical->ExporterALEnregistrement();
}

void TImplTachesAutoTlx::ExporterPeriodique() {
    if (FExportVarenta) FExportVarenta->ExporterPeriodique();
    if (FExportSocleEnt) FExportSocleEnt->ExporterPeriodique();
    for (auto& ical : FExportsICal)
        if (ical) ical->ExporterPeriodique();
}

void TImplTachesAutoTlx::MasqueFichiersSauvegarde(const String& ANomBase, bool AMiseEnService, String& AMasque) {
    AMasque.clear();
    if (FSauvegarde) FSauvegarde->MasqueFichiers(ANomBase, AMiseEnService, AMasque);
}

void TImplTachesAutoTlx::MasqueFichiersArchive(const String& ANomBase, bool AMiseEnService, String& AMasque) {
    AMasque.clear();
    if (FArchivage) FArchivage->MasqueFichiers(ANomBase, AMiseEnService, AMasque);
}

void TImplTachesAutoTlx::NomSauvegardeCourante(String& ANom) {
    ANom.clear();
    if (FSauvegarde) FSauvegarde->NomSauvegardeCourante(ANom);
}

TTacheExportAutoVarenta* TImplTachesAutoTlx::GetTacheExportVarenta() {
    return FTacheExportVarenta.get();
}

TTacheExportAutoSocleENT* TImplTachesAutoTlx::GetTacheExportSocleEnt() {
    return FTacheExportSocleEnt.get();
}

TTacheSauvegarde* TImplTachesAutoTlx::GetTacheExportICal(uint8_t ANumero) {
    return ANumero < FExportsICal.size() && FExportsICal[ANumero] ? FExportsICal[ANumero]->Tache() : nullptr;
}

// The server's container ---------------------------------------------------------------------

TTachesAutoServeurTlx* TTachesAutoServeurTlx::Creer(TGestionnaireInvocateursMultiples* AGestionnaire, TBaseXi* ABase,
                                                    TNetBase* ANetBase, IControleurEtatApplication* AControleur) {
    std::unique_ptr<TTachesAutoServeurTlx> taches(new TTachesAutoServeurTlx(AGestionnaire, ABase, ANetBase, AControleur));
    taches->Initialiser();
    if (taches->FControleur) {
        if (taches->FSauvegarde && taches->FSauvegarde->ControleEtat())
            taches->FControleur->AjouterControle(taches->FSauvegarde->ControleEtat());
        if (taches->FArchivage && taches->FArchivage->ControleEtat())
            taches->FControleur->AjouterControle(taches->FArchivage->ControleEtat());
    }
    return taches.release();
}

TTachesAutoServeurTlx::TTachesAutoServeurTlx(TGestionnaireInvocateursMultiples* AGestionnaire, TBaseXi* ABase,
                                             TNetBase* ANetBase, IControleurEtatApplication* AControleur)
    : TImplTachesAutoTlx(ANetBase, AGestionnaire, ABase), FControleur(AControleur) {}

TTachesAutoServeurTlx::~TTachesAutoServeurTlx() {
    if (FControleur) {
        if (FSauvegarde && FSauvegarde->ControleEtat()) FControleur->RetirerControle(FSauvegarde->ControleEtat());
        if (FArchivage && FArchivage->ControleEtat()) FControleur->RetirerControle(FArchivage->ControleEtat());
    }
    FTacheCompactage.reset();
}

void TTachesAutoServeurTlx::CreerTaches() {
    const TFabriqueTachesAutoTlx& fabrique = TFabriqueTachesAutoTlx::Instance();
    if (fabrique.Sauvegarde) FSauvegarde = fabrique.Sauvegarde(FBase, FNetBase, FGestionnaire);
    if (fabrique.Archivage) FArchivage = fabrique.Archivage(FBase, FNetBase, FGestionnaire);
    auto* varenta = new TTacheExportAutoVarentaServeur(FBase, FGestionnaire, true, false);
    FTacheExportVarenta.reset(varenta);
    FExportVarenta = std::make_unique<TExportAutoVarentaServeur>(varenta);
    FTacheExportVarenta->AjouterSauvegardable(FExportVarenta.get());
    auto* socle = new TTacheExportAutoSocleENTServeur(FBase, FGestionnaire, true, false);
    FTacheExportSocleEnt.reset(socle);
    FExportSocleEnt = std::make_unique<TExportAutoSocleENTServeur>(socle);
    FTacheExportSocleEnt->AjouterSauvegardable(FExportSocleEnt.get());
    if (fabrique.ExportICal)
        for (uint8_t i = 0; i < NombreExportsICal; ++i) FExportsICal[i] = fabrique.ExportICal(FBase, i, FGestionnaire, FNetBase);
    if (fabrique.Copie) FTacheCopie = fabrique.Copie(FBase, FNetBase, FGestionnaire, MinutesCopie);
    FTacheCompactage = std::make_unique<TTacheCompactage>(
        FNetBase ? FNetBase->GestionnaireEvenements() : FGestionnaire, FNetBase ? FNetBase->NumeroBase() : 0,
        TTacheCompactage::MinutesServeur, TTacheCompactage::PourcentageServeur, TTacheCompactage::OctetsServeur);
}

void TTachesAutoServeurTlx::Bloquer(bool ABloquer) {
    TImplTachesAutoTlx::Bloquer(ABloquer);
    if (FExportVarenta) FTacheExportVarenta->Bloquer(ABloquer);
    if (FExportSocleEnt) FTacheExportSocleEnt->Bloquer(ABloquer);
    FTacheCompactage->Bloquer(ABloquer);
    for (auto& ical : FExportsICal)
        if (ical) ical->Tache()->Bloquer(ABloquer);
}

void TTachesAutoServeurTlx::SauvegarderSiEnAttente() {
    TImplTachesAutoTlx::SauvegarderSiEnAttente();
    FTacheCompactage->SauvegarderSiEnAttente();
}
