#pragma once
// Message boxes with more than a text: a message and its title, a question and its title, a
// list of check boxes, radio buttons or push buttons to choose among, and one check box at the
// bottom ("stop asking"). TFrameNCheckBox lays them out in a column (a scroll bar appears when
// they are taller than HauteurMax); a box reaches them through its choices object
// (INCheckBoxable). The variants with a delay close by themselves: the delay runs from the
// moment it is set, and a box closed by it answers 0 (no button chosen).

#include "ui/formes/VqCadreDialogue.h"
#include "ui/formes/VqMessages.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqPanelTitre.h"

#include <QString>

#include <utility>
#include <vector>

class QLabel;
class QTimer;
class TVqbsSkinScrollBar;

class TFrameNCheckBox : public TVqCadreDialogue {
    TLX_CLASS(TFrameNCheckBox, TVqCadreDialogue)
public:
    explicit TFrameNCheckBox(QWidget* AOwner = nullptr);

    enum TTexte : uint8_t { ttTitreMessage, ttTexteMessage, ttTitreQuestion, ttTexteQuestion, ttTexteCheckBoxBas };
    const QString& Texte(TTexte ATexte) const { return FTextes[ATexte]; }
    // Nothing when unchanged; else the texts are applied and laid out again.
    void SetTexte(TTexte ATexte, const QString& AValeur);
    int Largeur() const { return FLargeur; }
    void SetLargeur(int AValue);
    int HauteurMin() const { return FHauteurMin; }
    void SetHauteurMin(int AValue);
    int HauteurMax() const { return FHauteurMax; }
    void SetHauteurMax(int AValue);

    enum TGenreChoix : uint8_t { gcCheckBox, gcRadioButton, gcBouton };
    // A choice captioned ATexte, indented by ANiveau, under ANom (ATexte when empty), at
    // APosition (appended when negative or beyond the end); a push button takes only its
    // caption and click.
    QWidget* AjouterChoix(TGenreChoix AGenre, const QString& ATexte, int ANiveau, const QString& ANom, int APosition,
                          bool AChecked, TNotifyEvent AOnClick);
    void SupprimerChoix(const QString& ANom);
    // The check box or radio button of that name, null when absent (or a push button).
    TVqCustomCBRB* Choix(const QString& ANom) const;
    // The name of the AIeme visible choice, from 1; empty when fewer.
    QString NomChoixVisible(int AIeme) const;
    int NombreChoixVisibles() const;
    TNotifyEvent ClicChoix(const QString& ANom) const;
    void SetClicChoix(const QString& ANom, TNotifyEvent AOnClick);

    QLabel* FLabelTitreMessage;
    QLabel* FLabelMessage;
    QLabel* FLabelTitreQuestion;
    QLabel* FLabelMessageQuestion;
    QWidget* FPanelCheckBox;
    TVqSkinCheckBox* FCheckBoxBas;
    TVqbsSkinScrollBar* FScrollBar;
    QWidget* FPanelMessages;

private:
    struct TChoix {
        QString Nom;
        QWidget* Controle;
        TNotifyEvent Clic;
    };
    void Largeurs();
    void AppliquerTextes();
    void Empiler();
    void Disposer();
    void ToutDisposer();
    int Mesure(const char16_t* AClef) const;

    QString FTextes[5];
    int FLargeur;
    int FHauteurMin;
    int FHauteurMax;
    std::vector<TChoix> FChoix;
};

