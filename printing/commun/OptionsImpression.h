#pragma once
// Every setting of the print engine: a printing font, four kinds of margin records, the size of
// a page rendered as an image, one options object per kind of target (printer, image or screen,
// PDF with its protection, iCal), the options of a report (page margins, header and footer) and
// those of one printable (title, fonts, text margins, footnotes).
//
// Each object knows its defaults, turns its lengths into device pixels through the engine's
// current converter (ConvertisseurUnites.h), copies itself with Assign and keeps its persisted
// part in a property tree under fixed keys. Reading takes each key only when the tree holds it,
// so options stored by an older version load with the newer fields at their defaults. A dotted
// key names a key inside nested sub-trees. Write order (each class after its parent's keys):
//
//     TPoliceImpression              TailleSouhaitee, TailleMin, Nom
//     TOptionsCible                  UnDocumentParRessource
//     TOptionsCibleImprimante        CopiesTriees, FormatPapier, NoirEtBlanc, LisibiliteNoirEtBlanc
//     TOptionsCibleImage             FormatDocument, TailleDocumentPersonnaliseX,
//                                    TailleDocumentPersonnaliseY, UniteDocumentPersonnalise
//                                    (read from the sub-tree ImageHTML when the tree holds one:
//                                    older stored options)
//     TOptionsCibleAvecProtectionPDF PDFModifiable, PDFImprimable, PDFProtegeParMdp
//     TOptionsCiblePDF               OuvertureDossier
//     TOptionsCibleICAL              AjoutDateNomFichier, GestionFuseauHoraire, OuvertureDossier,
//                                    IgnorerCalendrierVide, NomFichierAvecUID,
//                                    NomFichierAvecCleUnique, Repertoire
//     TOptionsRapport                Orientation; Page; Page.AvecPied; Page.Pied; Page.Entete;
//                                    Page.Entete.NomBase, .Logo, .LogoIdent, .NomEtablissement,
//                                    .NumPage, .Date; Page.Marges; Page.Marges.Haut, .Bas,
//                                    .Gauche, .Droite; PolicePied (the footer font)
//     TOptionsImprimable             GestionRenvois; Police; EstRenvoisParBloc; RenduTitre;
//                                    RenduTitre.Police; PoliceCommentaire
//
// The PDF password is a secret: it is held in memory only, never written to a tree. A tree
// stored by an older version may hold it in clear under "PDFMdP": it is still read, so that
// such options keep working, and the next write leaves it out.

#include "foundation/rtl/Set.h"
#include "foundation/rtl/String.h"
#include "foundation/rtl/TypeInfo.h"
#include "foundation/text/TypesAffichage.h"

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class TProprietes;
class IConvertisseurUnitesImp;

// What the engine shares with the windows' vocabulary.
enum TPrinterOrientation : uint8_t { poPortrait, poLandscape };
TLX_ENUM(TPrinterOrientation, poPortrait, poLandscape)

using TypePica = int32_t;
using TypeMillimetres = long double;

enum TypeUniteImp : uint8_t { impCentimetre, impPixel, impInch };
TLX_ENUM(TypeUniteImp, impCentimetre, impPixel, impInch)
enum TypeUniteConversion : uint8_t { MillimetreEnPixel, PixelEnMillimetre };
TLX_ENUM(TypeUniteConversion, MillimetreEnPixel, PixelEnMillimetre)
enum TypeAxeImp : uint8_t { impAbscisse, impOrdonnee };
TLX_ENUM(TypeAxeImp, impAbscisse, impOrdonnee)

// Where the footnotes of a printable go: nowhere, under each block, after the page, all at the end.
enum TypeGestionRenvoisImp : uint8_t {
    impRenvoisAucun,
    impRenvoisSousBloc,
    impRenvoisApresPage,
    impRenvoisCumulesALaFin
};
TLX_ENUM(TypeGestionRenvoisImp, impRenvoisAucun, impRenvoisSousBloc, impRenvoisApresPage, impRenvoisCumulesALaFin)

