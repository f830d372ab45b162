#pragma once
// The course sheet's model: a set of courses edited together, with their common duration and
// week kind, the weeks of the sheet, the rubrics of their subjects and resources, and per place
// of the grid (weeks A and B) the number of resources unavailable and the places where the
// courses cannot go. TEditionsCours owns two sheets (the main one and a second one) and a mode
// byte, is reached through the form-interfacer registry under "EditionsCours"
// (engine/display/InterfaceursFiches.h), and fills a sheet from courses chosen in the displays.
// The sheets read the current base and never write its tables. Main thread only.
//
// The mode (ModeFiche): 0 the ordinary sheet; 1, 2 and 4 sheets that count the unavailable
// resources whatever the number of courses (1 over the engine's evaluation weeks).

#include "data/valuetypes/Duree.h"
#include "engine/coursesheet/Rubrique.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/collections/EnsembleDe.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <memory>
#include <span>

class TEditionsCours;
class TInterfaceurDeFiche;

// Per place of the week, the intersection of availabilities (a cell of the yearly timetable's
// availability bits), and per place of weeks A and B the impossibility marks of the courses.
using TypeOccupation = std::vector<int32_t>;
using TypeTLXCours = TypePaireTlx;
// A mark of Impossibilites: a course of the sheet cannot start there.
inline constexpr int32_t CImpossibiliteCours = 1;

class TEditionCours {
public:
    virtual ~TEditionCours() = default;

    TypeGenrePeriode PeriodeDesCours = SemaineAB;
    TypeChoixSemaine ChoixSemaineCours;
    uint32_t DureeDesCours = 0;
    TypeDuree DureeSelection;
    TypeEnsembleCardinal Cours;
    TypeOccupation PtrIntersectionDispo;
    TypeTLXRessource NbRessourcesIndispo;
    TypeTLXCours Impossibilites;
    bool GroupeComplet = false;
    bool AvecInterClasse = false;
    bool Fractionnable = false;
    bool UniquementCoursFils = false;
    bool bCoursAvecMajIndispoDsFiche = false;
    TypeDomaine DomaineFiche;

    virtual int32_t GetNombreRubriques() const = 0;
    virtual int32_t GetNombreRubriquesDuGenre(TypeGenreRubrique AGenre) const = 0;
    virtual void ReinitialiserFicheCours() = 0;
    virtual std::vector<TRubrique*> Rubriques() const = 0;
    virtual std::vector<TRubrique*> RubriquesDuGenre(TypeGenreRubrique AGenre) const = 0;
    virtual bool ContientRubrique(TypeGenreRubrique AGenreRubrique, uint32_t ANoRessource, uint32_t ANoModalite) const = 0;
    virtual bool ContientRubrique(TypeGenreRessource AGenreRessource, uint32_t ANoRessource,
                                  uint32_t ANoModalite) const = 0;
    virtual TRubrique* Get_TRubriqueNumeroDansLeGenre(int32_t ANumero, TypeGenreRubrique AGenre) const = 0;
    virtual TRubrique* Get_TRubriqueDeLaRessourceNumeroDuGenre(TypeGenreRessource AGenre, uint32_t ANumero) const = 0;
    virtual uint32_t Get_NumeroPremiereMatiere() const = 0;
    virtual TRubrique* Get_PremiereTRubriqueMatiere() const = 0;
    virtual TRubrique* Get_TRubriquePremiereRessource() const = 0;
    virtual std::unique_ptr<TRubrique> ExtraireTRubriqueNumeroDansLeGenre(int32_t ANumero, TypeGenreRubrique AGenre) = 0;
    virtual void MAJDisponibilitesRessourcesDansLaFiche() = 0;
    virtual void MAJDisponibilites() = 0;
    virtual void ChangerDeRessourceSelonLaFiche() = 0;
    virtual void RemplirRessourcesAssociees() = 0;
    virtual void SupprimerRubriquesMatiere() = 0;
    virtual void LibererInfos() = 0;
    virtual void AjouterCoursDansLaFiche(uint32_t ANumeroDuCours, bool AActualiserDisponibilites,
                                         const TypeDomaine& ADomaine) = 0;
    virtual void AjouterCoursCourant(bool EstControl, bool ActualiserDisponibilites, const TypeDomaine& ADomaine) = 0;
    virtual bool SupprimerCoursDeLaFiche(uint32_t ANumeroDuCours, bool ActualiserDisponibilites,
                                         const TypeDomaine& ADomaine) = 0;
    virtual void SupprimerRubrique(TypeGenreRubrique AGenre, uint32_t ANoRessource, bool ASuppressionGlobale) = 0;
    virtual void AjouterRubrique(TypeGenreRubrique AGenreRubrique, uint32_t ANoRessource, uint32_t ANoModalite) = 0;
};

