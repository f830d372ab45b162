#pragma once
// The settings of the automatic tasks that the server runs for a school base ("PTA"): backups
// and archives of the timetable base (one set for the single-user use, one for the
// client-server use, chosen by ASurParametresClientServeur), the backup and archive of the
// marks product, the automatic exports, the automatic reading of timetable data, the calendar
// exports and the export by product identifier. The tasks themselves read these settings and
// subscribe to the notifications the setters send after a change ("PSAUVEGARDETLX"...).
//
// The marks product's backup and archive are published with the force flag; while the process
// option forbids changing the server's backup settings, they change only while the base is
// being read. The values they hold when the base has finished loading are kept aside
// (ArchivageVarentaLu, SauvegardeVarentaLue).

#include "data/settings/Type_ParametresLectureAutoTlx.h"
#include "data/settings/Type_TachesAuto.h"
#include "foundation/product/Version.h"

class TParametresTachesAuto : public TParametresBrv {
    TLX_CLASS(TParametresTachesAuto, TParametresBrv)
public:
    enum : uint32_t {
        opExportationVarenta = 0,
        opSauvegardeTlx = 1,
        opCompteurSauvegardeTlx = 3,
        opArchivageTlx = 4,
        opArchivageVarenta = 5,
        opSauvegardeVarenta = 6,
        opExportationSocleEnt = 7,
        opLectureAutoTlx = 8,
        opInfoExportCasIdProduit = 9,
        opParametresExportAutoICal = 10
    };
    static constexpr const char16_t* cEtiquette = u"PTA";

    // Per use: index 0 single-user, 1 client-server.
    template <class T>
    using TParUsage = std::array<T, 2>;

    struct TValeurs {
        TParUsage<TypeParametresSauvegarde> SauvegardeTlx;
        TParUsage<TypeArchivageAutomatiqueTlx> ArchivageTlx;
        TypeParametresArchivageVarenta ArchivageVarenta;
        TypeParametresSauvegarde SauvegardeVarenta;
        TypeParametresArchivageVarenta ArchivageVarentaLu;
        TypeParametresSauvegarde SauvegardeVarentaLue;
        TParUsage<TypeExportAutoVarenta> ExportVarenta;
        TParUsage<TypeExportAutoSocleEnt> ExportSocleEnt;
        TypeParametresLectureAutoTlx LectureAutoTlx;
        TypeInfoExportCasIdProduit InfoExportCasIdProduit;
        std::array<TypeParametresExportAutoICal, NombreExportsAutoICal> ExportsAutoICal;
        friend bool operator==(const TValeurs&, const TValeurs&) = default;
    };

    String Etiquette() const override { return cEtiquette; }
    bool MemesValeurs(const TParametresBrv& AAutre) const override;
    const TValeurs& Valeurs() const { return F; }

    // Everything but the export by product identifier.
    void InitialiserValeurs() override;
    void AppliquerModification(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

    // The base file the defaults' folders derive from; the base's wiring gives it.
    void SetFichierBase(const String& AFichier) { FFichierBase = AFichier; }
    const String& FichierBase() const { return FFichierBase; }

    // Class defaults.
    static TypeParametresSauvegarde InitialiserSauvegarde();
    static TypeArchivageAutomatiqueTlx InitialiserArchivageTlx();
    static TypeExportAutoVarenta InitialiserExportVarenta();
    static TypeExportAutoSocleEnt InitialiserExportSocleEnt();
    static TypeParametresExportAutoICal InitialiserExportAutoICal();
    // Defaults from the base, stored through their setters.
    void InitialiserArchivageVarenta(bool AReporterSiPasse);
    void InitialiserSauvegardeVarenta();
    // Stored directly.
    void InitialiserLectureAutoTlx();

    // The application's folder of that kind ("ARCHIVAGE", "SAUVEGARDE"), else the base
    // file's folder without its trailing separator.
    String RepertoireParDefaut(const String& AGenre) const;
    // ADossier joined with "Sauvegardes_" or "Archives_" and the base file's name without its
    // extension.
    String RepertoireSauvegardeVarentaParDefaut(const String& ADossier) const;
    String RepertoireArchivageVarentaParDefaut(const String& ADossier) const;
    // The running program's folder and "SAUVEGARDES" or "ARCHIVES".
    static String RepertoireSauvegardesParDefaut();
    static String RepertoireArchivesParDefaut();
    // The program folder the registry gives for a version of the server (AServeur) or of the
    // client, and "SAUVEGARDES" or "ARCHIVES"; empty when the registry has none.
    static String RepertoireSauvegardesVersion(const TypeVersion& AVersion, bool AServeur);
    static String RepertoireArchivesVersion(const TypeVersion& AVersion, bool AServeur);

    const TypeParametresExportAutoICal& GetParametresExportAutoICal(TypeExportAutoICal AType) const {
        return F.ExportsAutoICal[size_t(AType)];
    }

    void SetExportationVarenta(bool ASurParametresClientServeur, const TypeExportAutoVarenta& AValeur);
    void SetSauvegardeTlx(bool ASurParametresClientServeur, const TypeParametresSauvegarde& AValeur);
    void SetCompteurSauvegardeTlx(bool ASurParametresClientServeur, int32_t ACompteur);
    void SetArchivageTlx(bool ASurParametresClientServeur, const TypeArchivageAutomatiqueTlx& AValeur);
    void SetArchivageVarenta(const TypeParametresArchivageVarenta& AValeur);
    void SetSauvegardeVarenta(const TypeParametresSauvegarde& AValeur);
    void SetExportationSocleEnt(bool ASurParametresClientServeur, const TypeExportAutoSocleEnt& AValeur);
    void SetLectureAutoTlx(const TypeParametresLectureAutoTlx& AValeur);
    void SetInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AValeur);
    // A kind beyond teiCal_Salle changes nothing.
    void SetParametresExportAutoICal(TypeExportAutoICal AType, const TypeParametresExportAutoICal& AValeur);

private:
    using TValeursPubliees = std::vector<ComPtr<ICustomParametre>>;

    // The base has finished loading: its link records changes.
    bool ChargementTermine();
    // Backs up, stores, publishes and notifies a change of a record of one use.
    template <class T>
    void ModifierParUsage(uint32_t AOperation, TParUsage<T>& AChamp, bool ASurParametresClientServeur, const T& AValeur,
                          TValeursPubliees AValeurs, const char16_t* ANotification);
    // The marks product's backup and archive: refused while locked once loaded, forced, kept
    // aside while loading.
    template <class T>
    void ModifierVarenta(uint32_t AOperation, T& AChamp, T& ALu, const T& AValeur, const TValeursPubliees& AValeurs,
                         const char16_t* ANotification);

    TValeurs F;
    String FFichierBase;
};