// What a box shows through its content frame of choices.
class INCheckBoxable {
public:
    static constexpr TGUID IID = TGUID::Parse("{AD9A1CDA-A97F-4F4F-8E42-B47B917A2C1F}");
    virtual QString GetTexteMessage() = 0;
    virtual QString GetTexteQuestion() = 0;
    virtual QString GetTexteCheckBoxBas() = 0;
    virtual QString GetTitreMessage() = 0;
    virtual QString GetTitreQuestion() = 0;
    virtual void SetTexteMessage(const QString& AValue) = 0;
    virtual void SetTexteQuestion(const QString& AValue) = 0;
    virtual void SetTexteCheckBoxBas(const QString& AValue) = 0;
    virtual void SetTitreMessage(const QString& AValue) = 0;
    virtual void SetTitreQuestion(const QString& AValue) = 0;
    virtual bool GetCheckBoxBasChecked() = 0;
    virtual void SetCheckBoxBasChecked(bool AValue) = 0;
    virtual bool GetCheckBoxChecked(const QString& ANom) = 0;
    virtual bool GetCheckBoxEnabled(const QString& ANom) = 0;
    virtual uint32_t GetCheckBoxGroupe(const QString& ANom) = 0;
    virtual TNotifyEvent GetCheckBoxOnClick(const QString& ANom) = 0;
    virtual void SetCheckBoxChecked(const QString& ANom, bool AValue) = 0;
    virtual void SetCheckBoxEnabled(const QString& ANom, bool AValue) = 0;
    virtual void SetCheckBoxGroupe(const QString& ANom, uint32_t AValue) = 0;
    virtual void SetCheckBoxOnClick(const QString& ANom, TNotifyEvent AValue) = 0;
    virtual int GetNbCheckBox() = 0;
    virtual QString GetNomIemeCheckBoxVisible(int AIeme) = 0;
    virtual void SetHauteurMin(int AValue) = 0;
    virtual int GetHauteurMin() = 0;
    virtual void SetHauteurMax(int AValue) = 0;
    virtual int GetHauteurMax() = 0;
    virtual void SetLargeur(int AValue) = 0;
    virtual int GetLargeur() = 0;
    virtual void AjouterUneCheckBox(const QString& ATexte, int ANiveau, const QString& ANom, int APosition,
                                    bool AChecked, TNotifyEvent AOnClick) = 0;
    virtual void AjouterUnRadioButton(const QString& ATexte, int ANiveau, const QString& ANom, int APosition,
                                      bool AChecked, TNotifyEvent AOnClick) = 0;
    virtual void AjouterUnBouton(const QString& ATitre, const QString& ANom, int APosition, TNotifyEvent AOnClick) = 0;
    virtual void SupprimerUneCkeckBox(const QString& ANom) = 0;
    virtual void SupprimerUnRadioButton(const QString& ANom) = 0;

protected:
    ~INCheckBoxable() = default;
};

// The choices of a box whose content is a TFrameNCheckBox; with any other content, reads give
// the empty value and writes do nothing. After each add, remove, text or size change the box
// is sized to its frame again.
class TVqCustomNCheckBox : public INCheckBoxable {
public:
    explicit TVqCustomNCheckBox(TVqCustomBoiteDeDialogue* AParent) : FParent(AParent) {}

