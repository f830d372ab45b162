#pragma once
// The wait windows of the long operations, over the wait screen: the window the wait hook
// shows while a procedure runs on the main thread (PatienceFenetre), and the progress windows
// reached through IProgression (CreerPatienceFenetre). The window is shown and painted before
// the operation starts; an interruptible one lets pending events through at most every 250 ms
// from its progress updates, which is when a click on its button is seen; the screen is
// application-modal while shown. The program installs both in window mode; without them the
// procedure runs inline.

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/objects/Progression.h"

#include <QString>

#include <cstdint>
#include <functional>

class TFichePatience;
class TVqbsSkinData;

using TypeOptionsPatience = uint8_t;
inline constexpr TypeOptionsPatience OP_Interruptible = 1;
inline constexpr TypeOptionsPatience OP_JaugeInfinie = 2;
inline constexpr TypeOptionsPatience OP_Decompte = 4;
inline constexpr TypeOptionsPatience OP_InfoProgression = 8;
inline constexpr TypeOptionsPatience OP_Pourcentage = 16;
inline constexpr TypeOptionsPatience OP_TexteProgression = 32;
inline constexpr TypeOptionsPatience OP_TexteRestant = 64;

class TVqSkinPatience : public TObjetInterfacable, public virtual IProgression {
    TLX_CLASS(TVqSkinPatience, TObjetInterfacable)
    TLX_INTERFACES(IProgression)
public:
    // Not shown yet. Without skin data, the library's standard skin.
    TVqSkinPatience(const QString& ATexte, TypeOptionsPatience AOptions, TVqbsSkinData* ASkin = nullptr);
    ~TVqSkinPatience() override;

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
    QString TexteProgression() const;
    TFichePatience* Fiche() const { return FFiche; }
    // The millisecond tick the refreshes are timed on; tests replace it.
    std::function<uint32_t()> Horloge;

    // IProgression, as the headless operations drive it.
    void Demarrer() override { Afficher(); }
    void Arreter() override { Masquer(); }
    void SetTitre(const String& ATitre) override { SetTexte(QString::fromStdU16String(ATitre)); }
    void Avancer(int32_t APas) override { Avancer(uint32_t(std::max(APas, 0))); }
    void SetMaximum(int32_t AMaximum) override { SetValeurMax(uint32_t(std::max(AMaximum, 0))); }

private:
    void AppliquerOptions();
    void AfficherProgression();
    void Rafraichir();
    void Terminer();

    TFichePatience* FFiche;
    TypeOptionsPatience FOptions;
    uint32_t FValeurMin = 0;
    uint32_t FValeurMax = 100;
    uint32_t FValeur = 0;
    uint32_t FDernierRafraichissement = 0;
    QString FInfo;
};

// The wait hook of window mode: an endless gauge under the text while the procedure runs;
// the window goes in every case, what the procedure raises passes on.
void PatienceFenetre(const String& AMessage, const std::function<void()>& AProcedure);
// A progress window with a value gauge and its percentage, not shown yet.
ComPtr<IProgression> CreerPatienceFenetre(const String& AMessage);
