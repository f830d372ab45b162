#pragma once
// The kinds of display that the window side shows, the list-display interface that a display
// showing a list offers, and its default: a list display that does nothing, handed out wherever
// no list display of the wanted kind is current (always, without a window). With them: the
// queries on the current display, the groups of a list's context menu, the list sizes, and the
// confirmation box with a check box.
//
// The current display comes from the display engine (MoteurAffichage.h), found at run time;
// without one there is no current display and every question answers as for none.

#include "data/valuetypes/GenreRessource.h"
#include "foundation/collections/ListeDe.h"
#include "foundation/objects/DemandeAvecCaseACocher.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/rtl/Set.h"
#include "foundation/rtl/String.h"

#include <array>
#include <cstdint>

// Window types that the interface names; only the window layer defines them.
class TWinControl;
class TVqSkinListe;
struct TypeInfoRetaillage;

// A rectangle in the window layer's coordinates (right and bottom excluded).
struct TRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
};

// The kind of the display object that the display engine shows.
enum TypeGenreAffichageListe : uint8_t {
    gaAucun,
    gaMatiere,
    gaProfesseur,
    gaClasse,
    gaEleve,
    gaGroupe,
    gaSalle,
    gaCours,
    gaMEF,
    gaService,
    gaSessionConseil,
    gaSessionRencontre,
    gaRencontre,
    gaPoleDisciplinaire,
    gaClassePrevisionnel,
    gaResponsable,
    gaPersonnelsConseil,
    gaAutre
};
TLX_ENUM(TypeGenreAffichageListe, gaAucun, gaMatiere, gaProfesseur, gaClasse, gaEleve, gaGroupe, gaSalle, gaCours,
         gaMEF, gaService, gaSessionConseil, gaSessionRencontre, gaRencontre, gaPoleDisciplinaire, gaClassePrevisionnel,
         gaResponsable, gaPersonnelsConseil, gaAutre)

// Options given when a list is shown in another window.
enum EnumOptionActivationListe : uint8_t {
    OAL_AFFICHAGEAILLEURS,
    OAL_HIDETITRE,
    OAL_SHOWTITRELONG,
    OAL_SPLITCHOIXSESSIONRENCONTRE,
    OAL_AVECRENCONTRESNONPLACEES,
    OAL_AVECCONSEILS,
    OAL_MULTISELECTION_CONSEILS,
    OAL_OCCUPER_ESPACE_DISPONIBLE,
    OAL_DRAG_EN_CONSULT,
    OAL_SANSAFFICHAGEELEVEGAEV
};
TLX_ENUM(EnumOptionActivationListe, OAL_AFFICHAGEAILLEURS, OAL_HIDETITRE, OAL_SHOWTITRELONG,
         OAL_SPLITCHOIXSESSIONRENCONTRE, OAL_AVECRENCONTRESNONPLACEES, OAL_AVECCONSEILS, OAL_MULTISELECTION_CONSEILS,
         OAL_OCCUPER_ESPACE_DISPONIBLE, OAL_DRAG_EN_CONSULT, OAL_SANSAFFICHAGEELEVEGAEV)
using EnumOptionsActivationListe = TSet<EnumOptionActivationListe>;

enum TypeEtatListe : uint8_t { EL_ACTUALISATIONDESACTIVEE, EL_AFFICHAGEJUSTECONSTRUIT };
TLX_ENUM(TypeEtatListe, EL_ACTUALISATIONDESACTIVEE, EL_AFFICHAGEJUSTECONSTRUIT)
using TypeEtatsListe = TSet<TypeEtatListe>;

// The options of a list control.
enum TTlxOption : uint8_t {
    AvecMultiSelec,
    AvecCreation,
    AvecSuppression,
    AvecModification,
    SansSelection,
    AvecToggle,
    AvecDeplacement
};
TLX_ENUM(TTlxOption, AvecMultiSelec, AvecCreation, AvecSuppression, AvecModification, SansSelection, AvecToggle,
         AvecDeplacement)
using TTlxOptions = TSet<TTlxOption>;