enum TypeCibleRapport : uint8_t {
    impCibleAucune,
    impCibleImprimante,
    impCibleMail,
    impCiblePDF,
    impCibleICAL,
    impCiblePublication
};
TLX_ENUM(TypeCibleRapport, impCibleAucune, impCibleImprimante, impCibleMail, impCiblePDF, impCibleICAL,
         impCiblePublication)

enum TypeFormatDocument : uint8_t { impA5, impA4, impA3, impPersonnalise };
TLX_ENUM(TypeFormatDocument, impA5, impA4, impA3, impPersonnalise)
enum TypeUniteImageImp : uint8_t { imgMillimetre, imgPixel };
TLX_ENUM(TypeUniteImageImp, imgMillimetre, imgPixel)

// Which related courses make up a timetable (the iCal export and the timetable prints).
enum TypeOptionFiltreCours : uint8_t {
    impQueCoursDuDomaine,
    impAvecClassePourClasse,
    impAvecPartiePourClasse,
    impAvecOptionPourClasse,
    impAvecClassePourPartie,
    impAvecPartiePourPartie,
    impAvecClassePourOption,
    impAvecPartiePourOption,
    impAvecComposantePourGroupe,
    impAvecGroupePourClasse,
    impRegrouperRessourcesMemeClasse,
    impFusionCoursPartie,
    impAvecCoursAnnules
};
TLX_ENUM(TypeOptionFiltreCours, impQueCoursDuDomaine, impAvecClassePourClasse, impAvecPartiePourClasse,
         impAvecOptionPourClasse, impAvecClassePourPartie, impAvecPartiePourPartie, impAvecClassePourOption,
         impAvecPartiePourOption, impAvecComposantePourGroupe, impAvecGroupePourClasse,
         impRegrouperRessourcesMemeClasse, impFusionCoursPartie, impAvecCoursAnnules)
using TypeOptionsFiltreCours = TSet<TypeOptionFiltreCours>; // 2 bytes
static_assert(TypeOptionsFiltreCours::Size == 2);

// A 4-byte pixel of a device-independent bitmap.
using TypePixel = uint32_t;
using TypeTableauPixels = std::vector<TypePixel>;

// Portrait sizes of the A formats, in millimetres.
struct TypeTailleFormat {
    int32_t Largeur;
    int32_t Hauteur;
};
inline constexpr TypeTailleFormat cTaillesFormatsA[3] = {{148, 210}, {210, 297}, {297, 420}};

// A font of the engine: wished size and least size in points, and its name.
class TPoliceImpression {
public:
    TPoliceImpression() = default;
    TPoliceImpression(String ANom, TypePica ATailleSouhaitee, TypePica ATailleMin)
        : TailleSouhaitee(ATailleSouhaitee), TailleMin(ATailleMin), Nom(std::move(ANom)) {}

    int32_t TailleSouhaiteeEnPixels(int32_t ADelta) const;
    int32_t TailleMinEnPixels() const;

    void LireProps(const TProprietes& AProprietes);
    void EcrirePropsDans(TProprietes& AProprietes) const;
    void Assign(const TPoliceImpression& ASource) { *this = ASource; }
    bool operator==(const TPoliceImpression&) const = default;

    TypePica TailleSouhaitee = 8;
    TypePica TailleMin = 5;
    String Nom = u"Arial";
};

// Four lengths numbered by side (0 left or horizontal, 1 top or vertical, 2 right, 3 bottom) in
// one unit; even sides are horizontal, odd ones vertical. The subclasses only name them.
class TMargesBase {
public:
    virtual ~TMargesBase() = default;

    // The side's length in device pixels (the current converter).
    int32_t GetEnPixels(int32_t ASide) const;
    long double Valeur(int32_t ASide) const { return FVals[size_t(ASide)]; }
    void SetValeur(int32_t ASide, long double AValeur) { FVals[size_t(ASide)] = AValeur; }
    void Assign(const TMargesBase& ASource) {
        FVals = ASource.FVals;
        Unite = ASource.Unite;
    }
    bool MemesValeurs(const TMargesBase& o) const { return FVals == o.FVals && Unite == o.Unite; }

