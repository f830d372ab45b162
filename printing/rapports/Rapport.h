#pragma once
// The report engine: a report (TRapport) turns its printables (TImprimable, one per kind of
// content) into pages, once or once per printable source (TSourceImprimable, one per resource).
// A printable asks for blocks (TBlocImpression) of the size it needs; the report places them
// left to right and top to bottom on the free area of the page, opens a new page when a block
// does not fit, draws the header, the footer and the page numbers, and can lay several copies
// of each page on one sheet for cutting. Each page is recorded as one QPicture, replayed by the
// target (Cibles.h) on a printer, an image or a PDF writer, in the device pixels of the target.
//
//     TRapport r;  new TMonImprimable(&r);  r.AjouterSourceImprimable(...);
//     TCibleRapportPDF pdf(&r);  r.SetCibleRapport(&pdf, impCiblePDF);  pdf.Lancer();

#include "foundation/rtl/String.h"
#include "printing/commun/DocumentsImpression.h"
#include "printing/commun/OptionsImpression.h"

#include <QPicture>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <bitset>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QColor;

class TRapport;
class TCibleRapport;
struct IProgression;

// Column layout of a block.
class TColonnesImprimable {
public:
    virtual ~TColonnesImprimable() = default;
    virtual int32_t GetNbColonnes() const = 0;
    // X offset of column ANum from the block's left; column NbColonnes is the right end.
    virtual int32_t GetOffsetColonne(int32_t ANum) const = 0;
    virtual int32_t GetLargeurColonne(int32_t ANum) const = 0;
    virtual void SetLargeurVisible(int32_t AValue) { FLargeurVisible = AValue; }

protected:
    int32_t FLargeurVisible = 0;
};

// A rectangle of the page with a line grid that the report lends to a printable.
class TBlocImpression {
public:
    void Reset(QPainter* ACanvas, const QRect& ARect);
    QPainter& Canvas() const { return *FCanvas; }
    const QRect& Rect() const { return FRect; }
    void SetColonnes(TColonnesImprimable* AVal);
    TColonnesImprimable* Colonnes() const { return FColonnes; }
    // -1: every free pixel.
    void SetHauteurCellule(int32_t AValue);
    int32_t HauteurCellule() const { return FHauteurCellule; }
    int32_t GetNbLignesLibres() const;
    void SetNbLignesLibres(int32_t AValue);
    QRect GetCellulesParNombre(int32_t ANumLigne, int32_t ANumCol, int32_t ANbLignes, int32_t ANbCols) const;
    // The cells from (line 1, column 1) to (line 2, column 2), both included.
    QRect GetCellulesParRange(int32_t ANumLigne1, int32_t ANumCol1, int32_t ANumLigne2, int32_t ANumCol2) const {
        return GetCellulesParNombre(ANumLigne1, ANumCol1, ANumLigne2 - ANumLigne1 + 1, ANumCol2 - ANumCol1 + 1);
    }
    QRect GetCellule(int32_t ANumLigne, int32_t ANumCol) const { return GetCellulesParNombre(ANumLigne, ANumCol, 1, 1); }
    QRect GetLignes(int32_t ANumLigne, int32_t ANbLignes) const { return GetCellulesParNombre(ANumLigne, 0, ANbLignes, -1); }
    // Down by whole cells, the line numbers following or not; or by a part of a cell, the
    // numbers kept.
    void AvancerLigneRef(int32_t ADeltaLignes, bool ANumeroSuit);
    void AvancerLigneRef(double ADeltaLignes) { PosLigneRef += int32_t(FHauteurCellule * ADeltaLignes); }
    void AvancerALaReserve();
    // EExceptionImpressionAnnoncee when the rectangle is not inside the block.
    void EncadrerRect(const QRect& ARect, uint8_t ATraits) const;
    void PeindreRect(const QRect& ARect, QColor AColor) const;
    int32_t PremierPixelYLibre() const { return FRect.top() + PosLigneRef; }
    bool ContientRect(const QRect& ARect) const;

    int32_t Reserve = 0;
    int32_t NumLigneRef = 0;
    int32_t PosLigneRef = 0;

private:
    QPainter* FCanvas = nullptr;
    QRect FRect;
    int32_t FHauteurCellule = 0;
    TColonnesImprimable* FColonnes = nullptr;
};