// The groups of entries of a list's context menu.
enum TypeGroupeMenuContextuel : uint8_t {
    gmcMAJSessionRencontre,
    gmcModifier,
    gmcModiferSalle,
    gmcModifierCours,
    gmcModifierConseil,
    gmcModifierRencontre,
    gmcSupprimer,
    gmcSupprimerConseil,
    gmcSupprimerClasseRencontre,
    gmcExtraire,
    gmcExtraireCoursDeSelection,
    gmcExtraireSession,
    gmcDepositionner,
    gmcDepositionnerGrille,
    gmcVerrouiller,
    gmcVerrouillerConseil,
    gmcVerrouillerRencontre,
    gmcProprietesPlacement,
    gmcPreciser,
    gmcModifierCoursGrille,
    gmcExtraireGrille,
    gmcSupprimerCoursGrille,
    gmcNouveauCours,
    gmcNouveauConseil,
    gmcNouvelleRencontre,
    gmcAjoutClasseSession,
    gmcEditerCours,
    gmcPersonaliserListe,
    gmcCoursPrioritaire,
    gmcActivationFicheCours,
    gmcCoursPrioritaireSession,
    gmcPersonnaliserEtiquetteCours,
    gmcMultiCoursGrilleHebdo,
    gmcReporterCours,
    gmcAffecterMatieresRemplacant,
    gmcRestaurerDupliquer,
    gmcExporterCoursEStarSA,
    gmcAlignement,
    gmcExtraireCoursDesServices,
    gmcExtraireEnleverDesServices,
    gmcSupprimerElevesRessource
};
TLX_ENUM(TypeGroupeMenuContextuel, gmcMAJSessionRencontre, gmcModifier, gmcModiferSalle, gmcModifierCours,
         gmcModifierConseil, gmcModifierRencontre, gmcSupprimer, gmcSupprimerConseil, gmcSupprimerClasseRencontre,
         gmcExtraire, gmcExtraireCoursDeSelection, gmcExtraireSession, gmcDepositionner, gmcDepositionnerGrille,
         gmcVerrouiller, gmcVerrouillerConseil, gmcVerrouillerRencontre, gmcProprietesPlacement, gmcPreciser,
         gmcModifierCoursGrille, gmcExtraireGrille, gmcSupprimerCoursGrille, gmcNouveauCours, gmcNouveauConseil,
         gmcNouvelleRencontre, gmcAjoutClasseSession, gmcEditerCours, gmcPersonaliserListe, gmcCoursPrioritaire,
         gmcActivationFicheCours, gmcCoursPrioritaireSession, gmcPersonnaliserEtiquetteCours, gmcMultiCoursGrilleHebdo,
         gmcReporterCours, gmcAffecterMatieresRemplacant, gmcRestaurerDupliquer, gmcExporterCoursEStarSA,
         gmcAlignement, gmcExtraireCoursDesServices, gmcExtraireEnleverDesServices, gmcSupprimerElevesRessource)
using TypeGroupesMenuContextuel = TSet<TypeGroupeMenuContextuel>;

// Which pupils a pupil list shows.
enum TypeGenreAffichageRessourceEleve : uint8_t {
    grePersonnalise,
    greElevesDeClasse,
    greElevesDeGroupe,
    greElevesDeNiveau
};
TLX_ENUM(TypeGenreAffichageRessourceEleve, grePersonnalise, greElevesDeClasse, greElevesDeGroupe, greElevesDeNiveau)

// List sizes: the choices count from 1 into the two tables that the list windows read (the
// default row height, and the width unit they multiply by factors of their own).
extern int32_t ChoixTailleListe;
extern int32_t ChoixHauteurLigneListe;
inline constexpr std::array<int32_t, 10> HauteursLigneListe{16, 17, 18, 19, 19, 19, 20, 0, 0, 0};
inline constexpr std::array<int32_t, 10> UnitesTailleListe{8, 8, 8, 9, 9, 9, 10, 0, 0, 0};
// The entries of the current choices; 0 for a choice outside 1 to 10.
int32_t HauteurLigneListeParDefaut();
int32_t UniteTailleListe();