    TypeUniteImp Unite = impCentimetre;

protected:
    std::array<long double, 4> FVals{};
};

class TMargeVerticale : public TMargesBase {
public:
    explicit TMargeVerticale(long double AVertical = 0) { FVals[1] = AVertical; }
    long double Vertical() const { return FVals[1]; }
    void SetVertical(long double v) { FVals[1] = v; }
    int32_t VerticalEnPixels() const { return GetEnPixels(1); }
};

class TGouttieres : public TMargesBase {
public:
    TGouttieres(long double AHorizontal = 0, long double AVertical = 0) {
        FVals[0] = AHorizontal;
        FVals[1] = AVertical;
    }
    long double Horizontal() const { return FVals[0]; }
    long double Vertical() const { return FVals[1]; }
    void SetHorizontal(long double v) { FVals[0] = v; }
    void SetVertical(long double v) { FVals[1] = v; }
    int32_t HorizontalEnPixels() const { return GetEnPixels(0); }
    int32_t VerticalEnPixels() const { return GetEnPixels(1); }
};

class TMarges : public TMargesBase {
public:
    TMarges() = default;
    TMarges(long double AGauche, long double AHaut, long double ADroite, long double ABas) {
        FVals = {AGauche, AHaut, ADroite, ABas};
    }
    long double Gauche() const { return FVals[0]; }
    long double Haut() const { return FVals[1]; }
    long double Droite() const { return FVals[2]; }
    long double Bas() const { return FVals[3]; }
    void SetGauche(long double v) { FVals[0] = v; }
    void SetHaut(long double v) { FVals[1] = v; }
    void SetDroite(long double v) { FVals[2] = v; }
    void SetBas(long double v) { FVals[3] = v; }
    int32_t GaucheEnPixels() const { return GetEnPixels(0); }
    int32_t HautEnPixels() const { return GetEnPixels(1); }
    int32_t DroiteEnPixels() const { return GetEnPixels(2); }
    int32_t BasEnPixels() const { return GetEnPixels(3); }
    // Sets the unit to pixels and the side's value: the three others keep their numbers, now
    // read as pixels, so callers set all four sides.
    void SetEnPixels(int32_t ASide, int32_t APixels);
    // A length of the record's unit in millimetres, on the given axis.
    long double EnMillimetres(long double ADim, bool AEstHorizontale) const;
    long double GetEnMillimetres(int32_t ASide) const { return EnMillimetres(FVals[size_t(ASide)], ASide % 2 == 0); }
    long double GaucheEnMillimetres() const { return GetEnMillimetres(0); }
    long double HautEnMillimetres() const { return GetEnMillimetres(1); }
    long double DroiteEnMillimetres() const { return GetEnMillimetres(2); }
    long double BasEnMillimetres() const { return GetEnMillimetres(3); }
};

class TMargesHautEtBas : public TMargesBase {
public:
    TMargesHautEtBas(long double AHaut = 0, long double ABas = 0) {
        FVals[1] = AHaut;
        FVals[3] = ABas;
    }
    long double Haut() const { return FVals[1]; }
    long double Bas() const { return FVals[3]; }
    void SetHaut(long double v) { FVals[1] = v; }
    void SetBas(long double v) { FVals[3] = v; }
    int32_t HautEnPixels() const { return GetEnPixels(1); }
    int32_t BasEnPixels() const { return GetEnPixels(3); }
};

struct TypeTaille {
    int32_t cx = 0;
    int32_t cy = 0;
    bool operator==(const TypeTaille&) const = default;
};

// The size of a page rendered as an image: an A format, or a custom size (pixels by default).
class TRenduImage {
public:
    static constexpr int32_t TailleMaxDocPerso = 3000;
    static constexpr int32_t TailleMinDocPerso = 300;

