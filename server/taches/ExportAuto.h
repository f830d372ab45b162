#pragma once
// The automatic exports of a base: to the marks product (to a folder, to a web-service address
// or to the school's hosting service) and to a partner digital workspace. Each is a save task
// (schedule and settings, from the base's "PTA" block) with one savable that exports when a
// kind of change it follows has occurred since its last export, for every establishment.
//
// The export itself (formats, transport) is done by an exporter registered in the service
// locator (IExportateur); TExportation carries the destination, establishment and partner to
// it. Where the exporter is not installed the run fails with an error the task journals.
//
// The server variants activate the tasks from the settings, export only on schedule, and,
// while the server listens, turn every message box of the export into a journal entry.

#include "data/settings/Type_TachesAuto.h"
#include "server/taches/ParametresTaches.h"
#include "server/taches/TacheSauvegarde.h"

#include <span>
#include <vector>

class TBaseXi;
class TPublisher;
class TParametresTachesAuto;

enum TypeExport : uint8_t { ExportDBase };
TLX_ENUM(TypeExport, ExportDBase)

enum TypeDestinationExport : uint8_t { DE_Local, DE_Distant, DE_SocleENT };
TLX_ENUM(TypeDestinationExport, DE_Local, DE_Distant, DE_SocleENT)

// The establishment number that stands for every establishment of the base.
inline constexpr int32_t cTousEtablissements = -1;

class TExportation;

// The exporter of the exports subsystem, in the service locator.
struct IExportateur : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{0C7A5E8D-2F41-4B96-A3D8-61E5B7C94F20}");
    virtual void Exporter(TExportation* AExportation) = 0;
};

// One export to run: what to export, for whom and where.
class TExportation {
public:
    TExportation(TypeExport AType, int32_t ASousType) : FType(AType), FSousType(ASousType) {}

    void SetNumeroEtablissement(int32_t ANumero) { FNumeroEtablissement = ANumero; }
    int32_t NumeroEtablissement() const { return FNumeroEtablissement; }
    TypeExport Type() const { return FType; }
    int32_t SousType() const { return FSousType; }

    // "http://" or "https://", in any case.
    static bool EstUneAdresseHttpDeServiceWeb(const String& AAdresse);
    // Through the registered exporter; raises when none is registered.
    void Exporter(int32_t AOption1, int32_t AOption2);

    String NumeroHebergement;
    String FichierOuChemin;
    String AdresseServiceWeb;
    TypeDestinationExport Destination = DE_Local;
    TypeSocleEntPartenaire Partenaire = TSEP_Aucun;
    TBaseXi* Base = nullptr; // the base exported

private:
    TypeExport FType;
    int32_t FSousType;
    int32_t FNumeroEtablissement = 0;
};

// What the exports read of the establishments of a base: a service of the base.
struct TypeEtablissementExport {
    int32_t Numero = 0;
    bool Principal = false;
    String NumeroHebergement;
    String CheminExportationVarenta;
    String CheminExportationSocleEnt;
};
struct IEtablissementsExport : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{5D2B8F61-93C4-4E7A-B0E5-2A8C1F7D6E34}");
    // In the base's order.
    virtual void GetEtablissements(std::vector<TypeEtablissementExport>& AEtablissements) = 0;
};

// A record stored with an hour past 14 400 minutes or a period longer than a day is not used.
bool ParametresExportValides(const TypeExportAutoVarenta& AParametres);

class TTacheExportAutoVarenta;
class TTacheExportAutoSocleENT;
struct TNotifExportVarentaAutoChangeEvent {
    using Signature = void(TTacheExportAutoVarenta* ATacheExportVarenta);
};
struct TNotifExportSocleEntAutoChangeEvent {
    using Signature = void(TTacheExportAutoSocleENT* ATacheExportSocleEnt);
};

// What both export tasks share: the base, which copy of the settings they follow, the
// schedule and the subscription to their settings key.
class TTacheExportAuto : public TTacheSauvegarde {
    TLX_CLASS(TTacheExportAuto, TTacheSauvegarde)
public:
    ~TTacheExportAuto() override;

    // Notifies the task's change event when the flag flips.
    void SetActive(bool AValeur) override;
    void EtatBlocageChange() override;
    // Not blocked and active.
    bool PeutSauvegarder() override;
    void TraiterErreurSauvegarde(IErreur* AErreur) override;

