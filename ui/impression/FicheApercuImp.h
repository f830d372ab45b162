#pragma once
// The print preview: the generated pages of a report with their thumbnails, a zoom between 20
// and 240 per cent (fit page, fit width, real size, steps of 20), page navigation by buttons,
// keys, the wheel and the page edit, and the output launched from it. The host generates the
// pages (TRapport::LancerApercu), hands the report over with AffecterRapport and shows the
// window modally; a result of OK means the output was launched. Its placement is kept per
// orientation in the window placements store, when the host gives one.

#include "ui/impression/FormeModale.h"

#include <QImage>
#include <QPoint>
#include <QSize>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class IConvertisseurUnitesImp;
class QDialog;
class QFrame;
class QKeyEvent;
class QLabel;
class QPicture;
struct IMagasinPlacements;
class TFicheApercuImpConfiguration;
class TRapport;
class TTlxStringList;
class TVqFlatBoutonImage;
class TVqSkinListe;
class TVqbsSkinButton;
class TVqbsSkinData;
class TVqbsSkinEdit;
class TVqbsSkinPanel;
class TVqbsSkinScrollBox;

class TFicheApercuImp : public TFormeArrondieModale {
public:
    static constexpr int32_t cZoomMin = 20, cZoomMax = 240, cPasZoom = 20;
    // The output: 1 print, 2 print or mail, 3 and 5 generation (2 and 5 generate the pages again).
    enum TypeSortie : int32_t { sortieImpression = 1, sortieImpressionOuMail = 2, sortieGeneration = 3,
                                sortieGenerationNeuve = 5 };

    explicit TFicheApercuImp(TVqbsSkinData* ASkin, QWidget* AParent = nullptr);
    ~TFicheApercuImp() override;

    // Kept when it has pages; the last page to print becomes the page count.
    void AffecterRapport(TRapport* ARapport);
    TypeSortie Sortie = sortieImpression;
    // The printer's own dialog in place of "Pages à imprimer".
    bool AvecDialogueImprimante = false;
    // Shown modally before the output; the output goes only when it is accepted (not owned).
    QDialog* FenetreConfirmation = nullptr;
    // Called with the "Pages à imprimer" dialog once it is filled, before it shows.
    std::function<void(TFicheApercuImpConfiguration&)> SurDialoguePages;
    // Where the window's placement is kept (not owned); none: not kept.
    IMagasinPlacements* MagasinPlacements = nullptr;

    int32_t Page() const { return FPage; }
    int32_t NombrePages() const;
    int32_t Zoom() const { return FZoom; }
    int32_t PremierePageAImprimer() const { return FPremierePage; }
    int32_t DernierePageAImprimer() const { return FDernierePage; }
    // The page as drawn, with its paper and the space around it.
    const QImage& ImagePage() const { return FImage; }
    // A page drawn on white paper into a rectangle of that size (its thumbnail, or a test's).
    QImage DessinerMiniature(int32_t APage, QSize ACase) const;

    void AfficherPage(bool AAvecMiniatures);
    void SetZoom(int32_t AZoom);
    void SetPage(int32_t APage);

    TVqbsSkinPanel* PaletteOutil;
    TVqFlatBoutonImage* BoutonPremierePage;
    TVqFlatBoutonImage* BoutonPagePrec;
    TVqbsSkinEdit* EditPage;
    TVqFlatBoutonImage* BoutonPageSuiv;
    TVqFlatBoutonImage* BoutonDernierePage;
    TVqFlatBoutonImage* BoutonZoomAjuste;
    TVqFlatBoutonImage* BoutonZoom100;
    TVqFlatBoutonImage* BoutonZoomLargeur;
    TVqFlatBoutonImage* BoutonZoomMoins;
    TVqbsSkinEdit* EditZoom;
    TVqFlatBoutonImage* BoutonZoomPlus;
    // One row a page, its thumbnail; the current page's row selected.
    TVqSkinListe* ListeMiniatures;
    TVqbsSkinPanel* PanelZoom;
    TVqbsSkinPanel* PanelPage;
    TVqbsSkinScrollBox* ScrollBox1;
    QLabel* Image1;
    TVqbsSkinButton* BoutonFermer;
    TVqbsSkinButton* BoutonImprimer;
    TVqFlatBoutonImage* BoutonOutilImpression;

    void BoutonZoomAjusteClick();
    void BoutonZoomLargeurClick();
    void BoutonZoom100Click();
    void BoutonZoomMoinsClick();
    void BoutonZoomPlusClick();
    void EditZoomExit();
    void EditPageExit();
    void BoutonOutilImpressionClick();
    void BoutonApercuOuImprimerClick();

    // The row of the current page in the thumbnails (from 0), -1 when none.
    int32_t LigneMiniatureCourante() const;

protected:
    void showEvent(QShowEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
    // Keeps the placement.
    void Fermeture() override;

private:
    void Disposer();
    // Page Up, Left and Up: the previous page; Page Down, Right and Down: the next. False for
    // another key.
    bool ToucheDePage(const QKeyEvent* AEvent);
    // The suffix of the placement by the report's orientation.
    QString SuffixePlacement() const;
    void DessinerCelluleMiniature(TTlxStringList* AListe, int32_t ARow, QRect& ARect);
    // A page's size as recorded (each in its own orientation), in screen pixels at 100 per cent;
    // the non-printable margins there.
    QSize TaillePage(int32_t APage) const;
    QSize TaillePageEcran(int32_t APage) const;
    QPoint MargesEcran() const;
    // The zoom that fits the box's width alone or its width and height.
    int32_t ZoomAjuste(bool ALargeurSeule) const;
    void AppliquerModeZoom();
    void RemplirMiniatures();
    void SaisieInvalide(TVqbsSkinEdit* AEdit, const QString& AMessage);

    TRapport* FRapport = nullptr;
    std::unique_ptr<IConvertisseurUnitesImp> FConvertisseur;
    QSize FTaillePage;
    int32_t FPage = 1;
    int32_t FZoom = 100;
    int32_t FPremierePage = 0, FDernierePage = 0;
    bool FRemplissageMiniatures = false;
    // The thumbnails drawn once a page, at the size of their cell.
    std::vector<QImage> FMiniatures;
    std::vector<QFrame*> FSeparateurs;
    // A drag of the page, from its last point on the screen.
    bool FGlisse = false;
    QPoint FDernierPoint;
    QImage FImage;
};