struct IAffichageListeTlx : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{1E60429A-94CB-4115-AD4C-D28C355BFA13}");
    virtual void ActiverAilleurs(TWinControl* AParent, EnumOptionsActivationListe AOptions) = 0;
    virtual TVqSkinListe* Liste() = 0;
    virtual void InitialiserListe(bool ARecalculerTaille) = 0;
    virtual void MettreAJourColonnes() = 0;
    virtual void RetaillerAffichage(const TypeInfoRetaillage* AInfoRetaillage, TRect& ARect) = 0;
    virtual void SynchroniserSelectionListe() = 0;
    virtual void ActualiserListe(bool AGererSelection) = 0;
    virtual void DesactiverAilleurs() = 0;
    virtual void StatistiquesListe(uint32_t& ANombreArticlesPeresAuTotal, uint32_t& ANombreArticlesPeresAffiches,
                                   uint32_t& ANombreArticlesFilsSelectionnes) = 0;
    virtual bool ToutEstExtrait() = 0;
    // Each fills the caller's list and answers the number filled.
    virtual int32_t RemplirTableauAffiches(TypeListeCardinal& ATableauAffiches) = 0;
    virtual int32_t RemplirTableauTous(TypeListeCardinal& ATableauTous) = 0;
    virtual int32_t RemplirTableauSelectionnes(TypeListeCardinal& ATableauSelectionnes) = 0;
    virtual void MettreAJourBoutonComposantes() = 0;
    virtual void CreerDefautPopupListe(TypeGroupesMenuContextuel AGenresMenuGeneral) = 0;
    virtual void ApresCreationPopupListe() = 0;
    virtual void ApresFermeturePopupListe() = 0;
    virtual void GetTlxOptionsDeListeAutorisees(EnumOptionsActivationListe AOptionsListe,
                                                TTlxOptions& AListeTlxOptionsAutorisees) = 0;
};

// Does nothing; every list it fills is emptied, and it allows neither creation, deletion nor
// modification.
class TAffichageListeParDefaut : public TObjetInterfacable, public virtual IAffichageListeTlx {
    TLX_CLASS(TAffichageListeParDefaut, TObjetInterfacable)
    TLX_INTERFACES(IAffichageListeTlx)
public:
    TAffichageListeParDefaut() : TObjetInterfacable(true) {}

    void ActiverAilleurs(TWinControl*, EnumOptionsActivationListe) override {}
    TVqSkinListe* Liste() override { return nullptr; }
    void InitialiserListe(bool) override {}
    void MettreAJourColonnes() override {}
    void RetaillerAffichage(const TypeInfoRetaillage*, TRect& ARect) override { ARect.Right = 0; }
    void SynchroniserSelectionListe() override {}
    void ActualiserListe(bool) override {}
    void DesactiverAilleurs() override {}
    void StatistiquesListe(uint32_t& ANombreArticlesPeresAuTotal, uint32_t& ANombreArticlesPeresAffiches,
                           uint32_t& ANombreArticlesFilsSelectionnes) override;
    bool ToutEstExtrait() override { return false; }
    int32_t RemplirTableauAffiches(TypeListeCardinal& ATableauAffiches) override;
    int32_t RemplirTableauTous(TypeListeCardinal& ATableauTous) override;
    int32_t RemplirTableauSelectionnes(TypeListeCardinal& ATableauSelectionnes) override;
    void MettreAJourBoutonComposantes() override {}
    void CreerDefautPopupListe(TypeGroupesMenuContextuel) override {}
    void ApresCreationPopupListe() override {}
    void ApresFermeturePopupListe() override {}
    void GetTlxOptionsDeListeAutorisees(EnumOptionsActivationListe AOptionsListe,
                                        TTlxOptions& AListeTlxOptionsAutorisees) override;
};

// The one default list display of the process.
IAffichageListeTlx* AffichageListeParDefautUnique();

// The kind of the display object currently shown; gaAucun when there is none.
TypeGenreAffichageListe GenreAffichageCourant();
// A teacher, class, group or room display.
bool AffichageCourantEstRessource();
// Professeur 2, Groupe 5, Classe and PartieDivision 3, Salle 6; any other value 0.
TypeGenreAffichageListe GenreAffichageDuGenreRessource(TypeGenreRessource AGenre);
// The current display's list when it is of that kind (any kind for gaAucun) and offers a list;
// in every other case, also when asking raises, the default list display.
void AffichageListeDuGenre(TypeGenreAffichageListe AGenre, ComPtr<IAffichageListeTlx>& AAffichage);
ComPtr<IAffichageListeTlx> AffichageListeDuGenre(TypeGenreAffichageListe AGenre);

// The client context-menu extension, registered by the window layer; nil without one.
struct IMenuContextuelClient : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{9EADD3FC-14B0-4E44-B455-3344013D5BE1}");
};
void GetMenuContextuelClient(ComPtr<IMenuContextuelClient>& AExtension);

// The confirmation box with a check box: with AAfficher False, 1 at once (as confirmed) and the
// state unchanged; otherwise the box of the window layer, whose check box's final state goes
// back into AEtat, and its result. Without a window layer the box is not shown: the answer is
// 1 and the state stays. The window layer installs its box through InstallerDemandeAvecCaseACocher
// (foundation/objects/DemandeAvecCaseACocher.h).
int32_t DemanderAvecCaseACocher(const String& AMessage, const String& ATexteCase, bool AAfficher, bool& AEtat);
