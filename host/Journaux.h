#pragma once
// The event journals: categories with activation levels, the journal base that keeps them,
// and TJournaux, the application's pair of journals (0: the HTML file, 1: the system log).

#include "foundation/objects/JournauxEvenements.h"
#include "foundation/objects/ObjetInterfacable.h"

#include <map>
#include <memory>

class TCategorie : public TObject {
    TLX_CLASS(TCategorie, TObject)
public:
    TCategorie(const String& AIdent, const String& ANom, const String& ADescription, int32_t AIDMessages,
               bool AObligatoire, uint32_t ANiveauActivationMax, uint32_t ANiveauActivation);

    const String& Ident() const { return FIdent; }
    const String& Nom() const { return FNom; }
    const String& Description() const { return FDescription; }
    bool Obligatoire() const { return FObligatoire; }
    int32_t IDMessages() const { return FIDMessages; }
    uint32_t NiveauActivation() const { return FNiveauActivation; }
    // The maximum level is kept, not enforced.
    void SetNiveauActivation(uint32_t ANiveau) { FNiveauActivation = ANiveau; }
    uint32_t NiveauActivationMax() const { return FNiveauActivationMax; }

private:
    String FIdent;
    String FNom;
    String FDescription;
    bool FObligatoire;
    int32_t FIDMessages;
    uint32_t FNiveauActivation;
    uint32_t FNiveauActivationMax;
};

// A journal and its categories; declares "Interne" at creation.
class TCustomJournalEvenements : public TObjetInterfacable, public virtual IJournalEvenements {
    TLX_CLASS(TCustomJournalEvenements, TObjetInterfacable)
    TLX_INTERFACES(IJournalEvenements)
public:
    TCustomJournalEvenements();

    // Replaces any category of that key.
    void AjouterCategorie(const String& ACle, const String& ANom, const String& ADescription,
                          int32_t AIDMessages, bool AObligatoire, uint32_t ANiveauActivationMax,
                          uint32_t ANiveauActivation) override;
    TCategorie* SetNiveauActivation(const String& ACle, uint32_t ANiveau) override;
    TCategorie* GetCategorie(const String& ACle) const;
    // The category exists and is active at ANiveau.
    bool EstActive(const String& ACle, uint32_t ANiveau) const;

private:
    std::map<String, std::unique_ptr<TCategorie>> FCategories;
};

class TJournaux : public TObjetInterfacable, public virtual IJournauxEvenements {
    TLX_CLASS(TJournaux, TObjetInterfacable)
    TLX_INTERFACES(IJournauxEvenements)
public:
    TJournaux();

    // Creates the system-log journal, then the HTML journal in its default folder. When the
    // latter cannot be created, its failure is written to the system log and raised.
    void Initialiser() override;
    void Ecrire(const String& ACategorie, const String& APriorite, const String& AInfos,
                const String& ADetail, uint32_t ANiveau) override;
    void AjouterCategorie(const String& ACle, const String& ANom, const String& ADescription,
                          int32_t AIDMessages, bool AObligatoire, uint32_t ANiveauActivationMax,
                          uint32_t ANiveauActivation) override;
    void SetNiveauActivation(const String& ACle, uint32_t ANiveau) override;
    void SetJournalActif(uint8_t ANumero, bool AActif) override;
    void GetJournal(uint8_t ANumero, ComPtr<IJournalEvenements>& AJournal) override;
    void GetNomFichier(uint8_t ANumero, String& ANomFichier) override;
    TStream* GetFlux(uint8_t ANumero) override;
    void Afficher(uint8_t ANumero) override;

    static constexpr uint8_t NombreJournaux = 2;

protected:
    // Creates the journals; tests give journals of their own.
    virtual ComPtr<IJournalEvenements> CreerJournal(uint8_t ANumero);

private:
    ComPtr<IJournalEvenements> FJournaux[NombreJournaux];
    bool FActifs[NombreJournaux] = {true, true};
    // Until Initialiser the events are kept for EcrireEvenementsEnAttente: what the start does
    // before its journals open (reading its settings file) is not lost.
    bool FInitialise = false;
};
