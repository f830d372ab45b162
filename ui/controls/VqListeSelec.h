#pragma once
// The selection list: a skinned list of elements in columns, in which the user picks one or
// several elements, ticks them in a check column (each element with a default state of its
// provider's, incompatible elements unticked together), ticks all or none from the header's
// check cell, searches by typing, creates elements from a creation line and deletes them. It
// knows nothing of the elements: a provider derived from TContenuSelec gives their count,
// texts, states and edits, and the container (the selection window) is told what happens.

#include "foundation/collections/EnsembleDe.h"
#include "foundation/rtl/Set.h"
#include "ui/controls/Skinnable.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class TCanevasListe;
class TListeSelec;
class TTlxPanel;
class TVqFlatBoutonImage;
class TVqPopupMenu;
class TVqSkinListe;

enum TOptionListeSelec : uint8_t {
    olsMultiSelection, olsCases, olsCreation, olsCentre, olsSansTraitsVerticaux, olsSansRecherche, olsModification,
    olsBoutonCrayon, olsBoutonPoubelle, olsSuppressionListe, olsToucheSuppr, olsHintAutorise, olsSansSelection,
    olsToujoursValidable, olsHint, olsEntetesGras, olsSansTexteEntete, olsCreationsEnChaine, olsLargeurFixe
};
TLX_ENUM(TOptionListeSelec, olsMultiSelection, olsCases, olsCreation, olsCentre, olsSansTraitsVerticaux, olsSansRecherche,
         olsModification, olsBoutonCrayon, olsBoutonPoubelle, olsSuppressionListe, olsToucheSuppr, olsHintAutorise,
         olsSansSelection, olsToujoursValidable, olsHint, olsEntetesGras, olsSansTexteEntete, olsCreationsEnChaine,
         olsLargeurFixe)
using OptionsListeSelec = TSet<TOptionListeSelec>;

// Check states: unticked, ticked, grey (partly), ticked (the header's).
inline constexpr uint8_t cNonCoche = 0, cCoche = 1, cGris = 2, cCocheEntete = 3;

// The elements' provider. Elements are numbered from 0; a column is an identifier of the
// provider's.
class TContenuSelec {
public:
    virtual ~TContenuSelec() = default;
    // True accepts the sets.
    virtual bool Accepter(TListeSelec* AListe, const TypeEnsembleInteger& ACoches, const TypeEnsembleInteger& ADecoches) = 0;
    // 1: nothing to show.
    virtual int Charger(TListeSelec* AListe, TypeEnsembleInteger& ASelection, TypeEnsembleInteger& ADecoches,
                        int32_t& ANombre, bool AGarderSelection) = 0;
    virtual void Attacher(TListeSelec*) {}
    virtual uint8_t EtatParDefaut(TListeSelec*, int32_t) { return cNonCoche; }
    virtual bool AjusterSelection(TListeSelec*, bool, TypeEnsembleInteger&, TypeEnsembleInteger&) { return false; }
    virtual uint8_t EtatGlobal(TListeSelec*) { return cCocheEntete; }
    virtual bool AutoriserSelection(TListeSelec*, int32_t, int32_t, bool) { return true; }
    virtual void ClicEntete(TListeSelec*, int32_t, int32_t) {}
    // True gives the elements ticked from now on.
    virtual bool BasculerTout(TListeSelec*, uint8_t, TypeEnsembleInteger& AElements) {
        AElements = {};
        return false;
    }
    // Mode 0 a cell, 1 a modification, 2 a creation; 0 nothing done, 1 changed.
    virtual int Editer(TListeSelec*, int, int32_t, int32_t, const QRect&) { return 0; }
    virtual bool ModificationElement(TListeSelec*, int, int32_t) { return false; }
    virtual void ModificationCreation(TListeSelec*, int) {}
    // Kind 0 cell, 1 modification, 2 creation, 3 deletion; true swallows the exception.
    virtual bool GererErreur(int, const std::exception&) { return false; }
    virtual bool Supprimer(TListeSelec*, const TypeEnsembleInteger&) { return false; }
    virtual void TexteSuppression(TListeSelec*, const TypeEnsembleInteger&, QString& ATexte) { ATexte.clear(); }
    // -2: the list searches itself.
    virtual int32_t Rechercher(TListeSelec*, const QString&) { return -2; }
    virtual void TriModifie(TListeSelec*, int32_t, int32_t) {}
    virtual bool EstCompatible(TListeSelec*, int32_t, int32_t) { return true; }
    virtual void Texte(TListeSelec*, int32_t, int32_t, bool&, QString& ATexte) { ATexte.clear(); }
    // Before a cell is drawn: its font, fill, text and alignment (DT_ flags) may change.
    virtual void PreparerCellule(TListeSelec*, int32_t /*AColonne*/, int32_t /*AElement*/, bool /*ASelectionne*/,
                                 QFont&, QColor& /*APinceau*/, QString& /*ATexte*/, const QRect&, int& /*AAlignement*/) {}
    virtual void TexteEntete(TListeSelec*, int32_t, QString& ATexte) { ATexte.clear(); }
    virtual void PreparerEntete(TListeSelec*, int32_t /*AEntete*/, int32_t /*AColonne*/, QFont&, QColor& /*APinceau*/,
                                QString& /*ATexte*/, const QRect&, int& /*AAlignement*/) {}
    virtual void ApresDessinCellule(TListeSelec*, int32_t /*AColonne*/, int32_t /*AElement*/, bool /*ASelectionne*/,
                                    TCanevasListe&, const QRect&) {}
    virtual void ApresDessinEntete(TListeSelec*, int32_t /*AEntete*/, int32_t /*AColonne*/, TCanevasListe&, const QRect&) {}
    // A check cell (ARow the grid row): true lets the list draw its picture. By default a row
    // whose check cell shows a text gets the text of the first column there instead.
    virtual bool DessinerCaseCoche(TListeSelec* AListe, int32_t ARow, const QRect& ARect, uint8_t AEtat, TCanevasListe& ACanevas);
    virtual bool CaseCocheEnTexte(int32_t /*ARow*/) { return false; }
    virtual bool EstLectureSeule(TListeSelec*, int32_t) { return false; }
    // A cell's hint; ARow the element, negative for a header row (as ElementDeLigne gives it).
    // By default the cell's text, the column's title on the lowest header row, else nothing.
    virtual void Hint(TListeSelec* AListe, int32_t AColonne, int32_t ARow, QString& ATexte);
    virtual void HintColonne(TListeSelec*, int32_t, QString& ATexte) { ATexte.clear(); }
    virtual bool PeutValider(TListeSelec*, const TypeEnsembleInteger& ACoches, const TypeEnsembleInteger& ADecoches) {
        return ACoches.FCount > 0 || ADecoches.FCount > 0;
    }
    virtual bool Filtrer(TListeSelec*, int32_t) { return true; }
    virtual void ElementTrouve(TListeSelec*, int32_t) {}
    virtual void NomColonne(int32_t, QString& ANom) { ANom.clear(); }
};

