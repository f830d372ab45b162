#pragma once
// The event journals as a test sees them: each event written becomes one line
// "category|priority|information|detail".

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/objects/ObjetInterfacable.h"

#include <vector>

class TJournauxEssai : public TObjetInterfacable, public virtual IJournauxEvenements {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(IJournauxEvenements)
public:
    // Counted when held through ComPtr, else owned by the test.
    explicit TJournauxEssai(bool ACompte = false) : TObjetInterfacable(ACompte) {}
    void Initialiser() override {}
    void Ecrire(const String& ACategorie, const String& APriorite, const String& AInfos, const String& ADetail,
                uint32_t) override {
        Lignes.push_back(ACategorie + u"|" + APriorite + u"|" + AInfos + u"|" + ADetail);
    }
    void AjouterCategorie(const String&, const String&, const String&, int32_t, bool, uint32_t, uint32_t) override {}
    void SetNiveauActivation(const String&, uint32_t) override {}
    void SetJournalActif(uint8_t, bool) override {}
    void GetJournal(uint8_t, ComPtr<IJournalEvenements>& AJournal) override { AJournal = nullptr; }
    void GetNomFichier(uint8_t, String& ANom) override { ANom.clear(); }
    TStream* GetFlux(uint8_t) override { return nullptr; }
    void Afficher(uint8_t) override {}
    std::vector<String> Lignes;
};

// The same, registered as the journals' extension while it lives (owned by the test).
class TJournauxEnregistresEssai : public TJournauxEssai {
public:
    TJournauxEnregistresEssai() { TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, this); }
    ~TJournauxEnregistresEssai() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
    }
};
