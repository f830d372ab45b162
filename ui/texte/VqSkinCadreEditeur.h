#pragma once
// The body of the message and help windows: a rich-text editor (a QTextEdit over its document)
// sized to a page, with the skin's scroll bars in place of the editor's own, read-only or
// editable; and the help window built on it, whose title can be edited in place.

#include "ui/formes/VqCadreDialogue.h"
#include "ui/formes/VqMessages.h"

#include <QString>

#include <cstdint>
#include <string>

class QLineEdit;
class QTextEdit;
class TVqbsSkinScrollBar;

enum TVqModeEditeur : uint8_t { VqMVisualisation, VqMConception };
TLX_ENUM(TVqModeEditeur, VqMVisualisation, VqMConception)
enum TVqTypeEditeur : uint8_t { VqAucun, VqBoite, VqInformation, VqConfirmation, VqAide };
TLX_ENUM(TVqTypeEditeur, VqAucun, VqBoite, VqInformation, VqConfirmation, VqAide)

// The page in twips (1/1440 inch).
struct TEntetePage {
    int LargeurTwips = 0;
    int HauteurTwips = 0;
    bool operator==(const TEntetePage&) const = default;
};

int PixelsEnTwips(int APixels);
int TwipsEnPixels(int ATwips);

class TVqSkinCadreEditeur : public TVqCadreDialogue {
    TLX_CLASS(TVqSkinCadreEditeur, TVqCadreDialogue)
public:
    // The width of the skin's bars, and how much the editor gives up to each.
    static constexpr int LargeurBarre = 18;

    explicit TVqSkinCadreEditeur(QWidget* AOwner = nullptr);

    TVqModeEditeur Mode() const { return FMode; }
    void SetMode(TVqModeEditeur AMode);
    TVqTypeEditeur TypeEditeur() const { return FTypeEditeur; }
    void SetTypeEditeur(TVqTypeEditeur AType) { FTypeEditeur = AType; }
    QString FichierRTF() const { return FFichierRTF; }
    // Loads <DossierFichiersRtf><name>.rtf when it exists; else the name is cleared and the
    // contents stay.
    void SetFichierRTF(const QString& ANom);
    // The designers' working folder of the message files; normally absent.
    static QString& DossierFichiersRtf();

    // The frame's size: the page it was last fitted to, or its own size since.
    TEntetePage Entete() const;
    // The page, to which the frame (or the enclosing box) is sized.
    void SetEntete(const TEntetePage& AEntete);
    std::string ContenuRtf() const;
    void SetContenuRtf(const std::string& ARtf);

    QTextEdit* Editeur() const { return FEditeur; }
    TVqbsSkinScrollBar* ScrollBarHor() const { return FScrollBarHor; }
    TVqbsSkinScrollBar* ScrollBarVert() const { return FScrollBarVert; }
    // Set when another component streams the frame.
    bool Incorpore = false;

    void AjusterAuTexte();
    void AdapterTailleEditeur();
    void MettreAJourDefilement();
    void SynchroniserDefilement();

protected:
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    void CurseurDeplace();
    void LienClique(const QString& ACible);
    TVqModeEditeur FMode = VqMVisualisation;
    TVqTypeEditeur FTypeEditeur = VqAucun;
    QString FFichierRTF;
    TEntetePage FEntete;
    int FHauteurTexte = 1;
    bool FDeplacementVert = false;
    bool FDeplacementHor = false;
    QTextEdit* FEditeur = nullptr;
    TVqbsSkinScrollBar* FScrollBarHor = nullptr;
    TVqbsSkinScrollBar* FScrollBarVert = nullptr;
};

// The help window: the mascot's box with Fermer and an editor frame of kind VqAide.
class TVqMrFicheEditeur : public TVqCustomMrFiche {
    TLX_CLASS(TVqMrFicheEditeur, TVqCustomMrFiche)
public:
    explicit TVqMrFicheEditeur(QWidget* AOwner = nullptr);
    TVqMrFicheEditeur(QWidget* AOwner, const QString& AFichierRTF, TVqbsSkinData* ASkinData, TVqModeEditeur AMode);

    TVqSkinCadreEditeur* CadreEditeur() const;
    void SetModeEdition(TVqModeEditeur AMode);
    TVqModeEditeur ModeEdition() const;
    // In editing mode, the text being typed in the title edit; the band's caption otherwise.
    QString Caption() const;
    void SetCaption(const QString& ACaption);
    QLineEdit* EditTitre() const { return FEditTitre; }

protected:
    TVqMrFicheEditeur(QWidget* AOwner, TSansInitialisation);
    void InitialiserMrFicheEditeur(QWidget* AOwner, TVqbsSkinData* ASkinData);

private:
    QLineEdit* FEditTitre = nullptr;
};