// What the selection list tells its container. ListeValidee: 0 accepted, 1 closed (nothing to
// show), 2 reloaded. ElementNotifie: 0 created, 1 modified, 2 deleted.
class IContainerListeSelec {
public:
    virtual void ListeModifiee(TListeSelec* AListe) = 0;
    virtual void ListeValidee(TListeSelec* AListe, int ACode) = 0;
    virtual void ElementNotifie(TListeSelec* AListe, int AGenre, int32_t AElement) = 0;
    virtual void Occupee(TListeSelec* AListe, bool AOccupee) = 0;
    virtual void RedimensionnerListe(TListeSelec* AListe, int ALargeur, int AHauteur) = 0;

protected:
    ~IContainerListeSelec() = default;
};

class TListeSelec : public QWidget, public TAvecSkinnable<TVqCustomSkinnable> {
public:
    TListeSelec(QWidget* AOwner, IContainerListeSelec* AContainer);
    ~TListeSelec() override;

    TVqSkinListe* ListeChoix() const { return FListeChoix; }
    TContenuSelec* Contenu() const { return FContenu; }
    OptionsListeSelec Options() const { return FOptions; }
    int32_t NombreElements() const { return FNombre; }
    const TypeEnsembleInteger& Coches() const { return FCoches; }
    const TypeEnsembleInteger& Decoches() const { return FDecoches; }

    // False when the provider has nothing to show.
    bool Ouvrir(TContenuSelec* AContenu, OptionsListeSelec AOptions);
    bool Recharger(bool AGarderSelection);
    void Valider();
    // Identifiers and widths: a positive width is a share of the free width, another one a
    // fixed width of its absolute value.
    void DefinirColonnes(const std::vector<int32_t>& AIdentifiants, const std::vector<int32_t>& ALargeurs);
    void DefinirLignesFixes(const std::vector<double>& AFacteurs);
    void SetNombreLignesVisibles(int ANombre) { FLignesVisibles = ANombre; }
    void DefinirRecherche(bool AProgressive, int32_t APremier, int32_t AColonne);
    // The two sort levels (column identifiers, -1 for none), shown by the list's sort cursors;
    // the user's changes there reach the provider (TriModifie) and reload the list.
    int32_t ColonneTri(int ANiveau) const { return ANiveau == 1 ? FTri1 : ANiveau == 2 ? FTri2 : -1; }
    void SetColonnesTri(int32_t ATri1, int32_t ATri2);
    // The name a column is declared to the list under.
    QString NomDeColonne(int32_t AColonne) const;
    // The grouping menu over the list: one entry per label, the initial one shown after the
    // prefix ("Cumul par : " unless given); choosing an entry shows it and calls the callback
    // with its number. Without labels the panel hides.
    using TSurChoixTri = std::function<void(TListeSelec*, int)>;
    void DefinirChoixTri(const QStringList& ALibelles, int AInitial, TSurChoixTri ASurChoix, const QString& APrefixe = {});
    void ChoisirTri(int AEntree);
    TTlxPanel* PanelTri() const { return FPanelTri; }
    TVqFlatBoutonImage* BoutonTri() const { return FBoutonTri; }
    QLabel* LabelPar() const { return FLabelPar; }
    QLabel* LabelTri() const { return FLabelTri; }
    TVqPopupMenu* MenuTri() const { return FMenuTri; }
    // The wished size asked of the container (a positive height replaces the wished one);
    // with ARecalculerLignes the wished visible rows follow the list's height afterwards.
    void Dimensionner(int AHauteur, bool ARecalculerLignes = false);
    int NombreLignesVisibles() const { return FLignesVisibles; }
    // The bounds of the size asked of the container.
    int MinimumHauteur = 0, MaximumHauteur = INT32_MAX, MaximumLargeur = INT32_MAX;
    int MinimumLignes() const { return FLignesMin; }
    // The height the list needs above its rows: sort panel, top panel, fixed rows, creation line.
    int HauteurHorsLignes() const;
    // Shares refitted into the width; false (widths unchanged) when one would fall under 10.
    bool AjusterLargeurColonnes(int ALargeur, bool ASansFixe, int AMinimum);
    const std::vector<int32_t>& LargeursColonnes() const { return FLargeurs; }
    int LargeurFixe() const;

