#pragma once
// What the exchange's controller asks of the user, behind one interface: the file to read, the
// confirmations, the kinds of data to import, the second establishment's entry form, the
// messages and the report, the base to close or to make, and the wait window. The windows of the
// administration implement it; without them (the server in service mode, the tests, the bench)
// the headless answers below stand for them, each a value the caller may set beforehand.

#include "foundation/rtl/String.h"

#include <cstdint>
#include <vector>

class TBaseXiBrv;

namespace echange_national {

// The wait window of an exchange, as far as the exchange drives it: its title, text, progress and
// whether it shows.
struct TEcranPatienceSTS {
    String Titre;
    String Texte;
    int32_t Maximum = 100;
    int32_t Position = 0;
    bool Visible = false;
    std::vector<String> Etapes; // the captions shown, in order
};

// The establishment entry form for a further establishment. With AEtablissementBase, the form
// edits that (main) establishment and, validated, writes its name, kind and number into the base
// itself; with 0 it asks for the second establishment's data, which the caller reads back from
// the out values. False when the user cancels.
struct ISaisieEtablissement {
    virtual ~ISaisieEtablissement() = default;
    virtual bool SaisirEtablissement(TBaseXiBrv* ABase, uint32_t AEtablissementBase, const String& ACaption,
                                     String& ANom, String& ANumero, uint32_t& AGenre) = 0;
};

// The choices of the data to import (the choice frame's answer), one bit each.
namespace choix_import_sts {
inline constexpr uint8_t MEF = 1;
inline constexpr uint8_t Enseignants = 2;
inline constexpr uint8_t Classes = 4;
inline constexpr uint8_t Groupes = 8;
inline constexpr uint8_t Services = 16;
inline constexpr uint8_t ServicesAvecEnseignants = 32;
// The frame's initial state confirmed: everything but the teachers of the services.
inline constexpr uint8_t ParDefaut = MEF | Enseignants | Classes | Groupes | Services;
} // namespace choix_import_sts

// The teacher update's choices.
namespace recuperation_professeurs {
inline constexpr uint8_t MettreAJour = 1;
inline constexpr uint8_t Importer = 2;
} // namespace recuperation_professeurs

struct IDialoguesSTS : ISaisieEtablissement {
    // The file dialog: False when no file was chosen.
    virtual bool ChoisirFichier(const String& ATitre, const String& AFichierInitial, String& AChemin) = 0;
    // The teacher file dialog with its two check boxes (the update one enabled with AMiseAJourPossible).
    virtual bool ChoisirFichierProfesseurs(const String& AFichierInitial, bool AMiseAJourPossible,
                                           String& AChemin, uint8_t& AModeRecuperation) = 0;
    // A Yes / No question: True for Yes.
    virtual bool Confirmer(const String& AMessage) = 0;
    // "Choix des données à importer": False when not confirmed.
    virtual bool ChoisirDonneesAImporter(bool AModeProEco, uint8_t& AChoix) = 0;
    virtual void AfficherMessage(const String& AMessage, const String& ATitre) = 0;
    // The construction report (its lines) or the teachers' report (its text), titled.
    virtual void AfficherRapport(const String& ATitre, const std::vector<String>& ALignes) = 0;
    // The open base saved and closed before a new one is built; False when refused. Asked once
    // the data to import are chosen, before the file is.
    virtual bool FermerBaseOuverte() = 0;
    // A new empty base made (the grid's parameters asked) and given in ABase, which holds the
    // base the exchange began on; False when cancelled. Asked only once the file is chosen,
    // confirmed and read without error: a refusal or a cancellation before leaves the open base.
    virtual bool CreerNouvelleBase(TBaseXiBrv*& ABase) = 0;
    virtual void SauverBase() = 0;
    // The remembered values of the user's preferences.
    virtual String ValeurMemorisee(const String& ACle) = 0;
    virtual void Memoriser(const String& ACle, const String& AValeur) = 0;
    // The wait window of the exchange (owned by the dialogues).
    virtual TEcranPatienceSTS* EcranPatience() = 0;
};

// The headless answers: the file given, every question answered Yes, the choice frame's initial
// state confirmed, the second establishment's number given (none: the form is cancelled) and its
// name the document's, the base the one given. What was shown is kept for the caller.
class TDialoguesSTSSansFenetre : public IDialoguesSTS {
public:
    bool ChoisirFichier(const String& ATitre, const String& AFichierInitial, String& AChemin) override;
    bool ChoisirFichierProfesseurs(const String& AFichierInitial, bool AMiseAJourPossible, String& AChemin,
                                   uint8_t& AModeRecuperation) override;
    bool Confirmer(const String& AMessage) override;
    bool ChoisirDonneesAImporter(bool AModeProEco, uint8_t& AChoix) override;
    bool SaisirEtablissement(TBaseXiBrv* ABase, uint32_t AEtablissementBase, const String& ACaption, String& ANom,
                             String& ANumero, uint32_t& AGenre) override;
    void AfficherMessage(const String& AMessage, const String& ATitre) override;
    void AfficherRapport(const String& ATitre, const std::vector<String>& ALignes) override;
    bool FermerBaseOuverte() override { return true; }
    bool CreerNouvelleBase(TBaseXiBrv*&) override { return true; }
    void SauverBase() override { ++Sauvegardes; }
    String ValeurMemorisee(const String& ACle) override;
    void Memoriser(const String& ACle, const String& AValeur) override;
    TEcranPatienceSTS* EcranPatience() override { return &FEcran; }

    String Fichier;
    bool Reponse = true;
    uint8_t Choix = choix_import_sts::ParDefaut;
    uint8_t ModeRecuperation = recuperation_professeurs::MettreAJour | recuperation_professeurs::Importer;
    // The second establishment's number and kind; its name is the one the caller passes (the
    // document's), unless NomEtablissement is set.
    String NumeroEtablissement;
    String NomEtablissement;
    uint32_t GenreEtablissement = 0;

    std::vector<String> Questions;
    std::vector<std::pair<String, String>> Messages; // message, title
    String TitreRapport;
    std::vector<String> Rapport;
    std::vector<std::pair<String, String>> Memoire;
    int32_t Sauvegardes = 0;
    int32_t Saisies = 0;

private:
    TEcranPatienceSTS FEcran;
};

} // namespace echange_national
