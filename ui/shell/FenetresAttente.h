#pragma once
// The wait windows of the long operations, over the wait screen: the progress windows reached
// through IProgression (CreerPatienceSkinnee), and the hooks the program installs in window
// mode (PatienterSkinne for the wait hook, CreerPatience for the progress windows); without them
// the procedure runs inline. The window is shown and painted before the operation starts; an
// interruptible one lets pending events through at most every 250 ms from its progress
// updates, which is when a click on its button is seen; the screen is application-modal while
// shown.
//
// TVqMerePatience holds what every progress window does with its values and options; the
// window itself, its gauges and its button come from a descendant (TVqCustomPatienceSkinnable
// builds them on the skinned wait screen; TVqSkinPatience is the one the program creates).

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/objects/Progression.h"

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;
class TFichePatience;
class TVqbsSkinButton;
class TVqbsSkinData;
class TVqbsSkinGauge;
class TVqGaugeInfinie;

using TypeOptionsPatience = uint8_t;
inline constexpr TypeOptionsPatience OP_Interruptible = 1;
inline constexpr TypeOptionsPatience OP_JaugeInfinie = 2;
inline constexpr TypeOptionsPatience OP_Decompte = 4;
inline constexpr TypeOptionsPatience OP_InfoProgression = 8;
inline constexpr TypeOptionsPatience OP_Pourcentage = 16;
inline constexpr TypeOptionsPatience OP_TexteProgression = 32;
inline constexpr TypeOptionsPatience OP_TexteRestant = 64;

class TVqMerePatience : public TObjetInterfacable, public virtual IProgression {
    TLX_CLASS(TVqMerePatience, TObjetInterfacable)
    TLX_INTERFACES(IProgression)
public:
    ~TVqMerePatience() override;

    bool Interrompu() const;
    void SetTexte(const QString& ATexte);
    // The second line (shown with OP_InfoProgression).
    void SetTexteInfoProgression(const QString& ATexte);
    void SetValeur(uint32_t AValeur);
    void SetValeurMin(uint32_t AValeur);
    void SetValeurMax(uint32_t AValeur);
    void Avancer(uint32_t APas);
    void SetOptions(TypeOptionsPatience AOptions);
    TypeOptionsPatience GetOptions() const { return FOptions; }
    void Afficher();
    void Masquer();
    // An interruptible window keeps its button usable while the others are disabled.
    bool ResterActiveDurantAttente() const { return FOptions & OP_Interruptible; }

    uint32_t Valeur() const { return FValeur; }
    uint32_t ValeurMin() const { return FValeurMin; }
    uint32_t ValeurMax() const { return FValeurMax; }
    QString TexteInfoProgression() const { return FInfo; }
    QString TexteProgression() const;
    TFichePatience* Fiche() const { return FFiche; }
    TVqbsSkinGauge* Jauge() const { return FJauge; }
    TVqGaugeInfinie* JaugeInfinie() const { return FJaugeInfinie; }
    TVqbsSkinButton* BoutonInterrompre() const { return FBoutonInterrompre; }
    // The millisecond tick the refreshes are timed on; tests replace it.
    std::function<uint32_t()> Horloge;

    // IProgression, as the headless operations drive it.
    void Demarrer() override { Afficher(); }
    void Arreter() override { Masquer(); }
    void SetTitre(const String& ATitre) override { SetTexte(QString::fromStdU16String(ATitre)); }
    void Avancer(int32_t APas) override { Avancer(uint32_t(std::max(APas, 0))); }
    void SetMaximum(int32_t AMaximum) override { SetValeurMax(uint32_t(std::max(AMaximum, 0))); }

protected:
    TVqMerePatience();
    // Builds the window for that text and those options; a descendant's constructor runs it,
    // once its own parts can be made.
    virtual void Initialiser(const QString& ATexte, TypeOptionsPatience AOptions);
    // The window, then its parts inside it.
    virtual void Preparer() = 0;
    virtual TVqbsSkinGauge* CreerJauge() = 0;
    virtual TVqGaugeInfinie* CreerJaugeInfinie() = 0;
    virtual TVqbsSkinButton* CreerBoutonInterrompre() = 0;
    // Shows the parts the options ask for.
    virtual void AppliquerOptions();
    // The values onto the gauge.
    virtual void AfficherProgression() {}
    // Places the parts in the window.
    virtual void Disposer() = 0;