// How many copies of a page go across and down one sheet for cutting.
class TRepartiteurBloc {
public:
    virtual ~TRepartiteurBloc() = default;
    // Columns x rows, for portrait; swapped in landscape.
    virtual QSize RepartirBlocs(int32_t ANbBlocTotal, TPrinterOrientation AOrientation) const;
    // The counts of copies whose grid has no empty cell.
    static std::bitset<256> NbExactsPourRepartirBlocs();
};

// The rectangles printables reserve on their pages for the page number.
class TReservationRectsNumeroPage {
public:
    void Vider() { FCouples.clear(); }
    bool AjouterPage(int32_t ANumeroPage);
    QRect DernierRect() const { return FCouples.empty() ? QRect() : FCouples.back().second; }
    void SetDernierRect(const QRect& ARect) {
        if (!FCouples.empty()) FCouples.back().second = ARect;
    }
    QRect GetRectPageNumero(int32_t ANumeroPage) const;
    bool Vide() const { return FCouples.empty(); }
    // What a printable must reserve: "Page 99/99" in the reservation's font.
    int32_t LargeurTexteEnPixels(QPainter& ACanvas) const;

    TPoliceImpression Police{u"Arial", 8, 3};
    TAlignment Alignment = taRightJustify;
    TFontStyles Style;
    bool AvecPageTotale = true;
    bool LibellePage = true;
    bool AvecPageDeDocumentUnique = false;

private:
    std::vector<std::pair<int32_t, QRect>> FCouples;
};

class TSourceImprimable {
public:
    virtual ~TSourceImprimable() = default;
    // The first printable of this source starts on a new page.
    bool SautPageForcer = true;
};

enum TypeOptionBlocImp : uint8_t {
    impBlocNouvellePage,
    impBlocAGauche,
    impBlocHauteurFixe,
    impBlocHauteurMinimale,
    impBlocReserve4,
    impBlocReserve5,
    impBlocIgnorer
};
TLX_ENUM(TypeOptionBlocImp, impBlocNouvellePage, impBlocAGauche, impBlocHauteurFixe, impBlocHauteurMinimale,
         impBlocReserve4, impBlocReserve5, impBlocIgnorer)
using TypeOptionsBlocImp = TSet<TypeOptionBlocImp>;

// One kind of content. Created with its report, which owns it from then on.
class TImprimable {
public:
    explicit TImprimable(TRapport* ARapport);
    virtual ~TImprimable();
    TImprimable(const TImprimable&) = delete;
    TImprimable& operator=(const TImprimable&) = delete;

    // Print the next part into the block; True when something was printed.
    virtual bool Imprimer(TBlocImpression& ABloc, bool APageVierge) = 0;
    virtual int32_t HauteurMinimale(TBlocImpression&) { return 0; }
    virtual void ImprimerRenvois(TBlocImpression&, bool) {}
    virtual void TailleBloc(bool APageVierge, bool AEnRenvois, QSize& ATaille, TypeOptionsBlocImp& AOptions);
    virtual void Initialiser();
    virtual void Vider() {}
    virtual void Terminer() { FSourceImprimable = nullptr; }
    virtual void Avancer() = 0;
    virtual bool EstEpuise() { return true; }
    virtual bool ARenvois() { return false; }
    virtual bool DoitImprimerRenvois();
    virtual void ImprimerFondDePage(TBlocImpression&, QPoint&, QSize&) {}
    virtual void LireOptions(const TProprietes& AProprietes);
    virtual void EcrireOptions(TProprietes& AProprietes) const;
    // The name of the document the page belongs to (one document per resource).
    virtual bool NouveauDocument(int32_t ANumeroPage, String& ANomDocument);
    virtual TPrinterOrientation GetOrientationCourante();