    // Kept at most TailleMaxDocPerso.
    void SetTailleDocumentPersonnaliseX(int32_t AValeur);
    // Kept at least TailleMinDocPerso.
    void SetTailleDocumentPersonnaliseY(int32_t AValeur);
    TypeTaille TailleDocumentPersonnalise() const { return FTailleDocumentPersonnalise; }
    // An A format through the current converter's screen resolution; the custom size as stored.
    TypeTaille TailleDocumentPixel() const;
    // In tenths of a millimetre.
    TypeTaille TailleDocumentMM() const;
    // The custom size taken as screen pixels, in tenths of a millimetre.
    TypeTaille TailleDocumentPersonnaliseMM() const;
    void Assign(const TRenduImage& ASource) { *this = ASource; }
    bool operator==(const TRenduImage&) const = default;

    TypeFormatDocument FormatDocument = impA4;
    TypeUniteImageImp UniteDocumentPersonnalise = imgPixel;

private:
    TypeTaille FTailleDocumentPersonnalise{1024, 768};
};

// The options of a target. Virtual operations: LireProps, EcrireProps, Assign.
class TOptionsCible {
public:
    TOptionsCible() = default;
    virtual ~TOptionsCible() = default;
    TOptionsCible(const TOptionsCible&) = delete;
    TOptionsCible& operator=(const TOptionsCible&) = delete;

    virtual void LireProps(const TProprietes& AProprietes);
    virtual void EcrireProps(TProprietes& AProprietes) const;
    // The source is of this class or a subclass (EInvalidCast otherwise).
    virtual void Assign(const TOptionsCible& ASource);

    TMarges MargesNonImprimable{0, 0, 0, 0};
    bool UnDocumentParRessource = false;
    // Ask before a print of more than LimiteAlerteCible pages.
    bool DeclencherAlerteCible = false;
    int32_t LimiteAlerteCible = 0;
};

class TOptionsCibleImprimante : public TOptionsCible {
public:
    void LireProps(const TProprietes& AProprietes) override;
    void EcrireProps(TProprietes& AProprietes) const override;
    void Assign(const TOptionsCible& ASource) override;
    // The name of the first available format whose code is FormatPapier; empty when none.
    String GetTexteFormatPapier() const;

    int32_t NbCopies = 1;
    // A paper code of the printer's, 0 for the printer's choice.
    int16_t FormatPapier = 0;
    bool CopiesTriees = false;
    int16_t Qualite = 0;
    // Paper names with their codes.
    std::vector<std::pair<String, int16_t>> FormatPapierDisponible;
    bool NoirEtBlanc = false;
    bool LisibiliteNoirEtBlanc = false;
};

class TOptionsCibleImage : public TOptionsCible {
public:
    void LireProps(const TProprietes& AProprietes) override;
    void EcrireProps(TProprietes& AProprietes) const override;
    void SetTailles(int32_t ATailleX, int32_t ATailleY);
    static int32_t ConvertirTaille(int32_t ATaille, TypeUniteConversion AConversion, TypeAxeImp AAxe);

    TOptionsCibleImage() { RenduImage.FormatDocument = impPersonnalise; }
    void Assign(const TOptionsCible& ASource) override;

    TRenduImage RenduImage;
};

class TOptionsCibleAvecProtectionPDF : public TOptionsCibleImage {
public:
    void LireProps(const TProprietes& AProprietes) override;
    void EcrireProps(TProprietes& AProprietes) const override;
    void Assign(const TOptionsCible& ASource) override;

    bool PDFModifiable = false;
    bool PDFImprimable = true;
    bool PDFProtegeParMdp = false;
    // Whether the host allows the two permissions at all.
    bool AutorisePDFImprimable = true;
    // The password the user typed: never written to a tree (see the top of the file).
    String PDFMotDePasse;
};

class TOptionsCiblePDF : public TOptionsCibleAvecProtectionPDF {
public:
    TOptionsCiblePDF();
    void LireProps(const TProprietes& AProprietes) override;
    void EcrireProps(TProprietes& AProprietes) const override;
    void Assign(const TOptionsCible& ASource) override;

    String Repertoire;
    bool OuvertureDossier = false;
    bool ConfirmationRepertoire = true;
};

