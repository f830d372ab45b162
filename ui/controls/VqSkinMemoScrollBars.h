#pragma once
// The multi-line text field of the skinned windows when the text must respect limits: a
// rounded container holding an inner memo and the skin's two scroll bars in place of the
// memo's own. It can cap the number of lines and of characters per line (a line is a
// paragraph: the text between two line breaks), refuse pasting, and keep its bars always
// shown, enabled or disabled, instead of showing them only when needed.

#include "ui/controls/Skinnable.h"
#include "ui/controls/VqCustomPanelArrondi.h"

#include <QPlainTextEdit>

class TVqbsSkinScrollBar;
class QMenu;

enum class TScrollBarsMemo : uint8_t { Aucune, Horizontale, Verticale, Les2 };

class TMemoArrondi : public QPlainTextEdit, public TAvecArrondi {
public:
    explicit TMemoArrondi(QWidget* AParent = nullptr);

    int NombreMaxLignes = 0;
    int NombreMaxCaracteresParLigne = 0;
    bool InterdireEvenementColler = false;
    // The context menu of the last right click, rebuilt each time (null before).
    QMenu* MenuContextuel() const { return FMenu; }
    std::function<void(QMenu*)> OnPopup;

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;
    void insertFromMimeData(const QMimeData* ASource) override;
    void contextMenuEvent(QContextMenuEvent* AEvent) override;

private:
    friend class TVqSkinMemoScrollBars;
    bool AvecLimites() const { return NombreMaxLignes > 0 || NombreMaxCaracteresParLigne > 0; }
    void Coller(const QString& ATexte);
    void LimiterLignes();
    QMenu* FMenu = nullptr;
};

class TVqSkinMemoScrollBars : public TVqPanelArrondi, public TAvecSkinnable<TVqCustomSkinnable> {
public:
    explicit TVqSkinMemoScrollBars(QWidget* AOwner = nullptr);

    TMemoArrondi* Memo() const { return FMemo; }
    TVqbsSkinScrollBar* VScroll() const { return FVScroll; }
    TVqbsSkinScrollBar* HScroll() const { return FHScroll; }

    int NombreMaxLignes() const { return FMemo->NombreMaxLignes; }
    void SetNombreMaxLignes(int AValeur) { FMemo->NombreMaxLignes = AValeur; }
    int NombreMaxCaracteresParLigne() const { return FMemo->NombreMaxCaracteresParLigne; }
    void SetNombreMaxCaracteresParLigne(int AValeur) { FMemo->NombreMaxCaracteresParLigne = AValeur; }
    bool InterdireEvenementColler() const { return FMemo->InterdireEvenementColler; }
    void SetInterdireEvenementColler(bool AValeur) { FMemo->InterdireEvenementColler = AValeur; }
    bool WordWrap() const { return FMemo->lineWrapMode() != QPlainTextEdit::NoWrap; }
    void SetWordWrap(bool AValeur);
    TScrollBarsMemo ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollBarsMemo AValeur);
    bool ScrollBarsTjsVisible() const { return FTjsVisible; }
    void SetScrollBarsTjsVisible(bool AValeur);
    bool ReadOnly() const { return FMemo->isReadOnly(); }
    void SetReadOnly(bool AValeur) { FMemo->setReadOnly(AValeur); }

    QString Text() const { return FMemo->toPlainText(); }
    void SetText(const QString& ATexte) { FMemo->setPlainText(ATexte); }
    void Clear() { FMemo->clear(); }

    // Shows, hides, enables or disables the bars after the memo's state; then the layout.
    void MettreAJourBarres();
    void Disposer();

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;
    void paintEvent(QPaintEvent* AEvent) override;

private:
    void AppliquerSkin(TVqbsSkinData* ASkinData);
    void AppliquerBarre(TVqbsSkinScrollBar* ABarre, const QScrollBar* AInterne, bool AVoulue);
    TMemoArrondi* FMemo;
    TVqbsSkinScrollBar* FVScroll;
    TVqbsSkinScrollBar* FHScroll;
    TScrollBarsMemo FScrollBars = TScrollBarsMemo::Aucune;
    bool FTjsVisible = false;
    bool FMiseAJour = false;
};