    bool ResteAImprimer();
    TOptionsImprimable& Options() { return *FOptions; }
    void SetOptions(std::unique_ptr<TOptionsImprimable> AOptions) { FOptions = std::move(AOptions); }
    TSourceImprimable* SourceImprimable() const { return FSourceImprimable; }
    void SetSourceImprimable(TSourceImprimable* ASource) { FSourceImprimable = ASource; }
    TRapport& Rapport() const { return *FRapport; }
    // The block's font: the printable's, black, plain.
    void AffecterPoliceParDefaut(TBlocImpression& ABloc) const;
    QRect RectReduitDesMarges(const QRect& ARect) const;
    void EcrireTexteAjusteAvecMarges(QPainter& ACanvas, const QRect& ARect, const String& ATexte, int32_t ATailleMin,
                                     TAlignment AAlignHoriz, TAlignment AAlignVert) const;

private:
    TRapport* FRapport;
    std::unique_ptr<TOptionsImprimable> FOptions;
    TSourceImprimable* FSourceImprimable = nullptr;
};

// The base of the targets: options, documents, the device the pages are laid out for.
class TCibleRapport {
public:
    explicit TCibleRapport(TRapport* ARapport) : FRapport(ARapport) {}
    virtual ~TCibleRapport() = default;
    TCibleRapport(const TCibleRapport&) = delete;
    TCibleRapport& operator=(const TCibleRapport&) = delete;

    // Physical paper size in device pixels; sets the report's page size to the printable area.
    virtual QSize TaillePapierEnPixels() = 0;
    virtual void RestaurerCible() {}
    virtual QSize TaillePageEnPixels() = 0;
    virtual void AjouterPageDocument(int32_t ANumeroPage);
    virtual void LireOptions(const TProprietes& AProprietes);
    virtual void EcrireOptions(TProprietes& AProprietes) const;
    virtual std::unique_ptr<IConvertisseurUnitesImp> CreerConvertisseur() = 0;
    virtual void ConfigurerCible() {}
    virtual void OrienterCible(TPrinterOrientation) {}
    virtual void LancerApercu();
    virtual void LibererApercu();
    virtual bool Lancer() = 0;

    TOptionsCible& Options() { return *FOptions; }
    TListeDocuments& ListeDocuments() { return FListeDocuments; }
    TRapport& Rapport() const { return *FRapport; }

protected:
    TRapport* FRapport;
    std::unique_ptr<TOptionsCible> FOptions;
    TListeDocuments FListeDocuments;
};

class TRapport {
public:
    TRapport();
    virtual ~TRapport();
    TRapport(const TRapport&) = delete;
    TRapport& operator=(const TRapport&) = delete;

    bool Lancer();
    void LancerApercu();
    void LibererApercu();
    // Generates every page: EExceptionImpressionAucuneDonnee when no source printed anything;
    // any failure frees the pages and goes on.
    virtual void GenererPages();
    void ValiderGenerationPage() {}
    void LibererPages();
    void SetRangePage(int32_t APremierePage, int32_t ADernierePage);
    virtual bool LireOptions(const TProprietes& AProprietes);
    virtual bool EcrireOptions(TProprietes& AProprietes) const;

    // Block placement: nil when the asked size fits nowhere on this page.
    TBlocImpression* GetBloc(const TGouttieres* AGouttieres, QSize ATailleBloc, bool AForceAGauche);
    void ReleaseBloc(TBlocImpression*& ABloc, bool AEstResteVierge);
    void AppliquerBlocAdaptatif(const TBlocImpression& ABloc) { FPosLigneLibreY = ABloc.PremierPixelYLibre(); }
    QSize DecoupageRegulierDeLaPage(int32_t ANbBlocsX, int32_t ANbBlocsY, const TGouttieres& AGouttieres) const;
    static QSize DecoupageRegulier(int32_t ANbBlocsX, int32_t ANbBlocsY, const TGouttieres& AGouttieres, QSize ATaille);

    void AjouterSourceImprimable(std::unique_ptr<TSourceImprimable> ASource) { FSourcesImprimable.push_back(std::move(ASource)); }
    void ViderSourcesImprimable() { FSourcesImprimable.clear(); }
    void SetCibleRapport(TCibleRapport* ACible, TypeCibleRapport AType) {
        FCibleCourante = ACible;
        FTypeCibleCourante = AType;
    }
    TCibleRapport* CibleRapport() const { return FCibleCourante; }
    TypeCibleRapport GetTypeCibleRapport() const { return FTypeCibleCourante; }
    void SetRepartiteurBloc(std::unique_ptr<TRepartiteurBloc> ARepartiteur) { FRepartiteurBloc = std::move(ARepartiteur); }

