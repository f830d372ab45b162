#pragma once
// What a remote administration client may see and change of the server's files: the identity
// cards of the base files, backups and archives that masks select, tests and creations of
// folders, the deletion of a base, backup or archive, the executable's path, the base in
// memory, and putting another base (or a new empty one) in service through the server pilot.
// Also the automatic iCal export settings file of the base in service.
//
// Every operation needs the administration level (an administration group on the server's
// profile, or the super user). Every name is taken in its canonical form (".." and links
// resolved) and must lie under the configured folders: the folder of the base in service, the
// data folder, and the backup and archive folders of the base's automatic tasks; masks, folder
// tests and folder creations may also name the establishments' export folders. Only base
// (".tlx"), working-copy (".~tlx"), backup (".tmp") and archive (".arch") files are listed,
// loaded or deleted, and a base is only ever saved as ".tlx". Anything else is refused with
// "Action refusée par le serveur".
//
// The iCal settings file: <base file without extension>/ICAL/ExportAutoIcal.xml, stored byte for
// byte (0600, written whole or not at all), at most the size the setting "TailleMaxParametres"
// of the section "ExportICal" allows (1 MiB by default).

#include "data/settings/FluxSerialisable.h"
#include "data/settings/ParametresBrv.h"
#include "foundation/objects/DeclarationService.h"
#include "server/core/ServicesInvocables.h"
#include "server/miseenservice/PilotageServeur.h"

#include <span>
#include <vector>

class TBaseXi;
class TNetBase;
struct IInstanciateurBase;

enum TypeExisteAVerifier : uint8_t {
    eTAV_NomFichierComplet,
    eTAV_ExisteRepertoire,
    eTAV_ExisteFichier,
    eTAV_Local,
    eTAV_UNCOuLocalSiEnServiceWindows,
    eTAV_DroitReelDEcrire,
    eTAV_CreerRepertoire
};
TLX_ENUM(TypeExisteAVerifier, eTAV_NomFichierComplet, eTAV_ExisteRepertoire, eTAV_ExisteFichier, eTAV_Local,
         eTAV_UNCOuLocalSiEnServiceWindows, eTAV_DroitReelDEcrire, eTAV_CreerRepertoire)
using TypesExisteAVerifier = TSet<TypeExisteAVerifier>;

enum TypeExisteCptr : uint8_t {
    eTEC_NomRepertoireVide,
    eTEC_RepertoireNotExiste,
    eTEC_FichierNotExiste,
    eTEC_NotLocal,
    eTEC_PasDroitEcriture,
    eTEC_ErreurLorsDuTraitement
};
TLX_ENUM(TypeExisteCptr, eTEC_NomRepertoireVide, eTEC_RepertoireNotExiste, eTEC_FichierNotExiste, eTEC_NotLocal,
         eTEC_PasDroitEcriture, eTEC_ErreurLorsDuTraitement)
using TypesExisteCptr = TSet<TypeExisteCptr>;

// The grid settings of a new base as a service call carries them: the fields of
// TypeParametresGrilleNouvelleBase in their order, the working days as seven Booleans.
struct TypeGrilleNouvelleBaseTransmise {
    bool JoursOuvres[7] = {};
    uint32_t PremierJourSemaine = 0;
    uint32_t PlacesParSequence = 0;
    uint32_t SequencesParJour = 0;
    TypeDuree DureeSequence;

    static TypeGrilleNouvelleBaseTransmise De(const TypeParametresGrilleNouvelleBase& AGrille);
    TypeParametresGrilleNouvelleBase Grille() const;
};
TLX_RECORD(TypeGrilleNouvelleBaseTransmise, JoursOuvres, PremierJourSemaine, PlacesParSequence, SequencesParJour,
           DureeSequence)

// The examination of a folder or file, wherever it lies (the server's own use).
TypesExisteCptr ExaminerRepertoireOuFichier(TypesExisteAVerifier AVerifier, const String& ANomFichierCompletOuRepertoire);