    // Today at the fixed hour (tomorrow when passed), daily; or one period from now.
    virtual void ProgrammerExport(bool AInitialisation);
    // Reads the settings of the followed copy (defaults when not valid) and programmes.
    void ChargerParametres(bool AInitialisation);

    TBaseXi* Base() const { return FBase; }
    bool SurParametresClientServeur() const { return FSurParametresClientServeur; }
    // The fields both exports share.
    virtual const TypeExportAutoVarenta& ParametresCommuns() const = 0;
    // Subscribes the reload to the task's settings key (the container does it); unsubscribed
    // at the latest when the task goes.
    void GererAbonnement(bool AAbonner);

protected:
    TTacheExportAuto(TBaseXi* ABase, TGestionnaireInvocateursMultiples* AGestionnaire,
                     bool ASurParametresClientServeur, bool AModeService, const char16_t* ACle);
    virtual void LireParametres(const TParametresTachesAuto& ABloc) = 0;
    virtual void ParametresParDefaut() = 0;
    virtual void NotifierChangement() = 0;
    virtual String TitreErreur() const = 0;

private:
    static void SurParametres(void* AObjet, TPublisher*, std::span<const String>, void* AArg);

    TBaseXi* FBase;
    bool FSurParametresClientServeur;
    const char16_t* FCle;
    bool FAbonne = false;
};

class TTacheExportAutoVarenta : public TTacheExportAuto {
    TLX_CLASS(TTacheExportAutoVarenta, TTacheExportAuto)
public:
    // Defaults loaded and programmed, inactive.
    TTacheExportAutoVarenta(TBaseXi* ABase, TGestionnaireInvocateursMultiples* AGestionnaire,
                            bool ASurParametresClientServeur, bool AModeService);

    // Stores a changed record through the base's settings block (which notifies "PEXPORTVA").
    void AppliquerParametres(const TypeExportAutoVarenta& AValeur);
    // Active and at least one establishment considered has a hosting number (the main one
    // only when one export serves all).
    bool ExportHeberge();
    const TypeExportAutoVarenta& Parametres() const { return FParametres; }
    const TypeExportAutoVarenta& ParametresCommuns() const override { return FParametres; }

protected:
    void LireParametres(const TParametresTachesAuto& ABloc) override;
    void ParametresParDefaut() override;
    void NotifierChangement() override;
    String TitreErreur() const override;

private:
    TypeExportAutoVarenta FParametres;
};

class TTacheExportAutoSocleENT : public TTacheExportAuto {
    TLX_CLASS(TTacheExportAutoSocleENT, TTacheExportAuto)
public:
    TTacheExportAutoSocleENT(TBaseXi* ABase, TGestionnaireInvocateursMultiples* AGestionnaire,
                             bool ASurParametresClientServeur, bool AModeService);

    void AppliquerParametres(const TypeExportAutoSocleEnt& AValeur);
    const TypeExportAutoSocleEnt& Parametres() const { return FParametres; }
    const TypeExportAutoVarenta& ParametresCommuns() const override { return FParametres; }

protected:
    void LireParametres(const TParametresTachesAuto& ABloc) override;
    void ParametresParDefaut() override;
    void NotifierChangement() override;
    String TitreErreur() const override;

private:
    TypeExportAutoSocleEnt FParametres;
};

// The server's tasks: once programmed, active when the settings say so (never while the base
// is being set up), and the change event published.
class TTacheExportAutoVarentaServeur : public TTacheExportAutoVarenta {
    TLX_CLASS(TTacheExportAutoVarentaServeur, TTacheExportAutoVarenta)
public:
    using TTacheExportAutoVarenta::TTacheExportAutoVarenta;
    void ProgrammerExport(bool AInitialisation) override;
};
class TTacheExportAutoSocleENTServeur : public TTacheExportAutoSocleENT {
    TLX_CLASS(TTacheExportAutoSocleENTServeur, TTacheExportAutoSocleENT)
public:
    using TTacheExportAutoSocleENT::TTacheExportAutoSocleENT;
    void ProgrammerExport(bool AInitialisation) override;
};

// The savable of an export task: exports when a followed kind of change occurred for its
// consumer (0 the marks product, 1 the workspace), then acknowledges that consumer's changes.
class TExportAuto : public TObjetInterfacable, public virtual ISauvegardable {
    TLX_CLASS(TExportAuto, TObjetInterfacable)
    TLX_INTERFACES(ISauvegardable)
public:
    ~TExportAuto() override;