    // Pages from 1; null beyond the last.
    const QPicture* PageApercu(int32_t ANum) const;
    // The size page ANum was recorded for: the target's page in that page's orientation (a
    // landscape list after a portrait one), in its device pixels; empty beyond the last.
    QSize TaillePageApercu(int32_t ANum) const;
    // The AOrdre-th page in document order (from 1).
    const QPicture* PageApercuParOrdre(int32_t AOrdre) const;
    int32_t NombrePagesApercu() const { return int32_t(FListePages.size()); }
    QPainter* CanevasCourant() const;
    TOptionsRapport& Options() { return *FOptions; }
    void SetOptions(std::unique_ptr<TOptionsRapport> AOptions) { FOptions = std::move(AOptions); }
    TReservationRectsNumeroPage& ReservationRectsNumeroPage() { return FReservationRectsNumeroPage; }
    QSize TaillePage() const { return FTaillePage; }
    void SetTaillePage(QSize ATaille) { FTaillePage = ATaille; }
    QSize TaillePapier() const { return FTaillePapier; }
    void SetTaillePapier(QSize ATaille) { FTaillePapier = ATaille; }
    QPoint OriginePage() const { return FOriginePage; }
    int32_t PosLigneLibreY() const { return FPosLigneLibreY; }
    TImprimable* ImprimableCourant() const { return FImprimableCourant; }
    bool EstApercu() const { return FEstApercu; }
    bool GenerationEnCours() const { return FGenerationEnCours; }
    int32_t NombreImprimables() const { return int32_t(FImprimables.size()); }

    IProgression* Progression = nullptr;
    // Progress: forwarded when a progress display is set. Progresser raises
    // EExceptionImpressionInterruption once the user asked to stop.
    std::function<bool()> InterruptionDemandee;
    void InitProgression(int32_t AMax);
    void Progresser(int32_t AVariation);
    void TitreInfoProgression(const String& ATitre);

private:
    friend class TImprimable;
    struct TPage {
        std::unique_ptr<QPicture> Image;
        std::unique_ptr<QPainter> Canevas;
        // Where the copies for cutting lie on the sheet; empty when the page is drawn once.
        std::vector<QPoint> Copies;
        // The target's page in the page's orientation, in its device pixels.
        QSize Taille;
    };

    void Construire();
    bool ImprimerSource(TSourceImprimable* ASource);
    void NouvellePage(bool APremierePage);
    void NouvellePageImprimable(TImprimable& P);
    void CalculerPage();
    void PreparerPage();
    void FinirPage();
    void DupliquerPage();
    void ImprimerNumerosPage();
    void EffacerPageComplete(QPainter& ACanvas);
    TPage CreerPage() const;
    void TerminerPages();

    TBlocImpression FBloc;
    bool FBlocEstReserve = false;
    std::unique_ptr<TPage> FTampon;
    TReservationRectsNumeroPage FReservationRectsNumeroPage;
    bool FGenerationEnCours = false;
    std::vector<TImprimable*> FImprimables;
    std::vector<std::unique_ptr<TSourceImprimable>> FSourcesImprimable;
    std::unique_ptr<TRepartiteurBloc> FRepartiteurBloc;
    TCibleRapport* FCibleCourante = nullptr;
    TypeCibleRapport FTypeCibleCourante = impCibleAucune;
    std::unique_ptr<TOptionsRapport> FOptions;
    TImprimable* FImprimableCourant = nullptr;
    std::vector<TPage> FListePages;
    QPoint FOriginePage, FOriginePourNouvellePage;
    QSize FTaillePage, FTaillePourNouvellePage;
    QSize FTaillePapier;
    int32_t FHauteurReelPiedPage = 0;
    QPoint FPosBlocLibre;
    int32_t FPosLigneLibreY = 0;
    QPoint FAnciennePosBlocLibre{-1, -1};
    int32_t FAnciennePosLigneLibreY = -1;
    TPrinterOrientation FSauvegardeOrientation = poLandscape;
    bool FEstApercu = false;
    // Shared run state of a generation.
    TBlocImpression* FBlocPrete = nullptr;
    bool FPageSupprimee = false, FEnRenvois = false, FPageVierge = true, FImprime = true;
};
