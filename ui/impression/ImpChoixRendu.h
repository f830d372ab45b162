#pragma once
// The choice of a course rendering on a check tree: the caller offers the items it wants (the
// adders, or AjouterListe for a set of contents), the tree shows them as check boxes and radio
// buttons in the rendering's content order, the user ticks items and drags the top ones, and the
// ticks are copied back into the rendering.
//
// Use: Reinitialiser, adders, DeployerTree, InitialiserTreeSelonRendu; afterwards
// InitialiserRenduSelonTree. An item's number is the position of its label in the label list:
// the node's identifier in the tree. The top nodes share the rendering's content order, so a drag
// reorders the rendering at once.

#include "foundation/rtl/String.h"
#include "printing/commun/RenduCoursBRV.h"

#include <QStringList>

#include <cstdint>

class TVqSkinTreeControl;

class TImpChoixRendu {
public:
    explicit TImpChoixRendu(TVqSkinTreeControl* AVclTreeControl);

    // Every item no longer offered, the label list empty; the tree is not touched.
    void Reinitialiser();
    int32_t Count() const { return int32_t(FLabelsTree.size()); }
    const QStringList& LabelsTree() const { return FLabelsTree; }
    void AjouterListe(TypeListeContenus AListeContenus);

    // Each adder does nothing when its first item is already offered.
    void AjouterContenuMatiere();
    void AjouterContenuProfesseur(const String& ALabelTitre);
    void AjouterContenuProfesseur();
    void AjouterContenuProfesseurSansAbreviation();
    void AjouterContenuClasse(const String& ALabelTitre, bool AvecUniquementNomPartie);
    void AjouterContenuClasseGroupePartie();
    void AjouterContenuGroupePartie();
    void AjouterContenuClasseouGroupe();
    void AjouterContenuClasseEleve();
    void AjouterContenuAutresClasse();
    void AjouterContenuSalle(const String& ALabelTitre);
    void AjouterContenuSalle();
    void AjouterContenuSite();
    void AjouterMemo();
    void AjouterContenuPonderation();
    void AjouterContenuAlternance();
    void AjouterContenuEffectif();
    void AjouterContenuLibelleCours();
    void AjouterContenuConseilPresident();
    void AjouterContenuConseilProf();
    void AjouterContenuConseilClasse();
    void AjouterContenuConseilSalle();
    void AjouterContenuEleve(const String& ALabelTitre);
    void AjouterContenuConseilEleve();
    void AjouterContenuResponsable(const String& ALabelTitre);
    void AjouterContenuConseilResponsable();
    void AjouterContenuConseilPersonnel();
    void AjouterContenuConseilDateCloture();
    void AjouterContenuDesiderata();

    // The tree emptied and filled with the offered items, its top items in ARendCours's order,
    // which they share: the rendering must outlive the tree's nodes.
    void DeployerTree(TRenduCoursBRV& ARendCours);
    void InitialiserTreeSelonRendu(const TRenduCoursBRV& ARenduCours);
    // Each item into the rendering: ticked and enabled (a disabled tick counts as not ticked).
    void InitialiserRenduSelonTree(TRenduCoursBRV& ARenduCours) const;
    // Likewise, ticked whether enabled or not.
    void InitialiserRenduSelonTreeCheck(TRenduCoursBRV& ARenduCours) const;
    // AVal into what item AInfo governs; nothing for a number that is no offered item.
    void InitialiseUneInfoDansRendu(int32_t AInfo, bool AVal, TRenduCoursBRV& ARenduCours) const;

    // The item numbers, -1 while not offered.
    int32_t FAffMatiere, FAffMatiereCode, FAffMatiereLibelle, FAffProf, FAffProfAbrev, FAffProfNom, FAffProfPrenom,
        FAffProfCivilite, FAffProfInitialePrenom, FAffClasseGroupePartie, FAffClasseEleve, FAffNomCompletPartie,
        FAffUniquementNomPartie, FAffAutresClassesGroupes, FAffSalle, FAffSite, FAffPond, FAffAlternance,
        FAffLibelleCours, FAffEffectif, FAffMemo, FAffConseilProfPrincSeul, FAffConseilProfObligatoire,
        FAffConseilPresident, FAffConseilPresidentCivilite, FAffConseilPresidentPrenom,
        FAffConseilPresidentQueInitiale, FAffConseilPersonnel, FAffConseilPersonnelCivilite,
        FAffConseilPersonnelPrenom, FAffConseilPersonnelQueInitiale, FAffConseilDateClotureNotation, FAffClasse,
        FAffCRSalle, FAffEleve, FAffElevePrenom, FAffEleveQueInitiale, FAffResponsable, FAffResponsableCivilite,
        FAffResponsablePrenom, FAffResponsableQueInitiale, FAffDesiderata;

private:
    // Appends the label; the field takes its position.
    void Ajouter(int32_t& AChamp, const String& ALabel);
    // What the rendering says of an item: its tick.
    bool LireInfoDansRendu(int32_t AInfo, const TRenduCoursBRV& ARenduCours, bool& AVal) const;
    void InitialiserRendu(TRenduCoursBRV& ARenduCours, bool AAvecInvalides) const;

    QStringList FLabelsTree;
    TVqSkinTreeControl* FVclTree; // not owned
};