class TInfosEditionCours : public TEditionCours {
public:
    // AEditions: the owner whose mode the sheet follows (none: mode 0).
    explicit TInfosEditionCours(TEditionsCours* AEditions = nullptr);

    int32_t GetNombreRubriques() const override;
    int32_t GetNombreRubriquesDuGenre(TypeGenreRubrique AGenre) const override;
    void ReinitialiserFicheCours() override;
    std::vector<TRubrique*> Rubriques() const override;
    std::vector<TRubrique*> RubriquesDuGenre(TypeGenreRubrique AGenre) const override;
    bool ContientRubrique(TypeGenreRubrique AGenreRubrique, uint32_t ANoRessource, uint32_t ANoModalite) const override;
    bool ContientRubrique(TypeGenreRessource AGenreRessource, uint32_t ANoRessource, uint32_t ANoModalite) const override;
    TRubrique* Get_TRubriqueNumeroDansLeGenre(int32_t ANumero, TypeGenreRubrique AGenre) const override;
    TRubrique* Get_TRubriqueDeLaRessourceNumeroDuGenre(TypeGenreRessource AGenre, uint32_t ANumero) const override;
    uint32_t Get_NumeroPremiereMatiere() const override;
    TRubrique* Get_PremiereTRubriqueMatiere() const override;
    TRubrique* Get_TRubriquePremiereRessource() const override;
    std::unique_ptr<TRubrique> ExtraireTRubriqueNumeroDansLeGenre(int32_t ANumero, TypeGenreRubrique AGenre) override;
    void MAJDisponibilitesRessourcesDansLaFiche() override;
    void MAJDisponibilites() override;
    void ChangerDeRessourceSelonLaFiche() override;
    void RemplirRessourcesAssociees() override;
    void SupprimerRubriquesMatiere() override;
    void LibererInfos() override;
    void AjouterCoursDansLaFiche(uint32_t ANumeroDuCours, bool AActualiserDisponibilites,
                                 const TypeDomaine& ADomaine) override;
    void AjouterCoursCourant(bool EstControl, bool ActualiserDisponibilites, const TypeDomaine& ADomaine) override;
    bool SupprimerCoursDeLaFiche(uint32_t ANumeroDuCours, bool ActualiserDisponibilites,
                                 const TypeDomaine& ADomaine) override;
    void SupprimerRubrique(TypeGenreRubrique AGenre, uint32_t ANoRessource, bool ASuppressionGlobale) override;
    void AjouterRubrique(TypeGenreRubrique AGenreRubrique, uint32_t ANoRessource, uint32_t ANoModalite) override;

    TListeRubriques* ListeRubriques() const { return FListeRubriques.get(); }

private:
    uint8_t Mode() const;
    bool ModeComptant() const;
    void ValeursFicheVide();
    // The rubrics of a course: its subject, and each resource linked within the weeks.
    void RubriquesDuCours(const TypeCours& ACours, uint32_t ANumero, const TypeDomaine& ADomaine, bool AAjouter);
    void MajDisponibiliteRubrique(TRubrique& ARubrique, const TypeDomaine& ASemaines, bool ACompter,
                                  const TypeEnsembleGenreRessourceEtNumero* AComposantes, bool& AHorsGroupe);
    TypeDuree DureeEffective(const TypeCours& ACours, uint32_t ANumero) const;