    QString GetTexteMessage() override { return Texte(TFrameNCheckBox::ttTexteMessage); }
    QString GetTexteQuestion() override { return Texte(TFrameNCheckBox::ttTexteQuestion); }
    QString GetTexteCheckBoxBas() override { return Texte(TFrameNCheckBox::ttTexteCheckBoxBas); }
    QString GetTitreMessage() override { return Texte(TFrameNCheckBox::ttTitreMessage); }
    QString GetTitreQuestion() override { return Texte(TFrameNCheckBox::ttTitreQuestion); }
    void SetTexteMessage(const QString& AValue) override { SetTexte(TFrameNCheckBox::ttTexteMessage, AValue); }
    void SetTexteQuestion(const QString& AValue) override { SetTexte(TFrameNCheckBox::ttTexteQuestion, AValue); }
    void SetTexteCheckBoxBas(const QString& AValue) override { SetTexte(TFrameNCheckBox::ttTexteCheckBoxBas, AValue); }
    void SetTitreMessage(const QString& AValue) override { SetTexte(TFrameNCheckBox::ttTitreMessage, AValue); }
    void SetTitreQuestion(const QString& AValue) override { SetTexte(TFrameNCheckBox::ttTitreQuestion, AValue); }
    bool GetCheckBoxBasChecked() override;
    void SetCheckBoxBasChecked(bool AValue) override;
    bool GetCheckBoxChecked(const QString& ANom) override;
    bool GetCheckBoxEnabled(const QString& ANom) override;
    uint32_t GetCheckBoxGroupe(const QString& ANom) override;
    TNotifyEvent GetCheckBoxOnClick(const QString& ANom) override;
    void SetCheckBoxChecked(const QString& ANom, bool AValue) override;
    void SetCheckBoxEnabled(const QString& ANom, bool AValue) override;
    void SetCheckBoxGroupe(const QString& ANom, uint32_t AValue) override;
    void SetCheckBoxOnClick(const QString& ANom, TNotifyEvent AValue) override;
    int GetNbCheckBox() override;
    QString GetNomIemeCheckBoxVisible(int AIeme) override;
    void SetHauteurMin(int AValue) override;
    int GetHauteurMin() override;
    void SetHauteurMax(int AValue) override;
    int GetHauteurMax() override;
    void SetLargeur(int AValue) override;
    int GetLargeur() override;
    void AjouterUneCheckBox(const QString& ATexte, int ANiveau, const QString& ANom, int APosition, bool AChecked,
                            TNotifyEvent AOnClick) override;
    void AjouterUnRadioButton(const QString& ATexte, int ANiveau, const QString& ANom, int APosition, bool AChecked,
                              TNotifyEvent AOnClick) override;
    void AjouterUnBouton(const QString& ATitre, const QString& ANom, int APosition, TNotifyEvent AOnClick) override;
    void SupprimerUneCkeckBox(const QString& ANom) override { Supprimer(ANom); }
    void SupprimerUnRadioButton(const QString& ANom) override { Supprimer(ANom); }

    // Not in the interface.
    bool GetCheckBoxVisible(const QString& ANom);
    void SetCheckBoxVisible(const QString& ANom, bool AValue);
    bool GetCheckBoxAllowGrayed(const QString& ANom);
    void SetCheckBoxAllowGrayed(const QString& ANom, bool AValue);
    TCheckBoxState GetCheckBoxState(const QString& ANom);
    void SetCheckBoxState(const QString& ANom, TCheckBoxState AValue);

    TFrameNCheckBox* Cadre() const;

private:
    QString Texte(TFrameNCheckBox::TTexte ATexte);
    void SetTexte(TFrameNCheckBox::TTexte ATexte, const QString& AValue);
    void Supprimer(const QString& ANom);
    void Ajuster();

    TVqCustomBoiteDeDialogue* FParent;
};

// The box's choices object, and INCheckBoxable answered by it.
template <class Base>
class TAvecNCheckBox : public Base, public INCheckBoxable {
public:
    TVqCustomNCheckBox& NCheckBox() { return FNCheckBox; }