class TOptionsCibleICAL : public TOptionsCibleImage {
public:
    void LireProps(const TProprietes& AProprietes) override;
    void EcrireProps(TProprietes& AProprietes) const override;
    void Assign(const TOptionsCible& ASource) override;

    bool AjoutDateNomFichier = false;
    String Repertoire;
    bool GestionFuseauHoraire = false;
    bool OuvertureDossier = false;
    bool IgnorerCalendrierVide = false;
    bool ConfirmationRepertoire = true;
    bool NomFichierAvecUID = false;
    bool NomFichierAvecCleUnique = true;
};

// The options of a report: orientation, header, footer, page margins, copies for cutting.
class TOptionsRapport {
public:
    TOptionsRapport() = default;
    virtual ~TOptionsRapport() = default;
    TOptionsRapport(const TOptionsRapport&) = delete;
    TOptionsRapport& operator=(const TOptionsRapport&) = delete;

    virtual void LireProps(const TProprietes& AProprietes);
    virtual void EcrireProps(TProprietes& AProprietes) const;
    // Date, page number or logo asked, or the base name or the establishment name asked and not blank.
    bool EnTetePagePresente() const;

    bool DebugTrace = false;
    TPrinterOrientation Orientation = poLandscape;
    String NomDuJob;
    bool AvecDate = true;
    bool AvecPage = true;
    bool AvecBase = false;
    bool AvecLogo = false;
    uint32_t LogoIdent = 0;
    bool AvecEtab = true;
    // The header's left side (the establishment's name).
    String EnteteGauche;
    bool AvecPied = true;
    TStringDynArray Pied;
    TMarges MargesPage{1, 1, 1, 1};
    // Header band and least footer band.
    TMargesHautEtBas TaillesEnteteEtPied{0.5, 0.5};
    TPoliceImpression PoliceEntete{u"Arial", 8, 5};
    TPoliceImpression PolicePied{u"Arial", 8, 5};
    TMargeVerticale MargePiedPage{0.3};
    // Shown on the header's right side.
    String NomBase;
    String NomProduit;
    // Copies of each page laid on one sheet for cutting (edge to edge).
    int32_t NbRepetitionsPourMassicotage = 1;
    TGouttieres GouttieresMassicotage{1, 1};
    bool AvecCopyright = true;
};

// How a printable's title is drawn; only its font is stored.
class TRenduTitre {
public:
    TPoliceImpression Police{u"Arial", 8, 5};
    TFontStyles StylePolice;
    TAlignment Alignement = taLeftJustify;
    TMargeVerticale MargeTitre;
    TMargeVerticale MargeSousTitre;
};

class TOptionsImprimable {
public:
    TOptionsImprimable();
    virtual ~TOptionsImprimable() = default;
    TOptionsImprimable(const TOptionsImprimable&) = delete;
    TOptionsImprimable& operator=(const TOptionsImprimable&) = delete;

    virtual void LireProps(const TProprietes& AProprietes);
    virtual void EcrireProps(TProprietes& AProprietes) const;

    // The font's wished height plus the top and bottom text margins, in pixels.
    int32_t HauteurLigneStd(int32_t ADeltaTaillePolice) const;
    int32_t HauteurLigneCommentaireStd(int32_t ADeltaTaillePolice) const;
    // 3/4 of the smallest text margin in pixels when that is above 1, else 1.
    int32_t MiniMargeTexteEnPixels() const;

    // The printable's footnotes are printed by someone else.
    bool RenvoisSontDelegues = false;
    TRenduTitre RenduTitre;
    String Titre = u"Titre non précisé";
    TGouttieres GouttieresBlocs{1, 1};
    TMarges MargesTexte{0.04L, 0.05L, 0.04L, 0.05L};
    TPoliceImpression Police{u"Arial", 8, 3};
    bool EstRenvoisParBloc = false;
    TypeGestionRenvoisImp GestionRenvois = impRenvoisAucun;
    TPoliceImpression PoliceCommentaire{u"Arial", 8, 3};
    TMargeVerticale MargeCommentaire{0.05L};
};