    TypeEnsembleInteger GetSelection();
    void SetSelection(const TypeEnsembleInteger& AElements);
    uint8_t EtatElement(int32_t AElement);
    bool PeutValider();
    TContenuSelec* RetirerContenu();

    // The columns (identifiers) edited by a modification, by a creation, and by a click.
    std::vector<int32_t> ColonnesEditables, ColonnesCreation, ColonnesClicEdition;

    // The user's gestures, as the mouse and keys give them.
    void BasculerElement(int32_t AElement, int AMode);
    // The one selected element's editable columns edited in turn (pencil button, F2).
    void Modifier();
    // One cell edited in place; false when the provider did nothing.
    bool EditerCellule(int32_t AElement, int32_t AColonne);
    void Creer();
    void Supprimer();
    // The list's typed search: a line (element + 1), or -1.
    int32_t Rechercher(const QString& ATexte);

    // A right press on the list: the element (negative for a header row) and the column
    // identifier under it.
    std::function<void(TListeSelec*, int32_t AElement, int32_t AColonne)> SurClicDroit;
    // The context menu for the current sets, in place of the list's own; null: none.
    std::function<TVqPopupMenu*(TListeSelec*, const TypeEnsembleInteger& ACoches, const TypeEnsembleInteger& ADecoches)>
        SurMenuContextuel;

    // The clock of the double click that validates a check list (milliseconds).
    std::function<int64_t()> Horloge;

    // The element of a grid row (-1 above the elements) and the column identifier of a grid
    // column (-1 the check column).
    int32_t ElementDeLigne(int32_t ARow) const;
    int32_t ColonneDeGrille(int32_t ACol) const;
    // The header number of a row above the elements (0 the lowest header).
    int32_t NumeroEntete(int32_t ARow) const;
    int32_t LigneEnteteCoche() const { return FLigneEnteteCoche; }

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    void ConfigurerListe();
    void PlacerEnfants();
    void TriChangeDansLaListe(uint8_t ANiveaux);
    void ConstruireColonnes();
    bool SelectionModifiee(bool ACoche);
    void DecocherIncompatibles(int32_t AElement);
    void SelectionListeChangee();
    void Presser(QPoint APoint, Qt::MouseButton ABouton);
    void DoubleCliquer(QPoint APoint, Qt::KeyboardModifiers AModifs);
    void DessinerCellule(int32_t AColonne, int32_t ARow, QRect& ARect);
    void DessinerCoche(int32_t ARow, QRect& ARect);
    void Repeindre();

    TVqSkinListe* FListeChoix;
    IContainerListeSelec* FContainer;
    TContenuSelec* FContenu = nullptr;
    OptionsListeSelec FOptions;
    int32_t FNombre = 0;
    TypeEnsembleInteger FCoches, FDecoches;
    std::vector<int32_t> FColonnes{0};
    std::vector<int32_t> FLargeurs{150};
    std::vector<double> FLignesFixes;
    int32_t FTri1 = -1, FTri2 = -1;
    bool FRechercheProgressive = true;
    int32_t FRecherchePremier = 0, FRechercheColonne = -1;
    int FLignesVisibles = 25, FLignesMin = 2, FLargeurColMin = 10;
    uint8_t FEtatGlobal = cCocheEntete;
    int32_t FLigneEnteteCoche = -1;
    QImage FCoche, FCocheCadre, FGrise, FGriseCadre, FVideCadre;
    int64_t FHeureClicCoche = 0;
    bool FAucuneAvantClic = true;
    bool FClicEnregistre = false;
    int32_t FAncre = -1;
    bool FDimensionnement = false;
    TTlxPanel* FPanelTri;
    TVqFlatBoutonImage* FBoutonTri;
    QLabel* FLabelPar;
    QLabel* FLabelTri;
    TVqPopupMenu* FMenuTri;
    TSurChoixTri FSurChoixTri;
    QStringList FLibellesTri;
};
