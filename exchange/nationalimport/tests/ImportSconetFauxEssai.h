#pragma once
// The national pupil import over a writer that writes nothing (its base holds pupils or not, its
// year starts on a given day), whose message boxes are noted: what the file choice and the import
// base do, without a base.

#include "exchange/nationalimport/BaseDbXMLSconetTlx.h"

#include <memory>
#include <utility>
#include <vector>

class TMiroirSconetFaux : public IMiroirSconet {
public:
    bool SansEleve = true;
    TDateTime PremierJour = TDateTime(40422); // 1 September 2010

    void SuspendreTaches(bool) override {}
    bool BaseSansEleve() override { return SansEleve; }
    TDateTime PremierJourAnnee() override { return PremierJour; }
    uint32_t EtablissementDeUAJ(const String&) override { return 1; }
    uint32_t EtablissementDeRNE(const String&) override { return 1; }
    void PreparerMiroir(bool, uint32_t) override {}
    bool RecupererEleves(const std::vector<uint32_t>&, const std::vector<String>&, uint8_t,
                         const TypeOperationImportSconet&, String&) override {
        return false;
    }
    void TransfererUAJ(uint32_t, const TypeUAJSconet&) override {}
    uint32_t TransfererMatiere(uint32_t, const TypeMatiereSconet&) override { return 1; }
    uint32_t TransfererListe(TypeListeSconet, const TypeLibellesSconet&) override { return 1; }
    uint32_t TransfererContrat(const TypeLibellesSconet&) override { return 1; }
    uint32_t TransfererProfessionSituation(uint32_t, uint32_t) override { return 1; }
    uint32_t TransfererMEF(const TypeMEFSconet&) override { return 1; }
    uint32_t TransfererProgramme(const TypeProgrammeSconet&) override { return 1; }
    uint32_t TransfererDivision(const TypeStructureSconet&, uint32_t& AEtablissement) override {
        AEtablissement = 1;
        return 1;
    }
    bool TransfererDivisionMEF(uint32_t, uint32_t) override { return true; }
    uint32_t TransfererGroupe(const TypeStructureSconet&, uint32_t& AEtablissement) override {
        AEtablissement = 1;
        return 1;
    }
    bool TransfererPartie(uint32_t, uint32_t) override { return true; }
    void SynchroniserPays(const TypePaysSconet&) override {}
    void TransfererDepartement(const String&, const String&) override {}
    void SynchroniserCommune(const String&, const String&, const String&) override {}
    uint32_t TransfererEleve(const TypeEleveSconet&, uint32_t, bool) override { return ++Eleves; }
    void SynchroniserEleve(const TypeEleveSconet&) override {}
    bool ModifierDivisionEleve(uint32_t, uint32_t) override { return true; }
    bool LierGroupeEleve(uint32_t, uint32_t) override { return true; }
    bool CreerOptionEleve(uint32_t, uint32_t, uint32_t, const String&) override { return true; }
    bool ScolariteAnDernier(uint32_t, uint32_t, const String&) override { return true; }
    uint32_t TransfererResponsableEleve(const TypeResponsableEleveSconet&) override { return 1; }
    void SynchroniserResponsable(const TypePersonneSconet&) override {}

    uint32_t Eleves = 0;
};

class TImportSconetFauxEssai : public TBaseDbXMLSconetTlx {
public:
    explicit TImportSconetFauxEssai(bool ABaseSansEleve = true)
        : TBaseDbXMLSconetTlx(std::make_unique<TMiroirSconetFaux>()) {
        static_cast<TMiroirSconetFaux*>(Miroir())->SansEleve = ABaseSansEleve;
        SetModeTraitement(0);
        CreerFichiers();
    }
    void AfficherMessage(const String& AMessage, const String& ATitre) override {
        Messages.emplace_back(AMessage, ATitre);
    }
    std::vector<std::pair<String, String>> Messages;
};