    TEditionsCours* FEditions;
    std::unique_ptr<TListeRubriques> FListeRubriques;
};

struct IEditionsCours : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{D624BC12-6C7B-46C3-B7C1-6389C4F1616C}");
    virtual uint8_t ModeFiche() = 0;
    virtual void SetModeFiche(uint8_t AMode) = 0;
    virtual TInfosEditionCours* FicheSecondaire() = 0;
    virtual TInfosEditionCours* FichePrincipale() = 0;
    // A fresh pair of sheets in force; the interfacer registered before, or none (and nothing
    // made) when none was.
    virtual std::unique_ptr<TInterfaceurDeFiche> Ouvrir() = 0;
    // Puts back the interfacer Ouvrir gave and frees the one it replaces.
    virtual void Fermer(std::unique_ptr<TInterfaceurDeFiche> AInterfaceur) = 0;
    virtual TypeEnsembleCardinal CoursDeLaFiche() = 0;
    virtual void RemplirFiche(std::span<const uint32_t> ACours, TInfosEditionCours* AFiche) = 0;
    virtual void RemplirFichePrincipale(std::span<const uint32_t> ACours) = 0;
    // The list expanded by families (answers whether it changed), then the sheet filled.
    virtual bool RemplirFicheParFamilles(TypeEnsembleCardinal& ACours, TInfosEditionCours* AFiche) = 0;
    virtual bool RemplirFichePrincipaleParFamilles(TypeEnsembleCardinal& ACours) = 0;
    virtual bool RemplirFichePrincipaleParFamillesAvecExceptions(TypeEnsembleCardinal& ACours,
                                                                 const TypeEnsembleCardinal& AIdentsExceptions) = 0;
};

// Whether a selected father brings its children along (the display's children-unfolding
// setting, kept by the window layer).
extern bool DeploiementFilsSelectionCours;

class TEditionsCours : public TObjetInterfacable, public virtual IEditionsCours {
    TLX_CLASS(TEditionsCours, TObjetInterfacable)
    TLX_INTERFACES(IEditionsCours)
public:
    // Reference counted; two empty sheets, mode 0.
    TEditionsCours();
    ~TEditionsCours() override;

    // The process's editions, registered under "EditionsCours" with their own interfacer.
    static void CreerEtEnregistrer();

    uint8_t ModeFiche() override { return FMode; }
    void SetModeFiche(uint8_t AMode) override { FMode = AMode; }
    TInfosEditionCours* FicheSecondaire() override { return FFicheSecondaire.get(); }
    TInfosEditionCours* FichePrincipale() override { return FFichePrincipale.get(); }
    std::unique_ptr<TInterfaceurDeFiche> Ouvrir() override;
    void Fermer(std::unique_ptr<TInterfaceurDeFiche> AInterfaceur) override;
    TypeEnsembleCardinal CoursDeLaFiche() override { return FFichePrincipale->Cours; }
    void RemplirFiche(std::span<const uint32_t> ACours, TInfosEditionCours* AFiche) override;
    void RemplirFichePrincipale(std::span<const uint32_t> ACours) override;
    bool RemplirFicheParFamilles(TypeEnsembleCardinal& ACours, TInfosEditionCours* AFiche) override;
    bool RemplirFichePrincipaleParFamilles(TypeEnsembleCardinal& ACours) override;
    bool RemplirFichePrincipaleParFamillesAvecExceptions(TypeEnsembleCardinal& ACours,
                                                         const TypeEnsembleCardinal& AIdentsExceptions) override;

private:
    uint8_t FMode = 0;
    std::unique_ptr<TInfosEditionCours> FFichePrincipale;
    std::unique_ptr<TInfosEditionCours> FFicheSecondaire;
};

// The modality of election of the main sheet's first course whose subject is the current
// subject (of the last course when none has it); 0 for an empty sheet.
uint32_t ModaliteMatiereCouranteDansFiche();
// Expands a set of courses by families (see RemplirFicheParFamilles): whether it changed.
bool EtendreSelectionParFamilles(TypeEnsembleCardinal& ACours, const TypeEnsembleCardinal* AIdentsExceptions);