    TFichePatience* FFiche = nullptr;
    TVqbsSkinGauge* FJauge = nullptr;
    TVqGaugeInfinie* FJaugeInfinie = nullptr;
    TVqbsSkinButton* FBoutonInterrompre = nullptr;
    TypeOptionsPatience FOptions = OP_JaugeInfinie;

private:
    void Rafraichir();
    void Terminer();

    uint32_t FValeurMin = 0;
    uint32_t FValeurMax = 100;
    uint32_t FValeur = 0;
    uint32_t FDernierRafraichissement = 0;
    QString FInfo;
};

// The progress window on the skinned wait screen. Without skin data, the library's standard
// skin.
class TVqCustomPatienceSkinnable : public TVqMerePatience {
    TLX_CLASS(TVqCustomPatienceSkinnable, TVqMerePatience)
public:
    TVqCustomPatienceSkinnable(const QString& ATexte, TypeOptionsPatience AOptions, TVqbsSkinData* ASkin = nullptr);
    TVqbsSkinData* SkinData() const { return FSkin; }

protected:
    // The descendants' constructors initialise.
    struct TSansInitialisation {};
    explicit TVqCustomPatienceSkinnable(TSansInitialisation) {}
    virtual void InitialiserSkinne(const QString& ATexte, TypeOptionsPatience AOptions, TVqbsSkinData* ASkin);

    void Preparer() override;
    TVqbsSkinGauge* CreerJauge() override;
    TVqGaugeInfinie* CreerJaugeInfinie() override;
    TVqbsSkinButton* CreerBoutonInterrompre() override;
    void AppliquerOptions() override;
    void AfficherProgression() override;
    void Disposer() override;

    TVqbsSkinData* FSkin = nullptr;
};

// The progress window the program creates.
class TVqSkinPatience : public TVqCustomPatienceSkinnable {
    TLX_CLASS(TVqSkinPatience, TVqCustomPatienceSkinnable)
public:
    // Not shown yet.
    TVqSkinPatience(const QString& ATexte, TypeOptionsPatience AOptions, TVqbsSkinData* ASkin = nullptr);

protected:
    void InitialiserSkinne(const QString& ATexte, TypeOptionsPatience AOptions, TVqbsSkinData* ASkin) override;
};

// A progress window, not shown yet; the interface holds it, releasing it closes the window.
ComPtr<IProgression> CreerPatienceSkinnee(const QString& ATexte, TypeOptionsPatience AOptions, TVqbsSkinData* ASkin);
// The same with the text "Traitement en cours ...".
ComPtr<IProgression> CreerPatienceSkinneeParDefaut(TypeOptionsPatience AOptions, TVqbsSkinData* ASkin);
// The class of the progress windows, which a window that closes when it loses the focus
// compares with the newly active one.
QString NomClassePatienceSkinnee();

// The wait hook of window mode: an endless gauge under the text while the procedure runs;
// the window goes in every case, what the procedure raises passes on.
void PatienterSkinne(const String& ATexte, const std::function<void()>& AProcedure);
// A progress window with those options, shown at once with AAfficher.
ComPtr<IProgression> CreerPatience(const String& ATexte, TypeOptionsPatience AOptions, bool AAfficher);
// The maker of progress windows of window mode: a value gauge and its percentage, not shown yet.
ComPtr<IProgression> CreerPatience(const String& ATexte);
// Hides the window and lets it go.
void LibererPatience(ComPtr<IProgression>& AProgression);
