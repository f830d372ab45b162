#pragma once
// The HTML file journal: a page that a browser opens, whose viewer lists the events written
// after it, one line per event:
//
//     <SCRIPT>AjouterEvenement ("P", "C", "R", "I", "D", "J", "H");</SCRIPT>\r\n
//
// P the process identifier, C the category's display name, R the priority, I and D the
// information and the detail as script strings (escaped), J the date (short date format) and
// H the time ("hh:mm:ss:z"). The file, Journal.log by default, is UTF-8 and starts with the
// page (EnteteJournalHTML); past 1000000 bytes it is copied to a backup named
// Backup_dd_mm_yy__hh_mm_ss_zzz.log and started again, and at most 10 backups are kept.

#include "host/Journaux.h"

#include <cstdint>
#include <memory>

class TFormateurTexte;

struct IJournalEvenementsFichier : virtual IJournalEvenements {
    static constexpr TGUID IID = TGUID::Parse("{EA277627-289A-4434-93DA-8AB7513BAA7A}");
    virtual void GetNomFichier(String& ANomFichier) = 0;
    virtual TStream* GetFlux() = 0;
    virtual int32_t GetNombreMaxSauvegardes() = 0;
    virtual void SetNombreMaxSauvegardes(int32_t ANombre) = 0;
};

// The page at the head of the file, byte-order mark first.
const String& EnteteJournalHTML();
// A text as the inside of a script string of an event line.
String EchapperTexteJournal(const String& ATexte);

class TJournalEvenementsHTML : public TCustomJournalEvenements, public virtual IJournalEvenementsFichier {
    TLX_CLASS(TJournalEvenementsHTML, TCustomJournalEvenements)
    TLX_INTERFACES(IJournalEvenementsFichier)
public:
    // ADossier empty: the application's data folder; ASousDossier empty: "JournalEvenements";
    // ANom empty: "Journal". The journal's folder is created 0700 when missing. Raises
    // Exception when there is no data folder, or when the journal's folder cannot be created or
    // written, is a link, or belongs to, or may be written by, another user: a journal that
    // loses every event would hide what happens.
    TJournalEvenementsHTML(const String& ADossier, const String& ASousDossier, const String& ANom);
    ~TJournalEvenementsHTML() override;

    // Never raises: a failure loses the event, not the caller's work.
    void Ecrire(const String& ACategorie, const String& APriorite, const String& AInfos,
                const String& ADetail, uint32_t ANiveau) override;
    // Copies the file as <name>.html beside it, for a browser to open (not into a temporary
    // folder that other users share).
    void Afficher() override;

    void GetNomFichier(String& ANomFichier) override { ANomFichier = NomFichier(); }
    TStream* GetFlux() override;
    int32_t GetNombreMaxSauvegardes() override { return FNombreMaxSauvegardes; }
    void SetNombreMaxSauvegardes(int32_t ANombre) override { FNombreMaxSauvegardes = ANombre; }

    String NomFichier() const;
    const String& Dossier() const { return FDossier; }
    void SetTailleMax(int64_t ATaille) { FTailleMax = ATaille; }

    // The application's data folder: the state folder that the service manager gives a
    // service ($STATE_DIRECTORY); else the user's, $XDG_DATA_HOME or ~/.local/share followed by
    // "Veltrane" and the executable's name; empty when there is none of them.
    static String DossierDonneesUtilisateur();

private:
    void VerifierEntete();
    void OuvrirEcrivain();
    void EcrireLigne(const String& ACategorie, const String& APriorite, const String& AInfos,
                     const String& ADetail, const String& ADate, const String& AHeure);
    void Sauvegarder(const String& ADate, const String& AHeure);
    void SupprimerSauvegardeLaPlusAncienne();

    String FDossier;
    String FNom = u"Journal";
    String FExtension = u".log";
    String FPrefixeSauvegarde = u"Backup";
    String FDossierAffichage;
    int64_t FTailleMax = 1000000;
    int32_t FNombreMaxSauvegardes = 10;
    std::unique_ptr<TFormateurTexte> FEcrivain;
};