    QString GetTexteMessage() override { return FNCheckBox.GetTexteMessage(); }
    QString GetTexteQuestion() override { return FNCheckBox.GetTexteQuestion(); }
    QString GetTexteCheckBoxBas() override { return FNCheckBox.GetTexteCheckBoxBas(); }
    QString GetTitreMessage() override { return FNCheckBox.GetTitreMessage(); }
    QString GetTitreQuestion() override { return FNCheckBox.GetTitreQuestion(); }
    void SetTexteMessage(const QString& v) override { FNCheckBox.SetTexteMessage(v); }
    void SetTexteQuestion(const QString& v) override { FNCheckBox.SetTexteQuestion(v); }
    void SetTexteCheckBoxBas(const QString& v) override { FNCheckBox.SetTexteCheckBoxBas(v); }
    void SetTitreMessage(const QString& v) override { FNCheckBox.SetTitreMessage(v); }
    void SetTitreQuestion(const QString& v) override { FNCheckBox.SetTitreQuestion(v); }
    bool GetCheckBoxBasChecked() override { return FNCheckBox.GetCheckBoxBasChecked(); }
    void SetCheckBoxBasChecked(bool v) override { FNCheckBox.SetCheckBoxBasChecked(v); }
    bool GetCheckBoxChecked(const QString& n) override { return FNCheckBox.GetCheckBoxChecked(n); }
    bool GetCheckBoxEnabled(const QString& n) override { return FNCheckBox.GetCheckBoxEnabled(n); }
    uint32_t GetCheckBoxGroupe(const QString& n) override { return FNCheckBox.GetCheckBoxGroupe(n); }
    TNotifyEvent GetCheckBoxOnClick(const QString& n) override { return FNCheckBox.GetCheckBoxOnClick(n); }
    void SetCheckBoxChecked(const QString& n, bool v) override { FNCheckBox.SetCheckBoxChecked(n, v); }
    void SetCheckBoxEnabled(const QString& n, bool v) override { FNCheckBox.SetCheckBoxEnabled(n, v); }
    void SetCheckBoxGroupe(const QString& n, uint32_t v) override { FNCheckBox.SetCheckBoxGroupe(n, v); }
    void SetCheckBoxOnClick(const QString& n, TNotifyEvent v) override { FNCheckBox.SetCheckBoxOnClick(n, std::move(v)); }
    int GetNbCheckBox() override { return FNCheckBox.GetNbCheckBox(); }
    QString GetNomIemeCheckBoxVisible(int i) override { return FNCheckBox.GetNomIemeCheckBoxVisible(i); }
    void SetHauteurMin(int v) override { FNCheckBox.SetHauteurMin(v); }
    int GetHauteurMin() override { return FNCheckBox.GetHauteurMin(); }
    void SetHauteurMax(int v) override { FNCheckBox.SetHauteurMax(v); }
    int GetHauteurMax() override { return FNCheckBox.GetHauteurMax(); }
    void SetLargeur(int v) override { FNCheckBox.SetLargeur(v); }
    int GetLargeur() override { return FNCheckBox.GetLargeur(); }
    void AjouterUneCheckBox(const QString& t, int niveau, const QString& n, int p, bool c, TNotifyEvent e) override {
        FNCheckBox.AjouterUneCheckBox(t, niveau, n, p, c, std::move(e));
    }
    void AjouterUnRadioButton(const QString& t, int niveau, const QString& n, int p, bool c, TNotifyEvent e) override {
        FNCheckBox.AjouterUnRadioButton(t, niveau, n, p, c, std::move(e));
    }
    void AjouterUnBouton(const QString& t, const QString& n, int p, TNotifyEvent e) override {
        FNCheckBox.AjouterUnBouton(t, n, p, std::move(e));
    }
    void SupprimerUneCkeckBox(const QString& n) override { FNCheckBox.SupprimerUneCkeckBox(n); }
    void SupprimerUnRadioButton(const QString& n) override { FNCheckBox.SupprimerUnRadioButton(n); }

protected:
    using Base::Base;
    TVqCustomNCheckBox FNCheckBox{this};
};

// The delay of a box that closes by itself: a timer owned by the box, made on demand.
class IDelai {
public:
    static constexpr TGUID IID = TGUID::Parse("{DB79A92D-6C78-4E8C-AA51-07D518D650BC}");
    virtual uint32_t GetDelai() = 0;
    virtual void SetDelai(uint32_t AValue) = 0;
    virtual void SurDelaiEcoule() = 0;

protected:
    ~IDelai() = default;
};

class TVqCustomDelai : public IDelai {
public:
    explicit TVqCustomDelai(QWidget* AParent) : FParent(AParent) {}
    // Milliseconds; 0 without timer.
    uint32_t GetDelai() override;
    // 0 frees the timer; any other value (re)starts it with that interval.
    void SetDelai(uint32_t AValue) override;
    // The box's modal result becomes 1 and a box shown modally is closed.
    void SurDelaiEcoule() override;
    QTimer* Minuterie() const { return FTimer; }

private:
    QWidget* FParent;
    QTimer* FTimer = nullptr; // owned by the box
};

