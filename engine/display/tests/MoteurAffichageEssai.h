#pragma once
// A display engine for the tests: it shows the display object it is given, keeps the selection
// objects, answers the switches it is told, and counts what it is asked to refresh or show. It
// is registered in the locator for as long as it lives.

#include "engine/display/MoteurAffichage.h"
#include "engine/display/SelectionAffichageEnListe.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/ObjetInterfacable.h"

#include <map>
#include <memory>
#include <vector>

class TMoteurAffichageEssai : public TObjetInterfacable, public virtual IMoteurAffichage {
    TLX_CLASS(TMoteurAffichageEssai, TObjetInterfacable)
    TLX_INTERFACES(IMoteurAffichage)
public:
    TMoteurAffichageEssai() : TObjetInterfacable(false) {
        TSingletonDictionnaireExtensions::AjouterExtension(IMoteurAffichage::IID, this);
    }
    ~TMoteurAffichageEssai() override { TSingletonDictionnaireExtensions::SupprimerExtension(IMoteurAffichage::IID); }

    bool AffichageCourant(uint8_t& AGenre, ComPtr<IInterface>& AObjet) override {
        if (Leve) throw Exception(u"affichage indisponible");
        if (!Affiche) return false;
        AGenre = Genre;
        AObjet = Objet;
        return true;
    }
    String ValeurAffichageCourant() override { return Affiche ? Valeur : String(); }
    void AfficherAdresse(std::span<const String> AAdresse, bool ARecharger) override {
        Adresses.emplace_back(AAdresse.begin(), AAdresse.end());
        Recharges.push_back(ARecharger);
    }
    void RechargerAffichageCourant() override { ++Rechargements; }
    TSelectionListeCardinal* Selection(TClass AClasse) override {
        std::unique_ptr<TSelectionListeCardinal>& s = Selections[AClasse];
        if (!s) s.reset(TSelectionListeCardinal::Instancier(AClasse));
        return s.get();
    }
    bool Commutateur(const String& A, const String& B, const String& C) override {
        return Commutateurs.contains(A + u"/" + B + u"/" + C);
    }
    void RafraichirComposition(bool ARecalculer, bool AReconstruire) override {
        Compositions.push_back({ARecalculer, AReconstruire});
    }
    void RafraichirCadreCourant() override { ++Cadres; }
    void NotifierChangementAnneeScolaire() override { ++ChangementsAnnee; }
    void RafraichirFenetrePrincipale() override { ++FenetresPrincipales; }
    void RafraichirAffichageConseils() override { ++Conseils; }

    bool Affiche = false;
    bool Leve = false;
    uint8_t Genre = 0;
    ComPtr<IInterface> Objet;
    String Valeur;
    std::map<String, bool> Commutateurs;
    std::map<TClass, std::unique_ptr<TSelectionListeCardinal>> Selections;
    std::vector<std::vector<String>> Adresses;
    std::vector<bool> Recharges;
    std::vector<std::pair<bool, bool>> Compositions;
    int Rechargements = 0, Cadres = 0, ChangementsAnnee = 0, FenetresPrincipales = 0, Conseils = 0;
};
inline TLX_CLASS_IMPL(TMoteurAffichageEssai)