TLX_SERVICE(IServiceInfosFichiersServeur, "{D9F72DC9-5A8C-4BFE-BA5F-0248821AC850}",
    (void, CarteIdentiteBases, (Const, std::span<const String>, AMasques), (Const, std::span<const String>, ANomsBasesAttendus),
        (Sortie, std::vector<String>, ACartes), (Sortie, std::vector<int32_t>, ANumerosMasques),
        (Sortie, std::vector<String>, ANomsFichiersComplets), (Sortie, std::vector<double>, ADatesFichiers)),
    (void, ExisteRepertoireOuFichier, (Const, TypesExisteAVerifier, AVerifier),
        (Const, String, ANomFichierCompletOuRepertoire), (Sortie, TypesExisteCptr, ACptr)),
    (void, NomExecutable, (Sortie, String, AParamStr0)),
    (void, SupprimerFichier, (Const, String, ANomFichierComplet)),
    (void, ChangerBaseServeurEnService, (Const, String, ANomFichierCompletACharger),
        (Const, String, ANomFichierSeulOuCompletAEnregistrerSous), (Entree, TypesActionAFaireAvant, AFaireAvant)),
    // The sixth place carries no operation.
    (void, EmplacementSansOperation),
    (void, CreerEtChargerBaseVideServeurEnService, (Const, String, ANomFichierSeulOuCompletAEnregistrerSous),
        (Const, TypeGrilleNouvelleBaseTransmise, AParametresGrilleNouvelleBase)),
    (void, NomCompletBaseEnMemoire, (Sortie, String, ANomCompletBaseEnMemoire)))

TLX_SERVICE(IServiceParametresExportICAL, "{03D9F4B6-3C14-4C47-A17B-0AF5B2702D90}",
    (void, EcrireParametres, (Const, TFluxSerialisable*, AStreamFichier)),
    (void, LireParametres, (Sortie, TFluxSerialisable*, AStreamFichier)))

inline constexpr const char16_t* SErreurCreationRepertoire = u"RS_ErreurCreationRepertoire";
inline constexpr const char16_t* SParametresICalTropGrands = u"Le fichier des paramètres iCal dépasse %d octets.";

class TServiceInfosFichiersServeur : public TServiceInvocable, public virtual IServiceInfosFichiersServeur {
    TLX_CLASS(TServiceInfosFichiersServeur, TServiceInvocable)
    TLX_INTERFACES(IServiceInfosFichiersServeur)
public:
    using TServiceInvocable::TServiceInvocable;
    void DeclarerProxies() override;

    void CarteIdentiteBases(std::span<const String> AMasques, std::span<const String> ANomsBasesAttendus,
                            std::vector<String>& ACartes, std::vector<int32_t>& ANumerosMasques,
                            std::vector<String>& ANomsFichiersComplets, std::vector<double>& ADatesFichiers) override;
    void ExisteRepertoireOuFichier(const TypesExisteAVerifier& AVerifier, const String& ANomFichierCompletOuRepertoire,
                                   TypesExisteCptr& ACptr) override;
    void NomExecutable(String& AParamStr0) override;
    void SupprimerFichier(const String& ANomFichierComplet) override;
    void ChangerBaseServeurEnService(const String& ANomFichierCompletACharger,
                                     const String& ANomFichierSeulOuCompletAEnregistrerSous,
                                     const TypesActionAFaireAvant& AFaireAvant) override;
    void EmplacementSansOperation() override;
    void CreerEtChargerBaseVideServeurEnService(const String& ANomFichierSeulOuCompletAEnregistrerSous,
                                                const TypeGrilleNouvelleBaseTransmise& AParametresGrilleNouvelleBase) override;
    void NomCompletBaseEnMemoire(String& ANomCompletBaseEnMemoire) override;
};

class TServiceParametresExportICAL : public TServiceInvocable, public virtual IServiceParametresExportICAL {
    TLX_CLASS(TServiceParametresExportICAL, TServiceInvocable)
    TLX_INTERFACES(IServiceParametresExportICAL)
public:
    using TServiceInvocable::TServiceInvocable;
    void DeclarerProxies() override;

    void EcrireParametres(TFluxSerialisable* AStreamFichier) override;
    // Nil when the file cannot be read.
    void LireParametres(TFluxSerialisable*& AStreamFichier) override;

    // The settings file of the base in service; raises the refusal without one.
    static String NomFichierParametres();
    // The setting, 1 MiB by default.
    static size_t TailleMaxParametres();
};

// Reads the identity card of a base file without loading the base: a base of a free number of
// the list of open bases reads only the parameter section, and goes with the object.
class TUtilitaireParametresBase {
public:
    // AInstanciateur: nil for the list's.
    TUtilitaireParametresBase(const String& ANomFichier, IInstanciateurBase* AInstanciateur);
    ~TUtilitaireParametresBase();
    TUtilitaireParametresBase(const TUtilitaireParametresBase&) = delete;
    TUtilitaireParametresBase& operator=(const TUtilitaireParametresBase&) = delete;

    bool LireParametres();
    TBaseXi* GetBaseXiBrv() const;

    // The card stored in the file's properties; with an expected name and a card, whether its
    // base of origin ("NOMBASEORIGINAL") is that name (case-insensitive). Never raises.
    static bool LireCarteIdentiteBase(const String& ANomFichier, String& ACarte, const String& ANomBaseAttendu);

    int32_t FRangBase = 0;
    TNetBase* FNetBase = nullptr;
    String FNomFichier;
};