template <class Base>
class TAvecDelai : public Base, public IDelai {
public:
    using Base::Base;
    TVqCustomDelai& Delai() { return FDelai; }
    uint32_t GetDelai() override { return FDelai.GetDelai(); }
    void SetDelai(uint32_t AValue) override { FDelai.SetDelai(AValue); }
    void SurDelaiEcoule() override { FDelai.SurDelaiEcoule(); }

protected:
    TVqCustomDelai FDelai{this};
};

class TVqSkinBoiteDeDialogueNCheckBox : public TAvecNCheckBox<TVqCustomSkinBoiteDeDialogue> {
    TLX_CLASS(TVqSkinBoiteDeDialogueNCheckBox, TVqCustomSkinBoiteDeDialogue)
public:
    explicit TVqSkinBoiteDeDialogueNCheckBox(QWidget* AOwner = nullptr);
    TVqSkinBoiteDeDialogueNCheckBox(QWidget* AOwner, TVqBDBoutons ABoutons, const QString& ACaption,
                                    TVqbsSkinData* ASkinData);
};

class TVqConfirmationNCheckBox : public TAvecNCheckBox<TVqcustomConfirmation> {
    TLX_CLASS(TVqConfirmationNCheckBox, TVqcustomConfirmation)
public:
    // Oui and Non.
    explicit TVqConfirmationNCheckBox(QWidget* AOwner = nullptr);
    TVqConfirmationNCheckBox(QWidget* AOwner, TVqBDBoutons ABoutons, TVqbsSkinData* ASkinData);
};

// The single button Fermer; the band's close button stays off.
class TVqInformationNCheckBox : public TAvecNCheckBox<TVqCustomInformation> {
    TLX_CLASS(TVqInformationNCheckBox, TVqCustomInformation)
public:
    explicit TVqInformationNCheckBox(QWidget* AOwner = nullptr);
    TVqInformationNCheckBox(QWidget* AOwner, TVqbsSkinData* ASkinData);
};

class TVqMrFicheNCheckBox : public TAvecNCheckBox<TVqCustomMrFiche> {
    TLX_CLASS(TVqMrFicheNCheckBox, TVqCustomMrFiche)
public:
    explicit TVqMrFicheNCheckBox(QWidget* AOwner = nullptr);
    TVqMrFicheNCheckBox(QWidget* AOwner, const QString& ACaption, TVqbsSkinData* ASkinData);
};

class TVqSkinBoiteDeDialogueNCheckBoxAvecDelai : public TAvecDelai<TVqSkinBoiteDeDialogueNCheckBox> {
    TLX_CLASS(TVqSkinBoiteDeDialogueNCheckBoxAvecDelai, TVqSkinBoiteDeDialogueNCheckBox)
public:
    using TAvecDelai::TAvecDelai;
};

class TVqConfirmationNCheckBoxAvecDelai : public TAvecDelai<TVqConfirmationNCheckBox> {
    TLX_CLASS(TVqConfirmationNCheckBoxAvecDelai, TVqConfirmationNCheckBox)
public:
    using TAvecDelai::TAvecDelai;
};

class TVqInformationNCheckBoxAvecDelai : public TAvecDelai<TVqInformationNCheckBox> {
    TLX_CLASS(TVqInformationNCheckBoxAvecDelai, TVqInformationNCheckBox)
public:
    using TAvecDelai::TAvecDelai;
};

class TVqMrFicheNCheckBoxAvecDelai : public TAvecDelai<TVqMrFicheNCheckBox> {
    TLX_CLASS(TVqMrFicheNCheckBoxAvecDelai, TVqMrFicheNCheckBox)
public:
    using TAvecDelai::TAvecDelai;
};