    // True when a message handler was installed for the export (FinExport removes it).
    virtual bool DebutExport() { return false; }
    virtual void FinExport() {}
    // Outside the server, when active: exports at a save, or periodically.
    virtual void ExporterALEnregistrement();
    virtual void ExporterPeriodique();

    void Exporter();
    TObject* GetObjet() override { return this; }
    // Runs Exporter; an exception goes to the journal ("Export").
    void Sauvegarder(ComPtr<IErreur>& AErreur) override;

protected:
    TExportAuto(TTacheExportAuto* ATache, uint8_t AConsommateur);
    virtual void ExporterEtablissements(const std::vector<TypeEtablissementExport>& AEtablissements) = 0;
    virtual String TitreException() const = 0;
    // Runs AExport between DebutExport and FinExport.
    template <class F>
    void Encadrer(F&& AExport) {
        const bool debut = DebutExport();
        try {
            AExport();
        } catch (...) {
            if (debut) FinExport();
            throw;
        }
        if (debut) FinExport();
    }

    TTacheExportAuto* FTache;
    uint8_t FConsommateur;
};

class TExportAutoVarenta : public TExportAuto {
    TLX_CLASS(TExportAutoVarenta, TExportAuto)
public:
    explicit TExportAutoVarenta(TTacheExportAutoVarenta* ATache);

    // To an existing folder or a web-service address.
    virtual void ExporterVersRepertoire(int32_t AEtablissement, const String& AAdresse);
    void ExporterVersHebergement(int32_t AEtablissement, const String& ANumeroHebergement);

protected:
    void ExporterEtablissements(const std::vector<TypeEtablissementExport>& AEtablissements) override;
    String TitreException() const override;
};

class TExportAutoSocleENT : public TExportAuto {
    TLX_CLASS(TExportAutoSocleENT, TExportAuto)
public:
    explicit TExportAutoSocleENT(TTacheExportAutoSocleENT* ATache);

    virtual void ExporterVersSocle(int32_t AEtablissement, const String& ARepertoire,
                                   TypeSocleEntPartenaire APartenaire);

protected:
    void ExporterEtablissements(const std::vector<TypeEtablissementExport>& AEtablissements) override;
    String TitreException() const override;
};

// While the server listens, the export's message boxes become journal entries.
class TExportAutoVarentaServeur : public TExportAutoVarenta {
    TLX_CLASS(TExportAutoVarentaServeur, TExportAutoVarenta)
public:
    using TExportAutoVarenta::TExportAutoVarenta;
    bool DebutExport() override;
    void FinExport() override;
    void ExporterALEnregistrement() override {}
    void ExporterPeriodique() override {}
};
class TExportAutoSocleENTServeur : public TExportAutoSocleENT {
    TLX_CLASS(TExportAutoSocleENTServeur, TExportAutoSocleENT)
public:
    using TExportAutoSocleENT::TExportAutoSocleENT;
    bool DebutExport() override;
    void FinExport() override;
    void ExporterALEnregistrement() override {}
    void ExporterPeriodique() override {}
};

namespace export_auto_messages {
inline constexpr const char16_t* SCategorie = u"Export";
inline constexpr const char16_t* STitreVarenta = u"Export automatisé vers VARENTA";
inline constexpr const char16_t* STitreSocle = u"Export automatisé vers socle ENT";
inline constexpr const char16_t* SRepertoireVarenta =
    u"Le répertoire %s n'existe pas ! Veuillez modifier le répertoire (Menu Fichier > VARENTA > Export automatisé).";
inline constexpr const char16_t* SHebergement = u" Votre numéro d'hébergement n'est pas renseigné dans la base";
inline constexpr const char16_t* SSocleAbsent =
    u"Le socle ENT n'est pas précisé  ! Veuillez choisir le socle ENT (Menu Fichier > Socle ENT > Export automatisé).";
inline constexpr const char16_t* SRepertoireSocle =
    u"Le répertoire %s n'existe pas ! Veuillez modifier le répertoire (Menu Fichier > Socle ENT > Export automatisé).";
inline constexpr const char16_t* SExceptionVarenta = u"Exception levée lors de l'export auto varenta";
inline constexpr const char16_t* SExceptionSocle = u"Exception levée lors de l'export auto socle ent";
inline constexpr const char16_t* SErreurVarenta = u"Problème lors de l'export VARENTA automatique";
inline constexpr const char16_t* SErreurSocle = u"Problème lors de l'export Socle ENT automatisé";
inline constexpr const char16_t* SExportateurAbsent = u"Aucun module d'export n'est installé sur ce serveur.";
} // namespace export_auto_messages
